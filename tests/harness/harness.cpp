/*
 * Plays a game or a fixture on a headless runtime the way a player's finger would, and answers
 * each command with an Outcome. A start call sets the main clip, from which dotted paths are
 * walked, so it has to come before any command that names an object. Such a command first runs the
 * work that is due, turns the path into a point on the stage, refuses points a player could not
 * reach, and only then sends pointer events to the stage. Strict play adds a test that the press
 * really lands on its object. The services record what the game asks of them, and the log is kept
 * for later checks.
 */
#include "tests/harness/harness.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "runtime/platform/file_store.h"
#ifdef HARNESS_WITH_RENDER
#include "app/desktop/screenshot.h"
#endif

#ifdef HARNESS_WITH_GAME
#include "app/game/game.h"
#if __has_include("shell/links.h")
#include "shell/links.h"
#define HARNESS_WITH_LINKS 1
#endif
#endif

namespace harness {

namespace {

// Moves between the press and the release of a drag, as a finger's path.
constexpr int kDragSteps = 8;
// One command moves the clock by at most an hour, so a slip of the keyboard
// ("wait 3000000000") cannot keep a test busy for minutes.
constexpr double kMaxWaitMs = 3600.0 * 1000;
// 108000 frames, the same hour at 30 frames a second.
constexpr int kMaxFrames = 3600 * 30;

// mkdtemp writes over the six X in the string's own buffer and creates the folder, so each harness
// gets its own and tests running side by side do not share progress.
std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "escape-harness-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("harness: cannot make a temporary folder");
  return pattern;
}

// The runtime holds its services by their base type. A test that has put in some other kind, or
// none, gets an exception here instead of a bad reference.
template <class T, class Base>
T& service(const std::shared_ptr<Base>& installed, const char* what) {
  auto* p = dynamic_cast<T*>(installed.get());
  if (!p) throw std::logic_error(std::string("harness: the ") + what + " service is not the recording one");
  return *p;
}

std::string describeBox(const rt::Rect& r) {
  std::ostringstream s;
  s << "its box is " << r.w << " by " << r.h << " at (" << r.x << ", " << r.y << ")";
  return s.str();
}

// A path a script could use for `o`: its instance names up from the current
// room or the main clip (`@Class` for an unnamed one).
std::string pathOf(const rt::DisplayObject& o, const rt::Clip& main) {
  const auto room = main.members().getRef("bgClip");
  std::string path;
  for (const rt::DisplayObject* at = &o; at && at != &main; at = at->parent()) {
    // The current room is written "room" because `find` reads that word so. An unnamed object
    // gives its class, and as `find` takes the first child of a class, that path may lead to a
    // sibling when several share it.
    const std::string seg = at == room.get() ? "room" : at->name.empty() ? "@" + at->className() : at->name;
    path = path.empty() ? seg : seg + "." + path;
    // `find` knows "room" only as the first name of a path, so nothing may be put before it.
    if (at == room.get()) break;
  }
  return path.empty() ? "the main clip" : path;
}

}  // namespace

Harness::Harness()
    : storeFolder_(makeTempFolder()),
      runtime_(std::make_unique<rt::Runtime>()),
      scope_(std::make_unique<rt::RuntimeScope>(*runtime_)) {
  // The sink holds its own copy of the `log_` pointer, not the harness. The sink it replaces is
  // kept for the destructor to put back.
  previousLog_ = rt::setLogSink([log = log_](const std::string& line) { log->push_back(line); });
  installServices();
}

// The order matters. The log sink goes back after the runtime is gone, so lines logged while the
// tree is torn down still land in this harness's log. The folder goes last, when the runtime has
// let go of the store that works in it.
Harness::~Harness() {
  main_.reset();
  runtime_.reset();  // lets go of the tree, the timers and the services
  scope_.reset();
  rt::setLogSink(std::move(previousLog_));
  std::error_code ec;
  // The form with an error code does not throw on failure; an exception leaving a destructor would
  // end the program.
  std::filesystem::remove_all(storeFolder_, ec);
}

void Harness::installServices() {
  // Comes before the store is set, so nothing it installs can take the place of the file store.
  rt::headless::installAll();
  // The progress store is a real file store in the fresh folder, as on a first
  // install; rt::headless::MemoryStore would serve where no file is wanted.
  runtime_->services.store = std::make_shared<rt::platform::FileStore>(storeFolder_);
}

rt::headless::RecordingAds& Harness::ads() {
  return service<rt::headless::RecordingAds>(runtime_->services.ads, "ads");
}
rt::headless::RecordingBrowser& Harness::browser() {
  return service<rt::headless::RecordingBrowser>(runtime_->services.browser, "browser");
}
rt::headless::RecordingSound& Harness::sound() {
  return service<rt::headless::RecordingSound>(runtime_->services.sound, "sound");
}
rt::headless::RecordingApp& Harness::app() {
  return service<rt::headless::RecordingApp>(runtime_->services.app, "app");
}
rt::headless::FakeHttp& Harness::http() { return service<rt::headless::FakeHttp>(runtime_->services.http, "http"); }

// Lets a test skip itself in a build without the game, where startGame throws.
bool Harness::hasGame() {
#ifdef HARNESS_WITH_GAME
  return true;
#else
  return false;
#endif
}

void Harness::startGame() {
#ifdef HARNESS_WITH_GAME
  game::install(*runtime_);
  becomeMain(game::startMain(*runtime_));
#ifdef HARNESS_WITH_LINKS
  // `expect opened NAME` looks its names up in this map.
  for (auto& [name, address] : shell::shellLinkSettings()) linkSettings[name] = address;
#endif
#else
  throw std::runtime_error("this build holds no game yet (no shell library)");
#endif
}

// The layout text is loaded before the root is created, so that `rootClass` can be a class from
// that text, like "Page" in the drawing test. A root that is not a clip throws.
void Harness::startFixture(const std::string& layoutJson, const std::string& rootClass) {
  runtime_->layout.loadText(layoutJson, "fixture.json");
  auto root = std::dynamic_pointer_cast<rt::Clip>(rt::createByName(rootClass));
  if (!root) throw std::runtime_error("fixture root " + rootClass + " is not a clip");
  becomeMain(root);
}

void Harness::startRoot(const std::shared_ptr<rt::Clip>& root) { becomeMain(root); }

// `root` must not be null. It is added only when it is not on the stage yet, since a game's start
// may have placed its main clip already.
void Harness::becomeMain(const std::shared_ptr<rt::Clip>& root) {
  main_ = root;
  if (!root->onStage()) runtime_->stage->addChild(root);
}

// --- paths -------------------------------------------------------------------------

std::shared_ptr<rt::DisplayObject> Harness::find(const std::string& path, std::string* why) const {
  // `why` is optional and is written only on failure; on success it keeps what it held.
  auto fail = [why](const std::string& reason) -> std::shared_ptr<rt::DisplayObject> {
    if (why) *why = reason;
    return nullptr;
  };
  if (!main_) return fail("nothing has been started");
  if (path.empty()) return fail("an empty path");
  std::shared_ptr<rt::DisplayObject> at = main_;
  std::string walked;
  std::stringstream parts(path);
  std::string seg;
  // Splitting at the dots makes "a..b" and ".a" fail on an empty name, while a single dot at the
  // end goes unnoticed.
  while (std::getline(parts, seg, '.')) {
    if (seg.empty()) return fail("an empty name in " + path);
    // Only the first name can mean the current room; further down, "room" is an ordinary instance
    // name.
    if (walked.empty() && seg == "room") {
      at = main_->members().getRef("bgClip");
      if (!at) return fail("there is no current room (the main clip's bgClip is empty)");
    } else {
      if (!at->isClip()) return fail((walked.empty() ? "the main clip" : walked) + " is not a clip");
      auto& from = static_cast<const rt::Clip&>(*at);
      std::shared_ptr<rt::DisplayObject> next;
      if (seg[0] == '@') {
        // Takes the first child of that class in child order; later ones of the same class cannot
        // be reached this way.
        for (auto& c : from.children())
          if (c->className() == seg.substr(1)) {
            next = c;
            break;
          }
      } else {
        next = from.child(seg);
      }
      if (!next) return fail("there is no " + seg + " in " + (walked.empty() ? "the main clip" : walked));
      at = next;
    }
    walked += (walked.empty() ? "" : ".") + seg;
  }
  return at;
}

// Aims at the middle of the part of the box that lies on the stage, not of the whole box. On a
// stage 1100 wide, a box from x 1000 to 1200 is cut to 1000 to 1100 and aimed at 1050; its own
// middle, 1100, would already be off the stage.
std::optional<rt::Point> Harness::pointAt(const std::string& path, std::string* why) const {
  auto obj = find(path, why);
  if (!obj) return std::nullopt;
  auto fail = [why](const std::string& reason) -> std::optional<rt::Point> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (!obj->onStage()) return fail(path + " is not on the stage");
  const rt::Rect box = obj->globalBounds();
  if (box.empty()) return fail(path + " has no area to aim at");
  const rt::Stage& stage = *runtime_->stage;
  const double l = std::max(box.x, 0.0), t = std::max(box.y, 0.0);
  const double r = std::min(box.x + box.w, stage.stageWidth()), b = std::min(box.y + box.h, stage.stageHeight());
  // A box that only touches the edge has r equal to l, or b equal to t, and counts as off the
  // stage.
  if (r <= l || b <= t) return fail(path + " is off the stage (" + describeBox(box) + ")");
  return rt::Point{(l + r) / 2, (t + b) / 2};
}

// --- commands ------------------------------------------------------------------------

Outcome Harness::onStage(rt::Point p) const {
  const rt::Stage& stage = *runtime_->stage;
  // The left and top edges belong to the stage, the right and bottom ones do not. Written as a
  // negated test, it refuses NaN too, for which every comparison is false.
  if (!(p.x >= 0 && p.y >= 0 && p.x < stage.stageWidth() && p.y < stage.stageHeight())) {
    std::ostringstream s;
    s << "the point (" << p.x << ", " << p.y << ") is off the stage";
    return Outcome::fail(s.str());
  }
  return {};
}

// On a phone the banner advert lies over the bottom of the stage and takes the
// taps there, so a player can never press what lies under it.
Outcome Harness::clearOfBanner(rt::Point p) const {
  // Casts by itself rather than through ads(), which would throw: with another advert service
  // there is simply no banner to avoid.
  auto* ads = dynamic_cast<rt::headless::RecordingAds*>(runtime_->services.ads.get());
  if (!ads || ads->count("banner") == 0) return {};
  const rt::Stage& stage = *runtime_->stage;
  // Centred along the bottom edge: on a stage of 1100 by 650, a banner of 320 by 50 covers x from
  // 390 to 710 and y from 600 down.
  const rt::Rect banner{(stage.stageWidth() - ads->bannerWidth) / 2, stage.stageHeight() - ads->bannerHeight,
                        static_cast<double>(ads->bannerWidth), static_cast<double>(ads->bannerHeight)};
  if (!banner.contains(p)) return {};
  std::ostringstream s;
  s << "the point (" << p.x << ", " << p.y << ") lies under the advert banner";
  return Outcome::fail(s.str());
}

// Moves the pointer to `p` first (a mouse travels there), so over and out fire.
Outcome Harness::pointerAt(rt::Point p) {
  if (auto o = onStage(p); !o) return o;
  if (auto o = clearOfBanner(p); !o) return o;
  auto at = runtime_->stage->pointer();
  // Sent only when the pointer is elsewhere, so a second command at the same point brings no extra
  // move event.
  if (at.x != p.x || at.y != p.y) runtime_->stage->pointerMove(p.x, p.y);
  return {};
}

// `p` is written only on success. The banner's message names just the point, so the path is put
// before it.
Outcome Harness::aim(const std::string& path, rt::Point* p) const {
  std::string why;
  auto at = pointAt(path, &why);
  if (!at) return Outcome::fail(why);
  if (auto o = clearOfBanner(*at); !o) return Outcome::fail(path + ": " + o.message);
  *p = *at;
  return {};
}

// Whether a press at `p` lands on the object at `target` (or a part of it);
// `aimedAt` names what the press was aimed at, for the message.
Outcome Harness::landsOn(const std::string& aimedAt, rt::Point p, const std::string& target) const {
  std::string why;
  auto wanted = find(target, &why);
  if (!wanted) return Outcome::fail(why);
  auto hit = runtime_->stage->hitTarget(p);
  // Climbs from what was hit to its parents, so a press on a part of a button reaches the button.
  // The other way round does not count: hitting the parent is not hitting the child.
  for (auto at = hit; at; at = at->parentPtr())
    if (at == wanted) return {};
  return Outcome::fail(aimedAt + ": the press would land on " +
                       (hit ? pathOf(*hit, *main_) : std::string("nothing that takes a press")) +
                       (target == aimedAt ? "" : ", not on " + target));
}

// In strict play a press must reach what it aims at: one that lands on a cover
// instead is a step the player could not take.
Outcome Harness::reaches(const std::string& path, rt::Point p) const {
  return strict_ ? landsOn(path, p, path) : Outcome{};
}

// Runs what is due, aims at `path`, moves the pointer there, then acts there;
// with a `cover`, only when the press lands on it.
Outcome Harness::atObject(const std::string& path, const std::function<void(rt::Point)>& act,
                          const std::string* cover) {
  // Due work may move or remove objects, so it runs before the point is worked out.
  runtime_->scheduler.runDue();
  rt::Point p;
  if (auto o = aim(path, &p); !o) return o;
  // The cover test holds in loose play as well; without a cover, `reaches` tests only in strict
  // play.
  if (auto o = cover ? landsOn(path, p, *cover) : reaches(path, p); !o) return o;
  // The result can be dropped because `aim` has already checked the stage and the banner for this
  // point. The action then uses the same point, even if the move itself made the object shift.
  pointerAt(p);
  act(p);
  return {};
}

void Harness::pressAt(rt::Point p) { runtime_->stage->pointerDown(p.x, p.y); }

void Harness::clickAt(rt::Point p) {
  runtime_->stage->pointerDown(p.x, p.y);
  runtime_->scheduler.runDue();  // the turns between a finger's down and up
  runtime_->stage->pointerUp(p.x, p.y);
}

Outcome Harness::press(const std::string& path) {
  return atObject(path, [this](rt::Point p) { pressAt(p); });
}

// The point comes from `path`, yet the press has to land on `cover`, or the command fails with
// nothing pressed.
Outcome Harness::pressUnder(const std::string& path, const std::string& cover, bool click) {
  return atObject(path, [this, click](rt::Point p) { click ? clickAt(p) : pressAt(p); }, &cover);
}

Outcome Harness::release(const std::string& path) {
  return atObject(path, [this](rt::Point p) { runtime_->stage->pointerUp(p.x, p.y); });
}

Outcome Harness::click(const std::string& path) {
  return atObject(path, [this](rt::Point p) { clickAt(p); });
}

// All the checks come before the first pointer event, so a refused drag leaves the pointer where
// it was and nothing held. The callers run the due work first, because the aim is taken here.
Outcome Harness::dragAlong(const std::string& path, rt::Point to) {
  rt::Point from;
  if (auto o = aim(path, &from); !o) return o;
  if (auto o = reaches(path, from); !o) return o;
  if (auto o = onStage(to); !o) return o;
  if (auto o = clearOfBanner(to); !o) return o;
  pointerAt(from);
  runtime_->stage->pointerDown(from.x, from.y);
  for (int i = 1; i <= kDragSteps; ++i) {
    runtime_->scheduler.runDue();
    // From x 100 to 180 the moves go to 110, 120 and so on; at the eighth step f is 1, so the last
    // move ends on the target before the release.
    const double f = static_cast<double>(i) / kDragSteps;
    runtime_->stage->pointerMove(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
  }
  runtime_->scheduler.runDue();
  runtime_->stage->pointerUp(to.x, to.y);
  return {};
}

Outcome Harness::drag(const std::string& path, double x, double y) {
  runtime_->scheduler.runDue();
  return dragAlong(path, {x, y});
}

Outcome Harness::dragTo(const std::string& path, const std::string& target) {
  runtime_->scheduler.runDue();
  // The drop point is fixed before the press, so a target that moves once the drag begins is not
  // followed. Strict play does not test what lies on top at the drop point.
  rt::Point to;
  if (auto o = aim(target, &to); !o) return o;
  return dragAlong(path, to);
}

// Takes bare coordinates with no object to compare against, so strict play adds no test here.
Outcome Harness::down(double x, double y) {
  runtime_->scheduler.runDue();
  if (auto o = pointerAt({x, y}); !o) return o;
  runtime_->stage->pointerDown(x, y);
  return {};
}

Outcome Harness::move(double x, double y) {
  runtime_->scheduler.runDue();
  // Unlike a press or a release, a move may pass over the banner.
  if (auto o = onStage({x, y}); !o) return o;
  runtime_->stage->pointerMove(x, y);
  return {};
}

Outcome Harness::up(double x, double y) {
  runtime_->scheduler.runDue();
  if (auto o = pointerAt({x, y}); !o) return o;
  runtime_->stage->pointerUp(x, y);
  return {};
}

Outcome Harness::keyBack() {
  runtime_->scheduler.runDue();
  runtime_->stage->keyDown(rt::Key::Back);
  return {};
}

Outcome Harness::deactivate() {
  runtime_->scheduler.runDue();
  runtime_->stage->deactivate();
  return {};
}

Outcome Harness::activate() {
  runtime_->scheduler.runDue();
  runtime_->stage->activate();
  return {};
}

Outcome Harness::screenshot(const std::string& pngPath) {
  runtime_->scheduler.runDue();
#ifdef HARNESS_WITH_RENDER
  if (desk::screenshot(*runtime_->stage, pngPath)) return {};
  return Outcome::fail("could not write the screenshot " + pngPath);
#else
  // Fails rather than passing quietly, so a script that counts on a picture notices the build has
  // no drawing code.
  return Outcome::fail("this harness is built without the drawing code; no screenshot " + pngPath);
#endif
}

Outcome Harness::wait(double ms) {
  runtime_->scheduler.runDue();
  // The negated test refuses NaN along with negative times. Exactly 3600000 is still allowed. The
  // due work above has run even when the wait is refused.
  if (!(ms >= 0) || ms > kMaxWaitMs)
    return Outcome::fail("wait takes 0 to " + std::to_string(static_cast<int>(kMaxWaitMs)) + " milliseconds");
  runtime_->scheduler.advanceMs(ms);
  return {};
}

Outcome Harness::frames(int n) {
  runtime_->scheduler.runDue();
  if (n < 0 || n > kMaxFrames) return Outcome::fail("frames takes a count from 0 to " + std::to_string(kMaxFrames));
  runtime_->scheduler.runFrames(n);
  return {};
}

void Harness::setStrict(bool on) {
  strict_ = on;
  // The mark is set on either switch, so lines logged before it are not held against the commands
  // that follow.
  logSeen_ = log_->size();
}

Outcome Harness::checkNoNewLogLines() {
  // The count is unsigned, so `log_` must never become shorter than the mark.
  const std::size_t fresh = log_->size() - logSeen_;
  if (fresh == 0) return {};
  const std::string first = (*log_)[logSeen_];
  // Moving the mark up makes each line count against one check only; three new lines are reported
  // once, with the first of them quoted.
  logSeen_ = log_->size();
  return Outcome::fail("logged " + std::to_string(fresh) + " line" + (fresh == 1 ? "" : "s") + ", the first: " + first);
}

Outcome Harness::seed(uint32_t n) {
  // Work already due draws its random numbers before the new seed, so the seeded sequence starts
  // with whatever runs next.
  runtime_->scheduler.runDue();
  runtime_->random.seed(n);
  return {};
}

}  // namespace harness
