// Room 5's edge cases, played through the headless harness like the walkthrough,
// with the room's flags set directly where a case needs a later state (the way
// there is the walkthrough's job).
#include "rooms/level5/level5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/room_test.h"
#include "tests/harness/shown_names.h"

namespace {

using harness::Lines;
using harness::operator+;
using room5::level5;

// Ties the harness to room 5. A test hands play() a list of lines and sets flags or strip items
// directly between them. Presses and clicks take no time of their own, so the waits alone place a
// check before or after a timed step. Tests that loop over a table call enterRoom() for each case,
// which gives them cleared flags and an empty strip.
class Room5 : public harness::RoomTest<level5> {
 protected:
  int level() const override { return 5; }
  // kept: the pager buttons lie under their covers for the whole level
  harness::RoomChecks checks() const override { return {.coverable = {"room.nextInv", "room.prevInv"}}; }

  // Stores the items in the order given, which is the order packed() reports and the slots follow.
  // Flags that belong to a later state are set separately by the test.
  void hold(const std::vector<int>& items) {
    for (int K : items) room().strip().store(K);
  }
  void expectWordsOnly(const std::string& pass) {
    // The harness gets the fixture's play() wrapped in a lambda, as its means to let 300 ms pass
    // in the room.
    harness::expectWordsOnly(room(), [this] { return play({"wait 300"}); }, pass);
  }
};

// Presses item K in the strip without waiting. While a panel is open this only moves the
// selection, which is how the key or the screwdriver is taken to a target inside the panel.
Lines select(int K) { return {"press room.inventory.obj" + std::to_string(K)}; }
// Selects item K, which opens its panel, and waits for the slide.
Lines open(int K) { return select(K) + Lines{"wait 500"}; }
// Panel 1 is the box's, opened by item 3; any other number means the tin's, opened by item 5. The
// wait covers the slide out, so a test that needs a moment within the slide clicks the close
// button itself.
Lines close(int panel) {
  const std::string p = panel == 1 ? "room.panel.close1_mc" : "room.panel2.close2_mc";
  return {"click " + p, "wait 500"};
}
// The key turned in the box: lent, and shown again 400 ms later with the tin offered.
const Lines kLend = select(2) + Lines{"press room.panel.thing3", "wait 400"};
// The numbers are dial faces. The first dial goes to face 2 and comes round after five presses: 2,
// 3, 4, 5, 1, 2.
const Lines kColourLock = harness::turnTo("room.color_mc.color1", "a", {2, 5});
const Lines kBottleLock = harness::turnTo("room.bottle", "b", {2, 4, 1, 3});

// --- the whole room ------------------------------------------------------------------------

TEST_F(Room5, WalkthroughPlaysStrictlyToTheLevelSelectPage) {
  playWalkthrough();
  EXPECT_TRUE(room().a7);
  EXPECT_TRUE(room().f3 && room().f4);
  EXPECT_EQ(room().strip().packed(), std::vector<int>{});
}

TEST_F(Room5, EveryControlHasACaptionAndLiesClearOfTheShellsParts) {
  expectPlayableScenes("at the start");
  level5& r = room();
  r.a1 = r.q1 = r.q3 = r.d4 = r.q4 = r.q5 = r.open1 = r.open2 = r.q6 = true;
  r.c2 = 1;
  expectPlayableScenes("every fitting open");  // the bath drained, the basket and the drawer open
  // Needs a pass of its own: with q6 alone the window stands on frame 2 or 3, with a6 as well on
  // frame 4, so one pass could not show both.
  r.a6 = true;
  expectPlayableScenes("the crank in the window");
  hold({2, 3, 4, 5});
  expectPlayableControls("the strip", "room.inventory");
  // The lent key leaves the tin offered inside the box, so the check covers that inner control
  // too.
  ASSERT_TRUE(play(open(3) + kLend));
  expectPlayableControls("the box's panel", "room.panel");
  ASSERT_TRUE(play(close(1) + open(5)));
  expectPlayableControls("the tin's panel", "room.panel2");
}

TEST_F(Room5, NothingOnScreenShowsAnInstanceName) {
  expectWordsOnly("at the start");  // the strip's empty slots among them
  level5& r = room();
  r.a1 = r.q1 = r.q3 = r.d4 = r.q4 = r.q5 = r.open1 = r.open2 = r.q6 = r.a6 = true;
  r.c2 = 1;
  // Stored only after the first pass, which needs the strip empty.
  hold({3, 4});
  ASSERT_TRUE(play(open(3)));  // the backdrop behind the box's panel
  expectWordsOnly("the box's panel open");
}

// --- the strip's two fixed pages -------------------------------------------------------------

TEST_F(Room5, ThePagerCoversTakeThePressesAndTheTinWaitsOnTheHiddenPage) {
  // Five items fill the visible page, so the next one stored has to land in slot 6, on the page at
  // y -706.
  hold({3, 4, 8, 7, 2});
  ASSERT_TRUE(play({"press room.nextInv under room.nhit", "press room.prevInv under room.phit",
                    "expect room.inventory.pos1 x 100", "expect room.inventory.pos6 y -706"}));
  // The box keeps its slot while its panel is open, so the tin is the sixth item and stays out of
  // sight, and the next button stays covered at 0.58.
  ASSERT_TRUE(play(open(3) + kLend +
                   Lines{"press room.panel.thing3.thing5", "expect room.inventory.obj5 y -706",
                         "expect room.nhit visible", "expect room.nextInv alpha 0.58"}));
  // Closing lets the box go and the others move up: the tin comes to slot 5, at x 500 since slot 1
  // lies at x 100.
  ASSERT_TRUE(play(close(1) + Lines{"expect room.inventory.obj5 x 500", "expect room.inventory.obj5 y 0",
                                    "expect room.nhit visible", "expect room.phit visible"}));
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{4, 8, 7, 2, 5}));
}

// --- the locks ----------------------------------------------------------------------------------

struct LockCase {
  const char* name;
  Lines way;  // from the overview to the lock
  std::string dial1;
  Lines solve;
  // Members of level5 rather than values, so that one test body can set and read the flags of
  // either lock.
  bool level5::*gate;
  bool level5::*solved;
  const char* movesTo;
};

const LockCase kLocks[] = {
    {"colour",
     {"click room.hit2", "press room.hitf"},
     "room.color_mc.color1.a1",
     kColourLock,
     &level5::a1,
     &level5::q3,
     "waterpg"},
    {"bottle", {"click room.hit9"}, "room.bottle.b1", kBottleLock, &level5::q5, &level5::open1, "drawpg"},
};

// The gate is read on entering the close-up, so the test first presses a dial with the gate shut,
// goes back, sets the flag and enters again. Both locks have 2 as their first answer, so one press
// after the solve shows face 3. That press comes at 199 ms and takes the dial off its answer, yet
// the move still arrives at 200 ms.
TEST_F(Room5, ALockTurnsOnlyWhenItsGateHeldOnEntryAndStaysArmedAfterItsSolve) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    ASSERT_TRUE(play(c.way + Lines{"press " + c.dial1, "expect " + c.dial1 + " frame 1", "click room.bck_btn"}));
    room().*c.gate = true;
    ASSERT_TRUE(play(c.way + c.solve));
    EXPECT_TRUE(room().*c.solved) << "its flags are set at the solve";
    ASSERT_TRUE(play({"expect room.bck_btn visible", "wait 199", "press " + c.dial1, "expect " + c.dial1 + " frame 3",
                      "wait 1", std::string("expect room label ") + c.movesTo}));
  }
}

struct MoveCase {
  const char* name;
  std::function<void(level5&)> flags;
  Lines solve;        // up to the solving press
  Lines meantime;     // within the 200 ms
  const char* label;  // shown after them
  int pushes;         // close-up entries after the solve: each pushes one "gamepg"
};

const MoveCase kMoves[] = {
    {"back pressed before the move: the move still comes",
     [](level5& r) { r.a1 = true; },
     Lines{"click room.hit2", "press room.hitf"} + kColourLock,
     {"click room.bck_btn"},
     "waterpg",
     1},
    {"the target entered by hand before the move: nothing again",
     [](level5& r) { r.q5 = true; },
     Lines{"click room.hit9"} + kBottleLock,
     {"click room.bck_btn", "click room.hit6"},
     "drawpg",
     1},
    // kept: the move comes under an open panel too, which stays open over the new scene
    {"a panel opened before the move",
     [](level5& r) {
       // A flag setter may fill the strip too: item 3 must be there for the press that opens its
       // panel within the 200 ms.
       r.a1 = true;
       r.strip().store(3);
     },
     Lines{"click room.hit2", "press room.hitf"} + kColourLock, select(3), "waterpg", 1},
    // kept: turned back onto its answer within 200 ms, the lock moves the room once more
    {"turned back onto the answer: a second move", [](level5& r) { r.a1 = true; },
     Lines{"click room.hit2", "press room.hitf"} + kColourLock,
     Lines{"wait 100"} + Lines(5, "press room.color_mc.color1.a1") +
         Lines{"wait 100", "expect room label waterpg", "click room.bck_btn"},
     "waterpg", 2},
};

TEST_F(Room5, ALockMovesTheRoom200msAfterItsSolveWhateverIsShown) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    c.flags(room());
    ASSERT_TRUE(play(c.solve));
    // Measured after the solve and before the meantime, so the lock's own close-up is already on
    // the stack.
    const std::size_t stack = room().nav().backArray.size();
    ASSERT_TRUE(play(c.meantime + Lines{"wait 200", std::string("expect room label ") + c.label}));
    const std::size_t pops = std::count(c.meantime.begin(), c.meantime.end(), "click room.bck_btn");
    // Each back click takes one entry off. Back before the move gives -1 + 1, leaving the size as
    // it was; a panel opened gives + 1; the second solve gives -1 + 2, with its move due at 300 ms
    // and the check at 400 ms.
    EXPECT_EQ(room().nav().backArray.size(), stack - pops + c.pushes);
  }
}

// --- the bath ---------------------------------------------------------------------------------------

TEST_F(Room5, TheBathLeftDuringItsFirstStageStillOpensTheColourLock) {
  // Only the item is given and no flag, so using it on the bath must itself open the colour lock's
  // gate. The lock could not turn here if that waited for the end of the stage.
  hold({1});
  ASSERT_TRUE(play(Lines{"click room.hit2"} + select(1) +
                   Lines{"press room.bath", "wait 100", "click room.bck_btn", "wait 500", "expect room.water frame 1",
                         "click room.hit2", "expect room.bath frame 1", "press room.hitf"} +
                   kColourLock +
                   Lines{"wait 200", "expect room.bath frame 5", "wait 600", "expect room.bath frame 8",
                         "expect room.bath.thing2 visible"}));
  EXPECT_FALSE(room().q1) << "kept: the first stage left behind never ends";
}

// The stage is cut off at frame 6, and the 600 ms spent on the overview do not carry it on: the
// new entry starts at frame 5 and needs its full 600 ms to reach frame 8 and offer the key.
TEST_F(Room5, TheBathLeftDuringItsLastStagePlaysItAgain) {
  room().a1 = room().q1 = room().q3 = room().d4 = true;
  ASSERT_TRUE(play({"click room.hit2", "expect room.bath frame 5", "wait 300", "expect room.bath frame 6",
                    "click room.bck_btn", "wait 600", "click room.hit2", "expect room.bath frame 5", "wait 600",
                    "expect room.bath frame 8", "press room.bath.thing2", "expect room.inventory.obj2 visible"}));
  EXPECT_EQ(room().c2, 1);
}

// --- the item panels ---------------------------------------------------------------------------------

struct CloseCase {
  const char* name;
  std::vector<int> held;
  int item;      // the panel's item
  Lines inside;  // with the panel open
  bool shown;    // the item after the close
  // The item's own frame in the strip, which records how far its fitting got; an item let go is
  // back on 1.
  int frame;
  std::vector<int> packed;
};

// The box only borrows the key, so item 2 is still packed afterwards, while the tin uses up the
// key and then the screwdriver. Taking what lies inside swaps the container for it: {2, 3} becomes
// {2, 5}, and {2, 4, 5} ends as {6}.
const CloseCase kCloses[] = {
    {"box, nothing done", {3}, 3, {}, true, 1, {3}},
    {"box, after the key", {2, 3}, 3, kLend, true, 4, {2, 3}},
    {"box, after the tin taken", {2, 3}, 3, kLend + Lines{"press room.panel.thing3.thing5"}, false, 1, {2, 5}},
    {"tin, nothing done", {5}, 5, {}, true, 1, {5}},
    {"tin, after the key", {2, 5}, 5, select(2) + Lines{"press room.panel2.thing5"}, true, 2, {5}},
    {"tin, after the screwdriver",
     {2, 4, 5},
     5,
     select(2) + Lines{"press room.panel2.thing5"} + select(4) + Lines{"press room.panel2.thing5"},
     true,
     3,
     {5}},
    {"tin, after the crank taken",
     {2, 4, 5},
     5,
     select(2) + Lines{"press room.panel2.thing5"} + select(4) +
         Lines{"press room.panel2.thing5", "press room.panel2.thing5.thing6"},
     false,
     1,
     {6}},
};

TEST_F(Room5, APanelsCloseBringsItsItemBackOrLetsItGo) {
  for (const CloseCase& c : kCloses) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    hold(c.held);
    ASSERT_TRUE(play(open(c.item) + c.inside + close(c.item == 3 ? 1 : 2)));
    const std::string it = "room.inventory.obj" + std::to_string(c.item);
    ASSERT_TRUE(play(
        {"expect " + it + (c.shown ? " visible" : " hidden"), "expect " + it + " frame " + std::to_string(c.frame)}));
    EXPECT_EQ(room().strip().packed(), c.packed);
  }
}

// The 400 ms run from the press on the box: 100 before the close click, then 299 with the key
// still hidden, then 1. The return falls within the panel's closing slide and does not depend on
// it.
TEST_F(Room5, TheLentKeyComesBackOnTimeAlsoWhenTheBoxsPanelClosedFirst) {
  hold({2, 3});
  ASSERT_TRUE(play(open(3) + select(2) +
                   Lines{"press room.panel.thing3", "wait 100", "click room.panel.close1_mc", "wait 299",
                         "expect room.inventory.obj2 hidden", "wait 1", "expect room.inventory.obj2 visible",
                         "expect room.inventory.obj2 alpha 0.4"}));  // kept: still selected
}

TEST_F(Room5, AnOpenPanelBlocksTheSceneButNotTheStrip) {
  hold({3, 5, 4});
  // Pressing the tin under the open box panel moves the selection, seen as alpha 0.4, but its own
  // panel stays parked at y -445.5. The block is tried in a close-up and again on the overview,
  // with a working back click between them to show that the close lifts it.
  ASSERT_TRUE(play(Lines{"click room.hit1"} + open(3) +
                   Lines{"click room.bck_btn under room.wholepanel", "expect room label flowerpg"} + select(5) +
                   Lines{"wait 500", "expect room.panel2 y -445.5", "expect room.inventory.obj5 alpha 0.4",
                         "expect room.inventory.obj3 alpha 1"} +
                   close(1) + Lines{"click room.bck_btn", "expect room label gamepg"} + open(3) +
                   Lines{"click room.hit5 under room.wholepanel", "expect room label gamepg"}));
  EXPECT_EQ(room().itemUse().selectedId(), 3);
}

// The item is pressed 200 ms into the closing slide. The position is checked twice, 500 ms apart,
// so that an ending left over from the first close would show by taking the panel or its backdrop
// away.
TEST_F(Room5, APanelReopenedDuringItsCloseEndsOpenAndShowsItsFittingAsLeft) {
  hold({2, 3});
  ASSERT_TRUE(play(open(3) + kLend + Lines{"click room.panel.close1_mc", "wait 200"} + open(3) +
                   Lines{"expect room.panel y 329.5", "wait 500", "expect room.panel y 329.5",
                         "expect room.panel.thing3 frame 4", "expect room.wholepanel visible"}));
}

// --- the window ----------------------------------------------------------------------------------------

struct WindowCase {
  const char* name;
  std::function<void(level5&)> flags;
  std::vector<int> held;
  Lines uses;
  int frame;
};

// The target is appended to the window's path: empty means the window itself, and a leading dot
// names a part within it.
Lines useOn(int K, const std::string& target) { return select(K) + Lines{"press room.windowhit" + target}; }

// The full sequence must stay last, because the check after the loop goes on from the room that
// the final case leaves behind. Uses out of turn leave the frame as it was: 1 without the hook, 2
// with the hook but no crank.
const WindowCase kWindow[] = {
    {"the crank before the hook", {}, {6}, useOn(6, ""), 1},
    {"the rope before the crank", [](level5& r) { r.q6 = true; }, {7}, useOn(7, ".windowhit1"), 2},
    {"the hook again", {}, {8}, useOn(8, "") + Lines{"press room.windowhit", "press room.windowhit.windowhit1"}, 2},
    {"a new entry after the crank stands on frame 4", [](level5& r) { r.q6 = r.a6 = true; }, {}, {}, 4},
    {"hook, crank, rope", {}, {8, 6, 7}, useOn(8, "") + useOn(6, ".windowhit1") + useOn(7, ".finalhit"), 5},
};

TEST_F(Room5, TheWindowTakesTheHookTheCrankAndTheRopeInTurn) {
  for (const WindowCase& c : kWindow) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    // Cases without flags hold an empty std::function, and calling one would throw.
    if (c.flags) c.flags(room());
    hold(c.held);
    ASSERT_TRUE(
        play(Lines{"click room.hit7"} + c.uses + Lines{"expect room.windowhit frame " + std::to_string(c.frame)}));
  }
  ASSERT_TRUE(play({"wait 400", "expect page levelpage"}));  // the last case's frame 5 ended the level
}

TEST_F(Room5, TheOverviewsWindowOpensIn200ms) {
  // Set directly while the overview is already showing, so the test goes to the close-up and back
  // to have the overview entered anew with the flag; the 200 ms count from that return.
  room().q6 = true;
  ASSERT_TRUE(play({"click room.hit7", "click room.bck_btn", "expect room.windowhit frame 2", "wait 200",
                    "expect room.windowhit frame 3"}));
}

}  // namespace
