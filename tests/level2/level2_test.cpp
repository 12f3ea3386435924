// Room 2's edge cases, played through the headless harness like the walkthrough,
// with the room's flags set directly where a case needs a later state (the way
// there is the walkthrough's job).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rooms/level2/level2.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "tests/harness/room_test.h"
#include "tests/level2/words_shown.h"

namespace {

using harness::Lines;
using harness::operator+;
using room2::level2;

// The colour dials from their build (every cell red) to red, yellow, green, blue.
const Lines kColours = {"click room.color.c2", "click room.color.c3", "click room.color.c3",
                        "click room.color.c4", "click room.color.c4", "click room.color.c4"};

// Fixture for the cases below. Most start in a room already past its start routine and write its
// public flags directly; the table-driven ones call enterRoom() again for each case, so no flag,
// hand or dial carries over from the case before.
class Room2 : public harness::RoomTest<level2> {
 protected:
  int level() const override { return 2; }
  // In, and past the start routine 200 ms after the overview (but for a case that needs those 200 ms).
  Lines wayIn() const override {
    // With early_ set, the 200 ms wait and the check on the blocker are left out, so the case
    // begins with room.stop_panel still up.
    return early_ ? harness::wayToLevel(2) : harness::wayToLevel(2) + Lines{"wait 200", "expect room.stop_panel hidden"};
  }
  bool enterRoomWithin200ms() {
    // Has to come before enterRoom(), because wayIn() reads the flag to choose its steps.
    early_ = true;
    return enterRoom();
  }
  bool early_ = false;

  // Items straight into the strip, as their pickups would put them there.
  void hold(std::initializer_list<int> items) {
    // Slots fill in the order of the list, from slot 1, so the order given here decides where each
    // item lies.
    for (int K : items) room().strip().store(K);
  }
  std::string strip(int K) { return "room.inventorybox1.obj" + std::to_string(K); }
  Lines select(int K) { return {"press " + strip(K)}; }
  // Slots count from 1, which leaves 0 free to mean "not held".
  int slotOf(int K) { return room().strip().holds(K) ? room().strip().slotOf(K) : 0; }

  // A stage point at `degrees` and `radius` from the pivot of the clock's hands.
  std::string clockPoint(double degrees, double radius) {
    // Goes through the clip's own transform, so the point fits the clock of whichever scene is up
    // now. Angle 0 lies along the clock's x axis and 90 along its positive y: clockPoint(0, 80) is
    // local (80, 0).
    auto clock = room().clip("clock");
    const double a = degrees * 3.14159265358979323846 / 180;
    const rt::Point p = clock->localToGlobal({radius * std::cos(a), radius * std::sin(a)});
    return std::to_string(p.x) + " " + std::to_string(p.y);
  }
  // The stage point is fixed when this list is built, not when it is played. The clock's scene
  // must therefore be showing before the call.
  Lines dragHand(const std::string& hand, double degrees, double radius = 60) {
    return {"drag room.clock." + hand + " " + clockPoint(degrees, radius)};
  }
  // Names clips instead of coordinates, so unlike dragHand() it may be put in a list ahead of the
  // step that opens the scene. A name other than "big" gets hit2.
  Lines onTarget(const std::string& hand) {
    return {"dragto room.clock." + hand + " room.clock." + (hand == "big" ? "hit1" : "hit2")};
  }
  // The three flags the clock's gate asks for; with them unset, both hands on target leave it
  // closed.
  void mirrorsDone() { room().d9 = room().d10 = room().d13 = true; }
  // Every scene of the room as it stands shows words, never a name.
  void expectWordsInEveryScene(const std::string& pass) {
    // Flags set beforehand show up because each scene is entered anew here. The ASSERT inside ends
    // just this helper, not the calling test, and the pass and scene label in the message tell
    // which picture failed.
    for (const auto& s : room().nav().row().scenes) {
      room().nav().showScene(s.label);
      ASSERT_TRUE(play({"wait 300"}));
      EXPECT_EQ(words::namesShown(*h_->runtime().stage, room()), std::vector<std::string>{}) << pass << " " << s.label;
    }
  }
};

// --- the whole room ------------------------------------------------------------------------------

TEST_F(Room2, WalkthroughLeavesNoSkippedStepAndNoLogLine) {
  playWalkthrough();
  EXPECT_TRUE(room().s3);
  EXPECT_EQ(room().nav().backArray.front(), "bg1");  // kept: the stack is never cleared
}

TEST_F(Room2, EveryControlHasACaptionAndLiesClearOfTheShellsParts) {
  expectPlayableScenes("at the start");
  // A reference, so the flags below are set in the room being played and the next scenes shown are
  // built from them.
  level2& r = room();
  r.d1 = r.d2 = r.d3 = r.d4 = r.d15 = r.d11 = r.t1 = r.s8 = true;  // drawers, lamp, box, chest, cabinet open
  r.d9 = r.d10 = r.d13 = r.s10 = r.s1 = true;                       // mirrors done, clock open
  r.s6 = r.s4 = r.d12 = true;                                       // the basin washed
  expectPlayableScenes("solved");
  // Kept out of the block above so that the solved room is checked with the cabinet drawer both in
  // and out.
  r.s9 = true;
  expectPlayableScenes("cabinet drawer out");
  hold({1, 2, 3, 7});
  expectPlayableControls("the strip", "room.inventorybox1");
}

TEST_F(Room2, EverythingDrawnShowsWordsNotAName) {
  // Enters a second time without the 200 ms wait, as the blocker is gone once the start routine
  // has run. The wait further down then brings the room to the usual starting state.
  early_ = true;
  ASSERT_TRUE(enterRoom());  // the blocker and the pager's covers stand shown
  EXPECT_EQ(words::namesShown(*h_->runtime().stage, room()), std::vector<std::string>{});
  ASSERT_TRUE(play({"wait 200"}));
  expectWordsInEveryScene("at the start");
  level2& r = room();
  r.d1 = r.d2 = r.d3 = r.d4 = r.d15 = r.d11 = r.t1 = r.s8 = r.s9 = true;
  r.d9 = r.d10 = r.d13 = r.s10 = r.s1 = r.s6 = r.s4 = r.d12 = true;
  hold({1, 2, 3, 7});
  expectWordsInEveryScene("solved, four items held");
}

// --- the mends -------------------------------------------------------------------------------------

TEST_F(Room2, NothingTakesAPressBeforeTheStartRoutine) {
  // The first press must land on the blocker and leave the label at bg1; after 200 ms the same
  // hotspot works. The two pickups then fill slots 1 and 2, which shows that the early press
  // stored nothing.
  ASSERT_TRUE(enterRoomWithin200ms());
  ASSERT_TRUE(play({"press room.hit4 under room.stop_panel", "expect room label bg1", "wait 200",
                    "expect room.stop_panel hidden", "press room.hit4", "press room.stobj2",
                    "expect room.inventorybox1.obj2 x 0", "press room.bgobj1", "press room.bgobj1.stobj3"}));
  EXPECT_EQ(slotOf(2), 1);
  EXPECT_EQ(slotOf(3), 2);
}

TEST_F(Room2, TheClothWaitsForTheFirstMirrorRunToEnd) {
  hold({7, 2});
  // The first run lasts 800 ms from its press: 100, then 699 still at frame 8, then 1 more to
  // frame 16. Item 2, pressed on the mirror at 100 ms, is refused but stays selected, so after the
  // run one press on the mirror is enough, without selecting it again.
  ASSERT_TRUE(play(Lines{"press room.hit7"} + select(7) +
                   Lines{"press room.mirrorhit", "wait 100"} + select(2) +
                   Lines{"press room.mirrorhit", "expect room.mirror frame 4", "expect " + strip(2) + " visible",
                         "expect " + strip(2) + " alpha 0.4", "expect room prop d7 0", "wait 699",
                         "expect room.mirror frame 8", "wait 1", "expect room.mirror frame 16",
                         "expect room.backbtn visible", "press room.mirrorhit", "expect room.mirror frame 10",
                         "expect room.backbtn hidden", "wait 600", "expect room label bg1",
                         "expect room.mirror frame 15"}));
  EXPECT_TRUE(room().d10);
}

// --- the clock -----------------------------------------------------------------------------------------

struct ClockCase {
  const char* name;
  bool mirrors;  // the gate `d9`, `d10`, `d13`
  std::vector<const char*> hands;
  bool opens;
};

// Both orders are tried because either hand may be the one whose release completes the pair. The
// shut case stays last: the checks after the loop go on in the room it leaves, where s1 is still
// false.
const ClockCase kClockCases[] = {
    {"big hand first", true, {"big", "small"}, true},
    {"small hand first", true, {"small", "big"}, true},
    {"the mirror steps not done", false, {"big", "small"}, false},
};

TEST_F(Room2, TheClockOpensWithBothTipsOnTheirTargetsAndTheMirrorStepsDone) {
  for (const ClockCase& c : kClockCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    if (c.mirrors) mirrorsDone();
    ASSERT_TRUE(play({"press room.hit9", "expect room label z11"}));
    for (const char* hand : c.hands) ASSERT_TRUE(play(onTarget(hand)));
    // Counted after both hands are down and compared as a difference, so adverts from earlier
    // cases don't matter. From the last release the advert comes at 100 ms, the clock is still at
    // frame 1 at 150, and it opens at 200.
    const int ads = adRequests();
    ASSERT_TRUE(play({"wait 100"}));
    EXPECT_EQ(adRequests(), ads + (c.opens ? 1 : 0));
    ASSERT_TRUE(play({"wait 50", "expect room.clock frame 1", "wait 50",
                      std::string("expect room.clock frame ") + (c.opens ? "2" : "1")}));
    EXPECT_EQ(room().s1, c.opens);
  }
  // Built again, the clock stands closed with both hands at rotation 0.
  ASSERT_TRUE(play({"click room.backbtn", "press room.hit9", "expect room.clock.big rotation 0",
                    "expect room.clock.small rotation 0"}));
}

TEST_F(Room2, AHandTakenOffItsTargetCountsNoMore) {
  // With the gate satisfied, the lost count of the big hand is the one thing left to keep the
  // clock shut.
  mirrorsDone();
  ASSERT_TRUE(play({"press room.hit9"}));  // the points below are the clock's in "z11"
  // dragHand() works out its point while this list is put together, which is why z11 was opened by
  // a play() of its own.
  ASSERT_TRUE(play(onTarget("big") + dragHand("big", 150) + onTarget("small") +
                   Lines{"wait 200", "expect room.clock frame 1", "expect room.clock prop count1 0",
                         "expect room.clock prop count2 1"}));
  EXPECT_FALSE(room().s1);
}

// Kept: the hand let go first is armed again by the other's release, so after a
// shut gate it takes a press and runs the final step again; the last one does not.
TEST_F(Room2, AfterAShutGateTheHandLetGoFirstStillTakesAPress) {
  // The mirror flags are still unset here, so both tips count but the final step finds the gate
  // shut.
  ASSERT_TRUE(play(Lines{"press room.hit9"} + onTarget("big") + onTarget("small") + Lines{"wait 200"}));
  auto clock = room().clip("clock");
  EXPECT_TRUE(clock->child("big")->buttonMode);
  EXPECT_FALSE(clock->child("small")->buttonMode);
  mirrorsDone();
  // The small hand isn't moved again. Its count from the first round still stands, so one more
  // release of the big hand opens the clock.
  ASSERT_TRUE(play(onTarget("big") + Lines{"wait 200", "expect room.clock frame 2"}));
  EXPECT_TRUE(room().s1);
}

// The target moved so that its box's left edge lies on the tip box's right edge
// (or just beyond it), between the last move and the release.
struct EdgeCase {
  const char* name;
  // Stage distance from the tip box's right edge to the target's left edge; 0 means the two share
  // an edge without overlapping.
  double gap;
  bool counts;
};
const EdgeCase kEdgeCases[] = {{"edge to edge", 0, true}, {"a hair apart", 0.01, false}};

TEST_F(Room2, ATipBoxOnlyTouchingItsTargetCounts) {
  ASSERT_TRUE(play({"press room.hit9"}));
  auto clock = room().clip("clock");
  for (const EdgeCase& c : kEdgeCases) {
    SCOPED_TRACE(c.name);
    // Looked up in each pass, since the hand has turned since the first one and its old press
    // point may no longer lie on it.
    const rt::Point from = *h_->pointAt("room.clock.big");
    const std::string at = clockPoint(0, 80);
    ASSERT_TRUE(play({"down " + std::to_string(from.x) + " " + std::to_string(from.y), "move " + at,
                      "expect room.clock.big rotation 60"}));
    // Measured after the move, because the tip box turns with the hand.
    const rt::Rect tip = clock->find("big.hit")->globalBounds();
    auto target = clock->child("hit1");
    const double edge = tip.x + tip.w + c.gap;
    // This shift can miss by a rounding error, which would be enough to turn "edge to edge" into a
    // gap or an overlap. The loops therefore step x by one representable double at a time until
    // the global edge matches.
    target->x += edge - target->globalBounds().x;
    while (target->globalBounds().x > edge) target->x = std::nextafter(target->x, -1e9);
    while (target->globalBounds().x < edge) target->x = std::nextafter(target->x, 1e9);
    // An exact comparison on purpose; a tolerance would blur the very difference the two cases
    // test.
    ASSERT_EQ(target->globalBounds().x, edge);
    // Released at the point of the last move, so the hand does not turn away from the box just
    // measured.
    ASSERT_TRUE(play({"up " + at}));
    EXPECT_EQ(clock->members().get("count1"), c.counts ? 1 : 0);
  }
}

TEST_F(Room2, TheClockSolvedOnTheOverviewOffersItsItemThere) {
  mirrorsDone();
  // Played on the overview's own clock, with no hotspot pressed first. The item goes to slot 1 (x
  // 0), and the clock in z11, a separate clip, must then show itself open with the item already
  // gone.
  ASSERT_TRUE(play(onTarget("small") + onTarget("big") +
                   Lines{"wait 200", "expect room.clock frame 2", "press room.clock.stobj6", "expect " + strip(6) +
                         " x 0", "press room.hit9", "expect room.clock frame 2", "expect room.clock.stobj6 hidden"}));
  EXPECT_TRUE(room().temp6);
}

TEST_F(Room2, AClockDroppedDuringADragLeavesNoStageListener) {
  // The stage outlives the clocks built on it, so a listener left there by a dropped clock would
  // go on being called. Hence the check before the press, during the drag and after the late move
  // and release.
  auto& stage = *h_->runtime().stage;
  ASSERT_FALSE(stage.hasHandlers(rt::EventType::Move));
  ASSERT_TRUE(play({"press room.clock.big"}));
  EXPECT_TRUE(stage.hasHandlers(rt::EventType::Move));
  room().nav().showScene("z1");  // the overview's clock is gone
  ASSERT_TRUE(play({"move 500 300", "up 500 300"}));
  EXPECT_FALSE(stage.hasHandlers(rt::EventType::Move));
  EXPECT_FALSE(stage.hasHandlers(rt::EventType::Release));
}

TEST(Room2Angles, WholeDegreesRoundHalvesUp) {
  // Halves go towards positive infinity, as floor(x + 0.5) does: -90.5 gives floor(-90) = -90,
  // where std::round would give -91.
  EXPECT_EQ(room2::wholeDegrees(-90.5), -90);
  EXPECT_EQ(room2::wholeDegrees(0.5), 1);
  EXPECT_EQ(room2::wholeDegrees(-0.4), 0);
  // The arguments are x, then y, and the result is in degrees: straight left is 180, not -180.
  EXPECT_EQ(room2::clockAngle(-1, 0), 180);
  EXPECT_EQ(room2::clockAngle(0, -1), -90);
}

TEST_F(Room2, AHandsRotationIsKeptWithinAHalfTurn) {
  // The big hand stands 60 degrees ahead of the pointer: 150 + 60 = 210, less 360 is -150. The
  // small one, with the pointer at -100, comes out at 165, the same direction as -195.
  ASSERT_TRUE(play(dragHand("big", 150) + Lines{"expect room.clock.big rotation -150"} + dragHand("small", -100, 25) +
                   Lines{"expect room.clock.small rotation 165"}));
}

// --- the colour dials ---------------------------------------------------------------------------------

TEST_F(Room2, TheColourDialsWithoutTheWallSeenOnlyAskForTheAdvert) {
  // Without d1 the right colours still cost an advert, but the drawer stays shut, the scene stays
  // z7 and the cells go on turning: c1 moves from frame 1 to 2.
  ASSERT_TRUE(play(Lines{"press room.hit2", "press room.colorhit"} + kColours + Lines{"wait 100"}));
  EXPECT_EQ(adRequests(), 1);
  ASSERT_TRUE(play({"expect room label z7", "click room.color.c1", "expect room.color.c1 frame 2"}));
  EXPECT_FALSE(room().d2);
}

struct DialCase {
  const char* name;
  // Played straight after the answer, before the 100 ms are waited out.
  Lines within100ms;
  bool opens;
};

// The delayed test looks at whether the dials are still on show, not at the colours again. Leaving
// cancels the opening; turning a cell away does not.
const DialCase kDialCases[] = {
    {"left within 100 ms", {"click room.backbtn"}, false},
    {"a cell turned away within 100 ms", {"click room.color.c1"}, true},
};

TEST_F(Room2, TheColourDialsTestTheWall100msAfterTheAnswerWhileShown) {
  for (const DialCase& c : kDialCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    room().d1 = true;
    ASSERT_TRUE(play(Lines{"press room.hit2", "press room.colorhit"} + kColours + c.within100ms + Lines{"wait 100"}));
    EXPECT_EQ(room().d2, c.opens);
    // Coming back after leaving finds the dials built afresh, so c4 is at frame 1 again although
    // three clicks had taken it to blue.
    if (!c.opens)
      ASSERT_TRUE(play({"press room.hit2", "press room.colorhit", "expect room.color.c4 frame 1"}));
    else
      ASSERT_TRUE(play({"expect room label z2", "expect room.draw1.colordraw frame 2"}));
  }
}

TEST_F(Room2, EveryAnswerTheDialsShowAsksForAnAdvert) {
  // A cell has four colours, so four clicks on c1 bring it round to red and complete the answer a
  // second time, which makes two adverts.
  ASSERT_TRUE(play(Lines{"press room.hit2", "press room.colorhit"} + kColours +
                   Lines{"click room.color.c1", "click room.color.c1", "click room.color.c1", "click room.color.c1"}));
  EXPECT_EQ(adRequests(), 2);
}

// --- steps that act after their scene was left ------------------------------------------------------

struct LeftCase {
  const char* name;
  // Sets what the step needs beforehand. It may be empty, and calling an empty std::function
  // throws, so the loop tests it first.
  std::function<void(level2&)> fixture;
  Lines use;      // in the fitting's scene, then the back button at once
  // Time from the use to the change of the flag, exact to the millisecond.
  int waitMs;
  // A pointer to member, so that one loop can read a different flag in each case, from whichever
  // room was entered last.
  bool level2::*flag;
  Lines later;    // what the next entry shows
};

const LeftCase kLeftCases[] = {
    {"the lamp lights the room", {}, {"press room.hit3", "press room.inventorybox1.obj1", "press room.lamphit"},
     300, &level2::d3, {"expect room.dark1 hidden", "press room.hit4", "expect room.dark1 hidden"}},
    {"the small mirror is mended", {},
     {"press room.hit5", "press room.inventorybox1.obj8", "press room.mirrorhit2"}, 200, &level2::d9,
     {"press room.hit5", "expect room.mirror2 frame 3"}},
    {"the soap washes the basin", [](level2& r) { r.s6 = true; },
     {"press room.hit8", "press room.inventorybox1.obj5", "press room.wash.wash1.soaphit"}, 200, &level2::s4,
     {"press room.hit8", "expect room.wash.wash1 frame 5", "expect room.wash.wash1.stobj4 visible"}},
};

TEST_F(Room2, TimedStepsActAfterTheirSceneWasLeft) {
  for (const LeftCase& c : kLeftCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    if (c.fixture) c.fixture(room());
    // One set serves the three cases; each presses its own item by number, so the slot it lies in
    // doesn't matter.
    hold({1, 5, 8});
    // Stops 1 ms short, with the scene already left: the lamp's d3 must be false at 299 ms and
    // true at 300. This pins the delay and shows that leaving does not cancel it.
    ASSERT_TRUE(play(c.use + Lines{"click room.backbtn", "wait " + std::to_string(c.waitMs - 1)}));
    EXPECT_FALSE(room().*c.flag);
    ASSERT_TRUE(play({"wait 1"}));
    EXPECT_TRUE(room().*c.flag);
    ASSERT_TRUE(play(c.later));
  }
}

// --- the basin ----------------------------------------------------------------------------------------------

TEST_F(Room2, TheTapTurnsTheWaterOnAndOff) {
  ASSERT_TRUE(play({"press room.hit8", "press room.wash.wash1.waterhit3", "expect room.wash.wash1 frame 3",
                    "press room.wash.wash1.waterhit2", "expect room.wash.wash1 frame 1"}));
  // A full turn on and off leaves s7 set but s6 clear, so the two flags don't simply mirror each
  // other.
  EXPECT_TRUE(room().s7);
  EXPECT_FALSE(room().s6);
}

TEST_F(Room2, AfterTheSoapTheTapGoesStraightToTheWashedBasin) {
  // s6 stays unset, so the tap itself must lead to frame 5; without s4 the same press gives frame
  // 3, as in the case above.
  room().s4 = room().s7 = true;
  ASSERT_TRUE(play({"press room.hit8", "press room.wash.wash1.waterhit3", "expect room.wash.wash1 frame 5",
                    "expect room.wash.wash1.stobj4 visible"}));
}

TEST_F(Room2, TheBasinsCopiesShowItWashedAndOfferNothing) {
  room().s4 = room().s6 = room().d12 = true;
  ASSERT_TRUE(play({"press room.hit10", "expect room.wash.wash1 frame 5"}));
  room().s6 = false;  // the copies leave the tap's flags alone
  ASSERT_TRUE(play({"click room.backbtn", "expect room.draw1.wash1 frame 5"}));
  EXPECT_FALSE(room().s6);
  EXPECT_FALSE(room().s7);
  // The copy lacks the item's clip altogether, which is stronger than having it hidden.
  EXPECT_EQ(room().find("draw1.wash1.stobj4"), nullptr);
}

// --- hotspots, back, strip and end -------------------------------------------------------------------------

TEST_F(Room2, EveryHotspotShowsItsSceneAndBackLeadsToTheOverview) {
  // Index 0 is a filler so that labels[n] belongs to hit n. Hotspots 4, 11 and 12 share z4.
  const char* labels[] = {"", "z1", "z2", "z3", "z4", "z5", "z6", "z9", "z10", "z11", "z12", "z4", "z4"};
  for (int n = 1; n <= 12; ++n)
    ASSERT_TRUE(play({"press room.hit" + std::to_string(n), std::string("expect room label ") + labels[n],
                      "click room.backbtn", "expect room label bg1"}));
  // Lets the dials open the drawer, for the scenes reached from another close-up. Back from z2
  // after the dials, and from z13 after z12, must lead to the overview and not to the scene
  // before.
  room().d1 = true;
  ASSERT_TRUE(play(Lines{"press room.hit2", "press room.colorhit"} + kColours +
                   Lines{"wait 100", "expect room label z2", "click room.backbtn", "expect room label bg1",
                         "press room.hit10", "press room.doorkit", "expect room label z13", "click room.backbtn",
                         "expect room label bg1"}));
}

TEST_F(Room2, TheStripStaysPackedFromSlot1) {
  hold({1, 2, 3, 7});
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{1, 2, 3, 7}));
  EXPECT_FALSE(room().strip().slotTaken(5));
  room().strip().compact();  // nothing to close up
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{1, 2, 3, 7}));
  // Releasing item 2 closes the gap by itself: 7 moves from slot 4 to slot 3, whose x is 200, as
  // slots lie 100 apart from 0.
  room().strip().release(2);
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{1, 3, 7}));
  EXPECT_EQ(room().strip().item(7)->x, 200);
}

TEST_F(Room2, OnlyTakingTheBulbHidesTheDrawersPictureOfIt) {
  room().d2 = true;
  // Item 2 is taken first to show that a pickup elsewhere leaves the picture alone. The second
  // visit to z2 shows that the taking is remembered when the scene is built again.
  ASSERT_TRUE(play({"press room.hit4", "press room.stobj2", "click room.backbtn", "press room.hit2",
                    "expect room.draw1.colordraw.stobj visible", "press room.stobj1",
                    "expect room.draw1.colordraw.stobj hidden", "click room.backbtn", "press room.hit2",
                    "expect room.draw1.colordraw.stobj hidden", "expect room.stobj1 hidden"}));
  EXPECT_TRUE(room().hvj);
}

// The second press runs a second end test, which finds the exit open: one end,
// one advert, one page change (a second would log that the room is no longer played).
TEST_F(Room2, TwoPressesOnTheLockEndTheLevelOnce) {
  room().s4 = true;
  hold({4});
  // The presses are 100 ms apart. By 200 ms the overview is back with options and strip hidden and
  // the blocker up, and the page changes at 300 and by 600. The last 200 ms give a second page
  // change, running 100 ms behind, time to show itself.
  ASSERT_TRUE(play({"press room.hit10", "press room.doorkit", "press room.inventorybox1.obj4", "press room.finalhit",
                    "wait 100", "press room.finalhit", "wait 100", "expect room label bg1", "expect options hidden",
                    "expect room.inventorybox1 hidden", "press room.hit3 under room.stop_panel",
                    "press room.clock.big under room.stop_panel", "wait 100", "expect room label bg1",
                    "expect page addlevel", "wait 300", "expect page levelpage", "wait 200"}));
  EXPECT_EQ(adRequests(), 1);
  EXPECT_TRUE(room().s2);
}

}  // namespace
