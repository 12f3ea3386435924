// randomNumber: the game's random orders. generateRandom(lo, hi) gives lo..hi
// each once; randomize(list) gives a list's elements in random order, without
// element 0 when it counts as the empty text. Both draw from the runtime's
// seedable source (rt::randomDraw).
//
// kept: the pick is not uniform. Each draw takes index round(r * (n - 1)) of the
// shrinking pool, so the two end positions come up at half the odds of the inner
// ones; the game's grids are tuned to that.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace rooms {

class randomNumber {
 public:
  // A list element of any kind; null and objects never count as empty text.
  using Value = std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<void>>;

  static std::vector<int> generateRandom(int32_t lo, int32_t hi);

  template <class T>
  static std::vector<T> randomize(const std::vector<T>& list) {
    std::vector<T> out;
    if (list.empty()) return out;
    const int start = isLooseEmpty(list[0]) ? 1 : 0;
    for (int p : generateRandom(start, static_cast<int32_t>(list.size()) - 1)) out.push_back(list[p]);
    return out;
  }

  // Loose comparison with the empty text: "", 0 and false match.
  static bool isLooseEmpty(const std::string& s) { return s.empty(); }
  static bool isLooseEmpty(const char* s) { return s && *s == '\0'; }
  static bool isLooseEmpty(double d) { return d == 0; }
  static bool isLooseEmpty(int i) { return i == 0; }
  static bool isLooseEmpty(bool b) { return !b; }
  static bool isLooseEmpty(const Value& v);
  template <class T>
  static bool isLooseEmpty(const std::shared_ptr<T>&) {
    return false;
  }

  // The largest range one call takes; a wider one is logged and gives nothing.
  static constexpr int64_t kMaxRange = 1 << 20;
};

}  // namespace rooms
