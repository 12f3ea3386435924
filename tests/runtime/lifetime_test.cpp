// Lifetime: shared display objects stay valid while something holds them and
// are let go once nothing does; nothing in the tree owns itself.
#include <gtest/gtest.h>

#include "tests/runtime/fixture.h"

using fixture::World;

TEST(Lifetime, AClosureHoldingARemovedObjectKeepsItValid) {
  World w(R"({"classes": {"Scene": {"children": [{"name": "lamp", "x": 7}]}}})");
  auto scene = w.place("Scene");
  double seen = 0;
  bool wasPlaced = true;
  // The closure owns its own copy of lamp, so the lamp outlives the scene that held it. The values
  // go into locals that are checked after the clock has moved; seen left at 0 would mean the
  // closure never ran.
  rt::setTimeoutKeeping(scene->child("lamp"), 300, [lamp = scene->child("lamp"), &seen, &wasPlaced] {
    seen = lamp->x;
    wasPlaced = lamp->onStage();
  });
  std::weak_ptr<rt::DisplayObject> weakScene = scene;
  // Two strong references hold the scene, the stage's and the local one, and both must go before
  // weakScene can expire. The lamp in the timer does not hold its parent.
  w.stage().removeChild(scene);
  scene.reset();
  EXPECT_TRUE(weakScene.expired()) << "the scene itself is let go";
  w.sched().advanceMs(300);
  EXPECT_EQ(seen, 7);
  EXPECT_FALSE(wasPlaced);
}

TEST(Lifetime, ATimedStepWhilePlacedDoesNothingOnceRemoved) {
  World w;
  auto kept = std::make_shared<rt::Clip>();
  auto dropped = std::make_shared<rt::Clip>();
  w.stage().addChild(kept);
  w.stage().addChild(dropped);
  std::vector<std::string> ran;
  rt::setTimeoutWhilePlaced(kept, 100, [&] { ran.push_back("kept"); });
  rt::setTimeoutWhilePlaced(dropped, 100, [&] { ran.push_back("dropped"); });
  std::weak_ptr<rt::DisplayObject> weak = dropped;
  w.stage().removeChild(dropped);
  dropped.reset();
  EXPECT_FALSE(weak.expired()) << "the pending timer holds it";
  w.sched().advanceMs(100);
  EXPECT_EQ(ran, std::vector<std::string>({"kept"}));
  EXPECT_TRUE(weak.expired()) << "and lets go once it has run";
}

TEST(Lifetime, HandlersStoredOnAnObjectDoNotKeepItsSceneAlive) {
  World w(R"({"classes": {"Scene": {"children": [{"name": "btn", "bounds": [0, 0, 10, 10]}]}}})");
  auto scene = w.place("Scene");
  auto* raw = scene.get();
  int presses = 0;
  // Captures raw and not scene: a shared pointer here would close the ring scene, btn, handler,
  // scene, and weak could never expire.
  scene->child("btn")->on(rt::EventType::Press, "p", [raw, &presses](const rt::Event&) {
    if (raw->child("btn")) ++presses;
  });
  w.stage().pointerDown(5, 5);
  EXPECT_EQ(presses, 1);
  std::weak_ptr<rt::DisplayObject> weak = scene;
  w.stage().removeChild(scene);
  scene.reset();
  EXPECT_TRUE(weak.expired());
}

TEST(Lifetime, ARuntimeTornDownWithPendingWorkLetsEverythingGo) {
  std::weak_ptr<rt::DisplayObject> weak;
  {
    World w;
    auto o = std::make_shared<rt::Clip>();
    w.stage().addChild(o);
    weak = o;
    // When the block ends at 250 ms, three kinds of work still hold o: a timer due at 5000, an
    // interval that has ticked at 100 and 200, and a tween with most of its 10 s left. weak stands
    // outside the block so that it can be asked after World is gone.
    rt::setTimeoutKeeping(o, 5000, [] {});
    rt::setInterval(100, [o] { o->x += 1; });
    rt::tweenTo(o, 10, {.x = 100});
    w.sched().advanceMs(250);
  }
  EXPECT_TRUE(weak.expired());
}
