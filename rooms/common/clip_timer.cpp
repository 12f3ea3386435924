/*
 * Picks one of two runtime timers by policy. The reference overload goes through the pointer one,
 * so both share its null check, which logs and drops the step.
 */
#include "rooms/common/clip_timer.h"

#include "runtime/runtime.h"

namespace rooms {

void after(const std::shared_ptr<rt::DisplayObject>& clip, double ms, Timer policy, std::function<void()> step) {
  if (!clip) {
    rt::log("after: no clip for a timed step; step dropped");
    return;
  }
  if (policy == Timer::WhileOnStage)
    rt::setTimeoutWhilePlaced(clip, ms, std::move(step));
  else
    rt::setTimeoutKeeping(clip, ms, std::move(step));
}

void after(rt::DisplayObject& clip, double ms, Timer policy, std::function<void()> step) {
  after(clip.self(), ms, policy, std::move(step));
}

}  // namespace rooms
