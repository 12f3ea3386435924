#include "shell/modules/module_clip.h"

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace modules {

namespace {
// Frame moves run frame scripts, which may move frames again: two frames that
// send the module to each other would never end. So steps that run steps stop
// at a depth.
constexpr int kMaxDepth = 16;
// The work budget of one turn (an event, or all that falls due in one advance
// of the clock) counts objects as well as steps, since a single frame move of a
// full scene builds or removes up to 2,000 of them. A tap that moves a full
// scene through a dozen frames stays well inside; 1,980 moves of one (about four
// million objects, seconds of a frozen game) are stopped after a few dozen. It
// is one budget per turn, not per timer, so waits falling due together share it.
// Waits whose steps start more waits could fill the memory.
constexpr int kMaxPendingWaits = 256;
}  // namespace

ModuleClip::ModuleClip(const std::string& cls, std::shared_ptr<const Program> program)
    : rt::Clip(cls), program_(std::move(program)) {
  for (auto& [frame, steps] : program_->frames) addFrameScript(frame, [this, steps = steps] { run(*steps); });
}

uint64_t ModuleClip::workDone() const {
  return work_ + stepsThisRun_ + (rt::current().objects.total() - objectsAtRun_);
}

void ModuleClip::run(const Steps& steps) {
  if (stopped_) return;
  if (depth_ >= kMaxDepth) {
    rt::log("module " + className() + ": steps run steps " + std::to_string(kMaxDepth) + " deep; the rest is skipped");
    return;
  }
  if (depth_ == 0) {
    const uint64_t turn = rt::current().scheduler.turn();
    if (turn != turn_) work_ = 0;
    turn_ = turn;
    objectsAtRun_ = rt::current().objects.total();
    stepsThisRun_ = 0;
  }
  ++depth_;
  for (auto& s : steps) {
    // A module taken off the stage (its page left) acts no more: off the stage
    // its display root is no longer the shell.
    if (stopped_ || !onStage()) break;
    if (workDone() > kWorkPerTurn) {
      stopAll();
      break;
    }
    ++stepsThisRun_;
    runStep(s);
  }
  --depth_;
  if (depth_ == 0) work_ = workDone();
}

// Stopped as a whole: its handlers, waits and frame scripts find it stopped and
// do nothing, its timelines stand still, and it takes no more presses, so the
// shell around it (the options panel, the way out) works as before.
void ModuleClip::stopAll() {
  if (stopped_) return;
  stopped_ = true;
  rt::log(level() + " stopped: more than " + std::to_string(kWorkPerTurn) +
          " steps and objects built or removed in one turn; it does nothing more");
  std::vector<rt::Clip*> clips{this};
  for (std::size_t i = 0; i < clips.size(); ++i) {
    clips[i]->stop();
    for (auto& c : clips[i]->children())
      if (c->isClip()) clips.push_back(static_cast<rt::Clip*>(c.get()));
  }
  mouseEnabled = false;
  mouseChildren = false;
  buttonMode = false;
}

// The shell tags the module with the level it was loaded for.
std::string ModuleClip::level() const {
  auto it = vars.find("level");
  const std::string module = "level module " + name + " (" + className() + ")";
  return it == vars.end() ? module : "level " + std::to_string(static_cast<int>(it->second)) + ": " + module;
}

void ModuleClip::runStep(const Step& s) {
  switch (s.kind) {
    case StepKind::GotoAndStop:
    case StepKind::GotoAndPlay:
      moveClip(s);
      break;
    case StepKind::Show:
    case StepKind::Hide:
      if (auto t = target(s.target)) t->visible = s.kind == StepKind::Show;
      break;
    case StepKind::Wait:
      wait(s);
      break;
    case StepKind::Wire:
      wire(s);
      break;
    case StepKind::Call:
    case StepKind::Page:
    case StepKind::ShowShell:
    case StepKind::HideShell:
      shellStep(s);
      break;
  }
}

void ModuleClip::moveClip(const Step& s) {
  auto t = target(s.target);
  if (!t) return;
  auto c = std::dynamic_pointer_cast<rt::Clip>(t);
  if (!c) return;  // checked at load: a path to a text field is refused
  const bool play = s.kind == StepKind::GotoAndPlay;
  if (s.label.empty())
    play ? c->gotoAndPlay(s.frame) : c->gotoAndStop(s.frame);
  else
    play ? c->gotoAndPlay(s.label) : c->gotoAndStop(s.label);
}

void ModuleClip::wait(const Step& s) {
  if (pendingWaits_ >= kMaxPendingWaits) {
    rt::log("module " + className() + ": " + std::to_string(kMaxPendingWaits) + " waits pending; no more are started");
    return;
  }
  ++pendingWaits_;
  // kept: like the rooms' one-shot timers it is never cancelled; its steps act
  // only while the module is still placed (run() asks).
  rt::setTimeoutKeeping(self(), s.ms, [this, then = s.then] {
    --pendingWaits_;
    run(*then);
  });
}

void ModuleClip::wire(const Step& s) {
  auto t = target(s.target);
  if (!t) return;
  t->buttonMode = true;
  // The handler lives on a clip inside the module: it holds the module weakly.
  std::weak_ptr<rt::DisplayObject> module = weakSelf();
  t->on(s.event, s.key, [module, then = s.then](const rt::Event&) {
    if (auto m = module.lock()) static_cast<ModuleClip&>(*m).run(*then);
  });
}

void ModuleClip::shellStep(const Step& s) {
  auto main = shell();
  if (!main) {
    rt::log("module " + className() + ": not placed under the shell; \"" + s.target + "\" skipped");
    return;
  }
  if (s.kind == StepKind::Call) {
    if (!main->members().call(s.target)) rt::log("module " + className() + ": the shell has no \"" + s.target + "\"");
    return;
  }
  auto mainClip = std::dynamic_pointer_cast<rt::Clip>(main);
  if (s.kind == StepKind::Page) {
    if (!mainClip || !mainClip->frameOf(s.target)) {
      rt::log("module " + className() + ": the shell has no page \"" + s.target + "\"");
      return;
    }
    mainClip->gotoAndStop(s.target);
    return;
  }
  auto clip = main->members().getRef(s.target);
  if (!clip && mainClip) clip = mainClip->child(s.target);
  if (!clip) {
    rt::log("module " + className() + ": the shell shows no \"" + s.target + "\" now");
    return;
  }
  clip->visible = s.kind == StepKind::ShowShell;
}

std::shared_ptr<rt::DisplayObject> ModuleClip::target(const std::string& path) {
  if (path.empty()) return self();
  auto t = find(path);
  if (!t) rt::log("module " + className() + ": \"" + path + "\" is not on the current frame; step skipped");
  return t;
}

std::shared_ptr<rt::DisplayObject> ModuleClip::shell() {
  auto r = root();
  if (!r || r.get() == this) return nullptr;
  return r;
}

}  // namespace modules
