#include "rooms/common/random_number.h"

#include <cmath>

#include "runtime/runtime.h"

namespace rooms {

std::vector<int> randomNumber::generateRandom(int32_t lo, int32_t hi) {
  const int64_t size = static_cast<int64_t>(hi) - lo + 1;
  if (size <= 0) return {};
  // A range this wide would exhaust memory; no caller asks for one.
  if (size > kMaxRange) {
    rt::log("generateRandom: range " + std::to_string(lo) + ".." + std::to_string(hi) + " too wide; empty result");
    return {};
  }
  std::vector<int> pool;
  pool.reserve(static_cast<std::size_t>(size));
  for (int64_t v = lo; v <= hi; ++v) pool.push_back(static_cast<int>(v));
  std::vector<int> out;
  out.reserve(pool.size());
  while (!pool.empty()) {
    const double n1 = static_cast<double>(pool.size() - 1);
    // round(r * (n - 1)), halves up: the two ends get half the odds of the inner ones
    auto i = static_cast<std::size_t>(std::floor(rt::randomDraw() * n1 + 0.5));
    if (i >= pool.size()) i = pool.size() - 1;
    out.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

bool randomNumber::isLooseEmpty(const Value& v) {
  return std::visit(
      [](const auto& x) -> bool {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::shared_ptr<void>>)
          return false;
        else
          return isLooseEmpty(x);
      },
      v);
}

}  // namespace rooms
