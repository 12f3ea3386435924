// Value tweens: move x, y, scaleX, scaleY, rotation or alpha of an object to end
// values over a time in seconds. Easing: quadratic ease-out (fast start, gentle
// stop). A duration of 0 sets the values and runs the completion at once. A new
// tween on an object replaces the one running on it (the old one's completion
// never runs), so the newest tween owns the end position. A tween keeps its
// object alive while it runs, reaches its end values exactly at its end time and
// runs its completion once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "runtime/scheduler.h"

namespace rt {

class DisplayObject;

struct TweenVars {
  // Each has a default, so callers name only what they tween: {.x = 5, .alpha = 0}.
  std::optional<double> x{}, y{}, scaleX{}, scaleY{}, rotation{}, alpha{};
};

class TweenEngine {
 public:
  explicit TweenEngine(Scheduler& s) : sched_(s) {}

  void to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenVars vars,
          std::function<void()> onComplete = {});
  void kill(const DisplayObject* target);
  bool isTweening(const DisplayObject* target) const { return running_.count(target) != 0; }
  std::size_t count() const { return running_.size(); }
  // Applies every running tween at the scheduler's time (each display frame).
  void step();
  void clear() { running_.clear(); }

  static double ease(double t) { return t * (2 - t); }

 private:
  struct Running;
  void apply(Running& r, double progress);
  Scheduler& sched_;
  uint64_t nextId_ = 1;
  std::map<const DisplayObject*, std::shared_ptr<Running>> running_;
};

}  // namespace rt
