// The nineteen room timers, the score calls, the totals and the progress
// update, one implementation behind the numbered names.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/main.h"
#include "shell/progress.h"

namespace shell {

void Main::timerFunc(int level) {
  if (!isLevel(level)) return;
  if (tickSkipsWhenPaused(level) && (gamePauseVar || optionsVar)) return;
  LevelClock& c = clocks[static_cast<std::size_t>(level)];
  if (c.timeCount < std::numeric_limits<int>::max()) ++c.timeCount;
  const TimeText t = timeText(c.timeCount);
  c.min = t.min;
  c.sec = t.sec;
}

void Main::scoreFunc(int level) {
  if (!isLevel(level)) return;
  if (level >= 10 && level <= 18) incFunc();
  stopClock(level);
  LevelClock& c = clocks[static_cast<std::size_t>(level)];
  c.gameScore = scoreFor(c.timeCount);
}

void Main::startClock(int level) {
  if (!isLevel(level)) return;
  LevelClock& c = clocks[static_cast<std::size_t>(level)];
  rt::clearInterval(c.tId);  // never two clocks for one level
  auto id = std::make_shared<int>(0);
  *id = rt::setInterval(1000, [self = std::weak_ptr<Main>(std::static_pointer_cast<Main>(shared_from_this())),
                               level, id] {
    auto m = self.lock();
    // Once a room has stored a clock of its own for the level, this one stops.
    if (!m || m->clocks[static_cast<std::size_t>(level)].tId != *id) {
      rt::clearInterval(*id);
      return;
    }
    m->timerFunc(level);
  });
  c.tId = *id;
}

void Main::stopClock(int level) {
  if (isLevel(level)) rt::clearInterval(clocks[static_cast<std::size_t>(level)].tId);
}

void Main::totalScrCalculation() {
  int64_t score = 0, time = 0;
  for (int n = 1; n <= kLevels; ++n) {
    score += clocks[static_cast<std::size_t>(n)].gameScore;
    time += clocks[static_cast<std::size_t>(n)].timeCount;
  }
  // Stored values reach up to the int range each; their sum must not overflow.
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  overallScore = static_cast<int>(std::clamp<int64_t>(score, -kMax, kMax));
  overallTime = static_cast<int>(std::clamp<int64_t>(time, -kMax, kMax));
}

void Main::incFunc() { progressUpdate(sharedObj.get(), lev, {selectCnt, clocks}); }

void Main::final_refresh() { reloadScoresAndTimes(sharedObj.get(), clocks); }

}  // namespace shell
