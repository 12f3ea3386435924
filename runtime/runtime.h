// The runtime context: one stage, scheduler, tween engine, class registry,
// layout, random source and set of platform services. The game reaches it
// through rt::current(); the app and each test make their own and install it
// with a RuntimeScope.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/layout.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/registry.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace rt {

class Runtime {
 public:
  explicit Runtime(double stageWidth = 1100, double stageHeight = 650);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Display objects built and let go so far, for code that bounds the work of
  // what it runs (a frame move builds and removes whole trees). Declared first,
  // so the objects the stage lets go at the end still count into a live field.
  struct ObjectCount {
    uint64_t built = 0;
    uint64_t dropped = 0;
    uint64_t total() const { return built + dropped; }
  } objects;

  Scheduler scheduler;
  TweenEngine tweens{scheduler};
  Registry registry;
  Layout layout;
  Random random;
  Services services;
  std::shared_ptr<Stage> stage;

  // One display frame: playing clips advance, enter-frame listeners run, tweens step.
  void displayFrame();
  // Whether the next display frame would do anything: a clip on the stage
  // plays, a tween runs, or the stage listens for frames. A loop may sleep
  // through frames that would not (they still run, in order, when it wakes).
  bool needsFrames() const;
};

// The installed runtime; aborts with a message when none is.
Runtime& current();
bool hasCurrent();

class RuntimeScope {
 public:
  explicit RuntimeScope(Runtime& r);
  ~RuntimeScope();
  RuntimeScope(const RuntimeScope&) = delete;
  RuntimeScope& operator=(const RuntimeScope&) = delete;

 private:
  Runtime* previous_;
};

// Shorthands on the current runtime.
inline void setTimeout(double ms, std::function<void()> fn) { current().scheduler.setTimeout(ms, std::move(fn)); }
inline int setInterval(double ms, std::function<void()> fn) {
  return current().scheduler.setInterval(ms, std::move(fn));
}
inline void clearInterval(int id) { current().scheduler.clearInterval(id); }
inline void tweenTo(const std::shared_ptr<DisplayObject>& target, double seconds, TweenVars vars,
                    std::function<void()> onComplete = {}) {
  current().tweens.to(target, seconds, vars, std::move(onComplete));
}
inline Services& services() { return current().services; }
inline double randomDraw() { return current().random.next(); }

// Runs `fn` later only while `obj` is still placed on the stage; the timer keeps
// the object alive until it has run.
void setTimeoutWhilePlaced(const std::shared_ptr<DisplayObject>& obj, double ms, std::function<void()> fn);
// Runs `fn` later whatever became of `obj`, keeping it alive until then.
void setTimeoutKeeping(const std::shared_ptr<DisplayObject>& obj, double ms, std::function<void()> fn);

}  // namespace rt
