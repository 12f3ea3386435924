// The options panel of the playing page, music and mute, the back key's exit
// dialog and the app going to the background and back.
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/main.h"
#include "shell/wiring.h"

namespace shell {

namespace {
constexpr double kPanelX = 543.75;
// The panel slides along y only, 820 units between the open and closed positions; x is the same at
// both ends.
constexpr double kPanelOpenY = 323.95;
constexpr double kPanelClosedY = -496.05;
constexpr double kPanelSlideSeconds = 0.5;
constexpr double kDialogX = 549.7;
constexpr double kDialogY = 323.1;
constexpr double kDialogParkedY = 1500;
constexpr double kDialogFadeSeconds = 0.7;
constexpr const char* kMusic = "bgSound";

// Does nothing without a sound service, so callers need no check of their own.
void stopAllSounds() {
  if (auto s = rt::services().sound) s->stopAll();
}

void musicLoop() {
  if (auto s = rt::services().sound) s->playMusicLoop(kMusic);
}
}  // namespace

// --- options panel -------------------------------------------------------------------

void Main::optionsFunc() {
  interAdFun();
  optionsVar = true;
  // Kept for the menuBtn test below, which arms that button only when the panel was opened on
  // "addlevel".
  optionsOpenedOn_ = currentLabel();
  showStopPanel(true);
  auto panel = part("optionsPanel");
  if (panel) rt::tweenTo(panel, kPanelSlideSeconds, {.x = kPanelX, .y = kPanelOpenY});
  // Stands before the early return so that the clock stops even on a page without the panel;
  // closeOptionsPanel starts it again.
  stopClock(lev);
  if (!panel) return;
  arm(panel->child("closeOp"), rt::EventType::Click, "closeOptionsPanel", [this] { closeOptionsPanel(); });
  if (optionsOpenedOn_ == "addlevel")
    arm(panel->child("menuBtn"), rt::EventType::Click, "menuFunc", [this] { menuFunc(); });
  arm(panel->child("walk_mc"), rt::EventType::Click, "walkFun", [this] { walkFun(); });
  arm(panel->child("sound"), rt::EventType::Click, "muteFunc", [this] { muteFunc(); });
  arm(panel->child("levelSelectBtn"), rt::EventType::Click, "optionsLevSel", [this] { optionsLevSel(); });
  // Brings the toggle in line with the flag that toggleSound keeps: frame 2 while muted, frame 1
  // while the music is on.
  if (auto sound = panel->clip("sound")) sound->gotoAndStop(soundVar ? 2 : 1);
}

void Main::closeOptionsPanel() {
  showStopPanel(false);
  optionsVar = false;
  startClock(lev);
  if (auto panel = part("optionsPanel")) rt::tweenTo(panel, kPanelSlideSeconds, {.x = kPanelX, .y = kPanelClosedY});
}

// Leaves for another page instead of resuming, so it neither slides the panel back nor starts the
// clock as closeOptionsPanel does.
void Main::menuFunc() {
  showStopPanel(false);
  stopAllSounds();
  optionsVar = false;
  gotoAndStop("playPage");
}

// Like menuFunc, but the sounds are left playing.
void Main::optionsLevSel() {
  showStopPanel(false);
  optionsVar = false;
  gotoAndStop("levelpage");
}

// --- music -------------------------------------------------------------------------

void Main::startMusic() {
  stopAllSounds();
  // While muted, this method only silences what is playing.
  if (!pauseSoundVar) musicLoop();
}

void Main::muteFunc() {
  if (auto panel = part("optionsPanel")) toggleSound(panel->clip("sound"));
}

void Main::muteFunc1() { toggleSound(part("sound1")); }

// The toggle's own frame decides, not the flags: frame 1 mutes and moves to frame 2, any other
// frame unmutes and returns to 1. Both flags end up equal, true for muted. Without a toggle clip
// nothing changes, the flags included.
void Main::toggleSound(const std::shared_ptr<rt::Clip>& toggle) {
  if (!toggle) return;
  if (toggle->currentFrame() == 1) {
    pauseSoundVar = true;
    toggle->gotoAndStop(2);
    stopAllSounds();
    soundVar = true;
  } else {
    pauseSoundVar = false;
    toggle->gotoAndStop(1);
    musicLoop();
    soundVar = false;
  }
}

// --- exit dialog -----------------------------------------------------------------------

void Main::handleKeys(const rt::Event& e) {
  if (e.key != rt::Key::Back) return;
  exitDialogShown_ = true;
  applyStopPanel();
  if (auto dialog = part("gamesClose_mc")) {
    rt::current().tweens.kill(dialog.get());  // a fade still running would hide the dialog again
    // All four values are set again because a finished fade in noFunclose1 leaves the dialog at
    // alpha 0, invisible and parked at y 1500.
    dialog->alpha = 1;
    dialog->visible = true;
    dialog->x = kDialogX;
    dialog->y = kDialogY;
    arm(dialog->child("yes_btn"), rt::EventType::Press, "yesFunclose1", [this] { yesFunclose1(); });
    arm(dialog->child("no_btn"), rt::EventType::Press, "noFunclose1", [this] { noFunclose1(); });
  }
  // Reached for the back key even when the page has no dialog, so its default action is held off
  // in both cases.
  e.preventDefault();
}

void Main::yesFunclose1() {
  stopAllSounds();
  if (auto app = rt::services().app)
    app->exit();
  else
    rt::log("yesFunclose1: no application service to exit");
}

void Main::noFunclose1() {
  exitDialogShown_ = false;
  applyStopPanel();  // what the panel or a slide still needs stays
  auto dialog = part("gamesClose_mc");
  if (!dialog) return;
  // A weak pointer, so the fade's callback does not keep the dialog alive; if the dialog is gone
  // by then, the callback does nothing.
  std::weak_ptr<rt::Clip> faded = dialog;
  rt::tweenTo(dialog, kDialogFadeSeconds, {.alpha = 0}, [faded] {
    if (auto d = faded.lock()) {
      d->visible = false;
      d->y = kDialogParkedY;
    }
  });
}

// --- lifecycle ---------------------------------------------------------------------------

void Main::listenLifecycle() {
  auto s = stage_.lock();
  if (!s) return;
  // Both handlers capture a plain `this`, so they may run only while this object lives.
  s->on(rt::EventType::Activate, listenerKey_ + ".onActivate", [this](const rt::Event&) { onActivate(); });
  s->on(rt::EventType::Deactivate, listenerKey_ + ".onDeactivate", [this](const rt::Event&) { onDeactivate(); });
}

void Main::onActivate() {
  // onDeactivate stops the sound without touching pauseSoundVar, so a player who had muted the
  // music comes back to silence.
  if (!pauseSoundVar) musicLoop();
  gamePauseVar = false;
}

void Main::onDeactivate() {
  stopAllSounds();
  gamePauseVar = true;
}

}  // namespace shell
