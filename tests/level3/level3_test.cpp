// Room 3's edge cases, played through the headless harness like the walkthrough,
// with the room's flags set directly where a case needs a later state (the way
// there is the walkthrough's job).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rooms/level3/level3.h"
#include "runtime/clip.h"
#include "tests/harness/room_test.h"
#include "tests/level2/words_shown.h"

namespace {

using harness::Lines;
using harness::operator+;
using room3::kTubes;
using room3::level3;

// The same path that item(10) builds, written out because the brush is named in so many steps; if
// the strip's clip is renamed, this and item() have to change together.
const std::string kBrushItem = "room.inventorybox1.obj10";

// The helpers come in two kinds. Those that return Lines (openTube, closeTube, brushAt, squeeze)
// do nothing until play() is given them, so they can be joined with + into one script. hold,
// brushOn and show act on the room at once, so they belong before the play that relies on them.
// The table-driven tests call enterRoom() at the top of each pass and only then set flags and
// items.
class Room3 : public harness::RoomTest<level3> {
 protected:
  int level() const override { return 3; }
  // In, and past the start routine 200 ms after the overview (but for a case that needs those 200 ms).
  Lines wayIn() const override {
    // The stop panel lies over the scenes until the start routine has run. Expecting it hidden
    // here makes a late start fail on the way in, not at some later press that lands on the panel.
    return early_ ? harness::wayToLevel(3) : harness::wayToLevel(3) + Lines{"wait 200", "expect room.stop_panel hidden"};
  }
  harness::RoomChecks checks() const override {
    return {.coverable = {"room.next_inv", "room.prev_inv"}};  // kept: a disabled pager button lies under its cover
  }
  // Read by wayIn(), so a change has no effect until the next enterRoom().
  bool early_ = false;

  // Items straight into the strip, as their pickups would put them there.
  void hold(std::initializer_list<int> items) {
    // The order of the list decides the slots, five to a page: the first item stands at x 0, each
    // further one 100 to the right, and a sixth opens the second page at x 0 again.
    for (int K : items) room().strip().store(K);
    room().strip().compact();  // and the pager's rules with it
  }
  // Items keep their own number in the path wherever they stand, so a path stays right when the
  // strip is compacted or paged.
  static std::string item(int K) { return "room.inventorybox1.obj" + std::to_string(K); }
  // `t` indexes kTubes directly and unchecked; the tests use 1 to 3.
  static std::string tube(int t) { return std::string("room.") + kTubes[t].inPanel; }
  static std::string mouth(int t) { return tube(t) + "." + kTubes[t].mouth; }
  // Looks the clip up anew on each call. The cast is unchecked, and find() gives null for a path
  // that does not exist, so the tube must be in the room. A tube stands on frame 5 once its cap
  // was pressed and on frame 2 once it has taken the brush.
  int tubeFrame(int t) { return std::static_pointer_cast<rt::Clip>(room().find(kTubes[t].inPanel))->currentFrame(); }
  // The brush in the strip on `frame` (1 clean, 2 to 4 loaded with paint 1 to 3).
  void brushOn(int frame) { room().brush()->gotoAndStop(frame); }
  int brushFrame() { return room().brush()->currentFrame(); }
  // 0 means that nothing is selected; otherwise it is the item's number, so 10 for the brush.
  int selected() { return room().itemUse().selectedId(); }

  // Opens tube `t`'s panel, with the tube open.
  Lines openTube(int t) {
    // Needs item `t` in the strip and no panel open, since with one open the press would only
    // select the item. The 500 ms let the panel finish its slide before the cap is pressed.
    return {"press " + item(t), "wait 500", "press " + tube(t) + "." + kTubes[t].cap};
  }
  // For tube 2 this clicks room.panel2.close2. The wait covers the slide back, after which an
  // item's press can open a panel again.
  Lines closeTube(int t) { return {"click room.panel" + std::to_string(t) + ".close" + std::to_string(t), "wait 500"}; }
  // The brush into an open tube's mouth, and the turn the tube takes it on.
  Lines brushAt(int t) { return {"press " + kBrushItem, "press " + mouth(t), "wait 0"}; }
  // The tube squeezed and the loaded brush taken back.
  Lines squeeze(int t) {
    // Only works on a tube that has taken the brush. The loaded brush can be taken 100 ms after
    // the squeeze, hence the wait; from tube 1 it comes back to the strip on frame 2, which is
    // paint 1.
    return {"press " + tube(t) + "." + kTubes[t].squeeze, "wait 100", "press " + tube(t) + "." + kTubes[t].loaded};
  }
  // Every scene of the room as it stands shows words, never a name.
  void expectWordsInEveryScene(const std::string& pass) {
    // The scenes are shown directly, so even those a player could not reach yet with the present
    // flags are looked at. Comparing with an empty list makes a failure print the names found.
    // Without HARNESS_WITH_RENDER namesShown() returns an empty list whatever is drawn, so the
    // words are only checked in a build that has the renderer.
    for (const auto& s : room().nav().row().scenes) {
      room().nav().showScene(s.label);
      ASSERT_TRUE(play({"wait 300"}));
      EXPECT_EQ(words::namesShown(*h_->runtime().stage, room()), std::vector<std::string>{}) << pass << " " << s.label;
    }
  }
  // Straight into a scene, as its hotspot or link would show it.
  void show(const std::string& label) {
    // Skips the press and whatever conditions the hotspot sets.
    room().nav().showScene(label);
    // A failing ASSERT_TRUE leaves only this helper, not the test that called it, and it compiles
    // only because the helper returns void.
    ASSERT_TRUE(play({"wait 0"}));
  }
};

// --- the whole room ------------------------------------------------------------------------------

TEST_F(Room3, WalkthroughLeavesNoSkippedStepAndNoLogLine) {
  playWalkthrough();
  EXPECT_TRUE(room().h9);
  EXPECT_EQ(room().nav().backArray.front(), "bg1");  // kept: the stack is never cleared
}

// Flags are only added from pass to pass, so each pass sees the same room opened further, with
// controls that the earlier flags uncovered.
TEST_F(Room3, EveryControlHasACaptionAndLiesClearOfTheShellsParts) {
  expectPlayableScenes("at the start");
  level3& r = room();
  r.d1 = r.d2 = r.d5 = r.d3 = r.s1 = r.s11 = r.s9 = true;  // drawers, shape, screen, basin full
  r.s2 = r.t2 = r.t3 = r.t4 = true;                         // the picture finished
  r.s6 = r.s7 = r.s8 = r.h11 = true;                        // the board's patches
  expectPlayableScenes("open");
  r.d6 = r.d7 = r.kn1 = r.h8 = true;  // washed, the board open on the open box
  expectPlayableScenes("board open");
  // Six items, so that the strip has a second page, with the brush as its only item.
  hold({1, 2, 3, 4, 9, 10});
  expectPlayableControls("the strip", "room.inventorybox1");
  for (int t = 1; t <= 3; ++t) {
    ASSERT_TRUE(play({"press " + item(t), "wait 500"}));
    // In the order a tube reaches them: 1 before the cap is pressed, 5 after it, 2 with the brush
    // inside, then the frames of the squeeze. They are set on the clip itself, so the room's own
    // flags for the tube do not follow.
    for (int f : {1, 5, 2, 3, 4}) {
      std::static_pointer_cast<rt::Clip>(room().find(kTubes[t].inPanel))->gotoAndStop(f);
      expectPlayableControls("tube " + std::to_string(t) + " on frame " + std::to_string(f),
                             "room.panel" + std::to_string(t));
    }
    // Without the close the next item's press would only select it, and the next tube's panel
    // would stay shut.
    ASSERT_TRUE(play(closeTube(t)));
  }
}

TEST_F(Room3, EverythingDrawnShowsWordsNotAName) {
  expectWordsInEveryScene("at the start");
  level3& r = room();
  // kn1 is left out here on purpose. With the tokens in and h11 set the board shows its patches on
  // frame 2; once kn1 is set it shows frame 3, so the patches would never be looked at if all the
  // flags went in together.
  r.d1 = r.d2 = r.d5 = r.d3 = r.s1 = r.s11 = r.s9 = r.s6 = r.s7 = r.s8 = r.h11 = true;
  expectWordsInEveryScene("the board's patches");
  r.s2 = r.t2 = r.t3 = r.t4 = r.d6 = r.d7 = r.kn1 = r.h8 = true;
  expectWordsInEveryScene("the picture finished, the board open");
  hold({1, 2, 3, 4, 9, 10});
  for (int t = 1; t <= 3; ++t) {
    ASSERT_TRUE(play({"press " + item(t), "wait 500"}));
    for (int f : {1, 5, 2, 3, 4}) {
      std::static_pointer_cast<rt::Clip>(room().find(kTubes[t].inPanel))->gotoAndStop(f);
      EXPECT_EQ(words::namesShown(*h_->runtime().stage, room()), std::vector<std::string>{})
          << "tube " << t << " on frame " << f;
    }
    ASSERT_TRUE(play(closeTube(t)));
  }
}

// --- the mends -------------------------------------------------------------------------------------

TEST_F(Room3, NothingTakesAPressBeforeTheStartRoutine) {
  // Must come before enterRoom(), which then stops at the overview with the start routine still to
  // run.
  early_ = true;
  ASSERT_TRUE(enterRoom());
  // "under" names the object that lies on top and takes the press instead: the stop panel over the
  // scenes, nexthit over the pager button. The label is still bg1 after both presses, and the same
  // press on hit2 lands once the 200 ms are over.
  ASSERT_TRUE(play({"press room.hit2 under room.stop_panel", "press room.next_inv under room.nexthit",
                    "expect room label bg1", "wait 200", "expect room.stop_panel hidden", "press room.hit2",
                    "press room.stobj3", "expect room.inventorybox1.obj3 x 0", "press room.stobj1",
                    "expect room.inventorybox1.obj3 x 0", "expect room.inventorybox1.obj1 x 100"}));
  // Pickup order decides the slots, not the item number: stobj3 was pressed first, so 3 stands at
  // x 0 and 1 at x 100.
  EXPECT_EQ(room().strip().packed(), (std::vector<int>{3, 1}));
}

// A tube holds the brush from its load to the take-back: a finished wash shows
// it in the strip only while no tube holds it.
TEST_F(Room3, ABrushInATubeIsNotShownInTheStripToo) {
  hold({1, 2, 10});
  // With these three flags the entry into the basin shows the brush in the strip, so hit1 is the
  // moment at which a second brush could appear beside the one in tube 1.
  room().s11 = room().d6 = room().d7 = true;  // a wash has ended
  ASSERT_TRUE(play(openTube(1) + brushAt(1) + closeTube(1) + Lines{"press room.hit1", "expect room.water frame 3",
                                                                   "expect " + kBrushItem + " hidden"}));
  EXPECT_TRUE(room().tubeHoldsBrush());
  // No cap and no mouth this time: the tube kept the brush while its panel was closed, so the
  // squeeze can follow as soon as the panel is open.
  ASSERT_TRUE(play(Lines{"click room.backbtn", "press " + item(1), "wait 500"} + squeeze(1) +
                   Lines{"expect " + kBrushItem + " visible", "expect " + kBrushItem + " frame 2"}));
  EXPECT_FALSE(room().tubeHoldsBrush());
}

// --- loading ---------------------------------------------------------------------------------------

struct LoadCase {
  const char* name;
  // May be empty, as in the first three rows.
  std::function<void(level3&)> flags;
  int brush;  // the brush's frame
  int tube;
  // True expects the tube on frame 2 and the brush hidden, false the tube still on frame 5 and the
  // brush visible in the strip.
  bool loads;
};

// The first three rows offer a tube a brush that already carries its own paint, frame t + 1. The
// others all use the clean brush on frame 1, so there only the flags decide. The rows with pr and
// pr1 set one flag each, which shows that either is enough on its own: pr stops tube 1, pr1 stops
// tube 3.
const LoadCase kLoadCases[] = {
    {"a loaded brush at tube 1", {}, 2, 1, false},
    {"a loaded brush at tube 2", {}, 3, 2, false},
    {"a loaded brush at tube 3", {}, 4, 3, false},
    {"after a pink part, tube 1 without a wash", [](level3& r) { r.s2 = r.reuse1 = r.reuse = true; }, 1, 1, true},
    {"after a pink part, tube 2", [](level3& r) { r.s2 = r.reuse1 = r.reuse = true; }, 1, 2, false},
    {"after a pink part, tube 3", [](level3& r) { r.s2 = r.reuse1 = r.reuse = true; }, 1, 3, false},
    {"the purple part half done, tube 3 even washed", [](level3& r) { r.t2 = r.count = true; }, 1, 3, false},
    {"the green part half done, tube 2 even washed", [](level3& r) { r.t3 = r.count1 = true; }, 1, 2, false},
    {"tube 1 refused since tube 3 was pressed", [](level3& r) { r.pr = true; }, 1, 1, false},
    {"tube 3 refused since tube 1 was pressed", [](level3& r) { r.pr1 = true; }, 1, 3, false},
    {"a purple patch, tube 3 without a wash", [](level3& r) { r.h6 = r.reuse3 = r.reuse = true; }, 1, 3, true},
};

TEST_F(Room3, ATubeTakesTheCleanBrushOnlyAsItsFlagsAllow) {
  for (const LoadCase& c : kLoadCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    hold({1, 2, 3, 10});
    // Calling an empty std::function throws, hence the test.
    if (c.flags) c.flags(room());
    brushOn(c.brush);
    ASSERT_TRUE(play(openTube(c.tube) + brushAt(c.tube)));
    EXPECT_EQ(tubeFrame(c.tube), c.loads ? 2 : 5);
    EXPECT_EQ(room().brush()->visible, !c.loads);
    EXPECT_EQ(selected(), 0) << "every press at a mouth with a selection drops it";
    // A selected item is drawn at alpha 0.4, so 1 shows that the faded look went together with the
    // selection.
    EXPECT_EQ(room().brush()->alpha, 1);
  }
}

// kept: a refused press still blocks the other tube until a wash.
TEST_F(Room3, ARefusedTubeBlocksTheOtherUntilAWash) {
  hold({1, 2, 3, 10});
  room().pr = true;  // tube 1 refuses
  // The press at tube 1 is refused because of pr, yet it sets pr1, and pr1 alone is enough to make
  // tube 3 refuse. Tube 3 therefore stays on frame 5, open and empty.
  ASSERT_TRUE(play(openTube(1) + brushAt(1) + closeTube(1) + openTube(3) + brushAt(3)));
  EXPECT_TRUE(room().pr1);
  EXPECT_EQ(tubeFrame(3), 5);
}

TEST_F(Room3, AnotherItemAtAMouthOnlyDropsTheSelection) {
  hold({1, 9, 10});
  ASSERT_TRUE(play(openTube(1) + Lines{"press " + item(9), "press " + mouth(1), "wait 0"}));
  EXPECT_EQ(selected(), 0);
  // The brush at this mouth would have set pr1, refused or not; another item must not, or tube 3
  // would be blocked without a brush ever having come near.
  EXPECT_FALSE(room().pr1);
  EXPECT_EQ(tubeFrame(1), 5);
}

struct WashCase {
  const char* name;
  int brush;
  bool reuse;
  bool washes;
};
// A wash needs both the clean frame 1 and reuse. Each refused row breaks just one of the two, so
// neither condition can be dropped unnoticed.
const WashCase kWashCases[] = {
    {"a brush that painted", 1, true, true},
    {"a brush that has not painted since its wash", 1, false, false},
    {"a loaded brush", 2, true, false},
};

TEST_F(Room3, TheWaterWashesOnlyABrushThatPainted) {
  for (const WashCase& c : kWashCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    hold({10});
    room().s11 = true;
    // pr and pr1 are the blocks that a wash lifts. Setting them along with reuse gives the first
    // row something to lift and the last row something that has to stay.
    room().reuse = room().pr = room().pr1 = c.reuse;
    brushOn(c.brush);
    ASSERT_TRUE(play({"press room.hit1", "press " + kBrushItem, "press room.water.shit2", "wait 0",
                      std::string("expect room.water frame ") + (c.washes ? "4" : "3")}));
    EXPECT_EQ(room().d6, c.washes);
    // True in the last row only: the first row's wash clears pr, and the second row never set it.
    EXPECT_EQ(room().pr, c.reuse && !c.washes);
    EXPECT_EQ(selected(), 0);
  }
}

// --- strokes -------------------------------------------------------------------------------------------

struct StrokeCase {
  const char* name;
  std::function<void(level3&)> flags;
  const char* scene;
  // A path below "room.", which the test puts in front.
  const char* target;
  int brush;
};

// The brush's frames stand for paints: 2 is pink, 3 green, 4 purple. Each row spoils one condition
// and leaves the rest as the stroke needs them: the wrong paint, a part already painted, a brush
// not washed since it painted, or h11 missing for the patches. The last two rows make the same
// stroke on v2, once without h11 and once with it but with reuse set.
const StrokeCase kRefusedStrokes[] = {
    {"green on the pink part", {}, "z3", "frame.frame_mc.baby.f1", 3},
    {"pink on a painted part", [](level3& r) { r.s2 = true; }, "z3", "frame.frame_mc.baby.f1", 2},
    {"purple with a brush that painted since its wash", [](level3& r) { r.reuse = true; }, "z3",
     "frame.frame_mc.baby.f2", 4},
    {"green with a brush that painted since its wash", [](level3& r) { r.reuse = true; }, "z3",
     "frame.frame_mc.baby.f3", 3},
    {"a patch before the sketch was seen", [](level3& r) { r.s6 = r.s7 = r.s8 = true; }, "z8", "color.v2", 3},
    {"green on the middle patch with a brush that painted",
     [](level3& r) { r.s6 = r.s7 = r.s8 = r.h11 = r.reuse = true; }, "z8", "color.v2", 3},
};

TEST_F(Room3, ARefusedStrokeChangesNothingAndKeepsTheSelection) {
  for (const StrokeCase& c : kRefusedStrokes) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    hold({10});
    if (c.flags) c.flags(room());
    show(c.scene);
    brushOn(c.brush);
    level3& r = room();
    // Adds the bools up as numbers, which gives the count of painted parts and patches. It holds
    // the room by reference, so the second call reads the flags as they are after the stroke.
    auto painted = [&r] { return r.s2 + r.t2 + r.t3 + r.t4 + r.h4 + r.h6 + r.h7; };
    const int paintedBefore = painted();
    const bool dirtyBefore = r.reuse;
    ASSERT_TRUE(play({"press " + kBrushItem, "press room." + std::string(c.target), "wait 100"}));
    // A tube's mouth and the basin drop the selection when they refuse the brush; a picture part
    // or a patch leaves it.
    EXPECT_EQ(selected(), 10);
    EXPECT_EQ(brushFrame(), c.brush);
    EXPECT_EQ(painted(), paintedBefore);
    EXPECT_EQ(r.reuse, dirtyBefore);
  }
}

// "The target's scene" is a test of the scene shown, never a move.
TEST_F(Room3, AStrokeHandlerCalledInAnotherSceneDoesNothing) {
  hold({10});
  // Pink on a selected brush is what the s2 part takes, so the scene is the only thing that stands
  // against the stroke.
  brushOn(2);
  ASSERT_TRUE(play({"press " + kBrushItem}));
  rt::Event e;
  e.currentTarget = room().child("hit3");
  // Called by hand, because in bg1 a real press on hit3 leads into the picture's scene. The label
  // and the brush's frame show that the handler neither moved there nor used up the paint.
  room().framefn(e);
  EXPECT_FALSE(room().s2);
  EXPECT_EQ(room().currentLabel(), "bg1");
  EXPECT_EQ(brushFrame(), 2);
}

// --- completion -----------------------------------------------------------------------------------------

TEST_F(Room3, ThePictureIsFinished100msAfterItsLastPartAlsoWhenLeft) {
  hold({2, 10});
  // Leaves f3, the green part, as the only one unpainted; the stroke on it raises count1 beside
  // count.
  room().s2 = room().t2 = room().t4 = room().count = true;
  brushOn(3);
  // Back is clicked right after the stroke, so the 100 ms run out while the overview is shown. At
  // 99 ms count1 is still set; 1 ms later both counters are cleared, and the next entry finds the
  // picture on frame 2 with stobj6.
  ASSERT_TRUE(play({"press room.hit3", "press " + kBrushItem, "press room.frame.frame_mc.baby.f3",
                    "click room.backbtn", "wait 99"}));
  EXPECT_TRUE(room().count1);
  ASSERT_TRUE(play({"wait 1"}));
  EXPECT_FALSE(room().count);
  EXPECT_FALSE(room().count1);
  ASSERT_TRUE(play({"press room.hit3", "expect room.frame.frame_mc frame 2", "expect room.frame.frame_mc.stobj6 visible"}));
}

TEST_F(Room3, TheBoardShowsItsPatches100msAfterTheThirdToken) {
  // The last token goes to a3 in one order and to a2 in the other, so the change has to come from
  // the third token placed, not from one particular slot.
  const std::vector<std::vector<int>> orders = {{1, 2, 3}, {3, 1, 2}};
  // Entry 0 is a filler, as the slots count from 1. The order {3, 1, 2} thus puts item 6 on a3,
  // item 5 on a1 and item 7 on a2.
  const int tokenOf[] = {0, 5, 7, 6};  // slot a<k> takes this item
  for (const auto& order : orders) {
    ASSERT_TRUE(enterRoom());
    hold({5, 6, 7});
    Lines lines{"press room.hit7"};
    for (int k : order) lines = lines + Lines{"press " + item(tokenOf[k]), "press room.color.a" + std::to_string(k)};
    ASSERT_TRUE(play(lines + Lines{"wait 99", "expect room.color frame 1", "wait 1", "expect room.color frame 2"}));
  }
}

TEST_F(Room3, TheLastPatchOpensTheBoardAndSpendsTheBrush) {
  hold({3, 10});
  level3& r = room();
  // h4 and h6 count two patches as painted, which makes the purple stroke on v3 the last one.
  r.s6 = r.s7 = r.s8 = r.h11 = r.h4 = r.h6 = r.t2 = true;
  brushOn(4);
  // Item 3 goes with the stroke itself; the open board on frame 3, its khit and the hidden brush
  // are checked 100 ms later.
  ASSERT_TRUE(play({"press room.hit7", "expect room.color frame 2", "press " + kBrushItem, "press room.color.v3",
                    "expect " + item(3) + " hidden", "wait 100", "expect room.color frame 3",
                    "expect room.color.khit visible", "expect " + kBrushItem + " hidden"}));
  EXPECT_TRUE(r.kn1);
  // A hidden clip could still keep its slot, so the strip itself is asked as well.
  EXPECT_FALSE(r.strip().holds(10));
}

// --- panels -----------------------------------------------------------------------------------------------

TEST_F(Room3, AnItemPressedWhileAPanelIsOpenIsOnlySelected) {
  hold({1, 2});
  // The press on item 1 gives it the faded look of a selection, while panel 1 stays at y -445.5,
  // the place above the stage where a closed panel waits.
  ASSERT_TRUE(play({"press " + item(2), "wait 500", "press " + item(1), "expect " + item(1) + " alpha 0.4",
                    "expect room.panel1 y -445.5"}));
  EXPECT_EQ(selected(), 1);
}

// Closing clears the selection and every faded look, so no two items look selected.
TEST_F(Room3, ClosingAPanelClearsTheSelectionAndItsLook) {
  hold({1, 10});
  // Two items were pressed, item 1 to open the panel and the brush while it was open, so both have
  // to be back at alpha 1.
  ASSERT_TRUE(play(Lines{"press " + item(1), "wait 500", "press " + kBrushItem, "expect " + kBrushItem + " alpha 0.4"} +
                   closeTube(1) + Lines{"expect " + kBrushItem + " alpha 1", "expect " + item(1) + " alpha 1"}));
  EXPECT_EQ(selected(), 0);
}

struct PictureCase {
  const char* name;
  // Played between the panel's opening and its closing.
  Lines inPanel;
  // The frame of the item's paste_mc in the strip after the close.
  int picture;
};

TEST_F(Room3, AClosedPanelBringsTheTubesStripPictureInLine) {
  const std::string cap = tube(1) + ".hj";
  // Local to the test, because the rows are built with the fixture's own helpers.
  const PictureCase cases[] = {
      {"opened", {"press " + cap}, 5},
      {"the brush inside", Lines{"press " + cap} + brushAt(1), 2},
      {"squeezed", Lines{"press " + cap} + brushAt(1) + Lines{"press " + tube(1) + ".press1", "wait 100"}, 4},
      {"the brush given back", Lines{"press " + cap} + brushAt(1) + squeeze(1), 5},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(enterRoom());
    hold({1, 10});
    ASSERT_TRUE(play(Lines{"press " + item(1), "wait 500"} + c.inPanel + closeTube(1) +
                     Lines{"expect " + item(1) + ".paste_mc frame " + std::to_string(c.picture)}));
  }
  // Stands after the loop and so speaks of the last row's room, where the brush was taken back
  // out.
  EXPECT_FALSE(room().dx1 || room().ax2 || room().ax3) << "the given-back tube starts over";
}

TEST_F(Room3, AClosePressedDuringTheOpeningSlideEndsAbove) {
  hold({1});
  // 350 ms falls inside the opening slide, for which the other cases wait 500. The close has to
  // win over the rest of that slide: after 500 ms more the panel must be at its closed place, and
  // panelvar1 must say so too.
  ASSERT_TRUE(play({"press " + item(1), "wait 350", "click room.panel1.close1", "wait 500",
                    "expect room.panel1 y -445.5", "expect room.panel1 x 507.85"}));
  EXPECT_FALSE(room().panelvar1);
}

TEST_F(Room3, WithAPanelOpenOnlyTheStripThePagerAndThePanelTakePresses) {
  // The brush comes first to stand on page one, and the sixth item makes the pager live. Paging on
  // therefore moves the brush out of sight, to y -428.6.
  hold({10, 1, 2, 3, 4, 9});
  ASSERT_TRUE(play({"press room.hit2", "press " + item(1), "wait 500", "click room.backbtn under room.stop_panel",
                    "expect room label z2", "press " + kBrushItem, "expect " + kBrushItem + " alpha 0.4",
                    "press room.next_inv", "expect " + kBrushItem + " y -428.6", "press room.prev_inv",
                    "press " + tube(1) + ".hj", "expect " + tube(1) + " frame 5"}));
}

// --- screen, box, door --------------------------------------------------------------------------------------

TEST_F(Room3, TheScrewdriverOpensTheScreenAndStaysSelected) {
  hold({9});
  // The back button is away for exactly the 100 ms the screen takes to open, which the waits of 99
  // and 1 pin down. Item 9 is not spent: it stays visible and faded.
  ASSERT_TRUE(play({"press room.hit6", "press " + item(9), "press room.screen", "expect room.backbtn hidden",
                    "wait 99", "expect room.backbtn hidden", "wait 1", "expect room.backbtn visible",
                    "expect room.screen frame 4", "expect " + item(9) + " visible", "expect " + item(9) + " alpha 0.4"}));
  EXPECT_EQ(selected(), 9);
}

TEST_F(Room3, TheBoxOpens500msAfterTheScrewdriverAlsoWhenLeft) {
  hold({9});
  room().s6 = room().s7 = room().s8 = room().kn1 = true;
  // The scene is left right after the press on the box, so the 500 ms pass on the overview. h8
  // must be unset at 499 and set at 500, and the next entry draws the box from it, on frame 7.
  ASSERT_TRUE(play({"press room.hit7", "press room.color.khit", "expect room label z9", "press " + item(9),
                    "press room.x1", "click room.backbtn", "wait 499"}));
  EXPECT_FALSE(room().h8);
  ASSERT_TRUE(play({"wait 1", "press room.hit7", "press room.color.khit", "expect room.x1 frame 7",
                    "expect room.x1.stobj8 visible"}));
  EXPECT_TRUE(room().h8);
}

// Every picture of the box the board and the overview show agrees with the box.
TEST_F(Room3, EveryPictureOfTheBoxShowsItOpenOnceItIs) {
  room().s6 = room().s7 = room().s8 = room().kn1 = room().h8 = true;
  for (const char* label : {"z8", "bg1"}) {
    room().nav().showScene(label);
    ASSERT_TRUE(play({"wait 0"}));
    std::vector<int> frames;
    // A std::function, since the lambda calls itself by name to reach boxes nested at any depth.
    std::function<void(const rt::Clip&)> boxes = [&](const rt::Clip& c) {
      for (auto& child : c.children())
        if (auto clip = std::dynamic_pointer_cast<rt::Clip>(child)) {
          // Matched by class, so each picture of the box is found wherever it is nested; hidden
          // ones do not count.
          if (clip->className() == "Symbol80_231" && clip->visible) frames.push_back(clip->currentFrame());
          boxes(*clip);
        }
    };
    boxes(room());
    // Without this a scene with no box in it would compare two empty lists below and pass.
    EXPECT_FALSE(frames.empty()) << label;
    EXPECT_EQ(frames, std::vector<int>(frames.size(), 7)) << label;
  }
}

struct WrongItemCase {
  const char* scene;
  const char* target;
  // The clip whose frame tells whether it opened. The door is pressed on doorhit but drawn by
  // doorr; the box is both in one.
  const char* fitting;
};
const WrongItemCase kWrongItems[] = {{"z10", "doorhit", "doorr"}, {"z9", "x1", "x1"}};

TEST_F(Room3, AWrongItemOnTheDoorOrTheBoxOnlyDropsTheSelection) {
  for (const WrongItemCase& c : kWrongItems) {
    SCOPED_TRACE(c.target);
    ASSERT_TRUE(enterRoom());
    // Item 5 is a token for the board's slot a1, so it fits neither the door nor the box.
    hold({5});
    show(c.scene);
    ASSERT_TRUE(play({"press " + item(5), "press room." + std::string(c.target),
                      "expect room." + std::string(c.fitting) + " frame 1", "expect " + item(5) + " alpha 1",
                      "expect " + item(5) + " visible"}));
    EXPECT_EQ(selected(), 0);
  }
}

// The end runs once (a second would log that the room is no longer played);
// afterwards nothing in the scenes takes a press.
TEST_F(Room3, TheDoorEndsTheLevelOnce) {
  hold({8});
  // The presses at 100 and 300 ms must land on the stop panel, and the level page has to be there
  // by 500 ms. The last 1000 ms give a second end the time to show itself.
  ASSERT_TRUE(play({"press room.hit8", "press " + item(8), "press room.doorhit", "wait 100", "expect room label bg1",
                    "expect options hidden", "press room.hit2 under room.stop_panel", "wait 200",
                    "press room.hit5 under room.stop_panel", "expect room label bg1", "wait 200",
                    "expect page levelpage", "wait 1000"}));
}

// --- dials, pager, basin ------------------------------------------------------------------------------------

TEST_F(Room3, TheDialsOpenTheDrawerOnlyOnceTheRedShapeWasTurned) {
  const Lines answer = {"click room.@puz111.c2", "click room.@puz111.c3", "click room.@puz111.c3"};
  // d2 is not set yet, so the right answer (c2 once, c3 twice, c1 untouched) leaves the scene at
  // z6 and the drawer shut.
  ASSERT_TRUE(play(Lines{"press room.hit5", "press room.puz1hit"} + answer + Lines{"wait 100", "expect room label z6"}));
  // The request comes with the answer even while the drawer stays shut, hence 1 here and 2 after
  // the next solve.
  EXPECT_EQ(adRequests(), 1);
  EXPECT_FALSE(room().d1);
  room().d2 = true;
  // The dials still stand on the answer; three clicks on c1 end on it once more, and this time the
  // drawer opens.
  ASSERT_TRUE(play({"click room.@puz111.c1", "click room.@puz111.c1", "click room.@puz111.c1", "wait 100",
                    "expect room label z5", "expect room.draw_mc.draw1 frame 2", "expect room.puz1hit hidden"}));
  EXPECT_EQ(adRequests(), 2);
}

TEST_F(Room3, TheSixthItemOpensThePagerWhosePagesTakePickupsInPlace) {
  // Five items fill page one and leave nexthit over the pager button; the sixth, item 9, takes the
  // cover away and goes to page two at x 0. Item 7 is picked up while that page is shown and lands
  // beside it at x 100 straight away.
  hold({1, 2, 3, 4, 5});
  ASSERT_TRUE(play({"press room.hit4", "press room.redhit", "click room.backbtn", "expect room.nexthit visible"}));
  room().d1 = true;  // the upper drawer open
  ASSERT_TRUE(play({"press room.hit5", "press room.draw_mc.draw1.stobj9", "expect room.nexthit hidden",
                    "expect room.next_inv alpha 1", "press room.next_inv", "expect " + item(9) + " x 0",
                    "expect " + item(9) + " y 0", "press room.draw_mc.draw2", "press room.draw_mc.draw2.stobj7",
                    "expect " + item(7) + " x 100", "expect " + item(7) + " y 0", "press room.prev_inv",
                    "expect " + item(1) + " y 0", "expect " + item(7) + " y -200", "expect room.prevhit visible"}));
}

TEST_F(Room3, AfterAWashEveryEntryOfTheBasinShowsTheBrushButOnceSpent) {
  hold({10});
  level3& r = room();
  r.s11 = r.d6 = r.d7 = true;
  // Hidden by hand, so that only the entry into the basin can bring it back.
  r.brush()->visible = false;
  ASSERT_TRUE(play({"press room.hit1", "expect room.water frame 3", "expect " + kBrushItem + " visible"}));
  ASSERT_TRUE(play({"press " + kBrushItem, "click room.backbtn", "press room.hit1",
                    "expect " + kBrushItem + " alpha 1"}));  // kept: shown at alpha 1, selected or not
  EXPECT_EQ(selected(), 10);
  // The last patch sets kn1 when it spends the brush, so from here on an entry must no longer show
  // it.
  r.kn1 = true;
  ASSERT_TRUE(play({"click room.backbtn", "press room.hit1", "expect " + kBrushItem + " hidden"}));
}

TEST_F(Room3, ThePlugHidesTheWashSpotUntilTheBasinIsEnteredAgain) {
  hold({4});
  // Item 4 put on shit brings the basin to frame 3, where the wash spot would normally be offered.
  // It stays hidden until the scene is left and entered again.
  ASSERT_TRUE(play({"press room.hit1", "press room.water.waterhit3", "press " + item(4), "press room.water.shit",
                    "expect room.water frame 3", "expect room.water.shit2 hidden", "click room.backbtn",
                    "press room.hit1", "expect room.water.shit2 visible"}));
}

TEST_F(Room3, TheOverviewsBasinFollowsTheBasinAndOffersNothing) {
  level3& r = room();
  r.s9 = true;
  // Each flag is followed by a visit and a way back, and the frame is then read on the overview:
  // s9 gives 2, s11 gives 3, and a finished wash leaves it at 3.
  ASSERT_TRUE(play({"press room.hit1", "click room.backbtn", "expect room.water frame 2"}));
  r.s11 = true;
  ASSERT_TRUE(play({"press room.hit1", "click room.backbtn", "expect room.water frame 3"}));
  r.d6 = r.d7 = true;
  ASSERT_TRUE(play({"press room.hit1", "click room.backbtn", "expect room.water frame 3"}));
  // The overview's basin holds no brush to pick up, and with buttonMode off it does not act as a
  // button either.
  EXPECT_EQ(room().find("water.stobj10"), nullptr);
  EXPECT_FALSE(room().child("water")->buttonMode);
}

}  // namespace
