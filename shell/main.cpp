// Start-up, the page bookkeeping, the play page, the playing page and the
// level start of the main clip; the members that rooms and modules reach.
#include "shell/main.h"

#include <cstdint>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/links.h"
#include "shell/progress.h"
#include "shell/wiring.h"

namespace shell {

namespace {
constexpr int kPlayingPage = 5;
}

Main::Main() : rt::Clip("Main") {
  bgClip = std::make_shared<rt::Clip>();
  stage_ = rt::current().stage;
  listenerKey_ = "Main@" + std::to_string(reinterpret_cast<std::uintptr_t>(this));

  page(1, &Main::preloaderPage);
  page(2, &Main::passThroughPage);
  page(3, &Main::playPage);
  page(4, &Main::levelPage);
  page(kPlayingPage, &Main::playingPage);
  page(6, &Main::scorePage);
  page(7, &Main::escapePage);
  publishMembers();

  if (auto ads = rt::services().ads) {
    ads->setIds(appID, bannerID, fullID, videoID);
    ads->showBanner(kBannerWidth, kBannerHeight);
  } else {
    rt::log("Main: no ad extension; no banner");
  }
  // A main clip built off the stage sets the stage up when frame 1's script
  // first runs, which is when it is added.
  if (onStage()) setUpStage();
  if (auto app = rt::services().app) app->keepAwake();
  if (auto s = stage_.lock())
    s->on(rt::EventType::KeyDown, listenerKey_ + ".handleKeys", [this](const rt::Event& e) { handleKeys(e); });

  sharedObj = rt::services().store;
  if (sharedObj) sharedObj->open(kStoreName);
  URLArray = makeURLArray();
  showStopPanel(false);
  loadProgress(sharedObj.get(), {selectCnt, clocks});
}

Main::~Main() {
  // The stage listeners capture this clip; they go with it.
  if (auto s = stage_.lock()) {
    s->off(rt::EventType::KeyDown, listenerKey_ + ".handleKeys");
    s->off(rt::EventType::Activate, listenerKey_ + ".onActivate");
    s->off(rt::EventType::Deactivate, listenerKey_ + ".onDeactivate");
  }
}

// --- members ---------------------------------------------------------------------

void Main::publishMembers() {
  auto& m = members();
  m.field("lev", &lev);
  m.field("selectCnt", &selectCnt);
  m.field("cc", &cc);
  m.field("aa", &aa);
  m.field("gamePauseVar", &gamePauseVar);
  m.field("optionsVar", &optionsVar);
  m.field("pauseSoundVar", &pauseSoundVar);
  m.field("soundVar", &soundVar);
  m.field("overallScore", &overallScore);
  m.field("overallTime", &overallTime);
  m.field("totalscr_mc", &totalscr_mc);
  for (int n = 1; n <= kLevels; ++n) publishLevel(n);

  m.method("interAdFun", [this] { interAdFun(); });
  m.method("interAdFunMain", [this] { interAdFunMain(); });
  m.method("videoAdFun", [this] { videoAdFun(); });
  m.method("incFunc", [this] { incFunc(); });
  m.method("final_refresh", [this] { final_refresh(); });
  m.method("totalScrCalculation", [this] { totalScrCalculation(); });
  m.method("startFunc", [this] { startFunc(); });
  m.method("rateFun", [this] { rateFun(); });
  m.method("removeEventFun", [this] { removeEventFun(); });
  // The end pages a room or module may send the shell to.
  for (const char* label : {"levelpage", "scorepage", "escapepage"})
    m.method(label, [this, l = std::string(label)] { gotoAndStop(l); });

  m.ref("bgClip", [this] { return bgClip; });
  m.ref("playedRoom", [this] { return playedRoom(); });
  m.ref("ldr", [this] { return ldr; });
  m.ref("options", [this] { return child("options"); });
  m.ref("ophide", [this] { return child("ophide"); });
}

void Main::publishLevel(int n) {
  auto& m = members();
  const std::string k = std::to_string(n);
  LevelClock& c = clocks[static_cast<std::size_t>(n)];
  m.field("tId" + k, &c.tId);
  m.field("timeCount" + k, &c.timeCount);
  m.field("gameScore" + k, &c.gameScore);
  m.method("timerFunc" + k, [this, n] { timerFunc(n); });
  m.method("scoreFunc" + k, [this, n] { scoreFunc(n); });
}

std::shared_ptr<rt::DisplayObject> Main::playedRoom() {
  if (currentLabel() != "addlevel") return nullptr;
  auto container = child("cont_mc");
  if (bgClip && container && bgClip->parent() == container.get()) return bgClip;
  // A level module, or a room not built yet: `bgClip` still names the room
  // played before, which must not take this page for its own. The container
  // stands in, so that no room matches it.
  return container;
}

// --- pages -------------------------------------------------------------------------

void Main::page(int frame, void (Main::*script)()) {
  addFrameScript(frame, [this, frame, script] {
    enteredPage(frame);
    (this->*script)();
  });
}

void Main::enteredPage(int frame) {
  if (shownPage_ == kPlayingPage && frame != kPlayingPage) leftPlayingPage();
  shownPage_ = frame;
}

void Main::leftPlayingPage() {
  optionsVar = false;
  showStopPanel(false);  // the exit dialog, if shown, keeps it
  stopClock(lev);
  keepLeftLevel();
}

void Main::keepLeftLevel() {
  auto holder = clip("keptLevels");
  auto container = std::move(playContainer_);
  // Only the room: a level module ends on its own press and has no late steps
  // that need the shell, and off the stage its timed steps reach nothing.
  if (!holder || !container || !bgClip || bgClip->parent() != container.get()) return;
  auto older = holder->children();
  for (auto& o : older) holder->removeChild(o);
  holder->addChild(bgClip);
}

void Main::setUpStage() {
  if (stageSetUp_) return;
  stageSetUp_ = true;
  // The front end aligns the stage to the top left and stretches it to fill
  // the screen; what is left to ask for here is that the screen stays awake.
  if (auto app = rt::services().app) app->keepAwake();
}

void Main::preloaderPage() {
  setUpStage();
  stop();
}

void Main::playPage() {
  stop();
  showStopPanel(false);
  arm(part("play_btn"), rt::EventType::Press, "playfun", [this] { playfun(); });
  arm(part("Rate_mc"), rt::EventType::Click, "ratefun2", [this] { ratefun2(); });
  startMusic();
  gamePauseVar = false;
  listenLifecycle();
  if (auto sound1 = part("sound1")) {
    sound1->gotoAndStop(soundVar ? 2 : 1);
    arm(sound1, rt::EventType::Click, "muteFunc1", [this] { muteFunc1(); });
  }
}

void Main::playfun() {
  lev = 10;
  gotoAndStop("levelpage");
}

void Main::playingPage() {
  stop();
  playContainer_ = part("cont_mc");
  rt::setTimeout(10, guarded([](Main& m) { m.startFunc(); }));
  showStopPanel(false);
  if (auto ophide = part("ophide")) ophide->visible = false;
  if (auto options = part("options")) {
    options->visible = true;
    arm(options, rt::EventType::Click, "optionsFunc", [this] { optionsFunc(); });
  }
}

void Main::startFunc() {
  if (auto ophide = part("ophide")) ophide->visible = false;
  showStopPanel(false);
  if (lev >= kFirstModuleLevel) {
    startModuleLevel(lev);
    return;
  }
  if (auto loader = part("loader_mc")) loader->visible = false;
  auto container = part("cont_mc");
  if (!container) {
    rt::log("startFunc: the playing page is not shown; level " + std::to_string(lev) + " not started");
    return;
  }
  const std::string cls = "level" + std::to_string(lev);
  auto room = rt::current().registry.create(cls);
  if (!room) {
    rt::log("startFunc: no room class \"" + cls + "\"");
    return;
  }
  bgClip = room;  // before it is placed: its first scripts reach it through bgClip
  container->addChild(room);
}

// --- helpers -------------------------------------------------------------------------

std::shared_ptr<rt::Clip> Main::part(const std::string& path) const {
  auto found = find(path);
  if (!found || !found->isClip()) {
    rt::log("Main: no clip \"" + path + "\" on frame " + std::to_string(currentFrame()));
    return nullptr;
  }
  return std::static_pointer_cast<rt::Clip>(found);
}

void Main::showStopPanel(bool shown) {
  blockerWanted_ = shown;
  applyStopPanel();
}

void Main::applyStopPanel() {
  // While the exit dialog shows, the blocker stays: a slide's end or a page
  // move under the dialog would otherwise let presses through beside it.
  if (auto panel = child("stopPanel")) panel->visible = blockerWanted_ || exitDialogShown_;
}

std::function<void()> Main::guarded(std::function<void(Main&)> fn) {
  std::weak_ptr<Main> self = std::static_pointer_cast<Main>(shared_from_this());
  return [self, fn = std::move(fn)] {
    if (auto m = self.lock()) fn(*m);
  };
}

}  // namespace shell
