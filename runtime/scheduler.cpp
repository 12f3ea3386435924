/*
 * Runs timers, posted functions and display frames on one clock in microseconds. advanceTo() moves
 * the clock step by step to the earliest due item until nothing more is due by its target. Timers
 * are sorted by due time and then by a running number, so equal times keep the order of adding.
 * Other threads enter through post(), whose mutex guards the posted list alone.
 */
#include "runtime/scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

TimeUs Scheduler::toUs(double ms) {
  if (!(ms > 0)) return 0;  // also NaN
  // A deadline beyond a century would overflow the clock; it is as good as never.
  constexpr double kCenturyMs = 100.0 * 365 * 24 * 3600 * 1000;
  if (ms > kCenturyMs) ms = kCenturyMs;
  return static_cast<TimeUs>(std::llround(ms * 1000.0));
}

void Scheduler::add(TimeUs due, Timer t) { timers_.emplace(Key{due, seq_++}, std::move(t)); }

void Scheduler::setTimeout(double ms, std::function<void()> fn) { add(now_ + toUs(ms), Timer{std::move(fn), 0, 0}); }

// intervals_ maps the id to the key of the pending tick, which is how clearInterval finds the
// timer.
int Scheduler::setInterval(double ms, std::function<void()> fn) {
  const int id = nextInterval_++;
  const TimeUs period = std::max<TimeUs>(toUs(ms), 1000);  // a 0 ms interval would never let time move
  Key k{now_ + period, seq_++};
  timers_.emplace(k, Timer{std::move(fn), id, period});
  intervals_[id] = k;
  return id;
}

void Scheduler::clearInterval(int id) {
  auto it = intervals_.find(id);
  if (it == intervals_.end()) return;
  timers_.erase(it->second);
  intervals_.erase(it);
}

void Scheduler::post(std::function<void()> fn) {
  {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(fn));
  }
  // Called after the lock is released, on the posting thread.
  if (postHook_) postHook_();
}

void Scheduler::drainPosted() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(postMutex_);
    batch.swap(posted_);
  }
  for (auto& fn : batch) add(now_, Timer{std::move(fn), 0, 0});
}

// Computed from the frame count, so rounding does not add up: at 25 frames a second the first is
// due at 40000.
TimeUs Scheduler::nextFrameAt() const { return ((frame_ + dropped_ + 1) * 1000000) / fps_; }

void Scheduler::dropFramesUntil(TimeUs t) {
  const int64_t due = t * fps_ / 1000000;  // frames due by t
  // At 25 frames a second, with t = 1000000 and 10 frames run, due is 25 and dropped_ becomes 15;
  // the next is due at 1040000.
  if (due > frame_ + dropped_) dropped_ = due - frame_;
}

TimeUs Scheduler::nextTimerAt() const {
  return timers_.empty() ? std::numeric_limits<TimeUs>::max() : timers_.begin()->first.first;
}

TimeUs Scheduler::nextDue() const {
  TimeUs t = nextFrameAt();
  if (!timers_.empty()) t = std::min(t, timers_.begin()->first.first);
  return t;
}

bool Scheduler::hasTimerDueBy(TimeUs t) const { return !timers_.empty() && timers_.begin()->first.first <= t; }

void Scheduler::advanceTo(TimeUs t) {
  newTurn();
  for (;;) {
    // Repeated each round, so functions posted by a callback still run in this call.
    drainPosted();
    const TimeUs frameAt = nextFrameAt();
    auto it = timers_.begin();
    // At equal times the timer goes before the frame.
    const bool timerFirst = it != timers_.end() && it->first.first <= frameAt;
    const TimeUs due = timerFirst ? it->first.first : frameAt;
    if (due > t) break;
    now_ = std::max(now_, due);
    work_ = true;
    if (!timerFirst) {
      ++frame_;
      if (onFrame_) onFrame_();
      continue;
    }
    Key key = it->first;
    Timer timer = std::move(it->second);
    // Removed before it runs, so the callback may add or clear timers freely.
    timers_.erase(it);
    if (!timer.intervalId) {
      timer.fn();
      continue;
    }
    if (!intervals_.count(timer.intervalId)) continue;
    auto fn = timer.fn;
    fn();
    auto iv = intervals_.find(timer.intervalId);
    if (iv == intervals_.end()) continue;  // cleared by its own tick
    // Counted from the due time, not from when the tick ran, so intervals do not drift.
    Key next{key.first + timer.period, seq_++};
    iv->second = next;
    timers_.emplace(next, std::move(timer));
  }
  now_ = std::max(now_, t);
}

// Each step also runs the timers due up to that frame.
void Scheduler::runFrames(int n) {
  for (int i = 0; i < n; ++i) advanceTo(nextFrameAt());
}

// Reading resets the flag, so each answer covers the time since the last call.
bool Scheduler::consumeWork() {
  bool w = work_;
  work_ = false;
  return w;
}

void Scheduler::clear() {
  timers_.clear();
  intervals_.clear();
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.clear();
}

}  // namespace rt
