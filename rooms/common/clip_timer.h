// Timed steps of clips, with a policy chosen per call:
//  - Always: the step runs whatever became of the clip (the room's own timers,
//    the fitting clips of rooms 1 to 3, room 6's scene moves);
//  - WhileOnStage: the step does nothing once the clip is off the stage (scene
//    left, holder moved on, room abandoned).
// Either way the timer keeps the clip alive until it has run.
// kept: one-shot timers are never cancelled, so a late step still runs.
#pragma once

#include <functional>
#include <memory>

#include "runtime/display_object.h"

namespace rooms {

enum class Timer { Always, WhileOnStage };

void after(const std::shared_ptr<rt::DisplayObject>& clip, double ms, Timer policy, std::function<void()> step);
// The same for a clip that is fully built (not from inside its constructor).
void after(rt::DisplayObject& clip, double ms, Timer policy, std::function<void()> step);

}  // namespace rooms
