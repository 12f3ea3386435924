// Conditions on a room's flags, for scene tables, gates and one-shot releases:
// all(n3, n4, n5), flag(s10) && !flag(d10). A condition holds pointers to the
// room's own fields, so it is built in the room's constructor and lives in it.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace rooms {

class Cond {
 public:
  Cond() = default;  // empty: always holds
  template <class F, class = std::enable_if_t<std::is_invocable_r_v<bool, F>>>
  Cond(F fn) : fn_(std::move(fn)) {}  // NOLINT: lambdas convert

  bool operator()() const { return !fn_ || fn_(); }
  bool empty() const { return !fn_; }

  friend Cond operator&&(Cond a, Cond b) {
    return Cond([a = std::move(a), b = std::move(b)] { return a() && b(); });
  }
  friend Cond operator||(Cond a, Cond b) {
    return Cond([a = std::move(a), b = std::move(b)] { return a() || b(); });
  }
  friend Cond operator!(Cond a) {
    return Cond([a = std::move(a)] { return !a(); });
  }

 private:
  std::function<bool()> fn_;
};

// The flag helpers keep pointers, so they take only the room's own fields: a
// temporary (`flag(a && b)`, a std::vector<bool> element) would dangle.
template <class B>
concept FlagField = std::is_lvalue_reference_v<B> && std::is_same_v<std::remove_cvref_t<B>, bool>;

// One flag of the room.
inline Cond flag(const bool& f) {
  return Cond([p = &f] { return *p; });
}
Cond flag(const bool&&) = delete;
// Every flag holds.
template <class... B>
  requires(sizeof...(B) > 0 && (FlagField<B> && ...))
Cond all(B&&... flags) {
  return Cond([... ps = &std::as_const(flags)] { return (*ps && ...); });
}
// At least one flag holds.
template <class... B>
  requires(sizeof...(B) > 0 && (FlagField<B> && ...))
Cond any(B&&... flags) {
  return Cond([... ps = &std::as_const(flags)] { return (*ps || ...); });
}
// A counter of the room is above a value.
inline Cond above(const int& counter, int value) {
  return Cond([p = &counter, value] { return *p > value; });
}

}  // namespace rooms
