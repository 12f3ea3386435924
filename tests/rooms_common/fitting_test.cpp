// The kit's row-driven clips in a small room of their own: a button clip whose
// controls lie one clip down (a dotted name), and a step fitting whose row adds
// steps of its own on every frame.
#include <gtest/gtest.h>

#include <vector>

#include "fixture.h"
#include "rooms/common/frame_fitting.h"
#include "rooms/common/room.h"
#include "rooms/common/step_fitting.h"

namespace {

// KitWorld loads this on top of the families' layout. The lid spans 10 to 50 and the picture 60 to
// 80 on both axes, and the stepper starts at x 300, so a press at the lid's centre (30, 30) meets
// neither of them.
constexpr const char* kKitLayout = R"json({"classes": {
  "kitroom": {"children": [
    {"name": "shelf", "class": "kitshelf"},
    {"name": "stepper", "class": "kitstepper", "x": 300}
  ]},
  "kitbox": {"bounds": [0, 0, 100, 100], "children": [
    {"name": "lid", "x": 10, "y": 10, "bounds": [0, 0, 40, 40]},
    {"name": "pic", "x": 60, "y": 60, "bounds": [0, 0, 20, 20]}
  ]},
  "kitshelf": {"children": [{"name": "box", "class": "kitbox"}]},
  "kitstepper": {"frames": 3, "bounds": [0, 0, 50, 50]}
}})json";

class KitRoom : public rooms::Room {
 public:
  static constexpr rooms::Timer fittingSteps = rooms::Timer::WhileOnStage;
  KitRoom() : rooms::Room("kitroom") { build({}, {}, {}); }
  // The flag gone starts true, so the picture's hide row already holds when the room starts and
  // the test need not set anything first.
  bool gone = true, opened = false, stepped = false;
  std::vector<int> frames;  // the step fitting's own steps, by frame
};

// Names in the row are paths from the shelf itself: "box.lid" goes through the child box to its
// lid.
const rooms::FrameRow<KitRoom> kShelf{
    .cls = "kitshelf",
    .frames = {{.frame = 1,
                .buttons = {{.name = "box.lid", .sets = &KitRoom::opened}},
                .hides = {{.name = "box.pic", .taken = &KitRoom::gone}}}}};

const rooms::StepRow<KitRoom> kStepper{
    .cls = "kitstepper",
    .stepMs = 100,
    .done = &KitRoom::stepped,
    .onFrame = [](rooms::Fitting<KitRoom>&, KitRoom& r, int f) { r.frames.push_back(f); }};

struct KitWorld : fixture::World {
  KitWorld() {
    // The layout text and both registrations come before make_shared, because the KitRoom
    // constructor already calls build and needs the classes known by then. The rows are passed by
    // std::cref, so they must outlive the runtime; at namespace scope they do.
    runtime.layout.loadText(kKitLayout, "kit_fixture.json");
    runtime.registry.add<rooms::FrameFitting<KitRoom>>("kitshelf", std::cref(kShelf));
    runtime.registry.add<rooms::StepFitting<KitRoom>>("kitstepper", std::cref(kStepper));
    room = std::make_shared<KitRoom>();
    shell->startRoom(room);
    sched().runDue();
  }
  std::shared_ptr<KitRoom> room;
};

}  // namespace

TEST(Fitting, WiresAndHidesControlsOneClipDown) {
  KitWorld w;
  EXPECT_FALSE(w.room->find("shelf.box.pic")->visible);
  w.press(w.room->find("shelf.box.lid"));
  EXPECT_TRUE(w.room->opened);
  EXPECT_TRUE(w.logLines.empty());
}

TEST(StepFitting, RowStepsRunOnEveryFrameAfterTheKits) {
  KitWorld w;
  auto stepper = std::static_pointer_cast<rt::Clip>(w.room->find("stepper"));
  // Frame 1 was recorded when the room started and this jump records 2. One stepMs period of 100
  // then moves the clip to 3, its last frame, which sets stepped.
  stepper->gotoAndStop(2);
  w.sched().advanceMs(100);
  EXPECT_EQ(stepper->currentFrame(), 3);
  EXPECT_TRUE(w.room->stepped);
  EXPECT_EQ(w.room->frames, (std::vector<int>{1, 2, 3}));
}
