// Value tweens: end values exactly at the end, one completion, 0 s at once, and
// the newest tween on an object owning its end position.
#include <gtest/gtest.h>

#include "tests/runtime/fixture.h"

using fixture::World;

namespace {
// Both the stage and the returned pointer hold the shape, so a test that wants it gone has to drop
// both.
std::shared_ptr<rt::Clip> shape(World& w) {
  auto o = std::make_shared<rt::Clip>();
  w.stage().addChild(o);
  return o;
}
}  // namespace

TEST(Tween, ReachesItsEndValuesExactlyAtItsEndAndCallsBackOnce) {
  struct Case {
    const char* what;
    double from, to;
  };
  // Values chosen so that from + (to - from) * 1 is not exactly `to` in doubles.
  const Case cases[] = {{"tenths", 0.2, 0.9}, {"far to near", 1304.5, 0.1}, {"thirds", 1.0 / 3, 0.9}};
  for (auto& c : cases) {
    World w;
    auto o = shape(w);
    o->x = o->y = o->alpha = o->scaleX = o->scaleY = c.from;
    int done = 0;
    rt::tweenTo(o, 0.5, {.x = c.to, .y = c.to, .scaleX = c.to, .scaleY = c.to, .alpha = c.to}, [&] { ++done; });
    // Half way in time. The last display frame so far fell at about 233 ms, so the values must
    // have left the start without having reached the end.
    w.sched().advanceMs(250);
    EXPECT_NE(o->x, c.from) << c.what;
    EXPECT_NE(o->x, c.to) << c.what;
    EXPECT_EQ(done, 0) << c.what;
    w.sched().advanceMs(250);
    // Compared with EXPECT_EQ on purpose: the last step has to store the given end value itself,
    // since the interpolated one can differ from it in the last bits.
    EXPECT_EQ(o->x, c.to) << c.what;
    EXPECT_EQ(o->y, c.to) << c.what;
    EXPECT_EQ(o->alpha, c.to) << c.what;
    EXPECT_EQ(o->scaleX, c.to) << c.what;
    EXPECT_EQ(o->scaleY, c.to) << c.what;
    EXPECT_EQ(done, 1) << c.what;
    w.sched().advanceMs(1000);
    EXPECT_EQ(done, 1) << c.what << ": the completion runs once";
    EXPECT_FALSE(w.runtime.tweens.isTweening(o.get()));
  }
}

TEST(Tween, EasesOutQuadratically) {
  World w;
  auto o = shape(w);
  rt::tweenTo(o, 1.0, {.x = 100});
  w.sched().advanceMs(500);  // the 15th display frame falls on 500 ms
  // Easing out quadratically gives 1 - (1 - t) * (1 - t), which at t = 0.5 is 0.75, so 75 of the
  // 100.
  EXPECT_DOUBLE_EQ(o->x, 75);
}

TEST(Tween, RotationIsTweenedNumericallyAndStoredNormalised) {
  World w;
  auto o = shape(w);
  rt::tweenTo(o, 1.0, {.rotation = 270});
  w.sched().advanceMs(500);
  // The tween turns through the full 270 degrees. Had it taken 270 as -90 from the start and gone
  // the short way, the half-way value would be -67.5.
  EXPECT_DOUBLE_EQ(o->rotation(), 270 * 0.75 - 360) << "202.5 stored as -157.5";
  w.sched().advanceMs(500);
  EXPECT_DOUBLE_EQ(o->rotation(), -90);
}

TEST(Tween, ZeroSecondsSetsAtOnceWithoutDividingByZero) {
  // NaN needs its own case because every ordered comparison with it is false, so a test such as
  // seconds <= 0 lets it through.
  for (double seconds : {0.0, -1.0, std::nan("")}) {
    World w;
    auto o = shape(w);
    int done = 0;
    // The values and the completion are checked before the clock moves, so both must happen inside
    // this call. The alpha target of 0 has to be applied like any other value and not taken as
    // left out.
    rt::tweenTo(o, seconds, {.x = 5, .alpha = 0}, [&] { ++done; });
    EXPECT_EQ(o->x, 5) << seconds;
    EXPECT_EQ(o->alpha, 0) << seconds;
    EXPECT_EQ(done, 1) << seconds;
    w.sched().advanceMs(100);
    EXPECT_EQ(done, 1) << seconds;
    EXPECT_EQ(o->x, 5) << seconds;
  }
}

TEST(Tween, ANewTweenReplacesTheOldWhoseCompletionNeverRuns) {
  World w;
  auto o = shape(w);
  std::vector<std::string> done;
  rt::tweenTo(o, 0.5, {.x = 100, .y = 100}, [&] { done.push_back("old"); });
  w.sched().advanceMs(200);
  // The new tween names only x, yet it replaces the old one as a whole: y is not carried on to 100
  // but stays where 200 ms of easing had brought it.
  rt::tweenTo(o, 1.0, {.x = -50}, [&] { done.push_back("new"); });
  const double yWhenReplaced = o->y;
  w.sched().advanceMs(2000);
  EXPECT_EQ(done, std::vector<std::string>({"new"}));
  EXPECT_EQ(o->x, -50);
  EXPECT_EQ(o->y, yWhenReplaced) << "the old tween's other values stop where they were";

  // A shorter new tween that ends before the old one's end time.
  done.clear();
  rt::tweenTo(o, 1.0, {.x = 1}, [&] { done.push_back("long"); });
  // Both tweens start at the same moment, and the 2000 ms wait covers the end of each. If the long
  // one lived on, it would set x to 1 at its end, after the short one had set 2.
  rt::tweenTo(o, 0.1, {.x = 2}, [&] { done.push_back("short"); });
  w.sched().advanceMs(2000);
  EXPECT_EQ(done, std::vector<std::string>({"short"}));
  EXPECT_EQ(o->x, 2);
}

TEST(Tween, ACompletionMayStartTheNextTweenOnTheSameObject) {
  World w;
  auto o = shape(w);
  int steps = 0;
  rt::tweenTo(o, 0.5, {.x = 10}, [&] {
    ++steps;
    // Starts at 500 ms and so ends exactly at 1000. Finishing the first tween must not take away
    // the one that its completion has just started on the same object.
    rt::tweenTo(o, 0.5, {.x = 20}, [&] { ++steps; });
  });
  w.sched().advanceMs(1000);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(o->x, 20);
}

TEST(Tween, KeepsItsObjectAliveOffTheStageUntilItHasRun) {
  World w;
  auto o = shape(w);
  std::weak_ptr<rt::DisplayObject> weak = o;
  double seen = 0;
  // The completion captures only the weak pointer, so the tween alone keeps the shape alive. The
  // shape must still exist while the completion runs, as lock() is dereferenced without a check.
  rt::tweenTo(o, 0.5, {.x = 30}, [&] { seen = weak.lock()->x; });
  w.stage().removeChild(o);
  o.reset();
  EXPECT_FALSE(weak.expired());
  w.sched().advanceMs(500);
  EXPECT_EQ(seen, 30);
  EXPECT_TRUE(weak.expired()) << "let go once it has run";
}
