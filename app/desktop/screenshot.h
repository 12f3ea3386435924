// Headless screenshots: the stage drawn by the same drawing code into an
// offscreen surface through SDL's software renderer. Needs no window and no
// display, so tests and the harness can look at any state of the game.
#pragma once

#include <string>

#include "app/desktop/image.h"
#include "app/desktop/scene_plan.h"
#include "runtime/stage.h"

namespace desk {

// The stage drawn at `width` by `height` pixels (stretched to fit exactly);
// empty (with a log line) when SDL cannot make the surface.
Image renderOffscreen(const rt::Stage& stage, int width = 1100, int height = 650);

// What the drawing code would draw at `width` by `height` pixels: the plan
// the checks of the picture read (empty when SDL cannot make the surface).
ScenePlan planOffscreen(const rt::Stage& stage, int width, int height);

// renderOffscreen, written as a PNG; false (with a log line) on failure.
bool screenshot(const rt::Stage& stage, const std::string& pngPath, int width = 1100, int height = 650);

}  // namespace desk
