// The progress store "Wendrel": the number of open level buttons and, per
// level, the score and the seconds. A key is absent or holds a value; once a
// level's score or seconds are stored they never change: every later progress
// update copies the stored value back into memory and stores it again.
//
// The store is the game's only outside input: a value that is not a number of
// the key's type (not finite, not whole for the 32-bit keys, or out of range)
// is treated as absent, with a log line, and never crashes the game.
#pragma once

#include <optional>
#include <string>

#include "runtime/services.h"
#include "shell/level_clock.h"

namespace shell {

inline constexpr const char* kStoreName = "Wendrel";

// What the store keeps, as the main clip holds it in memory.
struct ProgressFields {
  double& selectCnt;
  LevelClocks& clocks;
};

// The key's value when it holds one of the right type; none otherwise.
std::optional<double> storedReal(const rt::ProgressStore& store, const std::string& key);
std::optional<int> storedInt(const rt::ProgressStore& store, const std::string& key);

// Start-up load: `selectCnt`, the scores, then the seconds; absent keys leave
// the fields as they are.
void loadProgress(const rt::ProgressStore* store, ProgressFields f);
// The progress update after a level `lev` ends, written to the device at once.
void progressUpdate(rt::ProgressStore* store, int lev, ProgressFields f);
// Reloads the stored scores and seconds (not `selectCnt`).
void reloadScoresAndTimes(const rt::ProgressStore* store, LevelClocks& clocks);

}  // namespace shell
