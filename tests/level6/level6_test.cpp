// Room 6's edge cases, played through the headless harness like the walkthrough,
// with the room's flags set directly where a case needs a later state (the way
// to it is the walkthrough's job).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rooms/common/scene_nav.h"
#include "rooms/level6/level6.h"
#include "runtime/clip.h"
#include "tests/harness/room_test.h"

namespace {

using harness::Lines;
using harness::operator+;
using room6::level6;

// The room's locks: dials `g1`..
Lines turnTo(const std::string& lock, const std::vector<int>& answer) { return harness::turnTo(lock, "g", answer); }
[[maybe_unused]] Lines times(int n, const std::string& line) { return Lines(static_cast<std::size_t>(n), line); }

const std::vector<int> kTiles = {3, 1, 2, 1, 1, 4, 3, 1, 3, 3, 1, 1, 1, 4, 2, 4};
const Lines kTileBoard = turnTo("room.brush", kTiles);
const Lines kNumberLock = turnTo("room.boardpuz", {8, 1, 7, 1});
const Lines kColourLock = turnTo("room.@sol3", {2, 4, 3, 1});

const std::string kDial = "room.panel7.timemachine.zoomtime";
Lines needleTo(int target) { return {"dragto " + kDial + ".needle " + kDial + ".hit" + std::to_string(target)}; }

// Flags of a road played up to the door, short of its use.
void roadShortOfTheDoor(level6& r) {
  for (int n : {1, 2, 3, 4, 5, 7, 9, 10, 12, 13, 23, 25, 26, 27}) r.open[n] = true;
  for (int t = 1; t <= 6; ++t) r.use[t] = true;
  for (int K = 1; K <= 15; ++K) r.th[K] = true;
  r.onevar = r.onevar2 = true;
}

class Room6 : public harness::RoomTest<level6> {
 protected:
  int level() const override { return 6; }
  // Onto the overview, with the start routine run.
  Lines wayIn() const override {
    return harness::wayToLevel(6) + Lines{"expect room frame 1", "press room.bluegen", "wait 10",
                                          "expect room label bg1"};
  }
  harness::RoomChecks checks() const override {
    // kept: a disabled pager button lies under its cover
    return {.coverable = {"room.next_inv", "room.prev_inv"}, .unvisited = unvisited_};
  }

  // Items K into the strip, as pickups would.
  void hold(std::initializer_list<int> items) {
    for (int K : items) {
      room().th[K] = true;
      room().strip().store(K);
    }
  }
  std::string item(int K) const { return "room.storagedevice.stobj" + std::to_string(K); }

  std::vector<std::string> unvisited_ = {"start card"};
};

// --- the whole road and what every scene offers a player -----------------------------------

TEST_F(Room6, WalkthroughSkipsNoPathAndSpendsEveryItem) {
  playWalkthrough();
  EXPECT_TRUE(room().open[14]);
  EXPECT_TRUE(room().strip().packed().empty()) << "every item the road takes is spent";
}

TEST_F(Room6, EveryControlHasACaptionAndLiesClearOfTheShellsParts) {
  expectPlayableScenes("at the start");
  // Those two move on by themselves once the tap has run.
  unvisited_ = {"start card", "zoom2", "zoom3"};
  roadShortOfTheDoor(room());
  expectPlayableScenes("short of the door");
  room().open[14] = true;
  room().nav().showScene("zoom1");
  room().nav().showScene("bg1");
  expectPlayableControls("the end trigger");
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(room().child("hit" + std::to_string(n))->buttonMode);
}

TEST_F(Room6, EveryPanelAndTheStripArePlayable) {
  hold({1, 3, 6, 9, 12});  // items neither panels open nor panels hold
  ASSERT_TRUE(play({"wait 0"}));
  expectPlayableControls("the strip");
  for (int K : {1, 3, 6, 9, 12}) room().strip().release(K);
  struct PanelCase {
    int item, panel;
    Lines inside;  // presses inside the open panel, checked again after them
  };
  const PanelCase panels[] = {
      {4, 1, {}},
      {2, 3, {"press room.panel3.sticker3"}},
      {10, 4, {"press room.panel4.sticker4"}},
      {8, 5, {"press room.panel5.stobj8"}},
      {14, 6, {}},
      {5, 7, {"press room.panel7.timemachine.zs4"}},
      {15, 8, {}},
  };
  for (const PanelCase& p : panels) {
    const std::string panel = "room.panel" + std::to_string(p.panel);
    SCOPED_TRACE(panel);
    hold({p.item});
    ASSERT_TRUE(play({"press " + item(p.item), "wait 500"}));
    expectPlayableControls("opened", panel);
    if (!p.inside.empty()) {
      ASSERT_TRUE(play(p.inside));
      expectPlayableControls("turned", panel);
    }
    ASSERT_TRUE(play({"click " + panel + ".close" + std::to_string(p.panel), "wait 1000"}));
    if (p.item != 5) room().strip().release(p.item);
  }
  ASSERT_TRUE(play({"press " + item(5), "wait 500"}));
  for (int t = 1; t <= 4; ++t) {
    ASSERT_TRUE(play(needleTo(t)));
    expectPlayableControls("the needle on target " + std::to_string(t), "room.panel7");
  }
}

TEST_F(Room6, EveryClassIsBuiltByItsName) {
  const char* names[] = {
      "level6", "TAbtap_1840", "Symbol10copy7_1850", "Symbol29copy_1730", "Symbol10copy8_1725",
      "Symbol21copy3_1717", "Symbol17copy_1719", "Symbol2copy10_1876", "Symbol1copy20_1868", "cd2copy_1750",
      "cd1copy_1747", "Symbol33copy3_1866", "Symbol33copy2_1742", "Symbol24_1707", "skrin_1737",
      "Symbol13copy5_1732", "Symbol35copy4_1882", "Symbol22copy2_1863", "Symbol9copy9_1754", "Symbol34copy4_1823",
      "hy6h_1817", "fhhf_1818", "fr4wf_1813", "dfgcopy_1814", "Symbol8copy6_1815", "ghrtyh_1824",
      "asdacopy_1825", "Symbol23copy3_1829", "dfhgfh_1835", "Tween48copy2_1744", "sol1", "sol2", "sol3", "clock",
      // never placed by the room
      "Symbol9copy11_1884", "yhb_1887", "Symbol8copy7_1862", "Symbol32copy3_1845", "Tween20copy_1883",
  };
  auto& registry = h_->runtime().registry;
  for (const char* n : names) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(registry.has(n));
    auto made = registry.create(n);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->className(), n);
  }
}

// --- scenes, start and end ---------------------------------------------------------------------

class Room6Card : public Room6 {
 protected:
  Lines wayIn() const override { return harness::wayToLevel(6) + Lines{"expect room frame 1"}; }
};

TEST_F(Room6Card, ClockStartsOnceTenMillisecondsAfterTheOverview) {
  ASSERT_TRUE(play({"wait 3000"}));
  EXPECT_EQ(shell("timeCount6"), 0) << "no time is counted on the start card";
  ASSERT_TRUE(play({"press room.bluegen", "wait 9"}));
  EXPECT_FALSE(room().gamestart);
  ASSERT_TRUE(play({"wait 1"}));
  EXPECT_TRUE(room().gamestart);
  const double id = shell("tId6");
  for (int n = 0; n < 3; ++n) ASSERT_TRUE(play({"press room.hit4", "press room.back_btn", "wait 10"}));
  EXPECT_EQ(shell("tId6"), id) << "a second room timer was started";
  const double t0 = shell("timeCount6");
  ASSERT_TRUE(play({"wait 3000"}));
  EXPECT_EQ(shell("timeCount6"), t0 + 3);
}

// Options opened and closed on the start card start a clock there; the start
// routine's must not count beside it.
TEST_F(Room6Card, MendOptionsOnTheStartCardLeaveOneClock) {
  ASSERT_TRUE(play({"click options", "wait 500", "click optionsPanel.closeOp", "wait 500", "press room.bluegen",
                    "wait 10"}));
  const double t0 = shell("timeCount6");
  ASSERT_TRUE(play({"wait 4000"}));
  EXPECT_EQ(shell("timeCount6"), t0 + 4) << "level 6 counted two seconds a second";
  hold({7});
  ASSERT_TRUE(play({"press room.hit7", "press " + item(7), "press room.hitstobj7", "wait 1600",
                    "expect page levelpage"}));
  const double seconds = shell("timeCount6");
  ASSERT_TRUE(play({"wait 5000"}));
  EXPECT_EQ(shell("timeCount6"), seconds) << "a clock of level 6 still runs after the end";
}

struct SceneCase {
  const char* name;
  std::function<void(level6&)> flags;
  Lines way;
  std::vector<const char*> backs;  // the scene shown after each back press
};

const SceneCase kSceneCases[] = {
    {"hotspot 1 shows zoom1", {}, {"press room.hit1", "expect room label zoom1"}, {"bg1"}},
    {"hotspot 2 shows zoom1 too", {}, {"press room.hit2", "expect room label zoom1"}, {"bg1"}},
    {"zoom3 shows the tap through the basin", {}, {"press room.hit5", "click room.wash", "expect room label zoom2"},
     {"bg1"}},
    // kept: the redirect pushes a second "bg1"; one press leads to the overview
    {"zoom3 after the tap goes on to zoom4 at once", [](level6& r) { r.open[3] = true; },
     {"press room.hit5", "expect room label zoom4"}, {"bg1"}},
    {"the number cupboard's lock", {}, {"press room.hit3", "press room.nocupboard.nopuz", "expect room label zoom18"},
     {"bg1"}},
    {"under the basin", [](level6& r) { r.open[3] = r.open[4] = true; },
     {"press room.hit5", "click room.place6.place2", "expect room label zoom5"}, {"bg1"}},
};

TEST_F(Room6, BackLeadsToTheOverview) {
  for (const SceneCase& c : kSceneCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    if (c.flags) c.flags(room());
    ASSERT_TRUE(play(c.way));
    for (const char* label : c.backs)
      ASSERT_TRUE(play({"press room.back_btn", std::string("expect room label ") + label}));
  }
}

TEST_F(Room6, BackButtonStaysHiddenInZoom25UntilItem15IsTaken) {
  room().use[6] = true;
  room().nav().showScene("zoom25");
  ASSERT_TRUE(play({"wait 100", "expect room.back_btn hidden", "wait 400", "expect room.dub frame 15",
                    "expect room.back_btn hidden", "press room.dub.thing15", "expect room.back_btn visible",
                    "press room.back_btn", "press room.hit6", "expect room.back_btn visible"}));
  // kept: only the first take shows it
  room().nav().showScene("zoom25");
  ASSERT_TRUE(play({"wait 0", "expect room.back_btn hidden"}));
}

TEST_F(Room6, AfterTheDoorTheHotspotsTakeNoPressAndTheLevelEnds) {
  hold({7});
  ASSERT_TRUE(play({"press room.hit7", "press " + item(7), "press room.hitstobj7", "wait 900",
                    "expect room label bg1", "expect room.doorbg frame 5"}));
  for (int n = 1; n <= 9; ++n) {
    auto spot = room().child("hit" + std::to_string(n));
    const rt::Rect box = spot->globalBounds();
    for (auto o = h_->runtime().stage->hitTarget({box.x + box.w / 2, box.y + box.h / 2}); o; o = o->parentPtr())
      EXPECT_NE(o.get(), spot.get()) << "hotspot " << n << " still takes a press";
  }
  ASSERT_TRUE(play({"expect room label bg1", "wait 699", "expect page addlevel", "wait 1", "expect page levelpage"}));
}

// --- items, uses and panels ------------------------------------------------------------------

TEST_F(Room6, Item2TakenInEitherPlaceIsGoneFromBoth) {
  struct Place {
    Lines take;
    Lines elsewhere;  // the other place, where it is hidden
  };
  const Place places[] = {
      {{"press room.hit1", "press room.place5.thing2"}, {"press room.hit6", "expect room.za.thing2 hidden"}},
      {{"press room.hit6", "press room.za.thing2"}, {"press room.hit2", "expect room.place5.thing2 hidden"}},
  };
  for (const Place& p : places) {
    ASSERT_TRUE(enterRoom());
    ASSERT_TRUE(play(p.take + Lines{"press room.back_btn", "expect room.place5.thing2 hidden"} + p.elsewhere));
    EXPECT_EQ(room().strip().packed(), std::vector<int>{2});
  }
}

TEST_F(Room6, Panel1GivesItem4BackUntilItem10IsTaken) {
  hold({4});
  ASSERT_TRUE(play({"press " + item(4), "expect room.storagedevice.pos1 glow", "wait 500",
                    "click room.panel1.close1", "wait 1000", "expect " + item(4) + " visible",
                    "expect " + item(4) + " noglow", "expect room.storagedevice.pos1 noglow", "press " + item(4),
                    "wait 500", "press room.panel1.@Symbol34copy4_1823.thing10", "click room.panel1.close1",
                    "wait 1000", "expect " + item(4) + " hidden", "expect " + item(10) + " y 0"}));
  EXPECT_EQ(room().strip().packed(), std::vector<int>{10});
  EXPECT_TRUE(room().fr1);
}

TEST_F(Room6, Item11OnTheInnerStickerOpensTheTileBoardsGate) {
  hold({10, 11});
  const int ads = adRequests();
  ASSERT_TRUE(play({"press " + item(10), "wait 500", "press room.panel4.sticker4", "press " + item(11),
                    "press room.panel4.sticker4.sticker.hitstobj3", "expect " + item(11) + " hidden",
                    "expect room.storagedevice.stobj10 frame 2", "wait 199"}));
  EXPECT_EQ(adRequests(), ads + 1);
  EXPECT_FALSE(room().open[1]);
  ASSERT_TRUE(play({"wait 1", "expect room.storagedevice.stobj10 frame 3", "click room.panel4.close4", "wait 1000",
                    "expect " + item(10) + " visible"}));
  EXPECT_TRUE(room().open[1]);
  EXPECT_EQ(room().strip().packed(), std::vector<int>{10});
}

TEST_F(Room6, WrongItemOnATargetOnlyDeselects) {
  hold({1, 6});
  room().open[9] = true;
  ASSERT_TRUE(play({"press room.hit6", "press " + item(1), "press room.screen1.hitstobj6",
                    "expect room.dubzoom frame 1", "expect " + item(1) + " visible", "expect " + item(1) + " noglow",
                    "expect room.stop_mc hidden", "press room.screen1.hitstobj6"}));  // nothing selected: nothing
  EXPECT_FALSE(room().use[6]);
  EXPECT_EQ(room().itemUse().selectedId(), 0);
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{1, 6}));
}

// kept: an item never picked up is only hidden, and stays hidden once picked up later
TEST_F(Room6, ColourLockWithAnItemNeverTaken) {
  for (int missing : {5, 14}) {
    SCOPED_TRACE(missing);
    ASSERT_TRUE(enterRoom());
    hold({missing == 5 ? 14 : 5});
    room().open[27] = true;
    ASSERT_TRUE(play(Lines{"press room.hit9", "wait 100"} + kColourLock));
    EXPECT_EQ(loggedBy({"wait 300"}), 1) << "the release finds no slot for the missing item";
    ASSERT_TRUE(play({"expect room.colorpuz frame 3", "expect " + item(missing) + " hidden"}));
    EXPECT_TRUE(room().strip().packed().empty());
    room().strip().store(missing);  // picked up later, as the cupboard or the filter offers it
    ASSERT_TRUE(play({"expect " + item(missing) + " hidden"}));
    EXPECT_EQ(room().strip().packed(), std::vector<int>{missing});
  }
}

TEST_F(Room6, PagerOnAStripFilledDirectly) {
  hold({1, 2, 3, 4, 5});
  room().strip().compact();
  // kept: five items leave the next button disabled at 0.5
  ASSERT_TRUE(play({"expect room.next_inv alpha 0.5", "expect room.nhit visible"}));
  hold({6});
  room().strip().compact();
  ASSERT_TRUE(play({"expect room.next_inv alpha 1", "expect room.nhit hidden", "press room.next_inv",
                    "expect " + item(6) + " y 0", "expect room.next_inv alpha 0.5", "expect room.prev_inv alpha 1"}));
  EXPECT_EQ(room().strip().page, 1);
  ASSERT_TRUE(play({"press room.prev_inv", "expect " + item(1) + " y 0"}));
  hold({7, 8, 9, 10, 11});
  room().strip().compact();
  // kept: page 2's flag is never set, so its next button stands disabled at 0.58
  ASSERT_TRUE(play({"press room.next_inv", "expect room.next_inv alpha 1", "press room.next_inv",
                    "expect " + item(11) + " y 0", "expect room.next_inv alpha 0.58", "expect room.nhit visible"}));
  EXPECT_EQ(room().strip().page, 2);
}

// --- fittings -------------------------------------------------------------------------------------

TEST_F(Room6, BasinRunsItsWaterOnlyOnTheFirstEntryAfterTheTap) {
  room().use[1] = room().open[3] = true;
  ASSERT_TRUE(play({"press room.hit5", "expect room label zoom4", "expect room.place6 frame 2",
                    "expect room.back_btn hidden", "wait 499", "expect room.place6 frame 2", "wait 1",
                    "expect room.place6 frame 3", "expect room.back_btn hidden", "press room.place6.thing1b",
                    "expect room.place6 frame 4", "expect room.back_btn visible",
                    // drained: no muddy water or dust is drawn in the clean basin
                    "expect room.place6.water absent", "expect room.place6.dust2 absent"}));
  EXPECT_TRUE(room().open[4]);
  ASSERT_TRUE(play({"press room.back_btn", "press room.hit5", "expect room.place6 frame 4",
                    "expect room.back_btn visible", "wait 600", "expect room.place6 frame 4",
                    "click room.place6.place2", "expect room label zoom5"}));
}

TEST_F(Room6, FittingsRepeatTheirStepsOnALaterEntry) {
  struct Case {
    const char* name;
    std::function<void(level6&)> flags;
    Lines way;  // from the overview, checked as it goes
  };
  const Case cases[] = {
      // kept: every click on the valve replays the pipe under the blocker; its item stays taken
      {"the pipe after item 3 was taken",
       [](level6& r) { r.open[3] = r.open[23] = r.open[5] = r.th[3] = true; },
       {"press room.hit5", "expect room.keypipe.pipe frame 5", "expect room.keypipe.pipe.thing3 hidden",
        "click room.keypipe.place4a", "wait 500", "expect room.keypipe.pipe frame 2", "expect room.stop_mc visible",
        "wait 900", "expect room.keypipe.pipe frame 5", "expect room.stop_mc hidden",
        "expect room.keypipe.pipe.thing3 hidden"}},
      {"the key cupboard before it opened", [](level6& r) { r.use[2] = true; },
       {"press room.hit3", "expect room.keycupboard frame 2", "wait 600", "expect room.keycupboard frame 4",
        "expect room.keycupboard.thing4 visible"}},
      {"the key cupboard once open", [](level6& r) { r.use[2] = r.open[25] = true; },
       {"press room.hit3", "expect room.keycupboard frame 4"}},
      {"the tap after its use", [](level6& r) { r.use[1] = true; },
       {"press room.hit5", "click room.wash", "expect room.place1 frame 2", "wait 400", "expect room label zoom4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    c.flags(room());
    ASSERT_TRUE(play(c.way));
  }
}

// A left-behind pipe must not show the blocker on the overview for good.
TEST_F(Room6, KeyPipeLeftDuringItsDelayStepsNoMore) {
  room().open[3] = room().open[23] = true;
  ASSERT_TRUE(play({"press room.hit5", "click room.keypipe.place4a", "wait 100", "press room.back_btn", "wait 1500",
                    "expect room.stop_mc hidden", "press room.hit5", "expect room.keypipe.pipe frame 1", "frames 3",
                    "expect room.keypipe.pipe.glow1 frame 1"}));  // its glow runs only with its steps
  EXPECT_FALSE(room().open[5]);
}

TEST_F(Room6, ScreenAnimationShowsZoom25From1600msAfterItem6) {
  hold({6});
  room().open[9] = true;
  ASSERT_TRUE(play({"press room.hit6", "press " + item(6), "press room.screen1.hitstobj6", "wait 1599",
                    "expect room label zoom23", "wait 1", "expect room label zoom25", "expect room.stop_mc visible",
                    "wait 500", "expect room.dub.thing15 visible", "expect room.stop_mc hidden"}));
}

TEST_F(Room6, Panel1OpenedAgainDuringItsCloseSlideEndsOpen) {
  hold({4});
  ASSERT_TRUE(play({"press " + item(4), "wait 500", "click room.panel1.close1", "wait 300", "press " + item(4),
                    "wait 1500", "expect room.panel1 y 329.5"}));
  expectPlayableControls("panel 1 opened again", "room.panel1");
}

// --- the overview's copies -------------------------------------------------------------------------

TEST_F(Room6, OverviewCopiesOfferNothingButTheFilters) {
  // the overview's basin shows an orange pipe only once the basin has one
  ASSERT_TRUE(play({"expect room.dustbg frame 1", "expect room.dustbg.orangepipe absent"}));
  for (int n : {3, 4, 7, 26}) room().open[n] = true;
  ASSERT_TRUE(play({"press room.hit1", "press room.back_btn", "expect room.dustbg frame 8",
                    "expect room.dustbg.orangepipe frame 19", "expect room.dustbg.orangepipe.thing8 absent",
                    "expect room.filterbg frame 1"}));
  // kept: a needle release alone lets the filter copy offer item 14
  hold({5});
  ASSERT_TRUE(play({"press " + item(5), "wait 500", "press room.panel7.timemachine.zs4",
                    "click " + kDial + ".needle", "click room.panel7.close7", "wait 1000", "press room.hit1",
                    "press room.back_btn", "expect room.filterbg frame 12", "press room.filterbg.thing14",
                    "expect " + item(14) + " visible"}));
  hold({13});
  ASSERT_TRUE(play({"press room.hit4", "press " + item(13), "press room.hitstobj5", "wait 700",
                    "expect room.filter1 frame 21", "expect room.filter1.thing14 hidden"}));
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{5, 14}));
}

// --- the three dial locks ----------------------------------------------------------------------

struct LockCase {
  const char* name;
  std::string lock;
  std::vector<int> items;  // held, for the follow-up's releases
  std::function<bool&(level6&)> gate;
  std::function<bool&(level6&)> solved;
  Lines way;        // from the overview to the lock's scene, at once
  Lines answer;     // from face 1 to the answer
  Lines fullTurn;   // one full turn of its first dial
  int secondFace;   // its second dial's face on the answer
  Lines afterLeft;  // from the overview, 300 ms after a solve left at once
};

const LockCase kLocks[] = {
    {"tile board", "room.brush", {10}, [](level6& r) -> bool& { return r.open[1]; },
     [](level6& r) -> bool& { return r.open[2]; }, {"press room.hit8"}, kTileBoard, times(4, "press room.brush.g1"), 1,
     // the next entry shows the opened board with item 9, and no tiles to press
     {"expect room.storagedevice.stobj10 hidden", "press room.hit8", "expect room.brush frame 2",
      "expect room.brush.g1 absent", "press room.brush.puzbox.thing9", "expect room.storagedevice.stobj9 y 0"}},
    {"number lock", "room.boardpuz", {}, [](level6& r) -> bool& { return r.open[7]; },
     [](level6& r) -> bool& { return r.open[10]; }, {"press room.hit3", "press room.nocupboard.nopuz"}, kNumberLock,
     times(10, "press room.boardpuz.g1"), 1,
     // it shows the number cupboard from whatever scene is current
     {"expect room label zoom19", "expect room.nocupboard frame 2"}},
    // kept: the colour board stays shut after a solve left within 300 ms, until a second solve
    {"colour lock", "room.@sol3", {5, 14}, [](level6& r) -> bool& { return r.open[27]; },
     [](level6& r) -> bool& { return r.open[12]; }, {"press room.hit9"}, kColourLock, times(4, "press room.@sol3.g1"), 4,
     Lines{"expect room.storagedevice.stobj5 hidden", "expect room.storagedevice.stobj14 hidden", "press room.hit9",
           "expect room.colorpuz frame 1", "wait 100"} +
         kColourLock + Lines{"wait 300", "expect room.colorpuz frame 3"}},
};

TEST_F(Room6, LockSolvesOnlyOnceItsGateHoldsAndThenTakesNoPress) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    for (int K : c.items) hold({K});
    const int ads = adRequests();
    ASSERT_TRUE(play(c.way + Lines{"press " + c.lock + ".g1", "expect " + c.lock + ".g1 frame 1", "wait 100"}));
    ASSERT_TRUE(play(c.answer + c.fullTurn + Lines{"wait 300"}));
    EXPECT_FALSE(c.solved(room())) << "solved with its gate shut";
    EXPECT_EQ(adRequests(), ads);
    c.gate(room()) = true;
    ASSERT_TRUE(play(c.fullTurn));
    EXPECT_EQ(adRequests(), ads + 1);
    const std::string g2 = c.lock + ".g2";
    ASSERT_TRUE(play({"press " + g2, "expect " + g2 + " frame " + std::to_string(c.secondFace)}))
        << "a solved lock's dial turned";
    EXPECT_FALSE(c.solved(room())) << "the follow-up runs 300 ms after the solve";
    ASSERT_TRUE(play({"wait 300"}));
    EXPECT_TRUE(c.solved(room()));
  }
}

TEST_F(Room6, LockFollowUpRunsAfterTheSceneWasLeft) {
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    for (int K : c.items) hold({K});
    c.gate(room()) = true;
    ASSERT_TRUE(play(c.way + Lines{"wait 100"} + c.answer + Lines{"press room.back_btn", "expect room label bg1",
                                                                  "wait 300"}));
    EXPECT_TRUE(c.solved(room()));
    EXPECT_TRUE(room().strip().packed().empty()) << "its releases were made";
    ASSERT_TRUE(play(c.afterLeft));
  }
}

// --- the needle dial -----------------------------------------------------------------------------

struct NeedleCase {
  const char* name;
  Lines releases;
  int mark;  // shown after them; 0: none
  int countt;
  double rotation;  // 0.5 s later
};

const NeedleCase kNeedleCases[] = {
    {"target 2 first is a miss", needleTo(2), 0, 1, -0.6},
    {"targets 1 to 4 in order", needleTo(1) + needleTo(2) + needleTo(3) + needleTo(4), 4, 0, 0},
    {"the first three", needleTo(1) + needleTo(2) + needleTo(3), 1, 4, -90},
    {"a fifth release misses", needleTo(1) + needleTo(2) + needleTo(3) + needleTo(4) + needleTo(1), 0, 1, -0.6},
    {"a tap without a move", {"click " + kDial + ".needle"}, 0, 1, -0.6},
    {"a miss from the left turns back", needleTo(3), 0, 1, -0.6},
    // a press during the return turn ends it, so the release tests where the pointer aimed
    {"mend: a press during the return", needleTo(2) + Lines{"wait 100"} + needleTo(1), 2, 2, 90},
};

TEST_F(Room6, NeedleReleases) {
  for (const NeedleCase& c : kNeedleCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    hold({5});
    ASSERT_TRUE(play({"press " + item(5), "wait 500", "press room.panel7.timemachine.zs4"}));
    ASSERT_TRUE(play(c.releases + Lines{"wait 500"}));
    EXPECT_TRUE(room().open[27]) << "every release opens the colour lock's gate";
    for (int m = 1; m <= 4; ++m)
      ASSERT_TRUE(play({"expect " + kDial + ".ca" + std::to_string(m) + " alpha " + (m == c.mark ? "1" : "0")}));
    ASSERT_TRUE(play({"expect " + kDial + " prop countt " + std::to_string(c.countt),
                      "expect " + kDial + ".needle rotation " + std::to_string(c.rotation)}));
  }
}

TEST_F(Room6, NeedleTurnsAfterThePointerInItsDialsCoordinates) {
  hold({5});
  ASSERT_TRUE(play({"press " + item(5), "wait 500", "press room.panel7.timemachine.zs4"}));
  ASSERT_TRUE(play(needleTo(3)));
  ASSERT_TRUE(play({"expect " + kDial + ".needle rotation -90"}));
  ASSERT_TRUE(play({"wait 250"}));
  const double halfway = room().find("panel7.timemachine.zoomtime.needle")->rotation();
  EXPECT_GT(halfway, -90);
  EXPECT_LT(halfway, -0.6);
  struct Point {
    double x, y, rotation;
  };
  for (const Point& p : {Point{0, -50, 0}, Point{50, 0, 90}, Point{0, 50, 180}, Point{-50, 0, 270}})
    EXPECT_EQ(room6::needleRotation(p.x, p.y), p.rotation) << p.x << ", " << p.y;
  struct Half {
    double degrees, rounded;
  };
  for (const Half& h : {Half{-90.5, -90}, Half{-0.5, 0}, Half{89.5, 90}, Half{-90.4, -90}, Half{-90.6, -91}})
    EXPECT_EQ(room6::roundHalfUp(h.degrees), h.rounded) << h.degrees;
}

// --- mends ------------------------------------------------------------------------------------------

// A lock's release 300 ms after its solve, with the released item's panel opened
// meanwhile: the close finds the item gone from its slot and leaves it hidden.
struct ReleaseCase {
  const char* name;
  std::function<void(level6&)> gate;
  Lines solve;  // from the overview
  int K;        // the item released under its open panel
  int panel;
  std::vector<int> held;  // the room's items before the solve, K among them
};

const ReleaseCase kReleases[] = {
    {"tile board, item 10", [](level6& r) { r.open[1] = true; }, Lines{"press room.hit8", "wait 100"} + kTileBoard,
     10, 4, {10, 1}},
    {"colour lock, item 5", [](level6& r) { r.open[27] = true; }, Lines{"press room.hit9", "wait 100"} + kColourLock,
     5, 7, {5, 14, 1}},
    {"colour lock, item 14", [](level6& r) { r.open[27] = true; }, Lines{"press room.hit9", "wait 100"} + kColourLock,
     14, 6, {14, 5, 1}},
};

TEST_F(Room6, MendReleasedItemStaysHiddenWhenItsPanelCloses) {
  for (const ReleaseCase& c : kReleases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    for (int K : c.held) hold({K});
    c.gate(room());
    ASSERT_TRUE(play(c.solve + Lines{"wait 100", "press " + item(c.K), "wait 200"}));
    EXPECT_FALSE(room().strip().holds(c.K)) << "the follow-up released it under the open panel";
    ASSERT_TRUE(play({"wait 300"}));  // the panel has slid in
    EXPECT_EQ(loggedBy({"click room.panel" + std::to_string(c.panel) + ".close" + std::to_string(c.panel),
                        "wait 1000"}), 1) << "the close finds its item gone";
    // Without the mend the item came back at its old place with no slot, over
    // item 1 that moved up into it.
    ASSERT_TRUE(play({"expect " + item(c.K) + " hidden", "expect " + item(1) + " y 0", "press " + item(1),
                      "expect room.storagedevice.pos1 glow"}));
    EXPECT_EQ(room().itemUse().selectedId(), 1);
    EXPECT_EQ(room().strip().packed(), std::vector<int>{1});
  }
}

// The filter started under the blocker within 300 ms of the number lock's solve:
// a move then would leave the filter behind with the blocker up for good.
TEST_F(Room6, MendNumberLockMovesNoRoomUnderTheBlocker) {
  room().open[7] = true;
  hold({13});
  ASSERT_TRUE(play(Lines{"press room.hit3", "press room.nocupboard.nopuz", "wait 100"} + kNumberLock +
                   Lines{"press room.back_btn", "wait 10",  // the overview's start routine has run
                         "press room.hit4", "press " + item(13), "press room.hitstobj5", "expect room.stop_mc visible",
                         "wait 290"}));
  EXPECT_TRUE(room().open[10]) << "the follow-up sets its flag";
  ASSERT_TRUE(play({"expect room label zoom15", "wait 400", "expect room.filter1 frame 21", "expect room.stop_mc hidden",
                    "press room.filter1.thing14", "press room.back_btn", "expect room label bg1"}));
}

// The options panel opened during the door's steps: the end still comes, and
// leaves no clock running and no options state behind.
TEST_F(Room6, MendOptionsOpenedDuringTheDoorsSteps) {
  hold({7});
  ASSERT_TRUE(play({"press room.hit7", "press " + item(7), "press room.hitstobj7", "wait 300", "click options",
                    "wait 1000",  // the door, the overview, `finendd` with the panel open
                    "expect options hidden", "click optionsPanel.closeOp", "wait 300", "expect page levelpage"}));
  EXPECT_EQ(shell("optionsVar"), 0) << "later ticks of levels 1 to 10 would all be skipped";
  const double seconds = shell("timeCount6");
  ASSERT_TRUE(play({"wait 5000"}));
  EXPECT_EQ(shell("timeCount6"), seconds) << "the close started a clock that nothing stops";
  // The next play page shows the options panel closed, and its level counts.
  ASSERT_TRUE(play({"press coml.comlevel.levl6", "expect page addlevel", "wait 10", "expect optionsPanel y -496.05",
                    "press room.bluegen", "wait 3010"}));
  EXPECT_EQ(shell("timeCount6"), 3);
}

}  // namespace
