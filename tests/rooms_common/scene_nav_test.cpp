// Scenes, back stack, restores, wiring, start routine and end chain, on the
// fixture room with room 8's row A.
#include <gtest/gtest.h>

#include "fixture.h"
#include "rooms/common/room_access.h"

using fixture::World;

namespace {

std::string top(const fixture::FixRoom& r) { return r.nav.backArray.empty() ? "" : r.nav.backArray.back(); }

// Each close-up's back target, as the fixture's scene table pushes it.
std::string backTargetOf(const std::string& label) {
  if (label == "s3") return "s5";
  if (label == "s16") return "s15";
  return label == "bg1" ? "" : "bg1";
}

}  // namespace

// Whoever shows a close-up (hotspot, link, back, a puzzle's solve), the top of
// the back stack is that close-up's back target, so back leads there.
TEST(SceneNav, BackStackTopIsAlwaysTheCurrentBackTarget) {
  World w;
  auto room = w.start();
  struct Act {
    const char* what;  // "hit2", "hita1", "back" or "show:<label>" (a puzzle or fitting clip)
    const char* expectLabel;
  };
  const Act script[] = {
      {"hit2", "s5"},  {"hita1", "s3"}, {"show:s5", "s5"},  // a lock in "s3" solved: "s5" pushes "bg1"
      {"back", "bg1"}, {"hit2", "s5"},  {"hita1", "s3"},     {"back", "s5"},  {"back", "bg1"},
      {"hit1", "s1"},  {"back", "bg1"}, {"show:s16", "s16"}, {"back", "s15"}, {"back", "bg1"},
  };
  for (const Act& a : script) {
    const std::string what = a.what;
    if (what == "back")
      w.press(room->child("backbtn"));
    else if (what.rfind("show:", 0) == 0)
      room->nav.showScene(what.substr(5));
    else
      w.press(room->child(what));
    ASSERT_EQ(room->currentLabel(), a.expectLabel) << "after " << what;
    if (room->currentLabel() != "bg1") {
      EXPECT_EQ(top(*room), backTargetOf(a.expectLabel)) << "after " << what;
    }
  }
  // never cleared: the labels under the top stay
  EXPECT_FALSE(room->nav.backArray.empty());
}

TEST(SceneNav, BackWithEmptyStackDoesNothing) {
  World w;
  auto room = w.start();
  room->nav.backNow();
  EXPECT_EQ(room->currentLabel(), "bg1");
  EXPECT_EQ(room->nav.popBackLabel(), "");
}

// Room 1: back acts 100 ms after the click, each click with its own delay.
TEST(SceneNav, DelayedBackGoesBackOncePerClick) {
  World w;
  auto room = w.start({.a = [](rooms::SceneRow& a) { a.backDelayMs = 100; }});
  w.press(room->child("hit2"));
  w.press(room->child("hita1"));  // s3, stack: bg1 s5
  w.press(room->child("backbtn"));
  w.sched().advanceMs(50);
  EXPECT_EQ(room->currentLabel(), "s3");
  w.press(room->child("backbtn"));  // the button stays on s3 until the first pop
  w.sched().advanceMs(60);
  EXPECT_EQ(room->currentLabel(), "s5");
  w.sched().advanceMs(60);
  EXPECT_EQ(room->currentLabel(), "bg1");
}

// The cupboard moves to 2 with `opennumber`, then to 3 when its three items are
// taken: the later entry wins, whatever the flags set first.
TEST(SceneNav, RestoreListLaterEntryWins) {
  struct Case {
    bool opennumber, n3, n4, n5;
    int frame;
  };
  const Case cases[] = {
      {false, false, false, false, 1}, {true, false, false, false, 2}, {true, true, true, false, 2},
      {true, true, true, true, 3},     {false, true, true, true, 3},
  };
  for (const Case& c : cases) {
    World w;
    auto room = w.start();
    w.press(room->child("hit2"));  // "s5"
    room->opennumber = c.opennumber;
    room->n[3] = c.n3, room->n[4] = c.n4, room->n[5] = c.n5;
    w.press(room->child("backbtn"));
    EXPECT_EQ(room->clip("cupboard1")->currentFrame(), c.frame) << "overview " << c.opennumber << c.n3 << c.n4 << c.n5;
    w.press(room->child("hit2"));
    EXPECT_EQ(room->clip("cupboard1")->currentFrame(), c.frame) << "s5 " << c.opennumber << c.n3 << c.n4 << c.n5;
    EXPECT_EQ(room->child("hita1")->visible, !c.opennumber);
  }
}

// Conditions keep pointers to the room's flags: they follow later changes, and
// a temporary (which would dangle) is refused at compile time.
template <class... T>
constexpr bool allTakes = requires(T&&... t) { rooms::all(std::forward<T>(t)...); };
template <class T>
constexpr bool flagTakes = requires(T&& t) { rooms::flag(std::forward<T>(t)); };
static_assert(allTakes<bool&, bool&> && flagTakes<bool&>);
static_assert(!allTakes<bool&, bool> && !flagTakes<bool> && !allTakes<std::vector<bool>::reference>);

TEST(SceneNav, ConditionsFollowTheFlags) {
  bool a = false, b = true, c = true;
  const rooms::Cond both = rooms::all(a, b), either = rooms::any(a, c), neither = !rooms::any(a, b, c);
  EXPECT_FALSE(both());
  EXPECT_TRUE(either());
  EXPECT_FALSE(neither());
  a = true, c = false;
  EXPECT_TRUE(both());
  EXPECT_TRUE((rooms::flag(a) && !rooms::flag(c))());
  a = b = false;
  EXPECT_TRUE(neither());
}

// The overview's table names "coins2", which the fixture scene lacks.
TEST(SceneNav, EntryForAMissingClipIsSkippedWithALogLine) {
  World w;
  auto room = w.start();
  EXPECT_TRUE(w.logged("coins2"));
  EXPECT_EQ(room->nav.missedPaths(), 1);
  // the entries after it still ran: the overview is usable
  w.press(room->child("hit1"));
  EXPECT_EQ(room->currentLabel(), "s1");
}

TEST(SceneNav, WiringOnEveryEntryRunsAHandlerOncePerPress) {
  World w;
  auto room = w.start();
  for (int i = 0; i < 5; ++i) {
    w.press(room->child("hit2"));
    w.press(room->child("backbtn"));
  }
  w.press(room->child("hit2"));
  w.press(room->child("hita1"));
  EXPECT_EQ(room->hita1Presses, 1);
  EXPECT_EQ(room->currentLabel(), "s3");
  EXPECT_EQ(room->nav.backArray, (std::vector<std::string>{"bg1", "s5"}));  // each back popped its entry
}

TEST(SceneNav, HotspotWithEmptyTableEntryDoesNothing) {
  World w;
  auto room = w.start();
  w.press(room->child("hit4"));
  EXPECT_EQ(room->currentLabel(), "bg1");
  EXPECT_TRUE(room->nav.backArray.empty());
}

// Entering the overview three times in one turn leaves three start timers
// pending; the room timer starts once, the every-call steps run each time.
TEST(SceneNav, StartRoutineOnceGuardWithSeveralPendingTimers) {
  World w;
  auto room = std::make_shared<fixture::FixRoom>();
  w.shell->startRoom(room);  // first entry: one timer pending
  room->nav.showScene("s5");
  room->nav.showScene("bg1");  // second
  room->nav.showScene("s5");
  room->nav.showScene("bg1");  // third
  room->child("stop_mc")->visible = true;
  w.shell->child("ophide")->visible = true;
  EXPECT_EQ(room->startCalls, 0);  // nothing runs inside the caller
  w.sched().runDue();
  EXPECT_EQ(room->startCalls, 3);
  EXPECT_EQ(room->onceCalls, 1);
  EXPECT_TRUE(room->gameStart);
  EXPECT_FALSE(room->child("stop_mc")->visible);
  EXPECT_FALSE(w.shell->shown("ophide"));
  EXPECT_GT(w.shell->tId[8], 0);
  w.sched().advanceMs(3000);
  EXPECT_EQ(w.shell->ticks[8], 3);  // one interval, not three
  // a later entry hides the blocker again and starts nothing
  room->child("stop_mc")->visible = true;
  room->nav.showScene("s5");
  room->nav.showScene("bg1");
  w.sched().runDue();
  EXPECT_FALSE(room->child("stop_mc")->visible);
  EXPECT_EQ(room->onceCalls, 1);
  w.sched().advanceMs(1000);
  EXPECT_EQ(w.shell->ticks[8], 4);
}

// Mend: a room taken off the playing page before its start timer fired starts
// no room timer, which nothing could stop afterwards.
TEST(SceneNav, StartRoutineOfARoomTakenOffThePageStartsNoClock) {
  World w;
  auto room = std::make_shared<fixture::FixRoom>();
  w.shell->startRoom(room);  // the start routine's timer is pending
  w.shell->clip("cont_mc")->removeChild(room);
  w.sched().runDue();
  EXPECT_EQ(room->startCalls, 1);
  EXPECT_EQ(w.sched().pendingTimers(), 0u);
  EXPECT_EQ(w.shell->tId[8], 0);
}

// Every end order of the rooms: the shell calls in order, `options` hidden,
// and the end page 400 ms later.
TEST(SceneNav, EndOrderVariants) {
  struct Case {
    const char* rooms;
    int level;
    rooms::EndOrder order;
    bool inc, incFirst;
    const char* page;
    std::vector<std::string> calls;
    bool hidesStrip = false;  // rooms 4, 5: strip, pager and back button hidden first
  };
  const Case cases[] = {
      {"1 to 5", 1, rooms::EndOrder::ShellCallsFirst, true, true, "levelpage", {"incFunc", "scoreFunc1"}},
      {"4 and 5", 4, rooms::EndOrder::ShellCallsFirst, true, true, "levelpage",
       {"strip hidden", "incFunc", "scoreFunc4"}, true},
      {"6 and 8", 6, rooms::EndOrder::ChainFirst, true, false, "levelpage", {"scoreFunc6", "incFunc"}},
      {"7", 7, rooms::EndOrder::ChainFirst, true, false, "scorepage", {"scoreFunc7", "incFunc"}},
      {"9", 9, rooms::EndOrder::ChainFirst, false, false, "escapepage", {"scoreFunc9"}},
  };
  for (const Case& c : cases) {
    World w;
    auto room = w.start({.a = [&c, &w](rooms::SceneRow& a) {
      a.level = c.level;
      a.endOrder = c.order;
      a.callsIncFunc = c.inc;
      a.incBeforeScore = c.incFirst;
      a.endPage = c.page;
      if (c.hidesStrip) a.onEnd = [&w] { w.shell->calls.push_back("strip hidden"); };
    }});
    room->nav.showScene("end");
    EXPECT_EQ(w.shell->calls, c.calls) << "rooms " << c.rooms;
    w.shell->calls.clear();
    EXPECT_FALSE(w.shell->shown("options")) << "rooms " << c.rooms;
    w.sched().advanceMs(399);
    EXPECT_EQ(w.shell->currentLabel(), "addlevel") << "rooms " << c.rooms;
    w.sched().advanceMs(1);
    EXPECT_EQ(w.shell->currentLabel(), c.page) << "rooms " << c.rooms;
    EXPECT_EQ(w.shell->calls, std::vector<std::string>{c.page}) << "by the shell's own page method";
  }
}

// A picture that stands only on the frame of its parent that the flags call for
// (a pickup on an open cupboard, rooms 4 and 5) is looked up only while its
// condition holds: before, its absence is no fault of the table.
TEST(SceneNav, AnEntryWhenHeldLooksItsClipUpOnlyWhileItsConditionHolds) {
  World w;
  auto room = w.start();
  const int missed = room->nav.missedPaths();
  bool taken = false;
  const std::vector<rooms::Step> steps = {
      rooms::HideIf{.path = "cupboard1.object3", .cond = rooms::flag(taken), .whenHeld = true},
      rooms::FrameIf{.path = "cupboard1.object3", .frame = 2, .cond = rooms::flag(taken), .whenHeld = true}};
  room->nav.applySteps(steps);
  EXPECT_EQ(room->nav.missedPaths(), missed);
  taken = true;  // now the table and the layout disagree, and that is counted
  room->nav.applySteps(steps);
  EXPECT_EQ(room->nav.missedPaths(), missed + 2);
}

// An abandoned room's chain must not move the shell: the player left through
// the options panel, or another level started meanwhile.
TEST(SceneNav, EndChainOfAnAbandonedRoomLeavesThePageAlone) {
  struct Case {
    const char* how;
    std::function<void(World&)> leave;
    const char* page;
  };
  const Case cases[] = {
      {"menu", [](World& w) { w.shell->gotoAndStop("playPage"); }, "playPage"},
      {"another level", [](World& w) { w.shell->startRoom(std::make_shared<fixture::FixRoom>()); }, "addlevel"},
  };
  for (const Case& c : cases) {
    World w;
    auto room = w.start();
    room->nav.runEnd();
    w.sched().advanceMs(200);
    c.leave(w);
    w.sched().advanceMs(300);
    EXPECT_EQ(w.shell->currentLabel(), c.page) << c.how;
    EXPECT_TRUE(w.logged("no longer played")) << c.how;
  }
}

// A room left behind whose end fires while the player plays its level again:
// the newer play keeps its clock and its options button; the progress update runs.
TEST(SceneNav, LateEndOfALeftRoomSparesANewerPlayOfItsLevel) {
  World w;
  auto room = w.start();
  auto again = std::make_shared<fixture::FixRoom>();
  w.shell->startRoom(again);
  w.sched().runDue();
  room->nav.runEnd();
  EXPECT_EQ(w.shell->calls, std::vector<std::string>{"incFunc"});
  EXPECT_TRUE(w.shell->shown("options"));
  EXPECT_TRUE(w.logged("newer play"));
}

// ... and while another level is played, that level keeps its options button.
TEST(SceneNav, LateEndOfALeftRoomLeavesAnotherLevelsOptionsAlone) {
  struct OtherRoom : fixture::FixRoom {
    OtherRoom() { className_ = "otherroom"; }
  };
  World w;
  auto room = w.start();
  w.shell->startRoom(std::make_shared<OtherRoom>());
  w.sched().runDue();
  room->nav.runEnd();
  EXPECT_TRUE(w.shell->shown("options"));
  EXPECT_EQ(w.shell->calls, (std::vector<std::string>{"scoreFunc8", "incFunc"})) << "the won level is still scored";
}

TEST(RoomAccess, RoomOfChecksTheClassAndBoundRoomStaysWithItsRoom) {
  World w;
  auto room = w.start();
  auto probe = std::make_shared<rt::Clip>();
  rooms::BoundRoom<fixture::FixRoom> bound;
  EXPECT_EQ(bound.get(*probe), nullptr);  // off the stage, as inside a constructor: nothing bound
  EXPECT_FALSE(bound.bound());
  room->clip("inventory")->addChild(probe);
  EXPECT_EQ(rooms::roomOf<fixture::FixRoom>(*probe), room.get());
  EXPECT_EQ(rooms::roomOf<fixture::FakeShell>(*probe), nullptr);
  EXPECT_EQ(rooms::parentAs<fixture::FixRoom>(*probe), nullptr);
  EXPECT_EQ(rooms::parentAs<rt::Clip>(*probe), room->clip("inventory").get());
  EXPECT_EQ(bound.get(*probe), room);
  auto later = std::make_shared<fixture::FixRoom>();
  w.shell->startRoom(later);
  EXPECT_EQ(bound.get(*probe), room);  // never the room started later
  EXPECT_EQ(rooms::roomOf<fixture::FixRoom>(*probe), later.get());
  // a clip that first asks once the next room has started still finds its own
  auto late = std::make_shared<rt::Clip>();
  room->addChild(late);
  rooms::BoundRoom<fixture::FixRoom> lateBound;
  EXPECT_EQ(lateBound.get(*late), room);
  // outside any room: the shell's current room
  auto onShell = std::make_shared<rt::Clip>();
  w.shell->addChild(onShell);
  rooms::BoundRoom<fixture::FixRoom> shellBound;
  EXPECT_EQ(shellBound.get(*onShell), later);
}

// When the start routine runs, by row: the first step of the overview's script
// (rooms 1, 4, 5), or a timer of 0, 10 or 200 ms.
TEST(SceneNav, StartRoutineWhen) {
  struct Case {
    rooms::StartWhen when;
    int delay;
    int callsAtOnce;  // before any timer ran
    int callsBefore;  // just before the delay is over
  };
  const Case cases[] = {
      {rooms::StartWhen::FirstStep, 0, 1, 1},
      {rooms::StartWhen::Timer, 0, 0, 0},
      {rooms::StartWhen::Timer, 10, 0, 0},
      {rooms::StartWhen::Timer, 200, 0, 0},
  };
  for (const Case& c : cases) {
    World w;
    auto room = std::make_shared<fixture::FixRoom>(fixture::Tweaks{.a = [&c](rooms::SceneRow& a) {
      a.startWhen = c.when;
      a.startDelayMs = c.delay;
    }});
    w.shell->startRoom(room);
    EXPECT_EQ(room->startCalls, c.callsAtOnce) << c.delay;
    if (c.delay > 0) {
      w.sched().advanceMs(c.delay - 1);
      EXPECT_EQ(room->startCalls, c.callsBefore) << c.delay;
    }
    w.sched().advanceMs(c.delay > 0 ? 1 : 0);
    EXPECT_EQ(room->startCalls, 1) << c.delay;
    EXPECT_GT(w.shell->tId[8], 0) << c.delay;
  }
}

// Rooms 1 to 3, 6 and 7 announce the scene (back hidden on the overview);
// rooms 6 and 7 wire the back button on the overview only.
TEST(SceneNav, AnnounceAndBackWiredByTheOverview) {
  World w;
  std::vector<std::string> announced;
  auto room = w.start({.a = [&announced](rooms::SceneRow& a) {
    a.announce = true;
    a.onAnnounce = [&announced](const std::string& l) { announced.push_back(l); };
    a.backWiring = rooms::BackWiring::ByOverview;
    a.beforeBackPop = [] {};
  }});
  EXPECT_FALSE(room->child("backbtn")->visible);
  EXPECT_TRUE(room->child("backbtn")->hasHandler(rt::EventType::Press, "backfun"));
  w.press(room->child("hit2"));
  EXPECT_TRUE(room->child("backbtn")->visible);
  w.press(room->child("backbtn"));
  EXPECT_EQ(room->currentLabel(), "bg1");
  EXPECT_EQ(announced, (std::vector<std::string>{"bg1", "s5", "bg1"}));
}
