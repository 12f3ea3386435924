#include "shell/level_clock.h"

#include <cmath>
#include <limits>

namespace shell {

int scoreFor(int seconds) {
  if (seconds == 0) return 0;  // 50000 / 0 is infinity; cutting it to an int would be undefined
  const double score = 50000.0 / static_cast<double>(seconds) * 100.0;
  if (!std::isfinite(score) || score >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0 ||
      score <= static_cast<double>(std::numeric_limits<int>::min()) - 1.0)
    return 0;
  return static_cast<int>(score);  // cut toward zero: above five million seconds this is 0
}

std::string twoDigits(long long v) {
  std::string s = std::to_string(v);
  if (s.size() < 2) s = "0" + s;
  return s;
}

TimeText timeText(long long seconds) { return {twoDigits(seconds / 60), twoDigits(seconds % 60)}; }

}  // namespace shell
