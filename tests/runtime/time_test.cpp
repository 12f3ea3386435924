// The one-thread scheduler: one-shot timers, intervals and display frames on
// the virtual clock.
#include <gtest/gtest.h>

#include "tests/runtime/fixture.h"

using fixture::World;
using Lines = std::vector<std::string>;

TEST(Timers, ZeroMsRunsOnTheNextTurnNeverInsideTheCaller) {
  World w;
  Lines ran;
  rt::setTimeout(0, [&] {
    ran.push_back("outer");
    rt::setTimeout(0, [&] { ran.push_back("inner"); });
    ran.push_back("outer done");
  });
  EXPECT_TRUE(ran.empty());
  // One call runs both closures: the inner timer is due at the current time as well, so it is
  // picked up as soon as the outer one has returned.
  w.sched().runDue();
  EXPECT_EQ(ran, Lines({"outer", "outer done", "inner"}));
  EXPECT_EQ(w.sched().now(), 0) << "no virtual time passed";
}

TEST(Timers, EqualDeadlinesRunInTheOrderSetAndBeforeAFrameAtTheSameMoment) {
  World w;
  Lines ran;
  // Frames fall at about 33.3, 66.7 and 100 ms, so the 40 ms timer lands between the first two,
  // and a, b and c share their moment with the third.
  w.stage().on(rt::EventType::EnterFrame, "f", [&](const rt::Event&) {
    ran.push_back("frame" + std::to_string(w.sched().framesRun()));
  });
  for (auto name : {"a", "b", "c"}) rt::setTimeout(100, [&ran, name] { ran.push_back(name); });
  rt::setTimeout(40, [&] { ran.push_back("early"); });
  w.sched().advanceMs(100);  // the third frame is due at exactly 100 ms
  EXPECT_EQ(ran, Lines({"frame1", "early", "frame2", "a", "b", "c", "frame3"}));
}

TEST(Timers, WaitRunsEverythingDueUpToAndIncludingTheNewTime) {
  World w;
  Lines ran;
  rt::setTimeout(250, [&] {
    ran.push_back("250");
    // A delay counts from the virtual time of the running callback, 250, and not from the 300
    // being advanced to: 250 + 50 still falls inside the wait, 250 + 51 does not.
    rt::setTimeout(50, [&] { ran.push_back("300"); });
    rt::setTimeout(51, [&] { ran.push_back("301"); });
  });
  w.sched().advanceMs(300);
  EXPECT_EQ(ran, Lines({"250", "300"}));
  // The clock counts microseconds while delays are given in milliseconds, so 300 ms reads as
  // 300000.
  EXPECT_EQ(w.sched().now(), 300000);
}

TEST(Timers, AFarDeadlineDoesNotOverflowTheClock) {
  World w;
  bool ran = false;
  // This is far more than a 64-bit count of microseconds can hold; a deadline that wrapped round
  // into the past would run at once.
  rt::setTimeout(1e300, [&] { ran = true; });
  w.sched().advanceMs(1000);
  EXPECT_FALSE(ran);
  EXPECT_EQ(w.sched().pendingTimers(), 1u);
}

TEST(Intervals, TickEveryPeriodAndStopById) {
  World w;
  int a = 0, b = 0;
  int idA = rt::setInterval(1000, [&] { ++a; });
  int idB = rt::setInterval(500, [&] { ++b; });
  EXPECT_NE(idA, 0);
  EXPECT_NE(idA, idB);
  // a ticks at 1000, 2000 and 3000, b at each 500 up to 3500. By 5500 b has reached 11, while a
  // stays at the 4 it had when it was cleared at 4500.
  w.sched().advanceMs(3500);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 7);
  rt::clearInterval(0);
  rt::clearInterval(idB + 100);
  w.sched().advanceMs(1000);
  EXPECT_EQ(a, 4) << "clearing 0 or an unknown id does nothing";
  rt::clearInterval(idA);
  rt::clearInterval(idA);  // twice is harmless
  w.sched().advanceMs(1000);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 11);
}

TEST(Intervals, IdsAreNeverReused) {
  World w;
  int first = rt::setInterval(1000, [] {});
  rt::clearInterval(first);
  int second = rt::setInterval(1000, [] {});
  EXPECT_NE(first, second);
  int late = 0;
  rt::clearInterval(first);  // a stale id must not stop the new interval
  w.sched().advanceMs(1000);
  rt::setInterval(1000, [&] { ++late; });
  // late starts at 1000 and ticks at 2000 and 3000. The two timers left are this interval and
  // second; had the stale id stopped second, only one would be pending.
  w.sched().advanceMs(2000);
  EXPECT_EQ(late, 2);
  EXPECT_EQ(w.sched().pendingTimers(), 2u);
}

TEST(Intervals, ClearedInsideItsOwnTickOrByAnotherTimer) {
  World w;
  int ticks = 0;
  int id = 0;
  // id is captured by reference because it gets its value only once setInterval has returned,
  // which is before the first tick.
  id = rt::setInterval(100, [&] {
    if (++ticks == 3) rt::clearInterval(id);
  });
  int other = 0;
  int otherId = rt::setInterval(100, [&] { ++other; });
  // At 250 ms the other interval has ticked at 100 and 200, and its tick due at 300 must not come.
  rt::setTimeout(250, [&] { rt::clearInterval(otherId); });
  w.sched().advanceMs(1000);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(other, 2);
  EXPECT_EQ(w.sched().pendingTimers(), 0u);
}

TEST(Frames, AStallDropsTheMissedFramesButRunsEveryTimer) {
  rt::Scheduler s;  // 30 frames a second
  int frames = 0, timers = 0;
  s.setFrameHandler([&] { ++frames; });
  s.setTimeout(5000, [&] { ++timers; });
  s.setInterval(1000, [&] { ++timers; });
  // Frames have to be dropped before the clock moves, or advanceTo would run the whole minute of
  // them. Timers are not dropped: 60 interval ticks and the one timeout make 61.
  s.dropFramesUntil(60 * 1000000);  // a minute asleep
  s.advanceTo(60 * 1000000);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(timers, 61);
  EXPECT_GT(s.nextFrameAt(), 60 * 1000000);
  // advanceTo takes an absolute time, so this is 100 ms past the minute, room for three frames of
  // 33.3 ms.
  s.advanceTo(60 * 1000000 + 100000);
  EXPECT_EQ(frames, 3);  // the normal rate goes on from the present
  s.dropFramesUntil(0);  // the past changes nothing
  EXPECT_GT(s.nextFrameAt(), 60 * 1000000 + 100000);
}
