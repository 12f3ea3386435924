// Room 7's edge cases, played through the headless harness like the walkthrough,
// with the room's flags set and items stored directly where a case needs a later
// state (the way to it is the walkthrough's job).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rooms/level7/level7.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "tests/harness/room_test.h"

namespace {

using harness::Lines;
using harness::operator+;
using room7::level7;

// Every lock in this room names its dials g1, g2 and so on, so the prefix is bound here and a case
// gives just the lock's path and the faces it wants, in dial order.
Lines turnTo(const std::string& lock, const std::vector<int>& answer) { return harness::turnTo(lock, "g", answer); }

// Shared ground for the cases: a way in that stops on the overview just after the start has run,
// plus shortcuts that read or set room state directly. Each case thus pays just for the steps it
// is about.
class Room7 : public harness::RoomTest<level7> {
 protected:
  int level() const override { return 7; }
  // A fixed seed, so every case sees the same light order.
  Lines wayIn() const override {
    // The seed goes first so that it is in force before the room is built and shuffles. The 10 ms
    // wait lets the start, which the card's press only schedules, run before a case stores items.
    return Lines{"seed 7"} + harness::wayToLevel(7) + Lines{"press room.rosegirl", "wait 10", "expect room label bg1"};
  }
  harness::RoomChecks checks() const override {
    // kept: a disabled pager button lies under its cover; the start card is left for good
    return {.coverable = {"room.next_inv", "room.prev_inv"}, .unvisited = {"start card"}};
  }

  // Items taken as a pickup would: the taken flag, then the strip.
  void take(std::initializer_list<int> items) {
    // The list order is the slot order, and cases rely on it when they compare packed(): take({10,
    // 15}) followed by take({21}) leaves 15, 21 once item 10 has gone.
    for (int K : items) {
      room().th[K] = true;
      room().strip().store(K);
    }
  }
  // Jumps straight to a scene without its hotspot or the scene before it, so a case can start deep
  // in the room.
  void show(const std::string& label) { room().nav().showScene(label); }
  // A path that is absent, or that is not a clip, gives -1. No frame has that number, so a
  // comparison with a real frame fails instead of crashing.
  int frame(const std::string& path) {
    auto c = std::dynamic_pointer_cast<rt::Clip>(room().find(path));
    return c ? c->currentFrame() : -1;
  }
  // The grid's lit cell, 0 when none is lit.
  int lit() {
    // The scan goes through all sixteen cells instead of stopping at the first lit one, so that a
    // second lit cell is reported as a failure.
    int found = 0;
    for (int k = 1; k <= 16; ++k)
      if (frame("a.g" + std::to_string(k)) == 2) {
        EXPECT_EQ(found, 0) << "two cells lit";
        found = k;
      }
    return found;
  }
  // On "zoom19" with item 14: the tool up (a tap on its icon).
  bool toolUp() { return play({"click room.storagedevice.stobj14", "expect room.stop_mc visible"}); }
  // A tap with the tool over the lit cell.
  bool hit() {
    // The lit cell is looked up at the moment of the tap, as it changes every second. With a dark
    // grid nothing is played and false comes back, so ASSERT_TRUE(hit()) fails there. The tap
    // names stop_mc because that blocker lies over the cells while the tool is up.
    const int k = lit();
    if (k == 0) return false;
    return play({"click room.a.g" + std::to_string(k) + " under room.stop_mc"});
  }
};

// --- the whole room ---------------------------------------------------------------------

TEST_F(Room7, WalkthroughSpendsEveryItemAndKeepsTheOrderOfItsHits) {
  playWalkthrough();
  EXPECT_EQ(room().array, (std::vector<int>{3, 2, 4}));  // basin, wig, tub
  EXPECT_EQ(room().count, 8);
  // Sixteen cells less the eight hits leave eight.
  EXPECT_EQ(room().genArray.size(), 8u);  // each hit cell left the order
  EXPECT_TRUE(room().fr13);               // item 17 left by the cloth lock's release...
  EXPECT_FALSE(room().fr2);               // ...not by its panel
  EXPECT_TRUE(room().strip().packed().empty());
  EXPECT_EQ(room().nav().backArray.front(), "bg1");  // kept: the stack is never cleared
}

TEST_F(Room7, EveryControlHasACaptionAndLiesClearOfTheShellsParts) {
  expectPlayableScenes("at the start");
  level7& r = room();
  // The flags are set by hand, so the second walk through the scenes meets the opened states
  // without solving anything.
  for (bool* f : {&r.open1, &r.open2, &r.open10, &r.open11, &r.open33, &r.open36, &r.open41, &r.ct5, &r.open30})
    *f = true;
  r.use[15] = true;
  expectPlayableScenes("opened");
  take({9, 10, 14, 15, 17});
  expectPlayableControls("the strip", "room.storagedevice");
  ASSERT_TRUE(play({"press room.storagedevice.stobj10", "wait 500"}));
  expectPlayableControls("panel 1", "room.panel1");
  // Jumps the panel's item clip to the frame where item 21 shows, so the controls of that state
  // are checked without working through the panel.
  std::static_pointer_cast<rt::Clip>(r.find("panel1.stobj10"))->gotoAndStop(24);
  expectPlayableControls("panel 1 with item 21", "room.panel1");
  // Panel 1 has to be fully closed first: while a panel is open, a press on item 17 selects it and
  // opens nothing.
  ASSERT_TRUE(play({"click room.panel1.close1", "wait 1000", "press room.storagedevice.stobj17", "wait 500"}));
  expectPlayableControls("panel 2", "room.panel2");
}

// Every part of the room drawn for the player says what it is: a visible, drawn
// object carries a caption for its frame (a box with no words is a picture no
// one can read), but for the strip's slots and the blockers, which are structure.
std::vector<std::string> wordlessParts(const rt::DisplayObject& o, const std::string& path = "room") {
  std::vector<std::string> wordless;
  // A hidden object hides its children too, so the whole branch is skipped.
  if (!o.visible) return wordless;
  auto clip = dynamic_cast<const rt::Clip*>(&o);
  // Captions are looked up by frame. An object that is not a clip has no timeline and counts as
  // being on frame 1.
  const int frame = clip ? clip->currentFrame() : 1;
  // rfind with start 0 is a prefix test: it matches names that begin with "pos", the strip's
  // slots, and not names that merely contain it.
  const bool structure = o.name.rfind("pos", 0) == 0 || o.name == "stop_mc" || o.name == "panel_stop_mc";
  // An unnamed, empty or almost transparent object is not reported itself, but the walk below
  // still goes into its children.
  if (!o.name.empty() && !o.bounds.empty() && o.alpha >= 0.05 && !structure && !o.look.captionFor(frame))
    wordless.push_back(path);
  // Children are searched whether or not the parent has a caption. An unnamed child appears in the
  // path as "@" and its class name, the form the play scripts use as well, so a reported path can
  // be pasted into one.
  if (clip)
    for (const auto& c : clip->children())
      for (const std::string& p : wordlessParts(*c, path + "." + (c->name.empty() ? "@" + c->className() : c->name)))
        wordless.push_back(p);
  return wordless;
}

TEST_F(Room7, EveryDrawnPartSaysWhatItIs) {
  level7& r = room();
  // and, by the drawing check's rule, nothing drawn is an instance or class name
  auto here = [&](const std::string& where) {
    // Comparing with an empty list, and not just asking for emptiness, makes a failure print the
    // paths of the parts without words.
    EXPECT_EQ(wordlessParts(r), std::vector<std::string>{}) << where;
    expectWordsOnly(where);
  };
  forEveryScene("at the start", here, 1000);
  for (bool* f : {&r.open1, &r.open2, &r.open10, &r.open11, &r.open33, &r.open36, &r.open41, &r.ct5, &r.open30})
    *f = true;
  r.use[15] = true;
  take({10, 14, 17});
  forEveryScene("opened", here, 1000);
  ASSERT_TRUE(play({"press room.storagedevice.stobj10", "wait 500"}));
  here("panel 1");
  ASSERT_TRUE(play({"click room.panel1.close1", "wait 1000", "press room.storagedevice.stobj17", "wait 500"}));
  here("panel 2");
}

// --- scenes, start and back ------------------------------------------------------------------

TEST_F(Room7, EachHotspotShowsItsSceneAndNoneTheLinkedOnes) {
  std::vector<std::string> shown;
  for (int n = 1; n <= 20; ++n) {
    ASSERT_TRUE(play({"press room.hit" + std::to_string(n)}));
    shown.push_back(room().currentLabel());
    ASSERT_TRUE(play({"press room.back_btn", "expect room label bg1"}));
  }
  // The list counts from 0, so entry 13 is hit14 and entry 19 is hit20.
  EXPECT_EQ(shown[13], "zoom18");
  EXPECT_EQ(shown[19], "zoom34");
  const std::set<std::string> seen(shown.begin(), shown.end());
  // A set drops duplicates, so a size of 20 proves that no two hotspots share a scene.
  EXPECT_EQ(seen.size(), 20u);
  for (const char* linked : {"zoom10", "zoom11", "zoom16", "zoom19", "zoom20", "zoom24", "zoom26", "zoom28", "zoom32"})
    EXPECT_FALSE(seen.count(linked)) << linked;
}

TEST_F(Room7, BackLeadsToEachSceneBackTarget) {
  // This is the flag the lock on "zoom26" sets when solved, so the route by way of "zoom27" can be
  // walked without solving it.
  room().open33 = true;
  ASSERT_TRUE(play({"press room.hit17", "press room.colorpuz.clothpuz.zsb", "expect room label zoom28",
                    "press room.back_btn", "expect room label zoom27", "press room.back_btn", "expect room label bg1",
                    "press room.hit10", "press room.puz1.puz1", "expect room label zoom11", "press room.back_btn",
                    "expect room label bg1"}));  // not "zoom12"
}

TEST_F(Room7, ManyOverviewEntriesStartOneClockAndEmptyTheSlotsOnce) {
  // The clock's timer id is remembered: a clock started again on a later overview entry would have
  // a different one.
  const double clock = shell("tId7");
  ASSERT_TRUE(play({"press room.hit1", "press room.thing1", "press room.back_btn", "wait 10", "press room.hit2",
                    "press room.back_btn", "wait 10", "press room.hit3", "press room.back_btn", "wait 2000"}));
  EXPECT_EQ(shell("tId7"), clock);
  // Item 1 was picked up between two entries. It would be gone if a later entry emptied the slots
  // again.
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{1}));
  // The waits come to little more than 2000 ms, which is two ticks of one clock. A second clock
  // would push the count higher.
  EXPECT_EQ(shell("timeCount7"), 2);
}

class Room7Card : public Room7 {
 protected:
  // Stops at the start card, without the press that schedules the start, so these cases decide
  // what happens before and during it.
  Lines wayIn() const override { return Lines{"seed 7"} + harness::wayToLevel(7); }
};

TEST_F(Room7Card, TheOptionsPanelOnTheStartCardLeavesOneClock) {
  ASSERT_TRUE(play({"click options", "wait 500", "click optionsPanel.closeOp", "wait 1000", "press room.rosegirl",
                    "wait 10", "wait 3000"}));
  // From the close on, 1000 + 10 + 3000 ms pass, which makes four ticks. A second clock begun by
  // the card's press would add about three more.
  EXPECT_EQ(shell("timeCount7"), 4);  // one clock, running since the panel's close restarted it
}

// The start runs 10 ms after the card's press; a pickup inside those 10 ms keeps
// its slot, and the next one lands beside it.
TEST_F(Room7Card, APickupBeforeTheStartKeepsItsSlot) {
  ASSERT_TRUE(play({"press room.rosegirl", "press room.hit1", "press room.thing1", "wait 10", "press room.back_btn",
                    "press room.hit4", "press room.thing4"}));
  auto& strip = room().strip();
  EXPECT_EQ(strip.packed(), (std::vector<int>{1, 4}));
  EXPECT_TRUE(strip.holds(1) && strip.holds(4));
  EXPECT_TRUE(strip.item(1)->visible && strip.item(4)->visible);
  // packed() and holds() check the strip's bookkeeping. The positions check the icons themselves,
  // which could still lie on top of each other.
  EXPECT_NE(std::pair(strip.item(1)->x, strip.item(1)->y), std::pair(strip.item(4)->x, strip.item(4)->y));
}

// --- the dial locks -----------------------------------------------------------------------

struct LockCase {
  const char* scene;
  const char* lock;
  std::vector<int> answer;
  // Gate and solved flag are pointers to members, not references, so this static table can exist
  // before any room does and be applied to whichever room the case is running with .* on room().
  bool level7::*gate;  // null: none
  bool level7::*solved;
  const char* next;  // the scene the solve shows
};
// The locks with a fixed answer. The hair lock has a case of its own, since its answer depends on
// what was done earlier in the room.
const LockCase kLocks[] = {
    {"zoom11", "room.nopuz", {5, 9, 7, 10}, &level7::open2, &level7::open1, "zoom12"},
    {"zoom20", "room.@asol3", {9, 7, 4, 6}, &level7::ck1, &level7::open11, "zoom21"},
    {"zoom26", "room.puz4", {2, 5, 3, 1}, &level7::open34, &level7::open33, "zoom27"},
    {"zoom28", "room.clothpuzzz", {3, 5, 5, 4}, &level7::ck2, &level7::open36, "zoom27"},
    {"zoom32", "room.keypuz", {6, 9, 4, 7}, &level7::open40, &level7::open41, "zoom33"},
};

TEST_F(Room7, ALockTakesNoPressInItsFirst100Ms) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.lock);
    show(c.scene);
    // The first press comes at 90 ms and must leave the dial on frame 1. The second comes at 100
    // ms, just as the lock starts listening, and must turn it to frame 2.
    ASSERT_TRUE(play({"wait 90", std::string("press ") + c.lock + ".g1", std::string("expect ") + c.lock + ".g1 frame 1",
                      "wait 10", std::string("press ") + c.lock + ".g1", std::string("expect ") + c.lock + ".g1 frame 2"}));
  }
}

TEST_F(Room7, ALockOpensOnlyWithItsGateAndAFullTurnBackOntoTheAnswer) {
  take({17});  // the cloth lock's release
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.lock);
    show(c.scene);
    // Counted afresh for each lock, because the solves earlier in the loop have already asked for
    // ads.
    const int ads = adRequests();
    ASSERT_TRUE(play(Lines{"wait 100"} + turnTo(c.lock, c.answer) + Lines{"wait 300"}));
    // All the dials show the answer here, yet the closed gate keeps the lock shut.
    EXPECT_FALSE(room().*c.solved);
    EXPECT_EQ(adRequests(), ads);
    // Raising the gate does not solve the lock by itself, even with the answer showing: the answer
    // is tested on a press, hence the full turn below.
    room().*c.gate = true;
    // The dials of the lock on "zoom26" have five faces and those of the others ten. On "zoom11"
    // g1 stands on 5, so ten presses take it through 6 to 10 and 1 to 4 and back to 5; only the
    // last one completes the answer.
    const int faces = c.answer == std::vector<int>{2, 5, 3, 1} ? 5 : 10;
    Lines turn;
    for (int t = 0; t < faces; ++t) turn.push_back(std::string("press ") + c.lock + ".g1");
    ASSERT_TRUE(play(turn));
    EXPECT_EQ(adRequests(), ads + 1);  // asked for at the solve
    ASSERT_TRUE(play({"wait 300", std::string("expect room label ") + c.next}));
    EXPECT_TRUE(room().*c.solved);
  }
}

TEST_F(Room7, LeavingALockWithin300MsVoidsTheSolve) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.lock);
    room().*c.gate = true;
    show(c.scene);
    // Leaving comes 200 ms after the solving press and the second wait reaches 400 ms, so a
    // follow-up still pending from the solve would have run by the time the flag is checked.
    ASSERT_TRUE(play(Lines{"wait 100"} + turnTo(c.lock, c.answer) + Lines{"wait 200", "press room.back_btn", "wait 200"}));
    EXPECT_FALSE(room().*c.solved);
    show(c.scene);
    ASSERT_TRUE(play({std::string("expect ") + c.lock + ".g1 frame 1"}));  // a new lock
    show("bg1");
  }
}

TEST_F(Room7, TheHairLockTakesTheOrderOfTheSpotsAndNeedsAllThree) {
  struct Case {
    std::vector<int> order;
    bool solves;
  };
  for (const Case& c : {Case{{3, 2, 4}, true}, Case{{4, 2, 3}, true}, Case{{3, 2}, false}}) {
    // A new room for each order, so that neither a solved lock nor a recorded order carries over.
    ASSERT_TRUE(enterRoom());
    // The order is stored before the scene is shown, so the lock finds it in place from its first
    // moment.
    room().array = c.order;
    show("zoom16");
    std::vector<int> answer = c.order;
    if (answer.size() < 3) answer.push_back(4);  // any face for the spot not yet treated
    ASSERT_TRUE(play(Lines{"wait 100"} + turnTo("room.hairpuz", answer) + Lines{"wait 300"}));
    if (!c.solves) {  // every face of the third dial, then back onto the first
      ASSERT_TRUE(play({"press room.hairpuz.g3", "press room.hairpuz.g3", "press room.hairpuz.g3",
                        "press room.hairpuz.g3", "wait 300"}));
    }
    EXPECT_EQ(room().open10, c.solves);
    EXPECT_EQ(room().currentLabel(), c.solves ? "zoom17" : "zoom16");
  }
}

// --- uses and panels ---------------------------------------------------------------------------

TEST_F(Room7, ADressPieceOutOfTurnOnlyClearsTheSelection) {
  take({1, 2, 3});
  show("zoom10");
  // The pieces go on in the order 1, 2, 3, all through the same target. Item 3 tried second leaves
  // the dress on frame 2, loses its glow and stays in the strip; item 2 is then still accepted and
  // brings frame 3.
  ASSERT_TRUE(play({"press room.storagedevice.stobj1", "press room.hitstobj1", "expect room.dress2 frame 2",
                    "press room.storagedevice.stobj3", "press room.hitstobj1", "expect room.dress2 frame 2",
                    "expect room.storagedevice.stobj3 visible", "expect room.storagedevice.stobj3 noglow",
                    "press room.storagedevice.stobj2", "press room.hitstobj1", "expect room.dress2 frame 3"}));
  EXPECT_FALSE(room().use[3]);
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{3}));
}

TEST_F(Room7, AHairSpotTreatedAgainReplaysAndRecordsNothing) {
  take({9});
  show("zoom13");
  // The first treatment is played to its end before the ads are counted, so the count below
  // measures the replay alone.
  ASSERT_TRUE(play({"press room.storagedevice.stobj9", "press room.hitstobj9", "wait 800"}));
  const int ads = adRequests();
  ASSERT_TRUE(play({"press room.storagedevice.stobj9", "press room.hitstobj9", "expect room.hair1 frame 2",
                    "wait 800", "expect room.hair1 frame 4", "expect room.stop_mc hidden"}));
  // The spot must be listed once only. A second 2 would spoil the order that the hair lock takes
  // as its answer.
  EXPECT_EQ(room().array, (std::vector<int>{2}));
  EXPECT_EQ(adRequests(), ads + 1);  // kept: asked for again
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{9}));
}

TEST_F(Room7, PanelOneBringsItemTenBackUntilItem21IsTaken) {
  take({10, 15});
  // Opening the panel takes item 10 out of the strip, and the close is what puts it back.
  ASSERT_TRUE(play({"press room.storagedevice.stobj10", "wait 500", "click room.panel1.close1", "wait 1000",
                    "expect room.storagedevice.stobj10 visible"}));
  // With item 21 taken the panel has nothing more to give, so this close leaves item 10 out and
  // the strip closes the gap.
  take({21});
  ASSERT_TRUE(play({"press room.storagedevice.stobj10", "wait 500", "click room.panel1.close1", "wait 1000",
                    "expect room.storagedevice.stobj10 hidden"}));
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{15, 21}));
}

TEST_F(Room7, WithAPanelOpenThePanelItemsOnlySelect) {
  take({10, 17});
  // A y of -445.5 is a panel's resting place out of view, so this shows that panel 2 did not move.
  // The second half of the case repeats the check with the two panels swapped.
  ASSERT_TRUE(play({"press room.storagedevice.stobj10", "wait 500", "press room.storagedevice.stobj17",
                    "expect room.storagedevice.stobj17 glow", "expect room.panel2 y -445.5"}));
  // This flag is the gate of the cloth lock. Opening panel 2 raises it; merely selecting item 17
  // must not.
  EXPECT_FALSE(room().ck2);
  ASSERT_TRUE(play({"click room.panel1.close1", "wait 1000", "press room.storagedevice.stobj17", "wait 500",
                    "press room.storagedevice.stobj10", "expect room.storagedevice.stobj10 visible",
                    "expect room.panel1 y -445.5"}));
  EXPECT_TRUE(room().ck2);
}

TEST_F(Room7, APanelOpenedAgainDuringItsCloseEndsOpen) {
  take({10});
  // Item 10 is pressed 300 ms into the close. The 1500 ms that follow outlast the rest of that
  // close, so anything it still did at its end, such as hiding the blocker, would show in the last
  // two checks.
  ASSERT_TRUE(play({"press room.storagedevice.stobj10", "wait 500", "click room.panel1.close1", "wait 300",
                    "press room.storagedevice.stobj10", "wait 1500", "expect room.panel1 y 329.5",
                    "expect room.panel_stop_mc visible"}));
}

// --- fittings ------------------------------------------------------------------------------------

TEST_F(Room7, OnlyTheArmedStickTakesAPress) {
  take({21});
  show("zoom25");
  // Item 21 is fitted at the target that carries item 15's name. Fitting it arms the first stick
  // alone, and that stick is gone again once its 800 ms of movement are over.
  ASSERT_TRUE(play({"press room.storagedevice.stobj21", "press room.hitstobj15", "expect room.bulp frame 2",
                    "expect room.bulp.stick2 absent", "expect room.bulp.stick3 absent", "expect room.bulp.stick4 absent",
                    "press room.bulp.stick1", "expect room.bulp frame 3", "wait 800", "expect room.bulp frame 5",
                    "expect room.bulp.stick1 absent"}));
}

TEST_F(Room7, TheFourButtonsSceneWithAllPressedShowsTheLampAtOnce) {
  level7& r = room();
  r.use[15] = r.open30 = true;
  for (int K = 1; K <= 4; ++K) r.ph[K] = true;
  show("zoom24");
  ASSERT_TRUE(play({"expect room label zoom25", "expect room.bulp frame 15", "expect room.bulp.but3 frame 2"}));
  // Showing the scene with everything already pressed must also raise the gate of the lock on
  // "zoom26", or that lock could not be opened afterwards.
  EXPECT_TRUE(r.open34);
}

TEST_F(Room7, TheOverviewLampShowsItsClothOnlyLitAndUsedOnceTheClueIsClean) {
  ASSERT_TRUE(play({"expect room.bulpbg frame 1", "expect room.bulpbg.cloth absent"}));
  level7& r = room();
  r.use[15] = r.open30 = r.open40 = true;
  for (int K = 1; K <= 4; ++K) r.ph[K] = true;
  // The flags were set with the overview already showing, so the case leaves and comes back to get
  // an entry that reads them.
  ASSERT_TRUE(play({"press room.hit1", "press room.back_btn", "expect room.bulpbg frame 22",
                    "expect room.bulpbg.cloth frame 5", "expect room.but4 frame 2"}));
  EXPECT_TRUE(r.open34);
}

TEST_F(Room7, TheDoorLeftBefore600MsOpensNothingAndOpensWholeOnTheNextEntry) {
  take({20});
  // Leaving at 300 ms comes before the door's 600 ms step, and the 1500 ms wait runs past all its
  // later steps, so one that survived the exit would be seen.
  ASSERT_TRUE(play({"press room.hit20", "press room.storagedevice.stobj20", "press room.hitstobj17", "wait 300",
                    "press room.back_btn", "wait 1500", "expect room label bg1", "expect room.doorbg frame 1"}));
  EXPECT_FALSE(room().open44);
  // The key is not used a second time: the entry finds it spent and runs the opening from the
  // start, with frame 4 at 600 ms, the overview at 900 and the score page at 1600.
  ASSERT_TRUE(play({"press room.hit20", "expect room.door frame 2", "wait 600", "expect room.door frame 4",
                    "wait 300", "expect room label bg1", "wait 700", "expect page scorepage"}));
}

TEST_F(Room7, TheDoorLeftBetween600And900MsEndsTheRoomOnce) {
  take({20});
  // At 700 ms the door already counts as open, but the step at 900 ms that shows the overview is
  // still to come. Both the player's exit and that step could lead to an end.
  ASSERT_TRUE(play({"press room.hit20", "press room.storagedevice.stobj20", "press room.hitstobj17", "wait 700",
                    "press room.back_btn", "expect room.doorbg frame 5", "wait 1500", "expect page scorepage"}));
  EXPECT_EQ(h_->ads().count("video-load"), 1);  // one end, one score page
}

TEST_F(Room7, TheTwoViewPictureSwitches) {
  show("zoom22");
  ASSERT_TRUE(play({"press room.@hhh_1646.zs2", "expect room.@hhh_1646 frame 2", "press room.@hhh_1646.zs3",
                    "expect room.@hhh_1646 frame 1"}));
}

// --- the lit-cell grid ------------------------------------------------------------------------

TEST_F(Room7, TheGridIsDarkUntilItem14IsTakenAndANewVisit) {
  show("zoom19");
  ASSERT_TRUE(play({"wait 2500"}));
  EXPECT_EQ(lit(), 0);
  // Taking the item in the middle of a visit does not start the light, which is set going when the
  // scene is entered.
  take({14});
  ASSERT_TRUE(play({"wait 2000"}));
  EXPECT_EQ(lit(), 0);
}

TEST_F(Room7, TheGridLightsItsOrderOneCellASecondAndWraps) {
  take({14});
  // A copy is taken before anything is hit, as hits remove cells from the room's own list.
  const std::vector<int> order = room().genArray;
  show("zoom19");
  for (int t = 0; t < 18; ++t) {
    ASSERT_TRUE(play({"wait 1000"}));
    // Seconds 17 and 18 (t of 16 and 17) must light the first two cells of the order again.
    EXPECT_EQ(lit(), order[static_cast<std::size_t>(t % 16)]) << "second " << t + 1;
  }
}

TEST_F(Room7, OnlyAReleaseThenAPressOverTheLitCellCounts) {
  take({14});
  show("zoom19");
  // "press" leaves the button down, unlike "click". The check on the cells is armed by the
  // release, so the next press, though right on the lit cell, counts for nothing.
  ASSERT_TRUE(play({"press room.storagedevice.stobj14", "wait 1000"}));  // held down: no release yet
  ASSERT_TRUE(play({"press room.a.g" + std::to_string(lit()) + " under room.stop_mc"}));
  EXPECT_EQ(room().count, 0);
  // Any cell but the lit one will do: cell 2 when cell 1 is lit, otherwise cell 1.
  const std::string dark = "room.a.g" + std::to_string(lit() == 1 ? 2 : 1);
  ASSERT_TRUE(play({"click " + dark + " under room.stop_mc",  // its release arms the check
                    "expect room.storagedevice.stobj14 glow", "click " + dark + " under room.stop_mc",
                    "expect room.storagedevice.stobj14 noglow"}));
  EXPECT_EQ(room().count, 0);
  EXPECT_EQ(room().itemUse().selectedId(), 14);  // kept: still selected
  // No new toolUp() is needed: a miss takes away the glow but leaves the tool dragged and the
  // check armed.
  ASSERT_TRUE(hit());
  EXPECT_EQ(room().count, 1);
}

TEST_F(Room7, AHitSkipsTheNextCellForAPassAndAnIndexAtTheEndLightsNothing) {
  take({14});
  const std::vector<int> order = room().genArray;
  show("zoom19");
  ASSERT_TRUE(toolUp());
  ASSERT_TRUE(play({"wait 1000"}));
  ASSERT_TRUE(hit());  // order[0]
  ASSERT_TRUE(play({"wait 1000"}));
  // Removing order[0] moves the rest down one place while the index stays at 1, and place 1 now
  // holds order[2].
  EXPECT_EQ(lit(), order[2]);  // kept: order[1] waits for the next pass
  ASSERT_TRUE(play({"wait 12000"}));
  // Fifteen cells are left, with order[k + 1] at place k. Twelve seconds after place 1 comes place
  // 13, which is order[14], and the index moves on to 14.
  EXPECT_EQ(lit(), order[14]);  // the last but one of the fifteen left: a hit leaves the index at the end
  ASSERT_TRUE(hit());
  ASSERT_TRUE(play({"wait 1000"}));
  // The hit leaves fourteen cells, places 0 to 13, so index 14 points past the end. That second
  // stays dark and the index goes back to 0, where order[1] is waiting.
  EXPECT_EQ(lit(), 0);  // kept: a second with nothing lit
  ASSERT_TRUE(play({"wait 1000"}));
  EXPECT_EQ(lit(), order[1]);
}

TEST_F(Room7, SevenHitsHoldThePlayerAndTheEighthEndsTheGrid) {
  // Item 9 sits behind item 14 so that the strip has a gap to close when item 14 leaves.
  take({14, 9});
  show("zoom19");
  ASSERT_TRUE(toolUp());
  for (int n = 0; n < 7; ++n) {
    ASSERT_TRUE(play({"wait 1000"}));
    // A hit on the last but one cell left makes the following second dark, so a dark grid here
    // gets one more second. Where that happens depends on how many cells remain.
    if (lit() == 0) {
      ASSERT_TRUE(play({"wait 1000"}));
    }
    ASSERT_TRUE(hit());
  }
  // The blocker takes the press meant for the back button, so the player cannot leave with the
  // tool up. That press is also a miss, which does not undo the seven hits.
  ASSERT_TRUE(play({"expect room.stop_mc visible", "press room.back_btn under room.stop_mc", "expect room label zoom19",
                    "wait 1000"}));
  if (lit() == 0) {
      ASSERT_TRUE(play({"wait 1000"}));
    }
  ASSERT_TRUE(hit());
  // The eighth hit raises the gate of the lock on "zoom20".
  EXPECT_TRUE(room().ck1);
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{9}));  // item 14 left, the gap closed
  ASSERT_TRUE(play({"expect room.a frame 3", "expect room.stop_mc hidden", "wait 3000"}));
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(h_->runtime().stage->dragged(), nullptr);
  ASSERT_TRUE(play({"press room.back_btn", "press room.hit14", "expect room.place1 frame 3", "click room.place1.zss1",
                    "expect room label zoom18"}));
}

TEST_F(Room7, BackBeforeTheDragStopsTheLightAndTheNextVisitStartsAtTheHead) {
  take({14});
  const std::vector<int> order = room().genArray;
  show("zoom19");
  ASSERT_TRUE(play({"wait 2000", "press room.back_btn", "wait 3000"}));
  show("zoom19");
  ASSERT_TRUE(play({"wait 1000"}));
  // Two cells were lit on the first visit, so a light that carried on would show a later one than
  // the head of the order.
  EXPECT_EQ(lit(), order[0]);
}

TEST_F(Room7, ItemFourteenOnlySelectsWithAPanelOpenOrElsewhere) {
  take({10, 14});
  // The hidden blocker is the sign that no drag began. Here the scene is the wrong one; further
  // down it is the right one, but panel 1 is open.
  show("zoom18");
  ASSERT_TRUE(play({"press room.storagedevice.stobj14", "expect room.stop_mc hidden"}));
  show("zoom19");
  ASSERT_TRUE(play({"press room.storagedevice.stobj10", "wait 500", "press room.storagedevice.stobj14",
                    "expect room.stop_mc hidden", "expect room.storagedevice.stobj14 glow"}));
  EXPECT_FALSE(room().dragging());
}

TEST_F(Room7, UnderTheOptionsPanelTheLightStepsOnAndPressesRunTheHitCheck) {
  take({14});
  show("zoom19");
  ASSERT_TRUE(toolUp());
  ASSERT_TRUE(play({"wait 1000"}));
  const int first = lit();
  ASSERT_TRUE(play({"click options", "wait 1000"}));  // kept: the options button's press runs the hit check too
  EXPECT_NE(lit(), first);
  // No cell has been hit yet, so the index cannot be past the end and a dark second would be a
  // fault in the stepping.
  EXPECT_NE(lit(), 0);
  EXPECT_EQ(room().count, 0);  // the tool was over the options button, not a cell
  EXPECT_EQ(room().itemUse().selectedId(), 14);
  EXPECT_TRUE(room().dragging());
  ASSERT_TRUE(play({"click optionsPanel.closeOp", "wait 1000"}));
  ASSERT_TRUE(hit());
  EXPECT_EQ(room().count, 1);
}

// --- mends --------------------------------------------------------------------------------------

// The ways out of the level through the options panel, with the tool up and one hit made.
struct Exit {
  const char* button;
  const char* page;
  Lines wayBack;  // to level 7's button again
};

TEST_F(Room7, LeavingWithTheToolUpEndsTheDragAndTheLightOfThatRoom) {
  const Exit exits[] = {
      {"optionsPanel.levelSelectBtn", "levelpage", {"press coml.comlevel.levl7", "wait 10"}},
      {"optionsPanel.menuBtn", "playPage", harness::wayToLevel(7)},
  };
  for (const Exit& x : exits) {
    SCOPED_TRACE(x.button);
    ASSERT_TRUE(enterRoom());
    take({14});
    show("zoom19");
    ASSERT_TRUE(toolUp());
    ASSERT_TRUE(play({"wait 1000"}));
    ASSERT_TRUE(hit());
    // Holding the old room keeps it alive after its page is gone, so its light and drag can still
    // be looked at.
    auto left = std::dynamic_pointer_cast<level7>(h_->find("room"));
    ASSERT_TRUE(play({"click options", "wait 500", std::string("click ") + x.button,
                      std::string("expect page ") + x.page, "wait 3000"}));
    // The cells are noted after leaving and compared again more than two seconds later, time
    // enough for a light still running in the old room to move.
    std::vector<int> cells;
    for (int k = 1; k <= 16; ++k)
      cells.push_back(std::static_pointer_cast<rt::Clip>(left->find("a.g" + std::to_string(k)))->currentFrame());
    EXPECT_EQ(h_->runtime().stage->dragged(), nullptr);
    EXPECT_FALSE(left->dragging());
    ASSERT_TRUE(play(x.wayBack + Lines{"press room.rosegirl", "wait 10"}));
    const double seconds = shell("timeCount7");  // kept: seconds add up over replays
    ASSERT_TRUE(play({"wait 2000"}));
    for (int k = 1; k <= 16; ++k)
      EXPECT_EQ(std::static_pointer_cast<rt::Clip>(left->find("a.g" + std::to_string(k)))->currentFrame(),
                cells[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(left->count, 1);
    // Without this the checks on the old room would prove nothing, since both names could mean the
    // same object.
    ASSERT_NE(&room(), left.get());
    EXPECT_EQ(shell("timeCount7"), seconds + 2);  // one clock
    show("zoom19");
    ASSERT_TRUE(play({"wait 1500"}));
    EXPECT_EQ(lit(), 0);  // dark before item 14
    take({14});
    // Item 14 was stored during the visit, so the scene has to be left and entered again before
    // its light starts.
    show("zoom18");
    show("zoom19");
    ASSERT_TRUE(toolUp());
    ASSERT_TRUE(play({"wait 1000"}));
    ASSERT_TRUE(hit());
    EXPECT_EQ(room().count, 1);
    // The new room's hit must not reach the old one through a listener left behind on the stage.
    EXPECT_EQ(left->count, 1);
  }
}

TEST_F(Room7, TheOptionsPanelOpenedDuringTheEndLeavesAWorkingScorePage) {
  take({20});
  // The panel is opened 100 ms into the door's opening, well before the room ends, so the end
  // arrives while the panel is up.
  ASSERT_TRUE(play({"press room.hit20", "press room.storagedevice.stobj20", "press room.hitstobj17", "wait 100",
                    "click options"}));
  const double seconds = shell("timeCount7");
  ASSERT_TRUE(play({"wait 2000", "expect page scorepage", "expect shell optionsVar false", "expect stopPanel hidden",
                    "wait 2000"}));
  // The count is the same about four seconds after the panel opened, so neither the panel nor the
  // end has left a clock running.
  EXPECT_EQ(shell("timeCount7"), seconds);
  ASSERT_TRUE(play({"press nextbtnn", "expect page levelpage"}));
}

TEST_F(Room7, ItemSeventeenSpentWhilePanelTwoIsOpenStaysHidden) {
  take({15, 17, 18});
  room().open36 = true;
  ASSERT_TRUE(play({"press room.storagedevice.stobj17", "wait 500"}));
  room().itemUse().oneShot(level7::kFreefun6);  // `freefun6`, as the cloth lock's follow-up
  // Closing a panel normally puts its item back in the strip. Item 17 was spent while panel 2 was
  // open, so this close must not bring it back.
  ASSERT_TRUE(play({"expect room.storagedevice.stobj17 hidden", "click room.panel2.close2", "wait 1000",
                    "expect room.storagedevice.stobj17 hidden"}));
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{15, 18}));
  EXPECT_FALSE(room().fr2);
}

}  // namespace
