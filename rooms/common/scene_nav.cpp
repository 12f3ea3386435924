/*
 * Installs a frame script for each scene of a room and runs that scene's steps when its frame is
 * entered. showScene() moves the room to a label, the frame script calls enter(), and the scene's
 * kind decides what is wired before applySteps(). Close-ups push their return label on backArray,
 * and the back button pops it. The overview also triggers the start routine, whose guard lets the
 * one-time part run once, and runEnd() makes the closing shell calls and leads to the end page
 * through two timed steps.
 */
#include "rooms/common/scene_nav.h"

#include "rooms/common/clip_timer.h"
#include "rooms/common/inventory_strip.h"
#include "rooms/common/item_use.h"
#include "rooms/common/room_access.h"
#include "runtime/log.h"
#include "runtime/names.h"
#include "runtime/runtime.h"

namespace rooms {

SceneNav::SceneNav(rt::Clip& room, SceneRow row) : room_(room), row_(std::move(row)) {
  // The routine always tests the guard through this pointer, so a room that supplies its own flag
  // can see or preset whether the start has happened.
  startGuard_ = row_.startGuard ? row_.startGuard : &ownGuard_;
  for (std::size_t i = 0; i < row_.scenes.size(); ++i) {
    const Scene& s = row_.scenes[i];
    // An explicit frame number wins over the label; the label is looked up only when frame is 0 or
    // less.
    const int frame = s.frame > 0 ? s.frame : room_.frameOf(s.label);
    if (frame <= 0 || frame > room_.totalFrames()) {
      rt::log("scene \"" + s.label + "\": no such frame in \"" + room_.className() + "\"; not installed");
      continue;
    }
    room_.addFrameScript(frame, [this, i] { enter(i); });
  }
}

void SceneNav::showScene(const std::string& label) {
  // frameOf() giving 0 means an unknown label; the room then stays on its present scene.
  if (room_.frameOf(label) == 0) {
    rt::log("showScene: \"" + room_.className() + "\" has no scene \"" + label + "\"");
    return;
  }
  room_.gotoAndStop(label);
}

rt::Handler SceneNav::link(const std::string& label) {
  return [this, label](const rt::Event&) { showScene(label); };
}

// --- entries ---------------------------------------------------------------

void SceneNav::enter(std::size_t i) {
  const Scene& s = row_.scenes[i];
  switch (s.kind) {
    case SceneKind::Overview:
      enterOverview(s);
      break;
    case SceneKind::CloseUp:
      enterCloseUp(s);
      break;
    case SceneKind::Plain:
      room_.stop();
      applySteps(s.steps);
      break;
  }
}

void SceneNav::enterOverview(const Scene& s) {
  // FirstStep starts the room before anything in the scene is wired, so the hooks and steps below
  // see what the start has set up. With Timer the wiring comes first and the start follows after
  // startDelayMs.
  if (row_.startWhen == StartWhen::FirstStep) startRoutine();
  room_.stop();
  if (row_.announce) announce(s.label);
  if (row_.startWhen == StartWhen::Timer) after(room_, row_.startDelayMs, Timer::Always, [this] { startRoutine(); });
  if (row_.backWiring == BackWiring::ByOverview) wireBack();
  if (row_.wirePager) row_.wirePager();
  wireHotspots();
  if (row_.overviewExtras) row_.overviewExtras();
  applySteps(s.steps);
}

void SceneNav::enterCloseUp(const Scene& s) {
  room_.stop();
  if (row_.announce) announce(s.label);
  // Pushed before the steps run, so a step that reads backArray already finds this scene's return
  // label on top.
  if (s.backTarget) backArray.push_back(*s.backTarget);
  if (row_.backWiring == BackWiring::ByCloseUps) wireBack();
  applySteps(s.steps);
}

// Steps run in list order and fail one by one: a missing object skips its own step, and the rest
// still run.
void SceneNav::applySteps(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (auto* w = std::get_if<Wire>(&step)) {
      if (auto obj = at(w->path, "wire")) {
        if (w->hand) obj->buttonMode = true;
        obj->on(w->event, w->key, w->fn);
      }
    } else if (auto* h = std::get_if<HideIf>(&step)) {
      // With whenHeld the condition is tested before the lookup, so an object that is absent while
      // the condition is false is not reported as missing. Without it the lookup comes first and
      // the absence is logged either way.
      if (h->whenHeld && !h->cond()) continue;
      auto obj = at(h->path, "hide");
      if (obj && h->cond()) obj->visible = false;
    } else if (auto* f = std::get_if<FrameIf>(&step)) {
      if (f->whenHeld && !f->cond()) continue;
      auto obj = at(f->path, "frame");
      if (!obj) continue;
      if (!obj->isClip()) {
        rt::log("scene step frame: \"" + f->path + "\" is not a clip; skipped");
        continue;
      }
      if (f->cond()) std::static_pointer_cast<rt::Clip>(obj)->gotoAndStop(f->frame);
    } else if (auto* l = std::get_if<Link>(&step)) {
      auto obj = at(l->path, "link");
      if (!obj) continue;
      // Without a key of its own, a link on an object named door is wired under doorfun.
      press(*obj, l->key.empty() ? obj->name + "fun" : l->key, link(l->to));
      if (l->hiddenIf()) obj->visible = false;
    } else if (auto* o = std::get_if<Offer>(&step)) {
      // When the row has no strip, missingFamily() logs and returns null, so the step ends before
      // row_.strip is used.
      auto obj = row_.strip ? at(o->path, "offer") : missingFamily(o->path, "strip");
      if (!obj) continue;
      press(*obj, row_.strip->row().pickupKey, [strip = row_.strip](const rt::Event& e) { strip->pickup(e); });
      // An item already taken stays hidden when the scene is entered again.
      if (row_.strip->taken(o->item)) obj->visible = false;
    } else if (auto* u = std::get_if<UseTarget>(&step)) {
      auto obj = row_.use ? at(u->path, "use target") : missingFamily(u->path, "item use");
      if (obj) press(*obj, row_.use->row().useKey, [use = row_.use](const rt::Event& e) { use->use(e); });
    } else if (auto* d = std::get_if<Do>(&step)) {
      if (d->fn) d->fn();
    }
  }
}

void SceneNav::press(rt::DisplayObject& obj, const std::string& key, rt::Handler fn) {
  obj.buttonMode = true;
  obj.on(rt::EventType::Press, key, std::move(fn));
}

std::shared_ptr<rt::DisplayObject> SceneNav::missingFamily(const std::string& path, const char* family) {
  rt::log("scene step on \"" + path + "\": the scene row names no " + family + "; skipped");
  return nullptr;
}

std::shared_ptr<rt::DisplayObject> SceneNav::at(const std::string& path, const char* what) {
  auto obj = room_.find(path);
  if (!obj) {
    // Counted as well as logged, for every lookup that goes through here.
    ++missed_;
    rt::log(std::string("scene \"") + room_.currentLabel() + "\": no \"" + path + "\" for step " + what + "; skipped");
  }
  return obj;
}

// --- hotspots and back -------------------------------------------------------

void SceneNav::wireHotspots() {
  for (int n = 1; n <= row_.hotspots; ++n) {
    auto spot = at(row_.hotspotPrefix + std::to_string(n), "hotspot");
    if (!spot) continue;
    spot->buttonMode = true;
    if (row_.hotspotsTakeInputWithChildren) spot->mouseEnabled = spot->mouseChildren = true;
    spot->on(row_.hotspotEvent, row_.hotspotKey, [this](const rt::Event& e) { hotspot(e); });
  }
}

void SceneNav::hotspot(const rt::Event& e) {
  const std::string name = e.currentTarget ? e.currentTarget->name : "";
  auto n = rt::numberAfter(row_.hotspotPrefix, name);
  // The number indexes the table directly: with 5 entries, 0 to 4 pass and 5 is logged. Wiring
  // starts at 1, so entry 0 only fills the gap.
  if (!n || *n >= static_cast<int>(row_.hotspotTable.size())) {
    rt::log("hotspot \"" + name + "\" has no entry in the hotspot table");
    return;
  }
  const std::string& label = row_.hotspotTable[*n];
  // An empty label marks a hotspot that leads nowhere, and is passed over without a log line.
  if (!label.empty()) showScene(label);
}

void SceneNav::wireBack() {
  if (auto btn = at(row_.backButton, "back button")) {
    btn->buttonMode = true;
    btn->on(row_.backEvent, row_.backKey, [this](const rt::Event& e) { back(e); });
  }
}

void SceneNav::back(const rt::Event&) {
  // kept: every press starts its own delay, so two quick presses go back twice
  if (row_.backDelayMs > 0)
    after(room_, row_.backDelayMs, Timer::Always, [this] { backNow(); });
  else
    backNow();
}

void SceneNav::backNow() {
  // Runs before the empty test, so the hook may still change the stack that is about to be read,
  // and it runs even when there is nothing to go back to.
  if (row_.beforeBackPop) row_.beforeBackPop();
  if (backArray.empty()) return;
  // Copied and popped before the scene is shown: the scene entered may push its own return label,
  // and a later pop would remove that one instead.
  const std::string label = backArray.back();
  backArray.pop_back();
  showScene(label);
}

// Takes the label off without showing its scene, leaving the move to the caller; an empty stack
// gives an empty string.
std::string SceneNav::popBackLabel() {
  if (backArray.empty()) return "";
  std::string label = backArray.back();
  backArray.pop_back();
  return label;
}

void SceneNav::announce(const std::string& label) {
  // Uses find() rather than at(), so a scene without a back button is not counted as a miss. The
  // button shows everywhere but on the overview.
  if (auto btn = room_.find(row_.backButton)) btn->visible = label != row_.overview;
  if (row_.onAnnounce) row_.onAnnounce(label);
}

// --- start ---------------------------------------------------------------------

void SceneNav::startRoutine() {
  // The part above the guard runs on every call, that is on each overview entry that triggers the
  // routine; the part below runs once per guard flag.
  if (!row_.blocker.empty()) blocker(false);
  if (row_.hideOphideEveryCall) showShellPart(room_, "ophide", false);
  if (row_.startEveryCall) row_.startEveryCall();
  if (*startGuard_) return;
  *startGuard_ = true;
  // Needed only when the cover was not already hidden above, so the first call hides it exactly
  // once.
  if (!row_.hideOphideEveryCall) showShellPart(room_, "ophide", false);
  if (row_.startsTimer) startTimer();
  if (row_.startOnce) row_.startOnce();
}

void SceneNav::startTimer() {
  if (row_.level <= 0) {
    rt::log("start routine: row has no level; room timer not started");
    return;
  }
  // For level 8 the tick method is timerFunc8 and the interval's id goes to the shell field tId8.
  const std::string n = std::to_string(row_.level);
  const std::string tick = "timerFunc" + n;
  auto root = shellRoot(room_);
  // A room taken off the page before its start timer fired has no shell above
  // it: an interval started then could never be stopped, since no `tId` keeps it.
  if (!root || !root->members().hasMethod(tick)) {
    rt::log("start routine of \"" + room_.className() + "\": no shell with \"" + tick + "\"; room timer not started");
    return;
  }
  // Held weakly so that the running interval does not keep the shell alive; once the shell is gone
  // a tick does nothing.
  std::weak_ptr<rt::DisplayObject> shell = root;
  const int id = rt::setInterval(1000, [shell, tick] {
    if (auto root = shell.lock()) root->members().call(tick);
  });
  setShell(room_, "tId" + n, id);
}

void SceneNav::blocker(bool shown) {
  if (row_.blocker.empty()) return;
  if (auto b = at(row_.blocker, "blocker")) b->visible = shown;
}

// --- end -------------------------------------------------------------------------

void SceneNav::runEnd() {
  // Comes before both orders, so the room's own end steps are done when the shell is first called.
  if (row_.onEnd) row_.onEnd();
  if (row_.endOrder == EndOrder::ShellCallsFirst) {
    shellEndCalls();
    endChain();
  } else {
    endChain();
    shellEndCalls();
  }
}

void SceneNav::shellEndCalls() {
  // A room left behind whose end fires later must not hide the options button of
  // whatever the player plays now, nor stop the clock of a newer play of its own
  // level (the score call stops the level's interval); the progress update still runs.
  const bool newerPlay = newerPlayOfSameRoom(room_);
  // Only the room being played hides the button; the clock has its own test, because a room left
  // for a different level may still make its score call.
  if (isPlayedRoom(room_)) showShellPart(room_, "options", false);
  // This line and the last one exclude each other, so incFunc is called at most once, on the side
  // of the score call that the row asks for.
  if (row_.callsIncFunc && row_.incBeforeScore) callShell(room_, "incFunc");
  if (newerPlay)
    rt::log("end of \"" + room_.className() + "\": a newer play of the level runs; its clock is left alone");
  else
    callShell(room_, "scoreFunc" + std::to_string(row_.level));
  if (row_.callsIncFunc && !row_.incBeforeScore) callShell(room_, "incFunc");
}

void SceneNav::endChain() {
  // The end page waits for two delays in a row: with endStepMs at 500 it is due about 1000 ms
  // after this call.
  after(room_, row_.endStepMs, Timer::Always, [this] { endChainMiddle(); });
}

void SceneNav::endChainMiddle() {
  after(room_, row_.endStepMs, Timer::Always, [this] { endChainFinish(); });
}

// The check belongs here and not at the start of the chain, since the player can leave the room
// during the two delays.
void SceneNav::endChainFinish() {
  // An abandoned room must not pull the player out of another page or level.
  if (!isPlayedRoom(room_)) {
    rt::log("end chain of \"" + room_.className() + "\": room no longer played; \"" + row_.endPage + "\" not shown");
    return;
  }
  showShellPage(room_, row_.endPage);
}

}  // namespace rooms
