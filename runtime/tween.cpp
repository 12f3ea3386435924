/*
 * Moves object properties from the values they had at the start to given end values. step() writes
 * the eased values in between, while a one-shot timer set in to() writes the end values and runs
 * the completion. Both work from running_, which holds at most one tween per object, so removing
 * an entry cancels it.
 */
#include "runtime/tween.h"

#include <algorithm>

#include "runtime/display_object.h"

namespace rt {

struct TweenEngine::Running {
  std::shared_ptr<DisplayObject> target;
  TimeUs start = 0;
  TimeUs end = 0;
  TweenVars from, to;
  std::function<void()> onComplete;
};

namespace {
void setAll(DisplayObject& o, const TweenVars& v) {
  if (v.x) o.x = *v.x;
  if (v.y) o.y = *v.y;
  if (v.scaleX) o.scaleX = *v.scaleX;
  if (v.scaleY) o.scaleY = *v.scaleY;
  if (v.rotation) o.setRotation(*v.rotation);
  if (v.alpha) o.alpha = *v.alpha;
}
}  // namespace

void TweenEngine::to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenVars vars,
                     std::function<void()> onComplete) {
  if (!target) return;
  kill(target.get());
  const TimeUs length = Scheduler::toUs(seconds * 1000.0);
  // Past this point the length is positive, which step() relies on when it divides by it.
  if (length <= 0) {
    setAll(*target, vars);
    if (onComplete) onComplete();
    return;
  }
  auto r = std::make_shared<Running>();
  r->target = target;
  r->start = sched_.now();
  r->end = r->start + length;
  r->to = vars;
  auto& o = *target;
  // Start values are read just for the properties being tweened; apply() reads a start value only
  // where an end value exists.
  if (vars.x) r->from.x = o.x;
  if (vars.y) r->from.y = o.y;
  if (vars.scaleX) r->from.scaleX = o.scaleX;
  if (vars.scaleY) r->from.scaleY = o.scaleY;
  if (vars.rotation) r->from.rotation = o.rotation();
  if (vars.alpha) r->from.alpha = o.alpha;
  r->onComplete = std::move(onComplete);
  running_[target.get()] = r;
  // The timer holds the tween weakly, so a killed tween can release its object before the timer is
  // due.
  std::weak_ptr<Running> weak = r;
  sched_.setTimeout(seconds * 1000.0, [this, weak] {
    auto rr = weak.lock();
    if (!rr) return;
    auto it = running_.find(rr->target.get());
    if (it == running_.end() || it->second != rr) return;
    // Removed before the completion runs, so the completion can start a new tween on the same
    // object without it being erased here.
    running_.erase(it);
    apply(*rr, 1.0);
    if (rr->onComplete) rr->onComplete();
  });
}

void TweenEngine::kill(const DisplayObject* target) { running_.erase(target); }

void TweenEngine::apply(Running& r, double p) {
  // At the end the values are the end values themselves: a + (b - a) * 1 can miss b by a rounding step.
  auto lerp = [p](const std::optional<double>& a, const std::optional<double>& b) -> std::optional<double> {
    if (!b) return std::nullopt;
    if (p >= 1) return *b;
    return *a + (*b - *a) * p;
  };
  TweenVars v;
  v.x = lerp(r.from.x, r.to.x);
  v.y = lerp(r.from.y, r.to.y);
  v.scaleX = lerp(r.from.scaleX, r.to.scaleX);
  v.scaleY = lerp(r.from.scaleY, r.to.scaleY);
  v.rotation = lerp(r.from.rotation, r.to.rotation);
  v.alpha = lerp(r.from.alpha, r.to.alpha);
  setAll(*r.target, v);
}

void TweenEngine::step() {
  const TimeUs now = sched_.now();
  std::vector<std::shared_ptr<Running>> snapshot;
  for (auto& [k, r] : running_) snapshot.push_back(r);
  for (auto& r : snapshot) {
    // For x from 0 to 100 over one second, a step at 500 ms gives t = 0.5, eased to 0.75, so x =
    // 75.
    double t = static_cast<double>(now - r->start) / static_cast<double>(r->end - r->start);
    apply(*r, ease(std::clamp(t, 0.0, 1.0)));
  }
}

}  // namespace rt
