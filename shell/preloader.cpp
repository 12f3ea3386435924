/*
 * Counts up to 100 while the app loads, then sends the main clip on to frame 2. The constructor
 * hangs onEnterFrame on the stage; each run takes the loaded percentage afresh and raises the
 * counter by at most one. When both stand at 100 the handler is removed and a timer started.
 */
#include "shell/preloader.h"

#include <cmath>
#include <cstdint>

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace shell {

namespace {

double loadedShare() {
  auto app = rt::services().app;
  if (!app) return 1;  // nothing to wait for
  const double f = app->loadedFraction();
  if (!(f > 0)) return 0;  // also NaN
  return f > 1 ? 1 : f;
}

}  // namespace

PreloaderClass::PreloaderClass() : rt::Clip("PreloaderClass") {
  members().field("loadedval", &loadedval);
  members().field("txtPerct", &txtPerct);
  members().field("loadingVar", &loadingVar);
  stage_ = rt::current().stage;
  // The object's address keeps the handlers of two live preloaders apart, so each destructor
  // removes its own.
  key_ = "PreloaderClass@" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
  if (auto s = stage_.lock()) s->on(rt::EventType::EnterFrame, key_, [this](const rt::Event&) { onEnterFrame(); });
}

PreloaderClass::~PreloaderClass() {
  if (auto s = stage_.lock()) s->off(rt::EventType::EnterFrame, key_);
}

void PreloaderClass::onEnterFrame() {
  // Rounds to the nearest whole percent: a share of 0.994 gives 99, 0.996 gives 100.
  txtPerct = std::floor(loadedShare() * 100 + 0.5);
  if (txtPerct > loadedval) loadedval += 1;
  if (loadedval != 100 || txtPerct < 100 || loadingVar) return;
  loadingVar = true;
  if (auto s = stage_.lock()) s->off(rt::EventType::EnterFrame, key_);
  auto top = root();
  if (top.get() == this || !top->isClip()) {
    rt::log("PreloaderClass: not inside a main clip; nothing to hand over to");
    return;
  }
  // Held weakly, so the timer does nothing if the main clip is gone when it fires.
  std::weak_ptr<rt::Clip> mainClip = std::static_pointer_cast<rt::Clip>(top);
  rt::setTimeout(1000, [mainClip] {
    if (auto m = mainClip.lock()) m->gotoAndPlay(2);
  });
}

}  // namespace shell
