// Room 1's edge cases, played through the headless harness like the
// walkthrough, with the room's flags set directly where a case needs a later
// state (the way there is the walkthrough's job).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "rooms/common/scene_nav.h"
#include "rooms/level1/level1.h"
#include "runtime/clip.h"
#include "tests/harness/room_test.h"

namespace {

using harness::Lines;
using room1::Ph;
using harness::operator+;

// Room 1's locks turn their dials through the taps `s1`..
Lines turnTo(const std::string& lock, const std::vector<int>& answer) { return harness::turnTo(lock, "s", answer); }

class Room1 : public harness::RoomTest<room1::level1> {
 protected:
  int level() const override { return 1; }
  Lines wayIn() const override { return harness::wayToLevel(1) + Lines{"expect room label pg1"}; }
  harness::RoomChecks checks() const override {
    // kept: a disabled pager button lies under its cover, which takes its presses
    return {.coverable = {"room.next_inv", "room.prev_inv"}, .unvisited = {"end"}};  // "end" ends the level
  }
};

// --- the whole room ---------------------------------------------------------------------

// The walkthrough again, strictly, and then what only code can see.
TEST_F(Room1, WalkthroughLeavesNoSkippedStepAndNoLogLine) {
  playWalkthrough();
  EXPECT_TRUE(room().ph[Ph::doorOpen]);
  EXPECT_EQ(room().backArray().front(), "pg1");  // kept: the stack is never cleared
}

// --- what a player can press ------------------------------------------------------------

class Room1Controls : public Room1 {
 protected:
  void set(std::initializer_list<Ph> flags) {
    for (Ph k : flags) room().ph[k] = true;
  }
};

TEST_F(Room1Controls, EveryControlHasACaptionAndLiesClearOfTheShellsParts) {
  expectPlayableScenes("at the start");
  // Every fitting done and lock solved, each offering its prize; every socket and ring filled.
  set({Ph::vaseDone, Ph::tileDone, Ph::colourLockSolved, Ph::mirrorLockSolved, Ph::showerDone, Ph::pipeDone,
       Ph::basketDone, Ph::tileSwapSolved, Ph::symbolLockSolved, Ph::mirrorDone, Ph::chairDone, Ph::airVentDone,
       Ph::cabinetDone, Ph::socket1, Ph::socket2, Ph::socket3, Ph::socket4, Ph::socket5, Ph::ring1, Ph::ring2,
       Ph::ring3, Ph::ring4, Ph::ring5});
  expectPlayableScenes("done");
  set({Ph::socketsFilled, Ph::ringsIn});  // the jigsaw and the door lock
  expectPlayableScenes("jigsaw and door lock");
  set({Ph::jigsawDone});  // the picture whole, with item 16
  expectPlayableScenes("picture");
  for (int K : {12, 1, 2, 3, 4}) room().strip().store(K);
  expectPlayableControls("the strip", "room.inventory");
  ASSERT_TRUE(play({"press room.inventory.obj12", "wait 300"}));
  expectPlayableControls("the box lock", "room.panel1_mc");
  std::static_pointer_cast<rt::Clip>(room().find("panel1_mc.box"))->gotoAndStop(3);  // open, with item 13
  expectPlayableControls("the open box", "room.panel1_mc");
}

// --- back button -----------------------------------------------------------------------------

struct BackCase {
  const char* name;
  Lines way;
  Lines backs;  // clicks and waits
  const char* shown;
};

const BackCase kBackCases[] = {
    {"two clicks within 100 ms go back two steps", {"press room.hit16", "press room.hits1"},
     {"click room.back_btn", "wait 50", "click room.back_btn", "wait 50", "expect room label s16", "wait 50"}, "pg1"},
    {"one click goes back one step, 100 ms later", {"press room.hit16", "press room.hits1"},
     {"click room.back_btn", "wait 99", "expect room label s17", "wait 1"}, "s16"},
    {"s22 goes back to s21", {"press room.hit19", "press room.hitu"}, {"click room.back_btn", "wait 100"}, "s21"},
    {"s1 reached from s11 goes back to the overview", {"press room.hit11", "press room.hitmk"},
     {"click room.back_btn", "wait 100"}, "pg1"},
    {"a press is no click: nothing happens", {"press room.hit5"}, {"press room.back_btn", "wait 200"}, "s5"},
};

TEST_F(Room1, BackButtonActsAfter100msPerClick) {
  for (const BackCase& c : kBackCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    ASSERT_TRUE(play(c.way + c.backs + Lines{std::string("expect room label ") + c.shown}));
  }
}

// --- a lock's solve voided by leaving within its 100 ms ---------------------------------------

struct VoidCase {
  const char* name;
  std::function<void(room1::level1&)> flags;
  Lines way;     // to the lock, armed, one press short of its answer
  Lines solve;   // the solving press, with whatever goes around it
  Ph flag;       // set by a solve that holds
  bool solved;
  Lines after;   // what the player sees then
};

const Lines kColourLock = Lines{"press room.hit4", "wait 300"} +
                          Lines{"press room.pipe_mc.s1", "press room.pipe_mc.s1", "press room.pipe_mc.s1",
                                "press room.pipe_mc.s2", "press room.pipe_mc.s2", "press room.pipe_mc.s3",
                                "press room.pipe_mc.s4", "press room.pipe_mc.s4", "press room.pipe_mc.s4"};
const Lines kDoorLock = Lines{"press room.hit19", "expect room.door_mc frame 2", "wait 300"} +
                        turnTo("room.door_mc.doorlock", {5, 5, 5, 5, 4});
void allRings(room1::level1& r) {
  for (Ph k : room1::kRingFlags) r.ph[k] = true;
  r.ph[Ph::ringsIn] = true;
}
// Every socket of the socket panel filled: the jigsaw shows.
void allSockets(room1::level1& r) {
  for (Ph k : room1::kSocketFlags) r.ph[k] = true;
  r.ph[Ph::socketsFilled] = true;
}

const VoidCase kVoidCases[] = {
    {"back clicked 50 ms before the solving press", [](room1::level1& r) { r.ph[Ph::colourClueSeen] = true; }, kColourLock,
     {"click room.back_btn", "wait 50", "press room.pipe_mc.s4", "wait 50", "expect room label pg1", "wait 100"},
     Ph::colourLockSolved, false, {"press room.hit4", "expect room.pipe_mc frame 1", "expect room.pipe_mc.g1 frame 1"}},
    {"back clicked right after the solving press", [](room1::level1& r) { r.ph[Ph::colourClueSeen] = true; }, kColourLock,
     {"press room.pipe_mc.s4", "click room.back_btn", "wait 100"}, Ph::colourLockSolved, true,
     {"expect room label pg1", "expect room.color_mc frame 2", "press room.hit4", "expect room.pipe_mc frame 2"}},
    {"the door lock left through the scene link at once", allRings, kDoorLock,
     {"press room.door_mc.doorlock.s5", "press room.hitu", "wait 500"}, Ph::doorOpen, false,
     {"expect room label s22", "expect room.door_mc frame 2", "expect room.door_mc.doorlock.s1 frame 1"}},
    {"the door lock left 100 ms later: too late to void", allRings, kDoorLock,
     {"press room.door_mc.doorlock.s5", "wait 100", "press room.hitu"}, Ph::doorOpen, true,
     {"expect room label s22", "expect room.door_mc frame 4"}},
};

TEST_F(Room1, LeavingALockWithinItsFollowUpVoidsTheSolve) {
  for (const VoidCase& c : kVoidCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    c.flags(room());
    ASSERT_TRUE(play(c.way));
    const int ads = adRequests();
    ASSERT_TRUE(play(c.solve));
    EXPECT_EQ(adRequests(), ads + 1);  // the advert is asked for either way
    EXPECT_EQ(room().ph[c.flag], c.solved);
    ASSERT_TRUE(play(c.after));
  }
}

// --- the jigsaw ---------------------------------------------------------------------------------

struct DropCase {
  const char* name;
  std::string drop;  // how piece 7 is dropped
  bool moved;        // it lies elsewhere while it slides back
};

const DropCase kMisses[] = {
    {"over the neighbouring cell", "dragto room.puzzle_mc.jig.p7 room.puzzle_mc.jig.puz.lt8", true},
    {"on the bare wall", "drag room.puzzle_mc.jig.p7 900 540", true},
    {"where it lay", "dragto room.puzzle_mc.jig.p7 room.puzzle_mc.jig.p7", false},
};

TEST_F(Room1, APieceDroppedOffItsCellSlidesBackIn1s) {
  for (const DropCase& c : kMisses) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    allSockets(room());
    ASSERT_TRUE(play({"press room.hit16", "press room.hits1", "expect room.puzzle_mc frame 2"}));
    auto piece = h_->find("room.puzzle_mc.jig.p7");
    ASSERT_TRUE(piece);
    const double x = piece->x, y = piece->y;
    ASSERT_TRUE(play({c.drop, "wait 999"}));
    EXPECT_TRUE(piece->visible);
    EXPECT_EQ(x != piece->x || y != piece->y, c.moved);
    ASSERT_TRUE(play({"wait 1"}));
    EXPECT_DOUBLE_EQ(piece->x, x);
    EXPECT_DOUBLE_EQ(piece->y, y);
    ASSERT_TRUE(play({"expect room.puzzle_mc.jig.puz.lt7 frame 1", "expect room.puzzle_mc.jig.puz.lt8 frame 1",
                      // then on its own cell it stays
                      "dragto room.puzzle_mc.jig.p7 room.puzzle_mc.jig.puz.lt7", "expect room.puzzle_mc.jig.p7 hidden",
                      "expect room.puzzle_mc.jig.puz.lt7 frame 2"}));
  }
}

TEST_F(Room1, ADraggedPieceHasItsRegistrationPointOnThePointer) {
  allSockets(room());
  ASSERT_TRUE(play({"press room.hit16", "press room.hits1"}));
  auto piece = h_->find("room.puzzle_mc.jig.p12");
  ASSERT_TRUE(piece && piece->parent());
  const rt::Rect box = piece->globalBounds();
  // Taken near its corner, it jumps so that its registration point sits under the pointer.
  ASSERT_TRUE(play({"down " + std::to_string(box.x + 3) + " " + std::to_string(box.y + 3), "move 700 300"}));
  const rt::Point at = piece->parent()->globalToLocal({700, 300});
  EXPECT_NEAR(piece->x, at.x, 1e-9);
  EXPECT_NEAR(piece->y, at.y, 1e-9);
  ASSERT_TRUE(play({"up 700 300", "wait 1000"}));
  EXPECT_NEAR(piece->globalBounds().x, box.x, 1e-9);
}

TEST_F(Room1, APieceTakenAgainDuringItsSlideFollowsThePointer) {
  allSockets(room());
  ASSERT_TRUE(play({"press room.hit16", "press room.hits1", "drag room.puzzle_mc.jig.p7 900 540", "wait 500",
                    "dragto room.puzzle_mc.jig.p7 room.puzzle_mc.jig.puz.lt7", "wait 1000",
                    "expect room.puzzle_mc.jig.p7 hidden", "expect room.puzzle_mc.jig.puz.lt7 frame 2"}));
}

// --- the box lock in the item panel -------------------------------------------------------------

const Lines kTakeBox{"press room.hit7", "press room.bascut_mc.hitm6", "wait 300", "press room.bascut_mc.object12"};
const Lines kBoxAnswer = turnTo("room.panel1_mc.box", {2, 8, 2, 3});

TEST_F(Room1, ClosingThePanelSetsTheBoxLockBack) {
  room().ph[Ph::pipeDone] = true;
  ASSERT_TRUE(play(kTakeBox + Lines{"press room.inventory.obj12", "press room.panel1_mc.box.s1",
                                    "press room.panel1_mc.box.s1", "press room.panel1_mc.box.s2",
                                    "expect room.panel1_mc.box.s1 frame 3", "press room.panel1_mc.close1",
                                    "expect room.panel1_mc hidden", "expect room.inventory.obj12 visible",
                                    "expect room.inventory.obj12 frame 1", "press room.inventory.obj12",
                                    "expect room.panel1_mc.box.s1 frame 1", "expect room.panel1_mc.box.s2 frame 1"}));
  // From face 1 again, the answer opens it: the count was set back too.
  ASSERT_TRUE(play(kBoxAnswer + Lines{"wait 100", "expect room.panel1_mc.box frame 3"}));
  EXPECT_TRUE(room().ph[Ph::boxLockSolved]);
}

TEST_F(Room1, TheBoxLockStaysShutWhileThePipeIsClosed) {
  ASSERT_TRUE(play(kTakeBox + Lines{"press room.inventory.obj12"} + kBoxAnswer +
                   Lines{"wait 100", "expect room.panel1_mc.box frame 1", "expect room.panel1_mc.box.s2 frame 8"}));
  EXPECT_EQ(adRequests(), 0);
}

TEST_F(Room1, BoxSolvedJustBeforeTheCloseEndsSolvedButLooksClosed) {
  room().ph[Ph::pipeDone] = true;
  ASSERT_TRUE(play(kTakeBox + Lines{"press room.inventory.obj12"} + kBoxAnswer +
                   Lines{"wait 50", "press room.panel1_mc.close1", "expect room.inventory.obj12 frame 1",
                         "expect room.panel1_mc.box.s2 frame 1", "wait 50",
                         "expect room.panel1_mc.box frame 3",  // kept: the box lock is never taken off
                         "expect room.inventory.obj12 frame 1", "press room.inventory.obj12",
                         "press room.panel1_mc.close1", "expect room.inventory.obj12 frame 3",
                         // opened again: the solved lock with item 13; taken and closed, the box leaves
                         "press room.inventory.obj12", "expect room.panel1_mc.box frame 3",
                         "press room.panel1_mc.box.object13", "press room.panel1_mc.close1",
                         "expect room.inventory.obj12 hidden", "expect room.inventory.obj13 y 0"}));
  EXPECT_TRUE(room().ph[Ph::boxLockSolved]);
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{13}));
}

// --- a release asked again for an item that has left (mended) ------------------------------------

TEST_F(Room1, AReleaseForAnItemAlreadyGoneLeavesTheStripAlone) {
  // Items 2, 3 and 5: item 2 in slot 1.
  ASSERT_TRUE(play({"press room.hit11", "press room.object2", "click room.back_btn", "wait 100",
                    "press room.object3", "press room.hit17", "press room.object5", "click room.back_btn",
                    "wait 100", "press room.hit12", "press room.inventory.obj2", "press room.mirror_mc.hiy_mc",
                    "expect room.inventory.obj3 y 0", "expect room.inventory.obj5 y 88",
                    // back at once, and in again before the mirror's step at 200 ms: a fresh mirror listens,
                    // and `h2` is still set
                    "click room.back_btn", "wait 100", "press room.hit12", "expect room.mirror_mc frame 1"}));
  EXPECT_EQ(loggedBy({"press room.mirror_mc.hiy_mc"}), 1) << "the second release is refused and logged";
  auto& strip = room().strip();
  EXPECT_EQ(strip.packed(), (std::vector<int>{3, 5}));
  EXPECT_TRUE(strip.holds(3));
  EXPECT_TRUE(strip.holds(5));
  ASSERT_TRUE(play({"expect room.inventory.obj3 visible", "expect room.inventory.obj3 y 0",
                    "expect room.inventory.obj5 y 88"}));
}

// --- the end scene ---------------------------------------------------------------------------------

const Lines kOpenDoor = kDoorLock + Lines{"press room.door_mc.doorlock.s5", "wait 100", "expect room.door_mc frame 4"};

TEST_F(Room1, TheEndSceneHasNoBackButton) {
  allRings(room());
  ASSERT_TRUE(play(kOpenDoor + Lines{"wait 300", "expect room label end", "expect room.back_btn hidden",
                                     "click room.back_btn under room", "wait 200", "expect room label end",
                                     "wait 200", "expect page levelpage"}));
}

TEST_F(Room1, BackBeforeTheEndSceneDoesNotEndTheLevelTwice) {
  allRings(room());
  // Back at once, and in to the door again: it is restored open and asks for
  // the end scene a second time, which is already shown.
  ASSERT_TRUE(play(kOpenDoor + Lines{"click room.back_btn", "wait 100", "expect room label pg1", "press room.hit19",
                                     "expect room.door_mc frame 4", "wait 200", "expect room label end", "wait 400",
                                     "expect page levelpage", "wait 1000", "expect page levelpage"}));
  // one end chain only: a second would log that its room is no longer played, which fails strict play
}

TEST_F(Room1, ABackClickJustBeforeTheEndSceneDoesNotLeaveIt) {
  allRings(room());
  // The click's pop comes 100 ms later, after the end scene has been entered.
  ASSERT_TRUE(play(kOpenDoor + Lines{"wait 250", "click room.back_btn", "wait 50", "expect room label end", "wait 50",
                                     "expect room label end", "expect room.back_btn hidden", "wait 350",
                                     "expect page levelpage"}));
  EXPECT_EQ(room().backArray().back(), "pg1");  // the stack is left as it was
}

TEST_F(Room1, TheJigsawLeftDuringADragStartsOverOnTheNextEntry) {
  // A back click, then a piece taken up before its pop: the scene goes under the drag.
  allSockets(room());
  ASSERT_TRUE(play({"press room.hit16", "press room.hits1", "click room.back_btn", "wait 50"}));
  auto piece = h_->find("room.puzzle_mc.jig.p7");
  ASSERT_TRUE(piece);
  const rt::Rect box = piece->globalBounds();
  ASSERT_TRUE(play({"down " + std::to_string(box.x + 20) + " " + std::to_string(box.y + 20), "move 600 300", "wait 60",
                    "expect room label s16", "move 650 320", "up 650 320", "wait 1000", "expect room label s16",
                    "press room.hits1", "expect room.puzzle_mc.jig.p7 visible"}));
}

// --- the end chain and the options panel (mended in the shell) ------------------------------------

struct OptionsCase {
  const char* name;
  Lines meanwhile;  // from the door's frame 4
  Lines after;
  int logged;  // the left room's end chain says that it is no longer played
};

const OptionsCase kOptionsCases[] = {
    {"the panel left open: the level-select page still comes, with the clock free again",
     {"click options", "wait 300", "expect room label end", "wait 400"},
     {"expect page levelpage", "expect shell optionsVar 0"}, 0},
    {"left through the panel's level select: the end chain moves no page of the next level",
     {"click options", "wait 500", "click optionsPanel.levelSelectBtn", "expect page levelpage",
      "press coml.comlevel.levl1", "wait 10", "expect room label pg1"},
     {"wait 1000", "expect page addlevel", "expect room label pg1"}, 1},
};

TEST_F(Room1, AnEndChainUnderTheOptionsPanel) {
  for (const OptionsCase& c : kOptionsCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    allRings(room());
    ASSERT_TRUE(play(kOpenDoor + c.meanwhile));
    EXPECT_EQ(loggedBy(c.after), c.logged);
  }
}

// --- scenes ---------------------------------------------------------------------------------------

struct HotspotCase {
  int hotspot;
  const char* label;
  std::optional<Ph> entryFlag;  // set by the entry itself
};

const HotspotCase kHotspots[] = {
    {1, "s1", {}},   {2, "s2", {}},   {3, "s3", Ph::colourClueSeen}, {4, "s4", {}},   {5, "s5", {}},
    {6, "s6", {}},   {7, "s7", {}},   {8, "s8", Ph::tileClueSeen},   {9, "s9", {}},   {10, "s10", {}},
    {11, "s11", {}}, {12, "s12", {}}, {13, "s13", {}},               {14, "s14", Ph::mirrorClueSeen},
    {15, "s15", {}}, {16, "s16", {}}, {17, "s18", {}},               {18, "s20", {}}, {19, "s21", {}},
    {20, "s19", {}},
};

TEST_F(Room1, HotspotsLeadToTheirScenesAndBackToTheOverview) {
  const double timer = h_->main()->members().get("tId1").value_or(0);
  EXPECT_GT(timer, 0);
  for (const HotspotCase& c : kHotspots) {
    SCOPED_TRACE(c.label);
    const std::string hit = "press room.hit" + std::to_string(c.hotspot);
    ASSERT_TRUE(play({hit, std::string("expect room label ") + c.label, "expect room.back_btn visible",
                      "click room.back_btn", "wait 100", "expect room label pg1", "expect room.back_btn hidden"}));
    if (c.entryFlag) {
      EXPECT_TRUE(room().ph[*c.entryFlag]);
    }
  }
  // Twenty overview entries later: still the one room timer, ticking once a second.
  EXPECT_EQ(h_->main()->members().get("tId1").value_or(0), timer);
  const double seconds = h_->main()->members().get("timeCount1").value_or(0);
  ASSERT_TRUE(play({"wait 3000"}));
  EXPECT_EQ(h_->main()->members().get("timeCount1").value_or(0), seconds + 3);
}

// --- dial locks ------------------------------------------------------------------------------------

struct WrapCase {
  const char* name;
  std::function<void(room1::level1&)> flags;
  Lines way;
  std::string tap, dial;
  int faces;
};

const WrapCase kWraps[] = {
    {"colour lock", {}, {"press room.hit4", "wait 300"}, "room.pipe_mc.s2", "room.pipe_mc.g2", 5},
    {"mirror lock", {}, {"press room.hit15", "wait 300"}, "room.mirror1.s1", "room.mirror1.s1", 5},
    {"symbol lock", {}, {"press room.hit10", "wait 300"}, "room.drah_mc.s4", "room.drah_mc.s4", 4},
    {"box lock", {}, kTakeBox + Lines{"press room.inventory.obj12"}, "room.panel1_mc.box.s3", "room.panel1_mc.box.s3",
     10},
    {"door lock", allRings, {"press room.hit19", "wait 300"}, "room.door_mc.doorlock.s5", "room.door_mc.doorlock.s5",
     5},
};

TEST_F(Room1, DialsWrapFromTheirLastFaceToTheFirst) {
  for (const WrapCase& c : kWraps) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    if (c.flags) c.flags(room());
    ASSERT_TRUE(play(c.way + Lines{"press " + c.tap, "expect " + c.dial + " frame 2"}));
    Lines turns;
    for (int f = 2; f < c.faces; ++f) turns.push_back("press " + c.tap);
    ASSERT_TRUE(play(turns + Lines{"expect " + c.dial + " frame " + std::to_string(c.faces), "press " + c.tap,
                                   "expect " + c.dial + " frame 1"}));
  }
}

TEST_F(Room1, DialsTakeNoPressInTheFirst300ms) {
  ASSERT_TRUE(play({"press room.hit4", "wait 299", "press room.pipe_mc.s1", "expect room.pipe_mc.g1 frame 1", "wait 1",
                    "press room.pipe_mc.s1", "expect room.pipe_mc.g1 frame 2"}));
}

struct GateCase {
  const char* name;
  Lines way;       // to the puzzle, set to its answer with the gate shut
  Lines reopened;  // after seeing the gate's scene, back at the puzzle
};

const GateCase kGates[] = {
    {"colour lock before s3", kColourLock + Lines{"press room.pipe_mc.s4", "wait 200", "expect room.pipe_mc frame 1"},
     {"press room.hit3", "click room.back_btn", "wait 100", "press room.hit4", "expect room.pipe_mc.g1 frame 1"}},
    {"tile swap before s8",
     {"press room.hit9", "press room.bottle_mc.c1", "press room.bottle_mc.c3", "press room.bottle_mc.c2",
      "press room.bottle_mc.c4", "wait 600", "expect room.bottle_mc frame 1", "expect room.bottle_mc.c1 frame 1",
      "expect room.bottle_mc.c4 frame 4"},
     {"press room.hit8", "click room.back_btn", "wait 100", "press room.hit9", "expect room.bottle_mc.c1 frame 3"}},
};

TEST_F(Room1, AShutGateAcceptsTheAnswerNeverAndTheSceneStartsOver) {
  for (const GateCase& c : kGates) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    ASSERT_TRUE(play(c.way + Lines{"click room.back_btn", "wait 100"} + c.reopened));
    EXPECT_EQ(adRequests(), 0);
  }
}

// --- fittings and sockets ---------------------------------------------------------------------------

TEST_F(Room1, AFittingTappedWithTheWrongItemDoesNothing) {
  ASSERT_TRUE(play({"press room.hit11", "press room.object2", "press room.hitmk", "press room.vash_mc.hit_mc",
                    "wait 600", "press room.vash_mc.object1", "click room.back_btn", "wait 100", "press room.hit13",
                    "press room.inventory.obj2", "press room.chair_mc.hito_mc", "expect room.chair_mc frame 1",
                    "expect room.inventory.obj2 visible", "expect room.inventory.obj2 alpha 0.4"}));
  EXPECT_TRUE(room().h[2]);
  EXPECT_FALSE(room().mi1m);
}

// Item 1 has two uses, the tile and the chair, in either order: the first
// leaves it in the strip, still drawn selected but with its flag clear, so the
// second fitting takes it only once it is selected again; then it leaves.
struct SecondUseCase {
  const char* name;
  Lines first, second;  // the way into each fitting's scene
  std::string firstTarget, secondTarget, secondFitting;
  Lines firstSteps;  // the first fitting's steps, then back to the overview
};

const SecondUseCase kItemOneUses[] = {
    {"tile, then chair", {"press room.hit2"}, {"press room.hit13"}, "room.tile_mc.tile1_mc.hitm1",
     "room.chair_mc.hito_mc", "room.chair_mc", {"wait 1500", "click room.back_btn", "wait 100"}},
    {"chair, then tile", {"press room.hit13"}, {"press room.hit2"}, "room.chair_mc.hito_mc",
     "room.tile_mc.tile1_mc.hitm1", "room.tile_mc.tile1_mc", {"wait 200", "click room.back_btn", "wait 100"}},
};

TEST_F(Room1, ItemOneServesTheTileAndTheChairInEitherOrder) {
  const Lines takeKey{"press room.hit1", "press room.vash_mc.hit_mc", "wait 600", "press room.vash_mc.object1",
                      "click room.back_btn", "wait 100"};
  for (const SecondUseCase& c : kItemOneUses) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    ASSERT_TRUE(play(takeKey + c.first +
                     Lines{"press room.inventory.obj1", "press " + c.firstTarget, "expect room.inventory.obj1 visible",
                           "expect room.inventory.obj1 alpha 0.4"} +
                     c.firstSteps));
    EXPECT_FALSE(room().h[1]);
    EXPECT_TRUE(room().strip().holds(1));
    ASSERT_TRUE(play(c.second + Lines{"press " + c.secondTarget, "expect " + c.secondFitting + " frame 1",
                                      "press room.inventory.obj1", "press " + c.secondTarget,
                                      "expect room.inventory.obj1 hidden", "expect " + c.secondFitting + " frame 2"}));
    EXPECT_FALSE(room().strip().holds(1));
    EXPECT_TRUE(room().strip().packed().empty());
  }
}

TEST_F(Room1, AFittingLeftDuringItsStepsFinishesThemOffStage) {
  // The mirror keeps the back button: leave at once, its step still sets `ph14`.
  ASSERT_TRUE(play({"press room.hit11", "press room.object2", "click room.back_btn", "wait 100", "press room.hit12",
                    "press room.inventory.obj2", "press room.mirror_mc.hiy_mc", "click room.back_btn", "wait 100",
                    "expect room label pg1", "expect room.mirror_mc frame 1", "wait 100"}));
  EXPECT_TRUE(room().ph[Ph::mirrorDone]);
  ASSERT_TRUE(play({"press room.hit12", "expect room.mirror_mc frame 3", "expect room.mirror_mc.object8 visible",
                    "click room.back_btn", "wait 100", "expect room.mirror_mc frame 3"}));
}

TEST_F(Room1, ASocketTakesOnlyItsItemAndAFilledOneStaysFilled) {
  ASSERT_TRUE(play({"press room.hit11", "press room.object2", "click room.back_btn", "wait 100", "press room.hit16",
                    "press room.hits1", "press room.inventory.obj2", "press room.puzzle_mc.p1",
                    "expect room.puzzle_mc.p1 frame 1", "expect room.inventory.obj2 visible"}));
  EXPECT_FALSE(room().ph[Ph::socket1]);
  room().h[8] = true;  // as if item 8 were selected: it is not in the strip, so nothing leaves
  EXPECT_EQ(loggedBy({"press room.puzzle_mc.p1"}), 1) << "the release of an item the strip lacks is refused";
  ASSERT_TRUE(play({"expect room.puzzle_mc.p1 frame 2", "press room.puzzle_mc.p1",
                    "expect room.puzzle_mc.p1 frame 2", "wait 300", "expect room.puzzle_mc frame 1"}));
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{2}));
}

TEST_F(Room1, TheLastRingPlacedJustBeforeLeavingStillShowsTheDoorLock) {
  for (Ph k : {Ph::ring1, Ph::ring2, Ph::ring3, Ph::ring4}) room().ph[k] = true;
  room().h[13] = true;  // the ring's item, as if selected
  ASSERT_TRUE(play({"press room.hit19"}));
  EXPECT_EQ(loggedBy({"press room.door_mc.r_mc.s5"}), 1) << "the release of an item the strip lacks is refused";
  ASSERT_TRUE(play({"click room.back_btn", "wait 100",
                    "expect room label pg1", "wait 210", "expect room.door_mc frame 2",  // the overview's door
                    "press room.hit19", "expect room.door_mc frame 2", "click room.back_btn", "wait 100",
                    "press room.hit19", "press room.hitu", "expect room label s22", "expect room.door_mc frame 2"}));
  EXPECT_TRUE(room().ph[Ph::ringsIn]);
}

// --- the strip's pager -----------------------------------------------------------------------------

TEST_F(Room1, APickupOnPageOneGoesToTheFirstEmptySlotParkedOrShown) {
  // Six items: 3, 2, 9, 5, 1, 12; then page 1 and item 6 into slot 7 on page 1.
  ASSERT_TRUE(play({"press room.object3", "press room.hit11", "press room.object2", "press room.hitmk",
                    "press room.vash_mc.hit_mc", "wait 600", "press room.vash_mc.object1", "click room.back_btn",
                    "wait 100", "press room.hit13", "press room.object9", "click room.back_btn", "wait 100",
                    "press room.hit17", "press room.object5", "click room.back_btn", "wait 100", "press room.hit7",
                    "press room.bascut_mc.hitm6", "wait 300", "press room.bascut_mc.object12",
                    "expect room.next_hit hidden", "press room.next_inv", "expect room.inventory.obj12 y 0",
                    "expect room.inventory.obj3 y -428.6", "expect room.next_hit visible",
                    "expect room.prev_hit hidden"}));
  // Item 3 used meanwhile (slot 1 empties, the others move down): a pickup now fills slot 6 on page 1.
  room().mi[3] = true;
  room().moveinventory();
  ASSERT_TRUE(play({"expect room.inventory.obj12 y -428.6", "click room.back_btn", "wait 100", "press room.hit5"}));
  room().ph[Ph::showerDone] = true;
  ASSERT_TRUE(play({"click room.back_btn", "wait 100", "press room.hit5", "press room.shower_mc.object6",
                    "expect room.inventory.obj6 y 0", "press room.prev_inv", "expect room.prev_hit visible",
                    "expect room.next_hit hidden", "expect room.inventory.obj6 y 760",
                    "expect room.inventory.obj12 y 352"}));
}

// --- looks ------------------------------------------------------------------------------------------

TEST_F(Room1, AnItemGrowsUnderThePointerAndShrinksWhenItLeaves) {
  ASSERT_TRUE(play({"press room.object3", "move 1045 188", "expect room.inventory.obj3 scaleX 1.1",
                    "expect room.inventory.obj3 scaleY 1.1", "move 500 500", "expect room.inventory.obj3 scaleX 1",
                    "expect room.name_txt hidden"}));
}

TEST_F(Room1, TheItemSelectedBeforeKeepsAWhiteGlow) {
  ASSERT_TRUE(play({"press room.object3", "press room.hit11", "press room.object2", "press room.inventory.obj3",
                    "press room.inventory.obj2"}));
  auto obj3 = h_->find("room.inventory.obj3");
  auto obj2 = h_->find("room.inventory.obj2");
  ASSERT_TRUE(obj3 && obj2 && obj3->glow && obj2->glow);
  EXPECT_EQ(obj3->glow->color, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(obj3->alpha, 1);
  EXPECT_EQ(obj2->glow->color, 0xFFFF00u);
  EXPECT_DOUBLE_EQ(obj2->alpha, 0.4);
  EXPECT_TRUE(room().h[2]);
  EXPECT_FALSE(room().h[3]);
}

}  // namespace
