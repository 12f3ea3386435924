// Frame moves: what a move keeps, removes and builds, and the order in which
// the scripts of the clip and of its new children run.
#include <gtest/gtest.h>

#include "tests/runtime/fixture.h"

using fixture::World;
using Lines = std::vector<std::string>;

namespace {

// room: frame 1 holds a and s; frame 2 holds s, k1 and k2; frame 3 holds k2.
const char* kRoomLayout = R"({"classes": {
  "Kid":   {"frames": 3, "children": [{"name": "g", "class": "Grand"}]},
  "Grand": {"frames": 2},
  "Room":  {"frames": 3, "labels": {"one": 1, "two": 2, "three": 3}, "children": [
    {"name": "a",  "class": "Kid", "span": 1},
    {"name": "s",  "class": "Kid", "span": [1, 2]},
    {"name": "k1", "class": "Kid", "span": 2},
    {"name": "k2", "class": "Kid", "span": [2, 3]}
  ]},
  "Looper": {"frames": 3, "plays": true},
  "Holder": {"children": [
    {"name": "still", "class": "Looper"},
    {"name": "late",  "class": "Looper", "start": 2},
    {"name": "spin",  "class": "Kid", "plays": true}
  ]}
}})";

// A world with the room layout whose listed classes write a trace line for each frame script they
// run, as parent.name:frame, or name:frame for a clip placed straight on the stage. The classes
// are registered in the constructor, so the first placement in a test is traced too. Holder is not
// listed and leaves no lines.
struct RoomWorld : World {
  RoomWorld() : World(kRoomLayout) {
    for (auto cls : {"Kid", "Grand", "Room", "Looper"}) logClass(cls);
  }
};

}  // namespace

TEST(FrameMove, SpanningInstancesSurviveAndOthersAreRebuiltOnFrameOne) {
  RoomWorld w;
  auto room = w.place("Room", "room");
  auto s = room->clip("s");
  auto a = room->clip("a");
  s->x = 42;
  int presses = 0;
  s->on(rt::EventType::Press, "count", [&](const rt::Event&) { ++presses; });
  // Takes a off frame 1 so that the check on a2 means something: a revived old object would still
  // stand on frame 3.
  a->gotoAndStop(3);

  room->gotoAndStop(2);
  EXPECT_EQ(room->clip("s"), s) << "an instance whose span holds both frames is the same object";
  EXPECT_EQ(s->x, 42);
  EXPECT_TRUE(s->hasHandler(rt::EventType::Press, "count"));
  EXPECT_EQ(room->child("a"), nullptr);
  EXPECT_FALSE(a->onStage());
  ASSERT_NE(room->clip("k1"), nullptr);
  EXPECT_EQ(room->clip("k1")->currentFrame(), 1);

  room->gotoAndStop(1);
  auto a2 = room->clip("a");
  ASSERT_NE(a2, nullptr);
  EXPECT_NE(a2, a) << "an instance that left and came back is built anew";
  EXPECT_EQ(a2->currentFrame(), 1);
  EXPECT_EQ(room->child("k1"), nullptr);
  // Timeline children keep placement order below code-added ones.
  auto names = [&] {
    std::string out;
    for (auto& c : room->children()) out += c->name + " ";
    return out;
  };
  // a was built again while s was already standing there, yet it comes first: the order follows
  // the placements in the layout, not the time of building.
  EXPECT_EQ(names(), "a s ");
}

// Entering children stand right after the last child of an earlier placement,
// above what code added there; a clip restacked by code keeps the same rule.
TEST(FrameMove, EnteringChildrenStandAfterTheirEarlierPlacements) {
  // before changes the stack while it shows frame 1, where only b0 and b1 stand; onFrame2 lists
  // the children from bottom to top after the move has brought in e0, e1 and e2.
  struct Case {
    const char* what;
    std::function<void(rt::Clip& stack, const std::shared_ptr<rt::DisplayObject>& added)> before;
    const char* onFrame2;
  };
  // For the third case the stack is b0 x b1 before the move. e0 has no earlier placement and goes
  // to the bottom, e1 goes right after b0 and so below x, and e2 goes after b1, which gives e0 b0
  // e1 x b1 e2.
  const Case cases[] = {
      {"added on top", [](rt::Clip& c, auto& x) { c.addChild(x); }, "e0 b0 e1 b1 e2 x "},
      {"added at the bottom", [](rt::Clip& c, auto& x) { c.addChildAt(x, 0); }, "e0 x b0 e1 b1 e2 "},
      {"added between", [](rt::Clip& c, auto& x) { c.addChildAt(x, 1); }, "e0 b0 e1 x b1 e2 "},
      {"a timeline child restacked on top",
       [](rt::Clip& c, auto& x) {
         c.addChild(x);
         // Adding a child that is already there moves it to the top, so b0 b1 x becomes b1 x b0.
         // e1 must follow b0 and therefore lands on top as well, and e2 follows e1, although b1
         // now stands far below.
         c.addChild(c.child("b0"));
       },
       "e0 b1 x b0 e1 e2 "},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w(R"({"classes": {"Stack": {"frames": 2, "children": [
      {"name": "e0", "span": 2}, {"name": "b0"}, {"name": "e1", "span": 2}, {"name": "b1"}, {"name": "e2", "span": 2}
    ]}}})");
    auto stack = w.place("Stack");
    auto x = std::make_shared<rt::Clip>();
    x->name = "x";
    c.before(*stack, x);
    stack->gotoAndStop(2);
    std::string names;
    for (auto& k : stack->children()) names += k->name + " ";
    EXPECT_EQ(names, c.onFrame2);
  }
}

TEST(FrameMove, ScriptsRunParentFirstThenNewChildrenInPlacementOrder) {
  struct Case {
    const char* what;
    // Runs with the clip and its frame number for each traced script, so every hook below tests
    // the name and the frame first; otherwise it would act again on scripts that its own move sets
    // off.
    std::function<void(rt::Clip&, int)> hook;
    Lines expected;
  };
  // s appears in none of the lists: its span holds frames 1 and 2, so it is kept and has no new
  // script to run.
  const Case cases[] = {
      {"plain move", nullptr, {"room:2", "room.k1:1", "k1.g:1", "room.k2:1", "k2.g:1"}},
      {"the room's script moves a new child: it ran its new frame's script then, not frame 1's; "
       "its own new child still runs frame 1's",
       [](rt::Clip& c, int f) {
         if (c.name == "room" && f == 2) c.clip("k1")->gotoAndStop(3);
       },
       {"room:2", "room.k1:3", "k1.g:1", "room.k2:1", "k2.g:1"}},
      {"the room's script removes a new child: it runs nothing",
       [](rt::Clip& c, int f) {
         if (c.name == "room" && f == 2) c.removeChild(c.child("k2"));
       },
       {"room:2", "room.k1:1", "k1.g:1"}},
      {"the room's script moves the room on: children that left run nothing",
       [](rt::Clip& c, int f) {
         // k1 leaves with frame 2 before its turn. k2 spans frames 2 and 3, so it stays with its
         // first script still pending and runs it after the room's script for frame 3.
         if (c.name == "room" && f == 2) c.gotoAndStop("three");
       },
       {"room:2", "room:3", "room.k2:1", "k2.g:1"}},
      {"a child's script moves a later sibling before its turn",
       [](rt::Clip& c, int f) {
         // The move runs k2's frame 2 script at once, inside k1's script. When k2's own turn comes
         // its frame 1 script is no longer due, but its child g still has to run, hence k2.g:1 at
         // the end.
         if (c.name == "k1" && f == 1) c.parentPtr()->clip("k2")->gotoAndStop(2);
       },
       {"room:2", "room.k1:1", "room.k2:2", "k1.g:1", "k2.g:1"}},
  };
  for (auto& c : cases) {
    RoomWorld w;
    auto room = w.place("Room", "room");
    // Placing the room has already run the frame 1 scripts. Clearing the trace and setting the
    // hook only now limits both to the move under test.
    w.trace.lines.clear();
    w.trace.hook = c.hook;
    room->gotoAndStop(2);
    EXPECT_EQ(w.trace.lines, c.expected) << c.what;
  }
}

TEST(FrameMove, TreeBuiltOffTheStageRunsItsScriptsWhenAdded) {
  RoomWorld w;
  std::shared_ptr<rt::Clip> holder;  // as the shell's bgClip
  bool holderSetWhenScriptRan = false;
  w.trace.hook = [&](rt::Clip& c, int) {
    if (c.name == "room") holderSetWhenScriptRan = holder.get() == &c;
  };
  auto room = w.make("Room", "room");
  room->clip("s")->gotoAndStop(2);  // moved while off the stage: ran its frame 2 script then
  EXPECT_EQ(w.trace.lines, Lines({"room.s:2"}));
  w.trace.lines.clear();
  // Must come before addChild, because the pending scripts run inside that call and the hook
  // compares the clip with holder.
  holder = room;
  w.stage().addChild(room);
  EXPECT_TRUE(holderSetWhenScriptRan);
  // room.s:1 is absent because the move off the stage took the place of that pending script; the
  // child g of s was not moved and still runs its own.
  EXPECT_EQ(w.trace.lines, Lines({"room:1", "room.a:1", "a.g:1", "s.g:1"}));

  w.trace.lines.clear();
  w.stage().removeChild(room);
  w.stage().addChild(room);
  EXPECT_TRUE(w.trace.lines.empty()) << "pending scripts run only the first time";
}

// A picker stepping over three slots: its tile `s` is one object on all its
// frames, placed per frame over the slot of that frame; `pin` has one place.
const char* kRingLayout = R"({"classes": {
  "Tile":   {"frames": 2},
  "Picker": {"frames": 3, "children": [
    {"name": "s", "class": "Tile", "span": [1, 3], "x": 0, "y": 0, "bounds": [5, 5, 30, 30], "at": {"2": [100, 0], "3": [200, 0]}},
    {"name": "pin", "span": [1, 3], "x": 7, "y": 0}
  ]},
  "Ring":   {"children": [
    {"name": "a", "x": 0, "bounds": [0, 0, 40, 40]},
    {"name": "b", "x": 100, "bounds": [0, 0, 40, 40]},
    {"name": "c", "x": 200, "bounds": [0, 0, 40, 40]},
    {"name": "ball", "class": "Picker"},
    {"name": "late", "class": "Picker", "start": 3}
  ]}
}})";

TEST(FrameMove, AKeptChildWithPositionsPerFrameStandsAtTheNewFramesPlace) {
  World w(kRingLayout);
  w.logClass("Picker");
  auto ring = w.place("Ring", "ring");
  auto ball = ring->clip("ball");
  auto s = ball->clip("s");
  auto pin = ball->child("pin");
  // The tile gets a frame, a flag, a variable and a handler of its own, so that a rebuilt tile
  // could not pass for the kept one.
  s->gotoAndStop(2);
  s->buttonMode = true;
  s->vars["held"] = 4;
  s->on(rt::EventType::Press, "take", [](const rt::Event&) {});
  pin->x = 42;
  std::string under;  // the slot under the tile when the picker's script runs
  // Called from the picker's frame script, so under shows where the tile stood while gotoAndStop
  // was still running, not after it returned. The slots cover 0 to 40, 100 to 140 and 200 to 240
  // with gaps between them, so a tile at x 100 can touch only b.
  w.trace.hook = [&](rt::Clip& picker, int) {
    under.clear();
    for (auto slot : {"a", "b", "c"})
      if (ring->child(slot)->hitTestObject(*picker.child("s"))) under += slot;
  };

  ball->gotoAndStop(2);
  EXPECT_EQ(under, "b") << "the tile stands over the new frame's slot inside the move";
  EXPECT_EQ(ball->clip("s"), s) << "the same object";
  EXPECT_EQ(s->x, 100);
  EXPECT_EQ(s->currentFrame(), 2);
  EXPECT_TRUE(s->buttonMode);
  EXPECT_EQ(s->vars["held"], 4);
  EXPECT_TRUE(s->hasHandler(rt::EventType::Press, "take"));
  EXPECT_EQ(pin->x, 42) << "a child with one place stays where code put it";

  s->x = 500;
  // Frame 3 has a place of its own in the layout, x 200, which replaces the 500 just set. pin has
  // no places per frame, so its 42 is left alone.
  ball->gotoAndStop(3);
  EXPECT_EQ(under, "c");
  EXPECT_EQ(s->x, 200) << "the frame's place wins over where code put it";
  ball->gotoAndStop(1);
  EXPECT_EQ(under, "a") << "a frame with no place of its own takes the placement's x and y";
  EXPECT_EQ(s->x, 0);
  EXPECT_EQ(ring->clip("late")->clip("s")->x, 200) << "built on a later frame, it stands at that frame's place";
}

TEST(FrameMove, MoveToTheFrameShownDoesNothing) {
  RoomWorld w;
  auto room = w.place("Room", "room");
  room->gotoAndStop(2);
  auto k1 = room->clip("k1");
  // The three calls name the shown frame by number, by label and through gotoAndPlay. An empty
  // trace shows that no script ran again, and the same k1 shows that no child was rebuilt.
  w.trace.lines.clear();
  room->gotoAndStop(2);
  room->gotoAndStop("two");
  room->gotoAndPlay(2);
  EXPECT_TRUE(w.trace.lines.empty());
  EXPECT_EQ(room->clip("k1"), k1);
}

TEST(FrameMove, LabelsAndBadTargets) {
  RoomWorld w;
  auto room = w.place("Room", "room");
  room->gotoAndStop("three");
  EXPECT_EQ(room->currentFrame(), 3);
  EXPECT_EQ(room->currentLabel(), "three");
  std::vector<std::string> logged;
  // The sink writes into the local vector logged, so the previous one is put back before that
  // vector goes out of scope. Each of the two bad targets must log one line.
  auto old = rt::setLogSink([&](const std::string& l) { logged.push_back(l); });
  room->gotoAndStop("nowhere");
  room->gotoAndStop(9);
  rt::setLogSink(old);
  EXPECT_EQ(room->currentFrame(), 3) << "an unknown label or frame leaves the clip where it is";
  EXPECT_EQ(logged.size(), 2u);
}

TEST(Playing, RunsEveryFrameScriptAndWraps) {
  RoomWorld w;
  auto loop = w.place("Looper", "loop");
  EXPECT_TRUE(loop->isPlaying());
  w.sched().runFrames(4);
  // loop:1 comes from the placement, before any display frame; the four frames then give 2, 3, 1
  // and 2.
  EXPECT_EQ(w.trace.lines, Lines({"loop:1", "loop:2", "loop:3", "loop:1", "loop:2"}));
  loop->stop();
  w.sched().runFrames(2);
  EXPECT_EQ(loop->currentFrame(), 2);
}

TEST(Playing, OneFramePerDisplayFrameAtThirtyASecond) {
  RoomWorld w;
  auto loop = w.place("Looper", "loop");
  w.sched().advanceMs(1000);
  EXPECT_EQ(w.sched().framesRun(), 30);
  // Thirty steps over three frames are ten full rounds, so the clip is back on frame 1.
  EXPECT_EQ(loop->currentFrame(), 30 % 3 + 1);
}

TEST(Playing, LayoutDecidesWhetherAChildStandsOrPlaysAndWhere) {
  RoomWorld w;
  w.runtime.layout.add([] {
    rt::ClipDef d;
    d.cls = "Plain";
    return d;
  }());
  auto holder = w.place("Holder", "h");
  EXPECT_TRUE(holder->clip("still")->isPlaying()) << "the class plays";
  EXPECT_EQ(holder->clip("late")->currentFrame(), 2);
  EXPECT_TRUE(holder->clip("spin")->isPlaying()) << "the placement plays";
  w.trace.lines.clear();
  w.sched().runFrames(1);
  // late began on frame 2 and so moves to 3. spin is a Kid, which stands by default, and plays
  // only through its placement; its child g does not play and leaves no line.
  EXPECT_EQ(w.trace.lines, Lines({"h.still:2", "h.late:3", "h.spin:2"}));
  auto kid = w.place("Kid", "k");
  EXPECT_FALSE(kid->isPlaying()) << "a clip stands on frame 1 unless its layout says it plays";
}
