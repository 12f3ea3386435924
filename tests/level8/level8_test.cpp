// Room 8's edge cases, played through the headless harness like the walkthrough,
// with the room's flags set directly where a case needs a later state (the way
// to it is the walkthrough's job).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rooms/common/scene_nav.h"
#include "rooms/level8/level8.h"
#include "runtime/clip.h"
#include "tests/harness/room_test.h"

namespace {

using harness::Lines;
using harness::operator+;

// Room 8's locks: dials `z1`..
Lines turnTo(const std::string& lock, const std::vector<int>& answer) { return harness::turnTo(lock, "z", answer); }

// The twelve swaps that bring the grid from its start to its goal.
Lines solveGrid() {
  const int swaps[][2] = {{2, 5}, {3, 5}, {4, 7}, {5, 8}, {4, 8}, {6, 10},
                          {3, 6}, {3, 5}, {5, 8}, {5, 9}, {8, 11}, {5, 8}};
  Lines out;
  for (auto& s : swaps)
    for (int c : s) out.push_back("press room.@puzzlearray.s" + std::to_string(c));
  return out;
}

const Lines kNumberLock = turnTo("room.@puzzleh1", {6, 9, 7, 4});
const Lines kGreenLock = turnTo("room.panel2_mc.greenbox.@puzzleh3", {3, 4, 1, 2});
const Lines kShoeLock = turnTo("room.@puzzleh4", {2, 1, 4, 3});


class Room8 : public harness::RoomTest<room8::level8> {
 protected:
  int level() const override { return 8; }
  Lines wayIn() const override { return harness::wayToLevel(8) + Lines{"expect room label bg1"}; }
  harness::RoomChecks checks() const override {
    return {.coverable = {"room.next_inv", "room.prev_inv"}};  // kept: a disabled pager button lies under its cover
  }
};

// --- every control can be found and pressed by a player ---------------------------------------

TEST_F(Room8, EveryControlHasACaptionAndLiesClearOfTheShellsParts) {
  expectPlayableScenes("closed");
  room().ph1 = room().opennumber = room().openlevel = room().openpaper = room().use4 = room().opencolors = true;
  expectPlayableScenes("open");
  for (int K : {1, 7, 8}) room().strip().store(K);
  ASSERT_TRUE(play({"wait 0", "press room.inventory.obj1", "wait 500"}));
  expectPlayableControls("panel 1", "room.panel1_mc");
  ASSERT_TRUE(play({"click room.panel1_mc.close1", "wait 500", "press room.inventory.obj7", "wait 500",
                    "press room.panel2_mc.greenbox.greenbox1", "wait 300"}));
  expectPlayableControls("panel 2 with its lock", "room.panel2_mc");
  ASSERT_TRUE(play({"click room.panel2_mc.close2", "wait 500", "press room.inventory.obj8", "wait 500"}));
  std::static_pointer_cast<rt::Clip>(room().find("panel3_mc.pinkbox"))->gotoAndStop(2);  // open, with the key
  expectPlayableControls("panel 3", "room.panel3_mc");
}

// --- back targets ----------------------------------------------------------------------

using BackCase = harness::BackTrip<room8::level8>;

const BackCase kBackCases[] = {
    {"a lock's solve shows s5, whose back is the overview",
     [](room8::level8& r) {
       r.ph2 = true;
       r.strip().store(1);  // the note, which the solve spends
     },
     Lines{"press room.hit2", "press room.hita1", "wait 300"} + kNumberLock + Lines{"wait 300", "expect room label s5"},
     {"bg1"}},
    {"s3 backs to s5, then to the overview", {}, {"press room.hit2", "press room.hita1"}, {"s5", "bg1"}},
    {"the flower's link in s43 leads to s7", [](room8::level8& r) { r.use4 = true; },
     {"press room.hit4", "press room.passion.zoom", "expect room label s7"}, {"s43", "bg1"}},
    {"the overview's flower leads to s7 too", [](room8::level8& r) { r.use4 = true; },
     {"press room.hit1", "press room.backbtn", "press room.passion.zoom", "expect room label s7"}, {"s43", "bg1"}},
    {"the overview's shoes lead to s19", [](room8::level8& r) { r.opencolors = true; },
     {"press room.hit1", "press room.backbtn", "press room.shoes1.zooms", "expect room label s19"},
     {"s10", "s43", "bg1"}},
    {"the shoes by the exit door lead to s19", [](room8::level8& r) { r.opencolors = true; },
     {"press room.hit6", "press room.shoes1.zooms", "expect room label s19"}, {"s10", "s43", "bg1"}},
    {"the shoe lock's solve shows s10, whose back is s43",
     [](room8::level8& r) {
       r.openman = true;
       r.strip().store(7);  // the green box, which the solve spends
     },
     Lines{"press room.hit4", "press room.hita4", "press room.hita5", "wait 300"} + kShoeLock +
         Lines{"wait 300", "expect room label s10"},
     {"s43", "bg1"}},
};

TEST_F(Room8, BackLeadsToTheSceneBackTarget) {
  expectBackTargets(kBackCases, "press room.backbtn");
}

// --- the overview: start routine and display copies -------------------------------------

TEST_F(Room8, OverviewEnteredAgainStartsTheClockOnceAndLiftsTheCovers) {
  // the start routine is due on the next turn
  expectOneClockOverOverviewEntries({"press room.hit1", "press room.backbtn"});
}

struct CopyCase {
  const char* path;  // a pickup's copy on the overview
  bool room8::level8::*taken;
};

const CopyCase kCopies[] = {
    {"coins2", &room8::level8::k2},           {"coins3", &room8::level8::k3},
    {"coins4", &room8::level8::k4},           {"object7", &room8::level8::n7},
    {"basket.object1", &room8::level8::n1},   {"cupboard1.object3", &room8::level8::n3},
    {"cupboard2.object6", &room8::level8::n6}, {"cupboard2.coins5", &room8::level8::k5},
    {"cupboard3.object8", &room8::level8::n8},
};

TEST_F(Room8, NothingIsPickedUpOnTheOverview) {
  room().ph1 = room().opennumber = room().openlevel = room().openpaper = true;
  ASSERT_TRUE(play({"press room.hit1", "press room.backbtn", "expect room.basket frame 2",
                    "expect room.cupboard1 frame 2", "expect room.cupboard2 frame 2", "expect room.cupboard3 frame 2"}));
  for (const CopyCase& c : kCopies) {
    SCOPED_TRACE(c.path);
    const std::string path = std::string("room.") + c.path;
    // A copy takes no press: it goes through to whatever lies behind it.
    EXPECT_EQ(loggedBy({"press " + path}), 0);
    ASSERT_TRUE(play({"expect " + path + " visible", "expect room label bg1"}));
    EXPECT_FALSE(room().*c.taken);
  }
  EXPECT_TRUE(room().strip().packed().empty());
  EXPECT_EQ(room().ggcout, 0);
}

// --- one-shot releases ------------------------------------------------------------------------

struct OneShotCase {
  const char* name;
  int spent, kept;  // the item let go, and the one picked up after it
  std::function<void(room8::level8&)> release;
};

const OneShotCase kOneShots[] = {
    {"the note", 1, 3, [](room8::level8& r) {
       r.opennumber = true;
       r.members().call("freefun1");
     }},
    {"the green box", 7, 2, [](room8::level8& r) {
       r.opencolors = true;
       r.members().call("freefun2");
     }},
};

TEST_F(Room8, OneShotReleaseCalledTwiceLetsGoOnce) {
  for (const OneShotCase& c : kOneShots) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    room().strip().store(c.spent);
    room().strip().store(c.kept);
    c.release(room());
    // Its item has moved into the spent item's old slot; a second release there
    // would take it out of the strip.
    c.release(room());
    EXPECT_EQ(room().strip().packed(), std::vector<int>{c.kept});
    EXPECT_TRUE(room().strip().item(c.kept)->visible);
  }
}

// --- a solve voided by leaving within its 300 ms ---------------------------------------------

struct VoidCase {
  const char* name;
  std::function<void(room8::level8&)> flags;
  Lines solve;   // up to the solving press
  Lines leave;   // within 300 ms of it
  std::function<bool(room8::level8&)> solved;
  Lines after;   // the puzzle shown anew, from its start
};

const VoidCase kVoidCases[] = {
    {"number lock, back", [](room8::level8& r) { r.ph2 = true; },
     Lines{"press room.hit2", "press room.hita1", "wait 300"} + kNumberLock, {"wait 299", "press room.backbtn"},
     [](room8::level8& r) { return r.opennumber; },
     {"expect room label s5", "expect room.hita1 visible", "expect room.cupboard1 frame 1", "press room.hita1",
      "expect room.@puzzleh1.z1 frame 1"}},
    {"colour grid, back", [](room8::level8& r) { r.opencolors = true; },
     Lines{"press room.hit2", "press room.hita3", "wait 0"} + solveGrid(), {"wait 200", "press room.backbtn"},
     [](room8::level8& r) { return r.openpaper; },
     {"expect room label s5", "expect room.hita3 visible", "press room.hita3", "wait 0",
      "expect room.@puzzlearray.s2 frame 5", "expect room.@puzzlearray.g1 frame 1"}},
    {"green box lock, panel 2 closed", [](room8::level8& r) { r.use4 = true; },
     Lines{"press room.hit5", "press room.object7", "press room.inventory.obj7", "wait 500",
           "press room.panel2_mc.greenbox.greenbox1", "wait 300"} +
         kGreenLock,
     {"click room.panel2_mc.close2"}, [](room8::level8& r) { return r.openman; },
     {"expect room.panel2_mc.greenbox frame 1", "wait 500", "press room.inventory.obj7", "wait 500",
      "press room.panel2_mc.greenbox.greenbox1", "expect room.panel2_mc.greenbox.@puzzleh3.z1 frame 1"}},
};

TEST_F(Room8, LeavingWithin300msVoidsTheSolve) {
  for (const VoidCase& c : kVoidCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());  // a fresh game for each case
    c.flags(room());
    const int ads = adRequests();
    ASSERT_TRUE(play(c.solve));
    EXPECT_EQ(adRequests(), ads + 1) << "the advert is asked for at the solve";
    ASSERT_TRUE(play(c.leave));
    ASSERT_TRUE(play({"wait 300"}));
    EXPECT_FALSE(c.solved(room()));
    ASSERT_TRUE(play(c.after));
  }
}

// --- a puzzle solves only while its gate holds -------------------------------------------------

struct GateCase {
  const char* name;
  std::function<void(room8::level8&)> almost;  // every flag of the gate but the last
  std::function<void(room8::level8&)> gate;
  Lines way;     // to the puzzle, ready for presses
  Lines answer;  // from its start to its answer
  Lines again;   // one more move that leaves it on its answer
  std::function<bool(room8::level8&)> solved;
};

Lines times(int n, const std::string& line) { return Lines(static_cast<std::size_t>(n), line); }

const GateCase kGates[] = {
    {"number lock, the clue", [](room8::level8& r) { r.strip().store(1); },  // the note, which the solve spends
     [](room8::level8& r) { r.ph2 = true; },
     {"press room.hit2", "press room.hita1", "wait 300"}, kNumberLock, times(10, "press room.@puzzleh1.z1"),
     [](room8::level8& r) { return r.opennumber; }},
    {"symbol lock, the three stands", [](room8::level8& r) { r.use1 = r.use2 = true; },
     [](room8::level8& r) { r.use3 = true; }, {"press room.hit2", "press room.hita2", "wait 300"},
     turnTo("room.@puzzleh2", {3, 2, 1}), times(3, "press room.@puzzleh2.z3"),
     [](room8::level8& r) { return r.openlevel; }},
    {"green box lock, the flower", {}, [](room8::level8& r) { r.use4 = true; },
     {"press room.hit5", "press room.object7", "press room.inventory.obj7", "wait 500",
      "press room.panel2_mc.greenbox.greenbox1", "wait 300"},
     kGreenLock, times(4, "press room.panel2_mc.greenbox.@puzzleh3.z2"),
     [](room8::level8& r) { return r.openman; }},
    {"shoe lock, the green box", [](room8::level8& r) { r.strip().store(7); },  // which the solve spends
     [](room8::level8& r) { r.openman = true; },
     {"press room.hit4", "press room.hita4", "press room.hita5", "wait 300"}, kShoeLock,
     times(4, "press room.@puzzleh4.z4"), [](room8::level8& r) { return r.opencolors; }},
    // kept: a swap of two cells of one colour changes nothing but runs the goal test
    {"colour grid, the shoes", {}, [](room8::level8& r) { r.opencolors = true; },
     {"press room.hit2", "press room.hita3", "wait 0"}, solveGrid(),
     {"press room.@puzzlearray.s1", "press room.@puzzlearray.s2"}, [](room8::level8& r) { return r.openpaper; }},
};

TEST_F(Room8, PuzzleSolvesOnlyWhileItsGateHolds) {
  for (const GateCase& c : kGates) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    if (c.almost) c.almost(room());
    const int ads = adRequests();
    ASSERT_TRUE(play(c.way + c.answer + Lines{"wait 300"}));
    EXPECT_FALSE(c.solved(room())) << "solved with its gate shut";
    EXPECT_EQ(adRequests(), ads);
    c.gate(room());
    ASSERT_TRUE(play(c.again + Lines{"wait 300"}));
    EXPECT_TRUE(c.solved(room()));
    EXPECT_EQ(adRequests(), ads + 1);
  }
}

// --- the grid's presses -----------------------------------------------------------------------

struct GridCase {
  const char* name;
  std::vector<int> presses;
  std::array<int, 6> frames;  // cells 1..5 after them (start 3, 5, 4, 4, 3)
};

const GridCase kGridCases[] = {
    {"two neighbours swap", {1, 2}, {0, 5, 3, 4, 4, 3}},
    {"a cell that is no neighbour only ends the choice", {1, 4}, {0, 3, 5, 4, 4, 3}},
    {"and does not become the first cell", {1, 4, 2, 5}, {0, 3, 3, 4, 4, 5}},
    {"the same cell twice ends the choice", {1, 1, 2, 4}, {0, 3, 4, 4, 5, 3}},
};

TEST_F(Room8, GridSwapsOnlyNeighbours) {
  ASSERT_TRUE(play({"press room.hit2"}));
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(play({"press room.hita3", "wait 0"}));  // built anew, from the start colours
    for (int k : c.presses) ASSERT_TRUE(play({"press room.@puzzlearray.s" + std::to_string(k)}));
    for (int k = 1; k <= 5; ++k)
      ASSERT_TRUE(play({"expect room.@puzzlearray.s" + std::to_string(k) + " frame " + std::to_string(c.frames[k])}));
    ASSERT_TRUE(play({"press room.backbtn"}));
  }
}

// --- cupboards show frame 3 only when emptied ------------------------------------------------

struct CupboardCase {
  const char* name;
  int cupboard;
  std::function<void(room8::level8&)> open;
  Lines take;
  int frame;  // on the next entry of "s5" and on the overview
};

const CupboardCase kCupboards[] = {
    {"cupboard 1, two of three", 1, [](room8::level8& r) { r.opennumber = true; },
     {"press room.cupboard1.object3", "press room.cupboard1.object5"}, 2},
    {"cupboard 1, all three", 1, [](room8::level8& r) { r.opennumber = true; },
     {"press room.cupboard1.object3", "press room.cupboard1.object4", "press room.cupboard1.object5"}, 3},
    {"cupboard 2, item 6 only", 2, [](room8::level8& r) { r.openlevel = true; }, {"press room.cupboard2.object6"}, 2},
    {"cupboard 2, the coin only", 2, [](room8::level8& r) { r.openlevel = true; }, {"press room.cupboard2.coins5"}, 2},
    {"cupboard 2, both", 2, [](room8::level8& r) { r.openlevel = true; },
     {"press room.cupboard2.object6", "press room.cupboard2.coins5"}, 3},
    {"cupboard 3, item 8", 3, [](room8::level8& r) { r.openpaper = true; }, {"press room.cupboard3.object8"}, 3},
};

TEST_F(Room8, CupboardShowsFrame3OnlyWhenEmptied) {
  for (const CupboardCase& c : kCupboards) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    c.open(room());
    ASSERT_TRUE(play(Lines{"press room.hit2"} + c.take + Lines{"press room.backbtn"}));
    const std::string cupboard = "room.cupboard" + std::to_string(c.cupboard);
    ASSERT_TRUE(play({"expect " + cupboard + " frame " + std::to_string(c.frame), "press room.hit2",
                      "expect " + cupboard + " frame " + std::to_string(c.frame)}));
  }
}

// --- fittings ------------------------------------------------------------------------------------

TEST_F(Room8, EachStandTakesOnlyItsItem) {
  room().opennumber = true;
  ASSERT_TRUE(play({"press room.hit2", "press room.cupboard1.object3", "press room.cupboard1.object5",
                    "press room.backbtn", "press room.hit3", "press room.inventory.obj3", "press room.hitobj1",
                    "expect room.pink1 frame 1", "expect room.hitobj1 visible", "expect room.inventory.obj3 visible",
                    "expect room.inventory.obj3 noglow", "expect room.inventory.pos1 noglow",
                    "press room.inventory.obj5", "press room.hitobj1", "expect room.pink1 frame 2",
                    "expect room.inventory.obj3 y 0"}));
  EXPECT_FALSE(room().use2);
  EXPECT_EQ(room().itemUse().selectedId(), 0);
}

TEST_F(Room8, BasketStaysOpenWhenLeftBeforeTheNoteIsTaken) {
  ASSERT_TRUE(play({"press room.hit1", "press room.basket.bascket1", "press room.backbtn",
                    "expect room.basket frame 2", "expect room.basket.object1 visible", "press room.hit1",
                    "expect room.basket frame 2", "expect room.basket.object1 visible", "press room.basket.object1",
                    "press room.backbtn", "expect room.basket.object1 hidden", "press room.hit1",
                    "expect room.basket.object1 hidden"}));
}

// --- coins, their counter and the pink box ----------------------------------------------------

// Collects every coin but `coins4`, and item 8 with its pink box.
const Lines kThreeCoinsAndBox = {
    "press room.hit1", "press room.coins2", "press room.backbtn", "press room.hit4", "press room.coins3",
    "press room.backbtn", "press room.hit2", "press room.cupboard2.coins5", "press room.cupboard3.object8",
    "press room.backbtn"};

TEST_F(Room8, CoinCounterAndPlacements) {
  room().openlevel = room().openpaper = true;
  ASSERT_TRUE(play(kThreeCoinsAndBox));
  ASSERT_TRUE(play({"expect room.inventory.obj2.coin_txt text \"3\"", "expect room.inventory.obj2 y 0",
                    "expect room.inventory.obj8 y 85.7"}));
  // Before the fourth coin a coin target only clears the selection.
  ASSERT_TRUE(play({"press room.inventory.obj8", "wait 500", "press room.inventory.obj2",
                    "expect room.inventory.obj2 glow", "press room.panel3_mc.hitobj6",
                    "expect room.inventory.obj2 noglow", "expect room.panel3_mc.hitobj6 visible",
                    "expect room.panel3_mc.pinkbox.s1 frame 1", "expect room.inventory.obj2.coin_txt text \"3\"",
                    "click room.panel3_mc.close3", "wait 500"}));
  EXPECT_FALSE(room().use6);
  ASSERT_TRUE(play({"press room.hit7", "press room.coins4", "expect room.inventory.obj2.coin_txt text \"4\"",
                    "press room.backbtn", "press room.inventory.obj8", "wait 500"}));
  const char* left[] = {"3", "2", "1"};
  for (int t = 6; t <= 9; ++t) {
    ASSERT_TRUE(play({"press room.inventory.obj2", "press room.panel3_mc.hitobj" + std::to_string(t), "wait 400"}));
    if (t < 9) {
      ASSERT_TRUE(play({std::string("expect room.inventory.obj2.coin_txt text \"") + left[t - 6] + "\""}));
    }
  }
  ASSERT_TRUE(play({"expect room.inventory.obj2 hidden", "expect room.panel3_mc.pinkbox frame 2"}));
  EXPECT_EQ(room().ggcout, 0);
  EXPECT_FALSE(room().strip().holds(2));
}

TEST_F(Room8, CoinsPlacedWithin300msEachCheckTheBox) {
  room().openlevel = room().openpaper = true;
  ASSERT_TRUE(play(kThreeCoinsAndBox + Lines{"press room.hit7", "press room.coins4", "press room.backbtn",
                                             "press room.inventory.obj8", "wait 500"}));
  const int ads = adRequests();
  for (int t = 6; t <= 9; ++t)
    ASSERT_TRUE(play({"press room.inventory.obj2", "press room.panel3_mc.hitobj" + std::to_string(t), "wait 50"}));
  ASSERT_TRUE(play({"wait 300", "expect room.panel3_mc.pinkbox frame 2"}));
  // kept: every placement's check comes after the fourth coin and finds the box full
  EXPECT_EQ(adRequests(), ads + 4);
}

TEST_F(Room8, PinkBoxKeepsItsStateBetweenOpeningsOfPanel3) {
  room().openlevel = room().openpaper = true;
  ASSERT_TRUE(play(kThreeCoinsAndBox + Lines{"press room.hit7", "press room.coins4", "press room.backbtn"}));
  // Two coins, then the panel closed: item 8 shows those two slots filled.
  ASSERT_TRUE(play({"press room.inventory.obj8", "wait 500", "press room.inventory.obj2",
                    "press room.panel3_mc.hitobj6", "press room.inventory.obj2", "press room.panel3_mc.hitobj7",
                    "wait 300", "click room.panel3_mc.close3", "wait 500", "expect room.inventory.obj8 visible",
                    "expect room.inventory.obj8.s1 frame 2", "expect room.inventory.obj8.s2 frame 2",
                    "expect room.inventory.obj8.s3 frame 1", "expect room.inventory.obj8 frame 1"}));
  // The other two; the box opens; closed before the key is taken, item 8 stays.
  ASSERT_TRUE(play({"press room.inventory.obj8", "wait 500", "expect room.panel3_mc.pinkbox.s2 frame 2",
                    "press room.inventory.obj2", "press room.panel3_mc.hitobj8", "press room.inventory.obj2",
                    "press room.panel3_mc.hitobj9", "wait 300", "expect room.panel3_mc.pinkbox frame 2",
                    "click room.panel3_mc.close3", "wait 500", "expect room.inventory.obj8 visible",
                    "expect room.inventory.obj8 frame 2"}));
  // Opened again it shows the open box with the key; the key taken, the close
  // releases item 8 once.
  ASSERT_TRUE(play({"press room.inventory.obj8", "wait 500", "expect room.panel3_mc.pinkbox frame 2",
                    "expect room.panel3_mc.pinkbox.object9 visible", "press room.panel3_mc.pinkbox.object9",
                    "click room.panel3_mc.close3", "wait 500", "expect room.inventory.obj8 hidden",
                    "expect room.inventory.obj9 y 0"}));
  EXPECT_TRUE(room().a9);
  EXPECT_EQ(room().strip().packed(), std::vector<int>{9});
}

// --- the green box closes again until its lock is solved ------------------------------------

TEST_F(Room8, GreenBoxClosesAgainUntilItsLockIsSolved) {
  room().use4 = true;
  ASSERT_TRUE(play(Lines{"press room.hit5", "press room.object7", "press room.inventory.obj7", "wait 500",
                    "press room.panel2_mc.greenbox.greenbox1", "expect room.panel2_mc.greenbox frame 2",
                    "click room.panel2_mc.close2", "wait 500", "expect room.panel2_mc.greenbox frame 1",
                    "expect room.inventory.obj7 frame 1", "press room.inventory.obj7", "wait 500",
                    "expect room.panel2_mc.greenbox frame 1", "press room.panel2_mc.greenbox.greenbox1",
                    "wait 300"} +
                   kGreenLock +
                   Lines{"wait 300", "expect room.panel2_mc.greenbox frame 3", "click room.panel2_mc.close2",
                         "wait 500", "expect room.panel2_mc.greenbox frame 3", "expect room.inventory.obj7 frame 2",
                         "press room.inventory.obj7", "wait 500", "expect room.panel2_mc.greenbox frame 3"}));
  EXPECT_TRUE(room().openman);
}

// --- mend: a released item stays gone when its panel closes --------------------------------

struct ReleaseCase {
  const char* name;
  std::function<void(room8::level8&)> flags;
  Lines toLock;  // with the item and the coin item in the strip, on to the lock
  Lines solve;
  const char* item;  // pressed within 300 ms of the solve: its panel opens
  const char* close;
  int K;
};

const ReleaseCase kReleases[] = {
    {"note and number lock", [](room8::level8& r) { r.ph2 = r.ph1 = true; },
     {"press room.hit1", "press room.basket.object1", "press room.coins2", "press room.backbtn", "press room.hit2",
      "press room.hita1", "wait 300"},
     kNumberLock, "obj1", "panel1_mc.close1", 1},
    {"green box and shoe lock", [](room8::level8& r) { r.openman = true; },
     {"press room.hit5", "press room.object7", "press room.backbtn", "press room.hit1", "press room.coins2",
      "press room.backbtn", "press room.hit4", "press room.hita4", "press room.hita5", "wait 300"},
     kShoeLock, "obj7", "panel2_mc.close2", 7},
};

TEST_F(Room8, MendReleasedItemStaysGoneWhenItsPanelCloses) {
  for (const ReleaseCase& c : kReleases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    c.flags(room());
    ASSERT_TRUE(play(c.toLock + c.solve));
    const std::string item = std::string("room.inventory.") + c.item;
    ASSERT_TRUE(play({"wait 100", "press " + item, "expect " + item + " hidden", "wait 200"}));
    EXPECT_FALSE(room().strip().holds(c.K)) << "the follow-up released it under the open panel";
    EXPECT_EQ(loggedBy({std::string("click room.") + c.close, "wait 500"}), 1) << "the close finds its item gone";
    // Without the mend the item came back at its old place with no slot, over
    // the coin item, and pressing there selected it and lit another's slot.
    ASSERT_TRUE(play({"expect " + item + " hidden", "expect room.inventory.obj2 y 0",
                      "press room.inventory.obj2", "expect room.inventory.pos1 glow"}));
    EXPECT_EQ(room().itemUse().selectedId(), 2);
    EXPECT_EQ(room().strip().packed(), std::vector<int>{2});
  }
}

// --- mends at the end: the options panel in the end window, an abandoned end chain ----------

// The key in the strip and the player in front of the keyhole.
const Lines kAtTheKeyhole = {"press room.hit6", "press room.hita8", "press room.inventory.obj9"};

TEST_F(Room8, MendOptionsOpenedInTheEndWindow) {
  room().strip().store(9);
  room().n9 = true;
  ASSERT_TRUE(play(kAtTheKeyhole + Lines{"press room.hitobj5", "wait 600", "click options", "wait 900",
                                         "expect options hidden",  // `finendd` has run with the panel open
                                         "click optionsPanel.closeOp", "wait 400", "expect page levelpage"}));
  EXPECT_EQ(shell("optionsVar"), 0) << "later ticks of levels 1 to 10 would all be skipped";
  const double seconds = shell("timeCount8");
  ASSERT_TRUE(play({"wait 5000"}));
  EXPECT_EQ(shell("timeCount8"), seconds) << "the close started a clock that nothing stops";
}

TEST_F(Room8, MendAbandonedEndChainActsNoMore) {
  room().strip().store(9);
  room().n9 = true;
  // 2 s of play first: with none the score is 0 whether or not the door ends the level.
  ASSERT_TRUE(play(Lines{"wait 2000"} + kAtTheKeyhole + Lines{"press room.hitobj5", "wait 400", "click options",
                                         "wait 500",  // the options panel slides in
                                         "click optionsPanel.menuBtn", "expect page playPage"}));
  EXPECT_EQ(loggedBy({"wait 3000", "expect page playPage", "expect store selectCnt absent"}), 1)
      << "the door finds its room no longer played";
  EXPECT_EQ(shell("gameScore8"), 0) << "the door of the room left behind ended nothing";
}

TEST_F(Room8, MendEndChainAfterTheScoreMovesNoPage) {
  room().strip().store(9);
  room().n9 = true;
  ASSERT_TRUE(play(kAtTheKeyhole + Lines{"press room.hitobj5", "wait 1000", "click options", "wait 600",
                                         "click optionsPanel.menuBtn", "expect page playPage"}));
  EXPECT_EQ(loggedBy({"wait 1000", "expect page playPage"}), 1) << "the end chain finds its room no longer played";
  EXPECT_GT(shell("gameScore8"), 0) << "the level was won before the player left";
}

}  // namespace
