// The dial lock (its DialRow): a number of dials, each showing one of its faces;
// a press turns one dial to its next face, and after every press the lock
// compares the dials with its answer under the compare mode. A solved lock
// stops taking presses, asks for an advert and runs its follow-up after a
// delay. A lock of its own class is a rooms::LockClip (lock_clip.h); the locks
// of rooms 4 and 5 are owned by the room, with the dials in a scene clip.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/cond.h"
#include "runtime/clip.h"
#include "runtime/event.h"

namespace rooms {

enum class DialMode {
  Direct,              // all dials on the answer and the gate, after each press
  DirectGateLater,     // answer shown: advert, then the gate tested followUpMs later
  ArmOnlyIfGate,       // armed only while the gate holds; solved on the answer
  CounterGatePerDial,  // running counter, gate in the per-dial test
  CounterGateAtFull,   // running counter, gate tested at the full count
};

enum class OnSolve { DisarmAll, CursorOnly, KeepArmed };

struct DialRow {
  std::string holderPath{};  // clip holding the dials, below the owner ("": the owner)
  std::string dialPrefix = "z";
  int dials = 4;
  int faces = 10;
  rt::EventType event = rt::EventType::Press;
  std::string pressKey = "click_fun1";
  std::optional<std::string> tapPrefix{};  // taps `s1`.. turn the dials (room 1 `puzzle1`)
  std::vector<int> answer{};               // element 0 unused
  std::function<int(int k)> answerOf{};    // instead of `answer` (room 7 `asol2`)
  DialMode mode = DialMode::CounterGatePerDial;
  Cond gate{};           // empty: none
  int armDelayMs = 300;  // < 0: armed only by arm()
  Cond armWhile{};       // empty: always
  OnSolve onSolve = OnSolve::DisarmAll;
  bool ad = true;
  std::function<void()> atSolve{};  // steps at the solve itself, before the delay (room 5 sets its flags)
  int followUpMs = 300;             // 0: at once
  bool followUpOnlyWhilePlaced = true;
  std::function<void()> followUp{};
};

// The lock most rooms build: a running count with the gate in the per-dial
// test, armed 300 ms after it is built; solved, the dials stop taking presses,
// an advert is asked for, and the follow-up runs 300 ms later only while the
// lock is still placed (leaving sooner voids the solve). `answer[0]` is unused.
DialRow counterDials(int dials, int faces, std::vector<int> answer);

// The locks of rooms 6 and 7: dials `g1`.. (handler key `click_fun`) compared
// with the answer and the gate after every press, armed 100 ms after they are
// built; solved, the dials stop taking presses, an advert is asked for and the
// follow-up runs 300 ms later, only while the lock is placed unless the room
// says otherwise.
DialRow directDials(int dials, int faces, std::vector<int> answer, bool followUpOnlyWhilePlaced);

class DialLock {
 public:
  DialLock(rt::Clip& owner, DialRow row);
  ~DialLock();
  DialLock(const DialLock&) = delete;
  DialLock& operator=(const DialLock&) = delete;

  const DialRow& row() const { return row_; }

  // Building: sets the arming timer (a negative delay arms nothing).
  void start();
  // Arming (`buttonfunc`): wires the dials (or taps), under armWhile/the gate.
  void arm();
  void disarm(bool keepListeners = false);
  // Press (`click_fun1`).
  void press(const rt::Event& e);
  void turn(int k);
  // Follow-up (`out1fun1`).
  void runFollowUp();
  // Dials back to face 1 and the counter to 0 (room 1's box lock).
  void reset();

  int count = 0;  // running counter (`count`, `cout2`)
  bool armed() const { return armed_; }
  int face(int k) const;
  bool onAnswer() const;

 private:
  // The clip holding the dials: the owner itself, or a clip below it, kept
  // alive by `keep` while the caller uses it. Works inside the owner's constructor.
  rt::Clip* holder(std::shared_ptr<rt::Clip>& keep) const;
  // What the follow-up timer watches and keeps alive (not from a constructor).
  std::shared_ptr<rt::DisplayObject> timerTarget() const;
  void wireControls(bool on, bool keepListeners);
  std::shared_ptr<rt::Clip> dial(int k) const;
  int answer(int k) const;
  void compare();
  void solve();
  void gateLater();

  rt::Clip& owner_;
  DialRow row_;
  bool armed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rooms
