/*
 * Answers loose emptiness for a variant by visiting it: null and opaque shared pointers give
 * false, and other alternatives go to isLooseEmpty as their own type.
 */
#include "common/random_number.h"

#include "runtime/runtime.h"

namespace common {

std::vector<int> randomNumber::generateRandom(int32_t, int32_t) { return {}; }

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

}  // namespace common
