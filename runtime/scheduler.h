// The one-thread scheduler: one-shot timers, repeating intervals and display
// frames at a fixed rate, all run from advanceTo(). The app feeds it the real
// clock; tests feed it virtual time. Rules:
//  - A one-shot timer of 0 ms runs on a later turn, never inside the caller.
//  - Timers due at the same moment run in the order they were set; at the same
//    moment as a display frame, timers run first.
//  - Interval ids start at 1 and are never reused; clearing 0 or an unknown id
//    does nothing.
//  - post() may be called from any thread; the work runs on the game thread at
//    the next advanceTo() as a 0 ms timer.
//  - A turn of the game thread is one advanceTo() (all the timers and frames
//    due by then) or one input event the stage takes (newTurn()); work bounded
//    per turn compares turn() to tell one turn from the next.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace rt {

using TimeUs = int64_t;  // microseconds since the scheduler started

class Scheduler {
 public:
  explicit Scheduler(int framesPerSecond = 30) : fps_(framesPerSecond) {}

  void setTimeout(double ms, std::function<void()> fn);
  int setInterval(double ms, std::function<void()> fn);
  void clearInterval(int id);
  void post(std::function<void()> fn);  // thread-safe
  // Called on the posting thread after each post(), so a loop asleep until
  // its next timer wakes for the posted work; must be thread-safe.
  void setPostHook(std::function<void()> fn) { postHook_ = std::move(fn); }

  // Called once per display frame, in turn with the timers.
  void setFrameHandler(std::function<void()> fn) { onFrame_ = std::move(fn); }

  // Runs every timer and display frame due up to and including `t`, in order,
  // then stands at `t`.
  void advanceTo(TimeUs t);
  void advanceMs(double ms) { advanceTo(now_ + toUs(ms)); }
  // Runs what is due at the current time (0 ms timers included).
  void runDue() { advanceTo(now_); }
  // Runs `n` display frames, with the timers due between them.
  void runFrames(int n);

  TimeUs now() const { return now_; }
  double nowMs() const { return now_ / 1000.0; }
  TimeUs nextFrameAt() const;
  // When the next timer is due; none pending: the largest time.
  TimeUs nextTimerAt() const;
  // Earliest moment anything is due (timer or frame).
  TimeUs nextDue() const;
  bool hasTimerDueBy(TimeUs t) const;
  int64_t framesRun() const { return frame_; }
  std::size_t pendingTimers() const { return timers_.size(); }
  // True once any timer or frame ran since the last call (the app redraws then).
  bool consumeWork();
  // Drops every pending timer and interval (on shutdown, to release what they hold).
  void clear();
  // Skips the display frames due up to `t` without running them, so a loop
  // that stalled does not replay them; timers keep their times.
  void dropFramesUntil(TimeUs t);

  uint64_t turn() const { return turn_; }
  void newTurn() { ++turn_; }

  static TimeUs toUs(double ms);

 private:
  struct Timer {
    std::function<void()> fn;
    int intervalId = 0;  // 0 for one-shot
    TimeUs period = 0;
  };
  using Key = std::pair<TimeUs, uint64_t>;  // due, sequence
  void add(TimeUs due, Timer t);
  void drainPosted();

  int fps_;
  TimeUs now_ = 0;
  int64_t frame_ = 0;
  int64_t dropped_ = 0;  // display frames skipped by dropFramesUntil
  uint64_t seq_ = 0;
  uint64_t turn_ = 0;
  int nextInterval_ = 1;
  bool work_ = false;
  std::map<Key, Timer> timers_;
  std::map<int, Key> intervals_;
  std::function<void()> onFrame_;
  std::function<void()> postHook_;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace rt
