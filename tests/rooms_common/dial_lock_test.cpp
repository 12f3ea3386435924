// The dial lock's modes on room 8's `puzzleh1` row (z1..z4, 10 faces, answer
// 6 9 7 4, armed after 300 ms, follow-up 300 ms later), placed in "s3" of the
// fixture room and played with presses.
#include "rooms/common/dial_lock.h"

#include <gtest/gtest.h>

#include "fixture.h"

using fixture::World;
using rooms::DialMode;

namespace {

// Plays scripts of presses and waits against the lock and checks how often it solved and where its
// dials ended. For the table test, a factory registered as "lock" builds a FixLock from the common
// row plus the case's tweak, and two presses in the fixture room bring up the scene that creates
// it. The script's ops then run in order on the virtual clock. FixLock is both the clip that holds
// the dials and the owner of the lock, which it starts while being constructed. The two later
// tests build a DialLock directly, on a bare clip and on the room.
class FixLock : public rt::Clip {
 public:
  explicit FixLock(rooms::DialRow row) : rt::Clip("lock"), lock(*this, std::move(row)) { lock.start(); }
  rooms::DialLock lock;
};

// `a` is the dial, the milliseconds or the expected count, depending on `kind`; `b` is the number
// of presses and is read for Turn only.
struct Op {
  enum Kind { Turn, Wait, GateOn, Leave, Arm, ExpectFollowUps, ExpectAds } kind;
  int a = 0, b = 0;
};
Op turn(int dial, int times) { return {Op::Turn, dial, times}; }
Op wait(int ms) { return {Op::Wait, ms}; }
Op gateOn() { return {Op::GateOn}; }
Op leave() { return {Op::Leave}; }
Op arm() { return {Op::Arm}; }
Op followUps(int n) { return {Op::ExpectFollowUps, n}; }
Op ads(int n) { return {Op::ExpectAds, n}; }
// From the layout's face 1 onto 6 9 7 4.
const std::vector<Op> kToAnswer = {turn(1, 5), turn(2, 8), turn(3, 6), turn(4, 3)};

// The left side is taken by value, so joining scripts leaves the shared kToAnswer unchanged.
std::vector<Op> operator+(std::vector<Op> a, const std::vector<Op>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// `followUps` and `ads` are the totals once the whole script has run; a null `tweak` keeps the
// common row.
struct Case {
  const char* name;
  std::function<void(rooms::DialRow&)> tweak;
  std::vector<Op> ops;
  int followUps, ads;
  std::vector<int> faces;  // empty: the lock is gone
};

}  // namespace

TEST(DialLock, Modes) {
  using rooms::DialRow;
  // With 10 faces, a dial at 6 pressed 9 times stands at 5, and one more press brings it back to
  // 6. The first case uses this to leave the answer and enter it again once the gate is open: the
  // advert counts at that press, the follow-up 300 ms later.
  const Case cases[] = {
      {"gate shut, then open: only a later press solves", nullptr,
       std::vector<Op>{wait(300)} + kToAnswer + std::vector<Op>{wait(400), followUps(0), ads(0), gateOn(), wait(400),
                                                                followUps(0), turn(1, 9), ads(0), turn(1, 1), ads(1),
                                                                followUps(0), wait(300)},
       1, 1, {6, 9, 7, 4}},
      {"one press short", nullptr,
       {gateOn(), wait(300), turn(2, 8), turn(3, 6), turn(4, 3), turn(1, 4), ads(0), turn(1, 1), ads(1), wait(299),
        followUps(0), wait(1)},
       1, 1, {6, 9, 7, 4}},
      {"a full turn returns to the start face", nullptr, {wait(300), turn(1, 10), turn(3, 10)}, 0, 0, {1, 1, 1, 1}},
      {"presses during the arm delay are ignored", nullptr, {turn(1, 3), wait(299), turn(1, 1), wait(1), turn(1, 1)},
       0, 0, {2, 1, 1, 1}},
      {"presses on a solved lock do nothing", nullptr,
       std::vector<Op>{gateOn(), wait(300)} + kToAnswer + std::vector<Op>{turn(1, 1), turn(2, 3), wait(300)},
       1, 1, {6, 9, 7, 4}},
      {"leaving within the follow-up delay voids the solve", nullptr,
       std::vector<Op>{gateOn(), wait(300)} + kToAnswer + std::vector<Op>{ads(1), wait(100), leave(), wait(300)},
       0, 1, {}},
      {"room 6: the follow-up runs after the scene is left",
       [](DialRow& d) { d.followUpOnlyWhilePlaced = false; },
       std::vector<Op>{gateOn(), wait(300)} + kToAnswer + std::vector<Op>{wait(100), leave(), wait(300)},
       1, 1, {}},
      {"direct, armed after 100 ms (rooms 6, 7)",
       [](DialRow& d) { d.mode = DialMode::Direct, d.armDelayMs = 100; },
       std::vector<Op>{wait(100), gateOn()} + kToAnswer + std::vector<Op>{wait(300)}, 1, 1, {6, 9, 7, 4}},
      {"running counter, gate at the full count (room 1)",
       [](DialRow& d) { d.mode = DialMode::CounterGateAtFull, d.followUpMs = 100; },
       std::vector<Op>{wait(300)} + kToAnswer +
           std::vector<Op>{ads(0), gateOn(), turn(4, 9), ads(0), turn(4, 1), ads(1), wait(100)},
       1, 1, {6, 9, 7, 4}},
      {"gate tested 100 ms later, advert on every answer (rooms 2, 3)",
       [](DialRow& d) {
         // Here the advert does not wait for the gate: the first answer gives ads 1 and no
         // follow-up. Two full turns of dial 1 with the gate open then answer twice more, ending
         // at ads 3 and follow-ups 2.
         d.mode = DialMode::DirectGateLater, d.armDelayMs = 0, d.followUpMs = 100;
         d.onSolve = rooms::OnSolve::CursorOnly, d.event = rt::EventType::Click;
       },
       kToAnswer + std::vector<Op>{ads(1), wait(100), followUps(0), gateOn(), turn(1, 10), ads(2), wait(100),
                                   followUps(1), turn(1, 10), ads(3), wait(100)},
       2, 3, {6, 9, 7, 4}},
      {"armed only while the gate holds, follow-up at once (rooms 4, 5)",
       [](DialRow& d) {
         // This row is armed by the script's arm() calls. The first comes with the gate shut, so
         // the two presses after it must not count; otherwise dial 1 would end at 1 + 2 + 5 = 8
         // instead of 6.
         d.mode = DialMode::ArmOnlyIfGate, d.armDelayMs = -1, d.followUpMs = 0, d.ad = false;
         d.followUpOnlyWhilePlaced = false, d.onSolve = rooms::OnSolve::KeepArmed;
       },
       std::vector<Op>{arm(), turn(1, 2), gateOn(), arm()} + kToAnswer + std::vector<Op>{followUps(1)},
       1, 0, {6, 9, 7, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    bool gate = false;
    int followUpCount = 0;
    // Weak, so the test does not keep the lock alive itself and can see it go when the scene is
    // left.
    std::weak_ptr<FixLock> last;
    w.runtime.registry.add("lock", [&] {
      // Dials are numbered from 1, so entry 0 of the answer is only a filler.
      DialRow d = rooms::counterDials(4, 10, {0, 6, 9, 7, 4});  // the common lock, then each case's tweak
      // GateOn changes `gate` after the lock is built, so the row has to read the variable itself,
      // not its value at this point.
      d.gate = rooms::flag(gate);
      d.followUp = [&followUpCount] { ++followUpCount; };
      if (c.tweak) c.tweak(d);
      auto lock = std::make_shared<FixLock>(d);
      last = lock;
      return lock;
    });
    auto room = w.start();
    w.press(room->child("hit2"));
    w.press(room->child("hita1"));  // "s3" builds the lock
    ASSERT_TRUE(last.lock());
    for (const Op& op : c.ops) {
      switch (op.kind) {
        case Op::Turn:
          for (int i = 0; i < op.b; ++i) w.press(last.lock()->child("z" + std::to_string(op.a)));
          break;
        case Op::Wait:
          // Time is virtual, so a script can stop 1 ms short of a delay: wait(299), check,
          // wait(1).
          w.sched().advanceMs(op.a);
          break;
        case Op::GateOn:
          gate = true;
          break;
        case Op::Leave:
          w.press(room->child("backbtn"));
          break;
        case Op::Arm:
          last.lock()->lock.arm();
          break;
        case Op::ExpectFollowUps:
          // A failed ASSERT returns from the whole test, so the remaining cases do not run.
          ASSERT_EQ(followUpCount, op.a);
          break;
        case Op::ExpectAds:
          ASSERT_EQ(w.shell->ads, op.a);
          break;
      }
    }
    EXPECT_EQ(followUpCount, c.followUps);
    EXPECT_EQ(w.shell->ads, c.ads);
    auto lock = last.lock();
    if (c.faces.empty()) {
      // Either outcome passes: the clip is destroyed, or something still holds it but it is off
      // the stage.
      EXPECT_FALSE(lock && lock->onStage());
      continue;
    }
    ASSERT_TRUE(lock);
    // `faces` counts from 0 and the dials from 1: dial 1 is compared with faces[0].
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(lock->lock.face(k), c.faces[k - 1]) << "dial " << k;
  }
}

// Room 1's box lock is reset by its panel's close: faces 1 and a zero counter.
TEST(DialLock, ResetPutsTheDialsBackToTheirFirstFace) {
  World w;
  auto holder = std::make_shared<rt::Clip>("lock");
  w.stage().addChild(holder);
  rooms::DialRow d;
  d.answer = {0, 6, 9, 7, 4};
  d.armDelayMs = 0;
  rooms::DialLock lock(*holder, d);
  lock.start();
  // Dials 2 and 4 are left alone, so the loop below checks turned and unturned dials alike.
  lock.turn(1), lock.turn(1), lock.turn(3);
  lock.reset();
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(lock.face(k), 1);
  EXPECT_EQ(lock.count, 0);
}

// The locks of rooms 4 and 5 live in the room; the dials are in a scene clip.
// Room 5's form: the flags at the solve, the scene move 200 ms later.
TEST(DialLock, OwnedByTheRoomWithTheDialsInASceneClip) {
  World w;
  auto room = w.start();
  bool gate = true, q3 = false;
  int solved = 0;
  rooms::DialRow d;
  d.holderPath = "lock";
  // Dials 2 to 4 already show their answer, so a single press of dial 1, from 1 to 2, solves the
  // lock.
  d.answer = {0, 2, 1, 1, 1};
  d.mode = DialMode::ArmOnlyIfGate;
  d.gate = rooms::flag(gate);
  d.armDelayMs = -1;
  // The delay keeps the two callbacks apart: after the press `q3` is already true while `solved`
  // is still 0.
  d.followUpMs = 200;
  d.followUpOnlyWhilePlaced = false;
  d.atSolve = [&q3] { q3 = true; };
  d.followUp = [&solved] { ++solved; };
  rooms::DialLock lock(*room, d);
  // Arming without the holder must only log; the second arm(), once the scene is up, is the one
  // the press relies on.
  lock.arm();  // not in "s3": nothing to arm
  EXPECT_TRUE(w.logged("no holder \"lock\""));
  w.press(room->child("hit2"));
  w.press(room->child("hita1"));
  lock.arm();
  w.press(room->find("lock.z1"));
  EXPECT_TRUE(q3);
  EXPECT_EQ(solved, 0);
  w.press(room->child("backbtn"));  // leaving does not stop a room's own timer
  w.sched().advanceMs(200);
  EXPECT_EQ(solved, 1);
}
