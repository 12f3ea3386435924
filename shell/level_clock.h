// The room timers of the nineteen levels: one clock per level, each with the
// id of its running one-second interval, its seconds, its minute and second
// texts and its score. One implementation serves every level; the numbered
// names (`tId8`, `timerFunc8`, `scoreFunc8`, ...) are published by the main clip.
#pragma once

#include <array>
#include <string>

namespace shell {

inline constexpr int kLevels = 19;

struct LevelClock {
  int tId = 0;        // the level's running interval, as stored by whoever started it
  int timeCount = 0;  // the level's seconds; never set back to 0
  int gameScore = 0;
  std::string min;  // empty until the level's first tick
  std::string sec;
};

// Index 1..19 is level 1..19; index 0 is unused.
using LevelClocks = std::array<LevelClock, kLevels + 1>;

inline bool isLevel(int n) { return n >= 1 && n <= kLevels; }

// Levels 1 to 10 skip their ticks while the app is paused or the options panel
// is open; levels 11 to 19 count every tick.
inline bool tickSkipsWhenPaused(int level) { return level <= 10; }

// 50000 / seconds * 100 in doubles, then cut toward zero. 0 seconds divide to
// infinity, which gives 0; so does anything else that is not a finite score.
int scoreFor(int seconds);

// The decimal text of `v` with one "0" in front when it is shorter than two
// characters ("7" -> "07", "100" stays).
std::string twoDigits(long long v);

struct TimeText {
  std::string min;
  std::string sec;
};
// Minutes (no upper bound) and seconds of a count of seconds.
TimeText timeText(long long seconds);

}  // namespace shell
