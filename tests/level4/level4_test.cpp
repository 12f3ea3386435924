// Room 4's edge cases, played through the headless harness like the walkthrough,
// with the room's flags set directly where a case needs a later state (the way
// there is the walkthrough's job).
#include "rooms/level4/level4.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/harness/room_test.h"

namespace {

using harness::Lines;
using harness::operator+;
using room4::level4;

// again(), kToWater, kTurnTap, useOnTub() and turnTo() are only Lines and do nothing until they
// are played; hold() and the flags act at once. A flag set by hand shows on the overview only
// after again() has been played.
class Room4 : public harness::RoomTest<level4> {
 protected:
  int level() const override { return 4; }

  // Shows the overview again, so its restore list reads the flags set by hand.
  Lines again() const { return {"press room.hit1", "click room.bck_btn", "expect room label gamepg"}; }
  void hold(const std::vector<int>& items) {
    // Slots follow the list's order: with {2, 3, 5} item 2 stands at x 100, item 3 at 200 and item
    // 5 at 300.
    for (int K : items) room().strip().store(K);
  }
};

// Needs a17, which each user of it sets first, and works only until waterpg has been seen: with
// open19 set hit1 alone leads there.
const Lines kToWater = {"press room.hit1", "press room.waterhit", "expect room label waterpg"};
// The turned tap itself leads back to waterpg, so the last step fails if the tap did not turn.
// That needs a10, the bucket under it.
const Lines kTurnTap = {"press room.tabhit", "press room.tab1_mc", "expect room label waterpg"};

// --- the whole room ------------------------------------------------------------------------

TEST_F(Room4, WalkthroughPlaysStrictlyToTheLevelSelectPage) {
  playWalkthrough();
  EXPECT_TRUE(room().open3 && room().a14);
  EXPECT_EQ(room().nav().backArray.front(), "gamepg");  // kept: the stack is never cleared
}

TEST_F(Room4, EveryControlHasACaptionAndLiesClearOfTheShellsParts) {
  expectPlayableScenes("at the start");
  level4& r = room();
  r.a17 = r.open1 = r.a10 = r.a4 = r.open11 = r.a23 = r.a2 = r.a24 = r.a5 = r.a18 = r.a6 = r.a26 = true;
  r.a9 = r.mn1 = r.open2 = r.a16 = r.a15 = true;
  expectPlayableScenes("every fitting done");  // the tub offers the spade, the ground and the drawer open
  r.open3 = true;
  expectPlayableScenes("the number lock solved");
  // The door's locks are shown solved one at a time, because solving the second one ends the room.
  r.open3 = false, r.a14 = true;
  expectPlayableScenes("the colour lock solved");
  hold({2, 3, 5});
  expectPlayableControls("the strip", "room.inventory");
}

TEST_F(Room4, NothingOnScreenShowsAnInstanceName) {
  expectWordsInEveryScene("at the start");  // the strip's empty slots among them
  level4& r = room();
  r.a17 = r.open1 = r.a10 = r.a4 = r.open11 = r.a23 = r.a2 = r.a24 = r.a5 = r.a18 = r.a6 = r.a26 = true;
  // a14 stays unset for the same reason: only one of the door's two locks counts as solved.
  r.a9 = r.mn1 = r.open2 = r.a16 = r.a15 = r.open3 = true;
  hold({2, 3, 5});
  expectWordsInEveryScene("every fitting done");
}

// --- navigation ---------------------------------------------------------------------------------

struct HotspotCase {
  const char* hotspot;
  bool onPress;       // acts on the press, else on the click
  const char* label;  // "" for none
};

const HotspotCase kHotspots[] = {
    {"hit1", true, "doorpg"},   {"hit2", false, "colorpg"},   {"hit3", false, ""},          {"hit4", false, "bucketpg"},
    {"hit5", true, "powderpg"}, {"hit6", false, "puzzle1pg"}, {"hit7", false, "puzzle2pg"}, {"hit8", true, "door1pg"},
    {"hit9", true, "door1pg"},  {"hit10", false, "door1pg"},
};

TEST_F(Room4, EachHotspotActsOnItsOwnEvent) {
  for (const HotspotCase& c : kHotspots) {
    SCOPED_TRACE(c.hotspot);
    const std::string spot = std::string("room.") + c.hotspot;
    // hit3 leads to no scene, so after it the overview must still be shown.
    const std::string after = c.label[0] ? c.label : "gamepg";
    if (c.onPress) {
      // No release is played: the press alone has to make the move.
      ASSERT_TRUE(play({"press " + spot, "expect room label " + after}));
    } else {
      // a click hotspot does nothing on the press, nor when the release lands elsewhere
      ASSERT_TRUE(play({"press " + spot, "expect room label gamepg", "release room.hit5", "expect room label gamepg",
                        "click " + spot, "expect room label " + after}));
    }
    // The whole loop runs in one room, so each hotspot that leads away has to be undone before the
    // next is tried.
    if (after != "gamepg") {
      ASSERT_TRUE(play({"click room.bck_btn", "expect room label gamepg"}));
    }
  }
}

using BackCase = harness::BackTrip<level4>;

// Each row ends with the scenes that the back button shows, press by press. In the third row the
// player went through doorpg, waterpg and water1pg and then back to waterpg by the tap, yet a
// single press leads to gamepg: neither water1pg nor doorpg may be left on the way.
const BackCase kBacks[] = {
    {"doorpg once waterpg was seen passes on to it",
     [](level4& r) { r.a17 = r.open19 = true; },
     {"press room.hit1", "expect room label waterpg"},
     {"gamepg"}},
    {"back from water1pg",
     [](level4& r) { r.a17 = true; },
     kToWater + Lines{"press room.tabhit"},
     {"waterpg", "gamepg"}},
    {"the turned tap takes water1pg's entry off the stack",
     [](level4& r) { r.a17 = r.a10 = true; },
     kToWater + kTurnTap,
     {"gamepg"}},
    {"a lock's scene after a scene link",
     [](level4& r) { r.a9 = true; },
     {"click room.hit6", "press room.draw_mc", "expect room label puzzlepg"},
     {"gamepg"}},
};

TEST_F(Room4, BackLeadsToTheOverviewInTheScenesNumberOfPresses) {
  expectBackTargets(kBacks, "click room.bck_btn");
}

// --- the cabinet ------------------------------------------------------------------------------

TEST_F(Room4, TheTapTakesNoPressUntilTheBucketStandsUnderIt) {
  // a10 is left out, so no bucket stands under the tap. The press must leave tab_mc on frame 1 and
  // the scene at water1pg.
  room().a17 = true;
  ASSERT_TRUE(play(kToWater + Lines{"press room.tabhit", "press room.tab1_mc", "expect room label water1pg",
                                    "expect room.tab1_mc.tab_mc frame 1"}));
  EXPECT_FALSE(room().temp20);
}

TEST_F(Room4, AFillLeftBeforeItsEndStartsOverAndAFullBucketClosesTheTap) {
  room().a17 = room().a10 = true;
  // The fill steps on every 300 ms, so it is left here before its first step. The 1000 ms away
  // would be enough to finish it if it ran on unseen.
  ASSERT_TRUE(play(kToWater + kTurnTap + Lines{"wait 100", "click room.bck_btn", "wait 1000"}));
  EXPECT_FALSE(room().a11) << "the fill went on while its bucket was not shown";
  // The fill starts over at frame 2 and is at 4 after 600 ms. From then on tabhit no longer leads
  // to water1pg, and a new entry shows frame 4 at once.
  ASSERT_TRUE(play({"press room.hit1", "expect room label waterpg", "expect room.water_mc frame 2", "wait 300",
                    "expect room.water_mc frame 3", "wait 300", "expect room.water_mc frame 4",
                    "expect room.buchit hidden", "press room.tabhit", "expect room label waterpg", "click room.bck_btn",
                    "press room.hit1", "expect room.water_mc frame 4", "expect room.buchit hidden", "wait 1000",
                    "expect room.water_mc frame 4"}));  // a full bucket starts no fill
}

// kept: the late steps of the fill left behind act on the bucket shown now
TEST_F(Room4, RefillGlitchShowsTheFullBucketFillingFor300ms) {
  room().a17 = room().a10 = true;
  // The fill's first step comes at 300 ms, so at 350 it shows frame 3 and its next step is 250 ms
  // away. Leaving and coming back starts a second fill at frame 2 while that step is still due.
  ASSERT_TRUE(play(kToWater + kTurnTap +
                   Lines{"wait 350", "expect room.water_mc frame 3", "click room.bck_btn", "press room.hit1",
                         "expect room.water_mc frame 2"}));
  // At 250 ms the old fill's last step shows frame 4. At 300 the new fill's first step puts the
  // bucket back to 3, and at 600 its second brings 4 again; the checks at 260, 310 and 610 fall
  // just after each.
  ASSERT_TRUE(play({"wait 260", "expect room.water_mc frame 4", "expect room.water_mc.thing4 visible", "wait 50",
                    "expect room.water_mc frame 3", "expect room.water_mc.thing4 absent", "wait 300",
                    "expect room.water_mc frame 4", "expect room.water_mc.thing4 visible"}));
  EXPECT_TRUE(room().a11 && room().a19);
}

// kept: the bucket and the hammer leave their slot empty until the next pickup
TEST_F(Room4, TheBucketLeavesAHoleInTheStripUntilTheNextPickup) {
  room().a17 = room().open2 = true;
  hold({2, 3, 5});
  // Item 3 leaves the slot at x 200, and item 5 stays at 300 instead of moving up. The next
  // pickup, item 1, fills the gap, which gives the order 2, 1, 5.
  ASSERT_TRUE(play(kToWater + Lines{"press room.inventory.obj3", "press room.buchit",
                                    "expect room.inventory.obj3 hidden", "expect room.inventory.obj2 x 100",
                                    "expect room.inventory.obj5 x 300", "click room.bck_btn", "click room.hit6",
                                    "press room.draw1_mc.thing1", "expect room.inventory.obj1 x 200"}));
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{2, 1, 5}));
}

// --- the tub ---------------------------------------------------------------------------------------

struct TubCase {
  const char* name;
  std::function<void(level4&)> flags;
  std::vector<int> held;
  Lines uses;                         // selections and presses on the tub, with the frames between
  // Read once all the uses have been played, so it tells about the last one.
  std::function<bool(level4&)> used;  // the last item's use flag
  bool accepted;
  int frame;  // the tub's frame after them
};

// Plays no wait or frames, so two of these joined press the tub a second time before it has moved
// on.
Lines useOnTub(int K) { return {"press room.inventory.obj" + std::to_string(K), "press room.buckhit"}; }

// a4, open11 and a23 start a row with the water already in. The powder puts the tub on frame 2,
// and four frames later it stands on 6 and takes the dye, which shows 7. The third row skips those
// frames, so the dye meets the tub still on 2 and is refused.
const TubCase kTub[] = {
    {"the powder before the water", {}, {2}, useOnTub(2), [](level4& r) { return r.a2; }, false, 1},
    {"the dye before the first stage",
     [](level4& r) { r.a4 = r.open11 = r.a23 = true; },
     {5},
     useOnTub(5),
     [](level4& r) { return r.a5; },
     false,
     1},
    {"the dye right after the powder, before the tub has played",
     [](level4& r) { r.a4 = r.open11 = r.a23 = true; },
     {2, 5},
     useOnTub(2) + useOnTub(5),
     [](level4& r) { return r.a5; },
     false,
     2},
    // kept: the spent water stays selected, hidden; the tub takes it once
    {"the spent water again",
     {},
     {4},
     useOnTub(4) + Lines{"press room.buckhit", "expect room.thing4 visible"},
     [](level4& r) { return r.a4 && !r.a2; },
     true,
     1},
    {"water, powder and dye in order",
     {},
     {4, 2, 5},
     useOnTub(4) + useOnTub(2) + Lines{"frames 4"} + useOnTub(5),
     [](level4& r) { return r.a5; },
     true,
     7},
};

TEST_F(Room4, TheTubTakesTheWaterThePowderAndTheDyeInOrder) {
  for (const TubCase& c : kTub) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    if (c.flags) c.flags(room());
    hold(c.held);
    // again() has to come before the uses, as the tub reads the row's flags when the overview is
    // entered.
    ASSERT_TRUE(play(again() + c.uses + Lines{"expect room.thing4 frame " + std::to_string(c.frame)}));
    EXPECT_EQ(c.used(room()), c.accepted);
  }
}

// --- the overview left during a timed step ------------------------------------------------------

struct LeftCase {
  const char* name;
  // Called without a test for empty, so each row has to give one.
  std::function<void(level4&)> flags;
  std::vector<int> held;
  Lines start;  // from the overview, up to the moment it is left
  Lines back;   // after the way back: what the next entry shows, and that the gated step works
};

// How a step is completed depends on where it was left. The tub jumps to the end of its stage:
// frame 6 with a24 set, or frame 10 with thing6 to take. The ground left before frame 9 plays
// again from frame 2 and still makes its move, while after frame 9 it is shown settled on frame
// 10.
const LeftCase kLeft[] = {
    {"the tub's first stage",
     [](level4& r) { r.a4 = r.open11 = r.a23 = true; },
     {2, 5},
     useOnTub(2),
     Lines{"expect room.thing4 frame 6", "expect room prop a24 1"} + useOnTub(5) + Lines{"expect room.thing4 frame 7"}},
    {"the tub's second stage",
     [](level4& r) { r.a4 = r.open11 = r.a23 = r.a2 = r.a24 = true; },
     {5},
     useOnTub(5) + Lines{"wait 250", "expect room.thing4 frame 8"},
     {"expect room.thing4 frame 10", "expect room.buckhit hidden", "press room.thing4.thing6",
      "expect room.inventory.obj6 visible"}},
    {"the ground before frame 9",
     [](level4& r) { r.a18 = true; },
     {6},
     {"press room.inventory.obj6", "press room.hit3", "frames 3"},
     {"expect room.grnd_mc.thing6 frame 2", "frames 7", "expect room.grnd_mc.thing6 frame 9", "wait 300",
      "expect room label groundpg"}},
    // kept: the move to "groundpg" is lost; the ground shows settled
    {"the ground after frame 9, before its move",
     [](level4& r) { r.a18 = true; },
     {6},
     {"press room.inventory.obj6", "press room.hit3", "frames 7", "expect room.grnd_mc.thing6 frame 9"},
     {"expect room.grnd_mc.thing6 frame 10", "expect room.grnd_mc.thing6.thing19 hidden", "wait 400",
      "expect room label gamepg", "press room.grnd_mc.hitf", "expect room label groundpg"}},
};

TEST_F(Room4, AStepLeftOnTheOverviewIsCompletedByTheNextEntry) {
  for (const LeftCase& c : kLeft) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    c.flags(room());
    hold(c.held);
    // The 1000 ms on doorpg give the step left behind time to act; the label then shows that it
    // did not pull the player out of the scene.
    ASSERT_TRUE(play(again() + c.start + Lines{"press room.hit1", "wait 1000", "expect room label doorpg"}));
    ASSERT_TRUE(play(Lines{"click room.bck_btn", "expect room label gamepg"} + c.back));
  }
}

// --- the locks ------------------------------------------------------------------------------------

struct LockCase {
  const char* name;
  Lines way;          // from the overview to the lock's scene
  // The dial's number goes straight behind it: "room.color_mc.a" and 1 make the path of the first
  // dial.
  std::string dials;  // the dials' path and prefix
  // One face for each dial, in the order of their numbers.
  std::vector<int> answer;
  // The flag that must be set when the lock's scene is entered for its dials to turn.
  bool level4::*gate;
  std::function<bool(level4&)> solved;
  const char* after;  // the scene shown after the solve
  bool staysArmed;
};

const LockCase kLocks[] = {
    {"drawer",
     {"click room.hit6", "press room.draw_mc"},
     "room.num1_mc.num2_mc.b",
     {3, 9, 6, 2},
     &level4::a9,
     [](level4& r) { return r.mn1 && r.open2; },
     "puzzle1pg",
     true},
    {"number",
     {"click room.hit10", "press room.numhit"},
     "room.numb_mc.numb1_mc.n",
     {2, 5, 5},
     &level4::a16,
     [](level4& r) { return r.open3; },
     "puzzle3pg",
     false},
    {"colour",
     {"click room.hit10", "press room.colorhit"},
     "room.color_mc.a",
     {3, 1, 2},
     &level4::a15,
     [](level4& r) { return r.a14; },
     "color1pg",
     false},
};

// `dials` names the lock clip and the dials' prefix ("room.color_mc.a").
Lines turnTo(const std::string& dials, const std::vector<int>& answer) {
  // Split at the last dot, since the path before it may have dots of its own:
  // "room.numb_mc.numb1_mc.n" gives "room.numb_mc.numb1_mc" and "n".
  const auto dot = dials.rfind('.');
  return harness::turnTo(dials.substr(0, dot), dials.substr(dot + 1), answer);
}

TEST_F(Room4, ALockTurnsOnlyWhenItsGateHeldOnEntryAndSolvesOnItsAnswer) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    ASSERT_TRUE(play(c.way + Lines{"press " + c.dials + "1", "expect " + c.dials + "1 frame 1"}));
    room().*c.gate = true;  // set after the entry: the dials stay dead until the next one
    ASSERT_TRUE(play({"press " + c.dials + "1", "expect " + c.dials + "1 frame 1", "click room.bck_btn"}));
    // The way is played a second time because the gate is read on entry; this entry is the first
    // to find it set.
    ASSERT_TRUE(play(c.way + turnTo(c.dials, c.answer) + Lines{std::string("expect room label ") + c.after}));
    EXPECT_TRUE(c.solved(room()));
    // The row's gate tells which lock is meant. Any gate other than a9 and a16 falls through to
    // the colour lock, so a row for a further lock needs its own branch here.
    rooms::DialLock& lock = c.gate == &level4::a9    ? room().drawerLock()
                            : c.gate == &level4::a16 ? room().numberLock()
                                                     : room().colourLock();
    EXPECT_EQ(lock.armed(), c.staysArmed);
    if (!c.staysArmed) {
      // A lock that is no longer armed keeps its answer: after the press the first dial still
      // shows 2 on the number lock and 3 on the colour lock.
      const std::string face = std::to_string(c.answer[0]);
      ASSERT_TRUE(play({"press " + c.dials + "1", "expect " + c.dials + "1 frame " + face}));
    }
  }
}

struct DoorCase {
  const char* name;
  bool level4::*first;
  Lines solveFirst;
  const char* solvedFace;  // the first lock's solved face, on the door and its copy
  // The solved lock's hotspot in the door's scene, which must be gone so that the lock cannot be
  // entered again.
  const char* hiddenArea;
  Lines solveSecond;
};

// The faces repeat one dial of the answer: n2 shows the 5 in the middle of 2, 5, 5, and a1 the 3
// that begins 3, 1, 2.
const DoorCase kDoors[] = {
    {"number lock first", &level4::open3, Lines{"press room.numhit"} + turnTo("room.numb_mc.numb1_mc.n", {2, 5, 5}),
     "numm_mc.n2 frame 5", "room.numhit", Lines{"press room.colorhit"} + turnTo("room.color_mc.a", {3, 1, 2})},
    {"colour lock first", &level4::a14, Lines{"press room.colorhit"} + turnTo("room.color_mc.a", {3, 1, 2}),
     "a1 frame 3", "room.colorhit", Lines{"press room.numhit"} + turnTo("room.numb_mc.numb1_mc.n", {2, 5, 5})},
};

TEST_F(Room4, TheFirstDoorLockStaysOnItsSceneAndTheSecondEndsTheRoom) {
  for (const DoorCase& c : kDoors) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    // Both gates are set before either lock is entered, since a lock reads its gate on entry.
    room().a16 = room().a15 = true;
    ASSERT_TRUE(play(Lines{"click room.hit10"} + c.solveFirst));
    EXPECT_TRUE(room().*c.first);
    ASSERT_TRUE(
        play({"expect room.bck_btn visible", "click room.bck_btn", "expect room label gamepg",
              std::string("expect room.door1_mc.") + c.solvedFace, "press room.hit9",
              std::string("expect room.doorf_mc.") + c.solvedFace, std::string("expect ") + c.hiddenArea + " hidden"}));
    // The door opens on frame 2 only now. The back button and the options are hidden while the
    // room ends, so nothing can be left halfway, and the level page follows within 400 ms.
    ASSERT_TRUE(play(c.solveSecond + Lines{"expect room label door1pg", "expect room.doorf_mc frame 2",
                                           "expect room.bck_btn hidden", "expect options hidden", "wait 400",
                                           "expect page levelpage"}));
  }
}

}  // namespace
