// The way a player takes into level n from wherever the game stands: past the
// preloader, out of the exit dialog, the options panel, a level or an end page,
// then the play button, the carousel steps to the level's pair and its button.
// (harness::wayToLevel gives the lines from a fresh game only.)
#pragma once

#include <functional>
#include <string>

#include "tests/harness/harness.h"

namespace monkey {

// Runs one script line on the game; what the line came to.
using RunLine = std::function<harness::Outcome(const std::string&)>;

// The carousel step that shows level n (step c shows levels 19 - 2c and 18 - 2c).
inline int carouselStepOf(int n) { return (19 - n) / 2; }

// Plays lines through `run` until level n's playing page shows; false when it
// could not get there within a few dozen lines.
bool enterLevel(harness::Harness& h, int n, const RunLine& run);

}  // namespace monkey
