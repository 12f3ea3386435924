// A room's flags: named Boolean fields, and for a numbered family (room 1's
// `ph1`..`ph43`, `n1`..`n27`) a FlagFamily indexed by an enum that names each
// flag, or by the item number where the family is one flag per item.
//
// Kit rows name a flag of "the room they run in" with a FlagRef: a pointer to
// the room's field, or a family and its key. The row is data shared by every
// build of its clip; the flag is found in the room the clip is bound to.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/display_object.h"

namespace rooms {

// Flags `<prefix>1`..`<prefix>Last`, all false when built. Key is an enum whose
// values are the flags' numbers, or int for one flag per item number.
template <class Key, std::size_t Last>
class FlagFamily {
 public:
  using key_type = Key;
  static constexpr std::size_t last = Last;

  bool& operator[](Key k) { return flags_[index(k)]; }
  const bool& operator[](Key k) const { return flags_[index(k)]; }

  // Publishes `<prefix>1`..`<prefix>Last` on the room's members.
  void publish(rt::DisplayObject& room, const std::string& prefix) {
    for (std::size_t k = 1; k <= Last; ++k) room.members().field(prefix + std::to_string(k), &flags_[k]);
  }

 private:
  // A key outside 1..Last reads and writes a scratch flag that nothing else
  // reads: a bad row must not write past the family.
  std::size_t index(Key k) const {
    const auto n = static_cast<std::size_t>(k);
    if (n >= 1 && n <= Last) return n;
    flags_[0] = false;
    return 0;
  }

  mutable std::array<bool, Last + 1> flags_{};
};

// One flag of a room of class R, named in a row: a field (`&level8::opennumber`)
// or a family and its key (`{&level1::ph, Ph::colourLock}`). Empty: no flag.
template <class R>
class FlagRef {
 public:
  FlagRef() noexcept {}    // NOLINT: user-provided, or GCC 12 stumbles over rows with default members
  FlagRef(bool R::*field)  // NOLINT: a field names its flag
      : in_([field](R& room) { return &(room.*field); }) {}
  template <class Family>
  FlagRef(Family R::*family, typename Family::key_type key)
      : in_([family, key](R& room) { return &(room.*family)[key]; }) {}

  explicit operator bool() const { return static_cast<bool>(in_); }
  // The flag in `room`; null for an empty ref.
  bool* in(R& room) const { return in_ ? in_(room) : nullptr; }
  bool holds(R& room) const {
    const bool* f = in(room);
    return f && *f;
  }
  void set(R& room) const {
    if (bool* f = in(room)) *f = true;
  }

 private:
  std::function<bool*(R&)> in_;
};

// A list in a kit row (flags, pickups, buttons of a room's class R). It is a
// vector with a plain default constructor: GCC 12 fails on rows whose members
// are vectors of R's types once such rows nest.
template <class T>
struct List : std::vector<T> {
  List() noexcept {}  // NOLINT: user-provided on purpose, see above
  List(std::initializer_list<T> items) : std::vector<T>(items) {}
};

// Every flag of the list holds in `room` (an empty list always holds).
template <class R>
bool allHold(const List<FlagRef<R>>& flags, R& room) {
  for (const FlagRef<R>& f : flags)
    if (!f.holds(room)) return false;
  return true;
}

}  // namespace rooms
