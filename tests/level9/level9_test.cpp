// Room 9's edge cases, played through the headless harness like the walkthrough,
// with the room's flags set directly where a case needs a later state (the way
// to it is the walkthrough's job).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rooms/common/scene_nav.h"
#include "rooms/level9/level9.h"
#include "runtime/clip.h"
#include "tests/harness/room_test.h"

namespace {

using harness::Lines;
using harness::operator+;
using room9::level9;
using room9::Ph;

Lines turnTo(const std::string& lock, const std::vector<int>& answer) { return harness::turnTo(lock, "z", answer); }
// n must not be negative: the cast would turn -1 into a huge count.
Lines times(int n, const std::string& line) { return Lines(static_cast<std::size_t>(n), line); }

// kStep moves the ring's picker one slot on. kTake lifts the tile under it or, while a tile is
// held, puts that tile into an empty slot.
const std::string kStep = "press room.@puzzleigap.ball.ballh1";
const std::string kTake = "press room.@puzzleigap.ball.ballh2";
// Entry 0 is only padding, so that index k is slot s<k>: s2 must show frame 17. Entries 1 to 20
// use each of the faces 1 to 20 once, with the empty face 20 in slot 1.
constexpr std::array<int, 21> kRingGoal = {0, 20, 17, 9, 18, 8, 11, 16, 10, 3, 14, 19, 4, 15, 6, 5, 2, 1, 7, 13, 12};

// The tests work in two ways: they play script lines as a player would, and they set flags, strip
// items or clip frames straight on the room. Tests that loop over cases call enterRoom() for each
// one where a leftover flag, item or advert count would spoil the next.
class Room9 : public harness::RoomTest<level9> {
 protected:
  int level() const override { return 9; }
  // The label check at the end makes a failed way in show up here and not as a puzzling failure in
  // some later line.
  Lines wayIn() const override { return harness::wayToLevel(9) + Lines{"expect room label bg1"}; }
  harness::RoomChecks checks() const override {
    return {.coverable = {"room.next_inv", "room.prev_inv"}};  // kept: a disabled pager button lies under its cover
  }

  // The cast gives null both when nothing lies at the path and when what lies there is not a Clip.
  // Either way the throw names the path, so callers can use the result without a check.
  std::shared_ptr<rt::Clip> clip(const std::string& path) {
    auto c = std::dynamic_pointer_cast<rt::Clip>(h_->find("room." + path));
    if (!c) throw std::runtime_error("no clip room." + path);
    return c;
  }
  // Shows a scene as a solve or a script would, and lets its puzzle start.
  bool show(const std::string& label) {
    room().nav().showScene(label);
    return play({"wait 0"});
  }
  // The room at the start, with its locks and clues open, then used and lit.
  void eachStage(const std::function<void(const std::string&)>& check) {
    // The check runs three times on the same room. Flags are only added between the runs, so the
    // last stage still holds everything the second one opened.
    check("closed");
    level9& r = room();
    for (Ph k : {Ph::paintingSeen, Ph::switchOn, Ph::noteRead, Ph::page3Seen, Ph::page5Seen, Ph::page7Seen}) r.ph[k] = true;
    r.use[1] = true;
    r.opennumber = r.openletter = r.openbook = r.opendevil = true;
    check("open");
    // use[3] stays unset in every stage: it belongs to the exit key at the keyhole, which starts
    // the end of the level.
    r.use[2] = r.use[4] = r.ph[Ph::roomLit] = r.opengap = r.opencupboard = true;
    check("used and lit");
  }
  // Slots count from 1 in the clip names and in the calls to frame(k). The clips are set without a
  // press, so the puzzle does not look at them until the next one.
  void setFrames(const std::string& puzzle, int count, const std::function<int(int)>& frame) {
    for (int k = 1; k <= count; ++k) clip(puzzle + ".s" + std::to_string(k))->gotoAndStop(frame(k));
  }
  // faces[0] belongs to s1: a list starting {6, 5} gives "s1 frame 6" and "s2 frame 5".
  Lines frames(const std::string& puzzle, const std::vector<int>& faces) {
    Lines out;
    for (std::size_t k = 0; k < faces.size(); ++k)
      out.push_back("expect " + puzzle + ".s" + std::to_string(k + 1) + " frame " + std::to_string(faces[k]));
    return out;
  }
};

// --- every control can be found and pressed by a player ---------------------------------------

TEST_F(Room9, EveryControlHasACaptionAndLiesClearOfTheShellsParts) {
  eachStage([this](const std::string& pass) { expectPlayableScenes(pass); });
  level9& r = room();
  for (int K : {4, 5, 6, 7, 3}) r.strip().store(K);
  expectPlayableControls("the strip", "room.inventory");
  for (int k = 1; k <= 5; ++k) {
    // Panels 1 to 4 belong to items 4 to 7 and panel 5 to item 3: k = 2 gives item 5, k = 5 gives
    // item 3.
    const std::string p = std::to_string(k), item = std::to_string(k < 5 ? k + 3 : 3);
    // The wait lets the panel finish sliding in, so its controls are checked where they come to
    // rest.
    ASSERT_TRUE(play({"press room.inventory.obj" + item, "wait 500"}));
    expectPlayableControls("panel " + p, "room.panel" + p + "_mc");
    if (k == 5) {
      // The keys box has its own stages inside the panel: the shut lid, then the dials once the
      // lid is pressed, then the open box on frame 3. Each has other controls and needs its own
      // check.
      ASSERT_TRUE(play({"press room.panel5_mc.keysbox.symbox", "wait 300"}));
      expectPlayableControls("the keys box's lock", "room.panel5_mc");
      clip("panel5_mc.keysbox")->gotoAndStop(3);  // open, with the key
      expectPlayableControls("the open keys box", "room.panel5_mc");
    }
    ASSERT_TRUE(play({"click room.panel" + p + "_mc.close" + p, "wait 500"}));
  }
  // The ring: the picker's buttons at each of its twenty places.
  ASSERT_TRUE(show("s15"));
  // The check comes before the step, so the first pass sees the picker where the ring opens, at
  // slot 1. The twentieth step only brings it back there.
  for (int p = 1; p <= 20; ++p) {
    expectPlayableControls("picker at " + std::to_string(p));
    ASSERT_TRUE(play({kStep}));
  }
}

// Nothing drawn is an instance name: the strip's slots, the pager's covers, the
// blockers, the picker's empty tile, the copies of items and the wall before the
// light came up, in every stage of the room, each panel and the blocker.
TEST_F(Room9, NothingOnScreenShowsAnInstanceName) {
  eachStage([this](const std::string& pass) { expectWordsInEveryScene(pass); });
  level9& r = room();
  for (int K : {4, 5, 6, 7, 3}) r.strip().store(K);
  for (int k = 1; k <= 5; ++k) {
    const std::string p = std::to_string(k), item = std::to_string(k < 5 ? k + 3 : 3);
    // 100 ms catches the panel part of the way in, where the backdrop still shows beside it; the
    // 400 ms below complete the slide of 500.
    ASSERT_TRUE(play({"press room.inventory.obj" + item, "wait 100"}));
    expectWordsOnly("panel " + p + " sliding in, over its backdrop");
    ASSERT_TRUE(play({"wait 400"}));
    expectWordsOnly("panel " + p);
    ASSERT_TRUE(play({"click room.panel" + p + "_mc.close" + p, "wait 500"}));
  }
  r.nav().blocker(true);
  expectWordsOnly("the blocker shown");
  r.nav().blocker(false);
}

// --- scenes ------------------------------------------------------------------------------

using BackCase = harness::BackTrip<level9>;

// The last field lists the scenes that successive back presses must reach. From s15, {"s23",
// "s43", "bg1"} means three presses, one scene each. A way may hold back presses of its own, as in
// the first two cases, and the list starts from where the way ends.
const BackCase kBackCases[] = {
    {"hit3 and hit4 both show s4", {}, {"press room.hit3", "expect room label s4", "press room.backbtn",
                                        "press room.hit4", "expect room label s4"}, {"bg1"}},
    {"hit5 and hit6 both show s43", {}, {"press room.hit5", "expect room label s43", "press room.backbtn",
                                         "press room.hit6", "expect room label s43"}, {"bg1"}},
    {"s18 backs to the overview, not to s2", {}, {"press room.hit2", "press room.hita4", "expect room label s18"},
     {"bg1"}},
    {"the number lock's solve shows s2, which backs to the overview", [](level9& r) { r.ph[Ph::paintingSeen] = true; },
     Lines{"press room.hit2", "press room.hita1", "wait 300"} + turnTo("room.@puzzlei1", {9, 6, 3, 5}) +
         Lines{"wait 300", "expect room label s2"},
     {"bg1"}},
    {"s3 backs to s2", {}, {"press room.hit2", "press room.hita1"}, {"s2", "bg1"}},
    {"the dress backs to the wardrobe", [](level9& r) { r.openletter = true; },
     {"press room.hit5", "press room.alamary1.dress1", "expect room label s8"}, {"s43", "bg1"}},
    {"the drawers back to the wardrobe", [](level9& r) { r.openletter = true; },
     {"press room.hit5", "press room.alamary1.zoomcup", "expect room label s13"}, {"s43", "bg1"}},
    {"the back panel backs to the wardrobe", [](level9& r) { r.openletter = true; },
     {"press room.hit5", "press room.alamary1.zooms", "expect room label s23"}, {"s43", "bg1"}},
    {"the ring backs to the back panel", [](level9& r) { r.openletter = true; },
     {"press room.hit5", "press room.alamary1.zooms", "press room.alamary1.zoompuzz", "expect room label s15"},
     {"s23", "s43", "bg1"}},
    {"the lit bulb's close-up backs to the fitting", [](level9& r) { r.use[4] = r.ph[Ph::roomLit] = true; },
     {"press room.hit10", "press room.lights.lights1.ltzoom", "expect room label s17"}, {"s16", "bg1"}},
};

TEST_F(Room9, BackLeadsToTheSceneBackTarget) {
  expectBackTargets(kBackCases, "press room.backbtn");
}

// Going to s1 and back enters the overview a second time, which is where a second clock could be
// started.
TEST_F(Room9, OverviewEnteredAgainStartsTheClockOnceAndLiftsTheCovers) {
  // the start routine is due on the next turn
  expectOneClockOverOverviewEntries({"press room.hit1", "press room.backbtn"});
}

TEST_F(Room9, HotspotsTakePressesUnderTheDarknessUntilTheRoomIsLit) {
  // Strict play fails a press that the darkness would take.
  ASSERT_TRUE(play({"expect room.dark visible", "press room.hit10", "expect room label s16", "press room.backbtn",
                    "press room.hit1", "expect room label s1", "press room.backbtn"}));
  // The trip to s1 has set this flag, which is also the gate of the number lock.
  EXPECT_TRUE(room().ph[Ph::paintingSeen]);
  // The flags are set while the overview is already on show, so the test leaves it and comes back
  // before it looks at the darkness and the lights.
  room().use[4] = room().ph[Ph::roomLit] = true;
  ASSERT_TRUE(play({"press room.hit1", "press room.backbtn", "expect room.dark hidden", "expect room.pat frame 2",
                    "expect room.lights frame 4"}));
}

// --- uses --------------------------------------------------------------------------------

struct UseCase {
  int item;
  const char* target;
  Lines way;        // to the target's scene
  int use;          // use<use> set
  // The clip that must stand on frame 2 straight after the use.
  const char* fitting;
  bool blocks;      // the blocker shown over the animation
};

// Item numbers and use numbers differ: item 9 is use 3 and item 8 is use 4. The number in the
// hitobj name follows the use, not the item.
const UseCase kUses[] = {
    {1, "hitobj1", {"press room.hit3", "press room.hita2"}, 1, "switchon", false},
    {2, "hitobj2", {"press room.hit2", "press room.hita4"}, 2, "boxcupboard", true},
    {9, "hitobj3", {"press room.hit9", "press room.hitb"}, 3, "escapeway", true},
    {8, "hitobj4", {"press room.hit10"}, 4, "lights.lights1", true},
};

TEST_F(Room9, EachUseTargetTakesItsItem) {
  for (const UseCase& c : kUses) {
    SCOPED_TRACE(c.target);
    // Entered anew for each case, so that the last case's blocker, flags and strip do not carry
    // over.
    ASSERT_TRUE(enterRoom());
    room().strip().store(c.item);
    ASSERT_TRUE(play(c.way));
    const std::string item = "room.inventory.obj" + std::to_string(c.item);
    // Taken before the item is pressed, so that the comparison below counts just the advert of
    // this use.
    const int ads = adRequests();
    ASSERT_TRUE(play({"press " + item, "press room." + std::string(c.target)}));
    EXPECT_TRUE(room().use[c.use]);
    EXPECT_TRUE(room().fix);
    EXPECT_EQ(room().str1, c.use);
    EXPECT_EQ(clip(c.fitting)->currentFrame(), 2);
    EXPECT_FALSE(room().strip().holds(c.item));
    EXPECT_EQ(adRequests(), ads + 1);
    EXPECT_EQ(room().itemUse().selectedId(), 0);
    // No time has passed since the press, so this sees the blocker while the animation is still
    // under way. Only the switch, use 1, goes without it.
    ASSERT_TRUE(play({"expect room." + std::string(c.target) + " hidden", "expect " + item + " hidden",
                      std::string("expect room.stop_mc ") + (c.blocks ? "visible" : "hidden")}));
  }
}

TEST_F(Room9, UseTargetWithTheWrongItemOrNoneOnlyClearsTheSelection) {
  room().strip().store(1);
  // hitobj2 is pressed first with nothing selected, then with item 1, which it does not take.
  // Pressing the item twice in between shows that a second press does not deselect it; only the
  // refused use takes the glow away.
  ASSERT_TRUE(play({"press room.hit2", "press room.hita4", "press room.hitobj2", "press room.inventory.obj1",
                    "press room.inventory.obj1",  // pressed again: still selected
                    "expect room.inventory.obj1 glow", "press room.hitobj2", "expect room.inventory.obj1 noglow",
                    "expect room.inventory.pos1 noglow", "expect room.hitobj2 visible",
                    "expect room.boxcupboard frame 1", "expect room.stop_mc hidden"}));
  EXPECT_FALSE(room().use[2]);
  // A refused press sets str1 too: it holds the number of the target last pressed, so it is no
  // sign that a use worked. use[2] is that sign.
  EXPECT_EQ(room().str1, 2);
  EXPECT_EQ(room().itemUse().selectedId(), 0);
  // The refused item keeps its place in the strip.
  EXPECT_EQ(room().strip().packed(), std::vector<int>{1});
  EXPECT_EQ(adRequests(), 0);
}

// --- the dial locks ---------------------------------------------------------------------------

struct LockCase {
  const char* name;
  // May be empty where a lock needs no such setup. The tests check for that first, since calling
  // an empty std::function throws std::bad_function_call.
  std::function<void(level9&)> almost;  // the items the solve lets go, every gate flag but the last
  std::function<void(level9&)> gate;
  Lines way;     // to the lock, ready for presses
  Lines answer;  // from face 1 to the answer
  Lines again;   // a full turn of one dial: back on the answer
  Lines leave;   // within 300 ms of the solve
  std::function<bool(level9&)> solved;
  Lines after;  // 300 ms after the solve
};

// The press counts in the "again" lines are the dials' numbers of faces: 10 on the number dials,
// 26 on the letter dials and 4 on the keys box. One press more or fewer would leave the dial off
// its answer, and the lock would rightly stay shut.
const LockCase kLocks[] = {
    {"number lock", {}, [](level9& r) { r.ph[Ph::paintingSeen] = true; },
     {"press room.hit2", "press room.hita1", "wait 300"},
     turnTo("room.@puzzlei1", {9, 6, 3, 5}), times(10, "press room.@puzzlei1.z1"), {"press room.backbtn"},
     [](level9& r) { return r.opennumber; },
     {"expect room label s2", "expect room.hita1 hidden", "expect room.swichcup1 frame 2"}},
    {"letter lock", {}, [](level9& r) { r.ph[Ph::switchOn] = true; }, {"press room.hit5", "press room.hita3", "wait 300"},
     turnTo("room.@puzzlei2", {11, 9, 12, 12, 5, 18}), times(26, "press room.@puzzlei2.z3"), {"press room.backbtn"},
     [](level9& r) { return r.openletter; }, {"expect room label s43", "expect room.alamary1 frame 2"}},
    {"book cupboard lock", [](level9& r) { r.strip().store(5); }, [](level9& r) { r.ph[Ph::noteRead] = true; },
     {"press room.hit8", "press room.hita6", "wait 300"}, turnTo("room.@puzzlei3", {10, 2, 3, 1}),
     times(10, "press room.@puzzlei3.z2"), {"press room.backbtn"}, [](level9& r) { return r.openbook; },
     {"expect room label s10", "expect room.bookcupboard frame 2", "expect room.inventory.obj5 hidden"}},
    {"drawer lock",
     [](level9& r) {
       // Item 6 is what the solve lets go, and openletter opens the wardrobe through which the way
       // leads. Two of the three page flags are set, so page7Seen alone keeps the gate shut.
       r.strip().store(6);
       r.openletter = r.ph[Ph::page3Seen] = r.ph[Ph::page5Seen] = true;
     },
     [](level9& r) { r.ph[Ph::page7Seen] = true; },
     {"press room.hit5", "press room.alamary1.zoomcup", "press room.alamary1.zoomcups", "wait 300"},
     turnTo("room.@puzzlei4", {5, 9, 2, 3}), times(10, "press room.@puzzlei4.z4"), {"press room.backbtn"},
     [](level9& r) { return r.opencupboard; },
     {"expect room label s13", "expect room.alamary1.drawers frame 2", "expect room.inventory.obj6 hidden"}},
    {"keys box lock", [](level9& r) { r.strip().store(3); }, [](level9& r) { r.ph[Ph::roomLit] = true; },
     {"press room.inventory.obj3", "wait 500", "press room.panel5_mc.keysbox.symbox", "wait 300"},
     turnTo("room.panel5_mc.keysbox.@puzzlei5", {3, 2, 1, 4}), times(4, "press room.panel5_mc.keysbox.@puzzlei5.z4"),
     {"click room.panel5_mc.close5"}, [](level9& r) { return r.openshadow; },
     {"expect room label bg1", "expect room.panel5_mc.keysbox frame 3", "expect room.panel5_mc.keysbox.object9 visible"}},
};

TEST_F(Room9, LockSolvesOnlyWhileItsGateHolds) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    if (c.almost) c.almost(room());
    const int ads = adRequests();
    // The right answer is already on the dials here. The wait runs past the 300 ms a solve would
    // take, so a solve that was merely late would be seen as well.
    ASSERT_TRUE(play(c.way + c.answer + Lines{"wait 300"}));
    EXPECT_FALSE(c.solved(room())) << "solved with its gate shut";
    EXPECT_EQ(adRequests(), ads);
    c.gate(room());
    // Opening the gate does not solve a lock whose dials already stand right; it takes a press.
    // The full turn supplies one that ends on the answer again, and the faces passed on the way
    // must not solve it.
    ASSERT_TRUE(play(c.again));
    EXPECT_EQ(adRequests(), ads + 1) << "the advert is asked for at the solve";
    // 299 ms and then 1 more pin the follow-up to exactly 300 ms after the solving press. The
    // advert has been asked for by then, but the lock's flag must not be set early.
    ASSERT_TRUE(play({"wait 299"}));
    EXPECT_FALSE(c.solved(room()));
    ASSERT_TRUE(play({"wait 1"}));
    EXPECT_TRUE(c.solved(room()));
    ASSERT_TRUE(play(c.after));
  }
}

TEST_F(Room9, LeavingALockWithin300msVoidsTheSolve) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    if (c.almost) c.almost(room());
    c.gate(room());
    // Kept for the comparison at the end: a voided solve must leave the strip as it was, also for
    // the locks whose solve lets an item go.
    const std::vector<int> held = room().strip().packed();
    ASSERT_TRUE(play(c.way + c.answer));
    // The advert goes out at the solving press, so leaving cannot take it back. The count is 1 for
    // each lock and not a running total, because enterRoom() starts it again.
    EXPECT_EQ(adRequests(), 1);
    // The wait runs past the moment when the follow-up would have opened the lock.
    ASSERT_TRUE(play(c.leave + Lines{"wait 300"}));
    EXPECT_FALSE(c.solved(room()));
    EXPECT_EQ(room().strip().packed(), held) << "nothing is let go";
  }
}

TEST_F(Room9, ALetterDialStepsFrom26To1) {
  // The dial starts on face 1, so 25 presses bring it to 26 and the next one must wrap to 1, not
  // go on to 27.
  ASSERT_TRUE(play(Lines{"press room.hit5", "press room.hita3", "wait 300"} + times(25, "press room.@puzzlei2.z1") +
                   Lines{"expect room.@puzzlei2.z1 frame 26", "press room.@puzzlei2.z1",
                         "expect room.@puzzlei2.z1 frame 1"}));
}

TEST_F(Room9, KeysBoxClosedBeforeItsLockIsSolvedShutsAgain) {
  room().strip().store(3);
  room().ph[Ph::roomLit] = true;
  // The dial is turned to face 2 before the panel is closed. Finding it on face 1 at the end shows
  // that closing also throws away a half-entered answer, not just the open lid.
  ASSERT_TRUE(play({"press room.inventory.obj3", "wait 500", "press room.panel5_mc.keysbox.symbox", "wait 300",
                    "press room.panel5_mc.keysbox.@puzzlei5.z1", "expect room.panel5_mc.keysbox.@puzzlei5.z1 frame 2",
                    "click room.panel5_mc.close5", "wait 500", "expect room.panel5_mc.keysbox frame 1",
                    "expect room.inventory.obj3 visible", "expect room.inventory.obj3 frame 1",
                    "press room.inventory.obj3", "wait 500", "expect room.panel5_mc.keysbox frame 1",
                    "press room.panel5_mc.keysbox.symbox",  // the lid is needed again
                    "expect room.panel5_mc.keysbox.@puzzlei5.z1 frame 1"}));
  // This flag records that the lid has been opened once. It stays set after the box has shut
  // again, so it does not tell whether the lid is open now.
  EXPECT_TRUE(room().ph[Ph::lidOpened]);
  EXPECT_FALSE(room().openshadow);
}

TEST_F(Room9, KeyTakenTheCloseLetsTheKeysBoxGoOnce) {
  room().strip().store(3);
  room().ph[Ph::roomLit] = true;
  // The key's y follows the strip's order. Item 3 still holds slot 1 when the key is taken, so the
  // key lands in slot 2 at y 85.7. Once the close lets item 3 go, the key moves up to slot 1 at y
  // 0.
  ASSERT_TRUE(play(Lines{"press room.inventory.obj3", "wait 500", "press room.panel5_mc.keysbox.symbox", "wait 300"} +
                   turnTo("room.panel5_mc.keysbox.@puzzlei5", {3, 2, 1, 4}) +
                   Lines{"wait 300", "press room.panel5_mc.keysbox.object9", "expect room.inventory.obj9 y 85.7",
                         "click room.panel5_mc.close5",
                         "click room.panel5_mc.close5",  // kept: live while it slides out; its steps run again
                         "wait 500", "expect room.inventory.obj3 hidden", "expect room.inventory.obj9 y 0"}));
  EXPECT_TRUE(room().a9);
  // The second click on the close must neither take the key as well nor put item 3 back.
  EXPECT_EQ(room().strip().packed(), std::vector<int>{9});
  ASSERT_TRUE(play({"press room.inventory.obj9", "expect room.inventory.pos1 glow"}));
}

// --- the ring of tiles --------------------------------------------------------------------------

struct RingCase {
  const char* name;
  Lines presses;
  Lines expect;
  // The value of the ring's vcc at the end: true while the picker carries a tile.
  bool held;
};

// The ring opens with the picker at slot 1, which is empty (face 20), tile 1 in s2 and tile 2 in
// s3. Lifting tile 1 leaves two empty slots, s1 and s2. From slot 2, 19 steps lead to slot 1,
// where the tile can be dropped and s2 stays empty; 20 steps lead back to slot 2. A take over a
// full slot, such as s3, changes nothing.
const RingCase kRingCases[] = {
    {"a take before the first step does nothing", {kTake},
     {"expect room.@puzzleigap.ball.s frame 20", "expect room.@puzzleigap.s1 frame 20"}, false},
    {"a tile lifted and put back without a step", {kStep, kTake, "expect room.@puzzleigap.s2 frame 20", kTake},
     {"expect room.@puzzleigap.s2 frame 1", "expect room.@puzzleigap.ball.s frame 1"}, false},
    {"a held tile over a full slot stays held", {kStep, kTake, kStep, kTake},
     {"expect room.@puzzleigap.s3 frame 2", "expect room.@puzzleigap.ball.s frame 1"}, true},
    {"twenty steps come round still holding", Lines{kStep, kTake} + times(20, kStep),
     {"expect room.@puzzleigap.ball frame 2", "expect room.@puzzleigap.ball.s frame 1"}, true},
    {"the held tile goes into the other empty slot", Lines{kStep, kTake} + times(19, kStep) + Lines{kTake},
     {"expect room.@puzzleigap.s1 frame 1", "expect room.@puzzleigap.s2 frame 20"}, false},
    {"over the empty slot, not holding, the picker shows nothing and a take does nothing",
     times(20, kStep) + Lines{"expect room.@puzzleigap.ball frame 1", kTake},
     {"expect room.@puzzleigap.ball.s frame 20", "expect room.@puzzleigap.s1 frame 20"}, false},
};

TEST_F(Room9, RingPickerStepsAndTakes) {
  for (const RingCase& c : kRingCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    ASSERT_TRUE(show("s15"));
    ASSERT_TRUE(play(c.presses + c.expect +
                     Lines{std::string("expect room.@puzzleigap prop vcc ") + (c.held ? "true" : "false")}));
  }
}

TEST_F(Room9, RingAtItsGoalSolvesOnTheFirstPressAfterTheClue) {
  room().openletter = true;  // the wardrobe open, as it is whenever its back panel is reached
  ASSERT_TRUE(show("s15"));
  // Placing the tiles does not solve the ring. The check is made on a press, and a mere step is
  // enough, though it moves no tile.
  setFrames("@puzzleigap", 20, [](int k) { return kRingGoal[static_cast<std::size_t>(k)]; });
  ASSERT_TRUE(play({kStep, "wait 300", "expect room label s15"}));  // the clue unread: stays open
  EXPECT_FALSE(room().opengap);
  room().ph[Ph::scrollRead] = true;
  room().strip().store(7);  // the scroll, which the solve lets go
  ASSERT_TRUE(play({kStep}));
  // This differs from the dial locks and the swap, which ask for their advert at the solving press
  // itself.
  EXPECT_EQ(adRequests(), 0) << "the ring asks for its advert only in its follow-up";
  ASSERT_TRUE(play({kStep, "expect room.@puzzleigap.ball frame 3",  // solved: the buttons take no more steps
                    "wait 300", "expect room label s23", "expect room.alamary1 frame 3"}));
  EXPECT_TRUE(room().opengap);
  EXPECT_EQ(adRequests(), 1) << "asked through the room, after the ring has left the stage";
  EXPECT_FALSE(room().strip().holds(7));
}

TEST_F(Room9, RingLeftWithin300msOfItsSolveStaysShutAndStartsOver) {
  room().ph[Ph::scrollRead] = true;
  ASSERT_TRUE(show("s15"));
  setFrames("@puzzleigap", 20, [](int k) { return kRingGoal[static_cast<std::size_t>(k)]; });
  // The step solves the ring, and the back press leaves before the follow-up is due.
  ASSERT_TRUE(play({kStep, "press room.backbtn", "wait 300"}));
  EXPECT_FALSE(room().opengap);
  EXPECT_EQ(adRequests(), 0) << "a voided ring asks for no advert";
  ASSERT_TRUE(show("s15"));
  // s2 is the slot that proves the fresh start: it shows 17 at the goal and 1 at the start. s1
  // shows 20 in both, so it could not tell them apart.
  ASSERT_TRUE(play({"expect room.@puzzleigap.s1 frame 20", "expect room.@puzzleigap.s2 frame 1",
                    "expect room.@puzzleigap.ball frame 1", "expect room.@puzzleigap.ball.s frame 20"}));
}

TEST_F(Room9, RingPickerLiesOverOneSlotAtEachPlace) {
  ASSERT_TRUE(show("s15"));
  for (int p = 2; p <= 21; ++p) {
    // The picker starts at slot 1, so the first press brings it to 2. The twentieth, p = 21, has
    // to wrap to 1.
    const int slot = p > 20 ? 1 : p;
    ASSERT_TRUE(play({kStep, "expect room.@puzzleigap prop strr1 " + std::to_string(slot)}));
  }
}

// --- the nine-tile swap -------------------------------------------------------------------------

TEST_F(Room9, SwapDealsItsStartOrderFromTheSeed) {
  // The cases run in this order in one room, without entering it anew, and each visit to the
  // puzzle deals again.
  const struct {
    const char* seed;
    std::vector<int> faces;
  } kDeals[] = {{"seed 9", {1, 5, 6, 4, 7, 2, 3, 8, 9}}, {"", {1, 4, 8, 5, 3, 6, 2, 7, 9}},
                {"seed 11", {2, 1, 3, 7, 6, 5, 8, 9, 4}}};
  ASSERT_TRUE(play({"press room.hit7"}));
  for (const auto& d : kDeals) {
    SCOPED_TRACE(d.seed);
    // A case with no seed line deals from wherever the case before left the generator, so its
    // faces hold only in this order. Moving a case or adding one in between changes them.
    if (*d.seed) {
      ASSERT_TRUE(play({d.seed}));
    }
    ASSERT_TRUE(play(Lines{"press room.hita5", "wait 0"} + frames("room.@puzzleiswap", d.faces) +
                     Lines{"press room.backbtn"}));
  }
}

TEST_F(Room9, SwapTheSameTileTwiceChangesNothingAndEndsTheChoice) {
  ASSERT_TRUE(play({"seed 9", "press room.hit7", "press room.hita5", "wait 0", "press room.@puzzleiswap.s2",
                    "press room.@puzzleiswap.s2", "expect room.@puzzleiswap.s2 frame 5",
                    "expect room.@puzzleiswap prop count false", "press room.@puzzleiswap.s1",
                    "press room.@puzzleiswap.s3"}));
  // The deal 1, 5, 6 becomes 6, 5, 1: s1 and s3 have changed places. Had the choice of s2 outlived
  // its second press, the press on s1 would have swapped those two and given 5, 1, 6 instead.
  ASSERT_TRUE(play(frames("room.@puzzleiswap", {6, 5, 1, 4, 7, 2, 3, 8, 9})));
}

struct SwapSolveCase {
  const char* name;
  // Whether the card counts as read before the first press on a tile.
  bool clueFirst;
  Lines leave;
  bool solved;
};

const SwapSolveCase kSwapSolves[] = {
    {"a start on the goal is solved by the first press", true, {}, true},
    {"the goal before the clue: one press after it solves", false, {}, true},
    {"back at once voids the solve", true, {"press room.backbtn"}, false},
};

TEST_F(Room9, SwapAtItsGoalSolvesOnThePressAfterTheClue) {
  for (const SwapSolveCase& c : kSwapSolves) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    room().strip().store(4);  // the card, which the solve lets go
    room().ph[Ph::cardRead] = c.clueFirst;
    ASSERT_TRUE(play({"press room.hit7", "press room.hita5", "wait 0"}));
    // The goal is tile k in slot k. This has to come after the "wait 0", because the deal would
    // otherwise overwrite it.
    setFrames("@puzzleiswap", 9, [](int k) { return k; });  // the tiles set by the test
    if (!c.clueFirst) {
      ASSERT_TRUE(play({"press room.@puzzleiswap.s4", "wait 300", "expect room label s9"}));
      EXPECT_EQ(adRequests(), 0);
      room().ph[Ph::cardRead] = true;
    }
    // With the clue first, this press only chooses s4; with the clue late, it is the second press
    // on s4 and ends the choice. Neither moves a tile, so the goal must be checked on every press
    // and not just after a swap.
    ASSERT_TRUE(play({"press room.@puzzleiswap.s4"}));
    EXPECT_EQ(adRequests(), 1) << "asked for at once";
    ASSERT_TRUE(play(c.leave + Lines{"wait 300"}));
    EXPECT_EQ(room().opendevil, c.solved);
    // The card goes with the follow-up and not at the press, so a voided solve leaves it in the
    // strip.
    EXPECT_EQ(room().strip().holds(4), !c.solved);
    if (c.solved) {
      ASSERT_TRUE(play({"expect room label s7", "expect room.clueswap frame 2"}));
    }
  }
}

// --- the item panels ------------------------------------------------------------------------------

struct CluePanelCase {
  int item;
  const char* panel;
  const char* release;  // its one-shot release
  // Sets the flag that goes with the release before the release is called. It is empty for item 7,
  // whose release is called with no flag set.
  std::function<void(level9&)> cond;
};

const CluePanelCase kCluePanels[] = {
    {4, "panel1_mc.close1", "freefun1", [](level9& r) { r.opendevil = true; }},
    {5, "panel2_mc.close2", "freefun2", [](level9& r) { r.openbook = true; }},
    {6, "panel3_mc.close3", "freefun3", [](level9& r) { r.opencupboard = true; }},
    {7, "panel4_mc.close4", "freefun4", {}},
};

// Mend: a follow-up may let a clue item go while its panel is open; the close
// then left it shown with no slot, over the next item placed there.
TEST_F(Room9, MendReleasedClueItemStaysGoneWhenItsPanelCloses) {
  for (const CluePanelCase& c : kCluePanels) {
    SCOPED_TRACE(c.release);
    ASSERT_TRUE(enterRoom());
    room().strip().store(c.item);
    const std::string item = "room.inventory.obj" + std::to_string(c.item);
    // While its panel is open the item is hidden in the strip although the strip still holds it.
    // The close has to tell this apart from an item that was let go in the meantime.
    ASSERT_TRUE(play({"press " + item, "wait 500", "expect " + item + " hidden"}));
    if (c.cond) c.cond(room());
    // Calls the release by name while the panel is open, which spares the test from playing the
    // whole puzzle to get there.
    room().members().call(c.release);
    EXPECT_FALSE(room().strip().holds(c.item));
    // Exactly one line may be logged: none would mean that the close missed the loss, and more
    // that it stumbled over it again.
    EXPECT_EQ(loggedBy({std::string("click room.") + c.panel, "wait 500"}), 1) << "the close finds its item gone";
    room().strip().store(2);  // the next item, into the freed slot 1
    // y 0 is slot 1. The press and the glow show that item 2 really gets the press there, with no
    // leftover of the old item lying over it.
    ASSERT_TRUE(play({"expect " + item + " hidden", "expect room.inventory.obj2 y 0", "press room.inventory.obj2",
                      "expect room.inventory.pos1 glow"}));
    EXPECT_EQ(room().itemUse().selectedId(), 2);
  }
}

TEST_F(Room9, BookPagesSetTheDrawerLockGateAndKeepTheirPage) {
  room().strip().store(6);
  const std::string book = "room.panel3_mc.@i89_1249";
  // Each button turns the book one frame on, so three presses lead from frame 1 to frame 4.
  ASSERT_TRUE(play({"press room.inventory.obj6", "wait 500", "press " + book + ".book1", "press " + book + ".book2",
                    "press " + book + ".book3", "click room.panel3_mc.close3", "wait 500",
                    "expect room.inventory.obj6 frame 2", "press room.inventory.obj6", "wait 500",
                    "expect " + book + " frame 4"}));  // the book keeps its page between openings
  // Frame 4 comes before the page that sets this flag, so the drawer lock's gate must still be
  // shut.
  EXPECT_FALSE(room().ph[Ph::page5Seen]);
  // Buttons 4 to 6 lead to frame 7. From there the book goes round to frame 2 and not to 1, so
  // once opened it does not show its first frame again by turning pages.
  ASSERT_TRUE(play({"press " + book + ".book4", "press " + book + ".book5", "press " + book + ".book6",
                    "expect " + book + " frame 7", "press " + book + ".book7", "expect " + book + " frame 2"}));
  for (Ph k : {Ph::bookOpened, Ph::page3Seen, Ph::page5Seen, Ph::page7Seen})
    EXPECT_TRUE(room().ph[k]) << "ph" << static_cast<int>(k);
}

// --- the drawers with the gap still shut ------------------------------------------------------------

TEST_F(Room9, DrawerLockSolvedWithTheGapShutOffersItem2OnFrame2) {
  level9& r = room();
  // opengap is left false on purpose for this case: alamary1 then stays on frame 2, whereas the
  // solved ring puts it on frame 3. The drawers have to work on both.
  r.openletter = r.ph[Ph::page3Seen] = r.ph[Ph::page5Seen] = r.ph[Ph::page7Seen] = true;
  r.strip().store(6);
  // Item 6 held slot 1 until the solve let it go, so item 2 lands there, at y 0.
  ASSERT_TRUE(play(Lines{"press room.hit5", "press room.alamary1.zoomcup", "press room.alamary1.zoomcups", "wait 300"} +
                   turnTo("room.@puzzlei4", {5, 9, 2, 3}) +
                   Lines{"wait 300", "expect room label s13", "expect room.alamary1 frame 2",
                         "expect room.alamary1.zoomcups hidden", "expect room.alamary1.drawers frame 2",
                         "press room.alamary1.drawers.object2", "expect room.inventory.obj2 y 0"}));
  EXPECT_TRUE(room().n[2]);
}

// --- the end -------------------------------------------------------------------------------------

// The exit key in the strip and the player at the keyhole, the key selected.
const Lines kAtTheKeyhole = {"press room.hit9", "press room.hitb", "press room.inventory.obj9"};

TEST_F(Room9, TheEndTakes1900msAndWritesNothing) {
  room().strip().store(9);
  // The end runs in three steps counted from the press on hitobj3: s21 at 1200 ms, the options
  // button gone at 1500 and the escape page at 1900. Each wait stops 1 ms short and then adds it,
  // so a step that comes early fails as well as one that comes late.
  ASSERT_TRUE(play(kAtTheKeyhole + Lines{"press room.hitobj3", "expect room.stop_mc visible", "wait 1199",
                                         "expect room label s22", "expect room.backbtn visible", "wait 1",
                                         "expect room label s21", "expect room.backbtn hidden",
                                         "expect room.stop_mc visible", "wait 299", "expect options visible"}));
  // Read at 1499 ms: the score must not be set before the second step of the end.
  EXPECT_EQ(shell("gameScore9"), 0);
  ASSERT_TRUE(play({"wait 1", "expect options hidden", "expect room.stop_mc visible", "wait 399",
                    "expect page addlevel", "wait 1", "expect page escapepage", "expect store gameScore9 absent",
                    "expect store timeCount9 absent", "expect store selectCnt absent"}));
  // The score exists in the shell's variables, while the checks above show that it was not written
  // to the store.
  EXPECT_GT(shell("gameScore9"), 0);
}

TEST_F(Room9, MendOptionsOpenedInTheEndWindow) {
  room().strip().store(9);
  // The panel is opened at 600 ms, and 900 more reach the step at 1500. The close and its 400 ms
  // end at 1900, so the open panel must not hold up the chain.
  ASSERT_TRUE(play(kAtTheKeyhole + Lines{"press room.hitobj3", "wait 600", "click options", "wait 900",
                                         "expect options hidden",  // `finendd` has run with the panel open
                                         "click optionsPanel.closeOp", "wait 400", "expect page escapepage"}));
  EXPECT_EQ(shell("optionsVar"), 0) << "later ticks of levels 1 to 10 would all be skipped";
  // With a clock still running, five seconds of waiting would raise this value, so an unchanged
  // one shows that none is left.
  const double seconds = shell("timeCount9");
  ASSERT_TRUE(play({"wait 5000"}));
  EXPECT_EQ(shell("timeCount9"), seconds) << "a second level-9 clock runs";
}

TEST_F(Room9, MendRoomLeftInTheEndWindowMovesNoPage) {
  room().strip().store(9);
  // The menu is clicked 900 ms after the key is used, before the first step of the end at 1200.
  // The whole chain therefore falls due with the room already left.
  ASSERT_TRUE(play(Lines{"wait 2000"} + kAtTheKeyhole + Lines{"press room.hitobj3", "wait 400", "click options",
                                         "wait 500",  // the options panel slides in
                                         "click optionsPanel.menuBtn", "expect page playPage"}));
  // 3000 ms run well past the 1900 of the chain, so a late move to another page would show up
  // here.
  EXPECT_EQ(loggedBy({"wait 3000", "expect page playPage"}), 1) << "the end chain finds its room no longer played";
  EXPECT_GT(shell("gameScore9"), 0) << "the kept room's door still makes its score call";
}

}  // namespace
