// The step fitting's scene after its last frame, on the fixture room: a clip of
// four frames started at frame 2 steps every 300 ms and, one step after its last
// frame, shows a scene of the room, only while it is still placed.
#include "rooms/common/step_fitting.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

// The fixture room with the accessors the kit's clips call.
class StepRoom : public fixture::FixRoom {
 public:
  static constexpr rooms::Timer fittingSteps = rooms::Timer::WhileOnStage;
  rooms::SceneNav& nav() { return FixRoom::nav; }
  rooms::InventoryStrip& strip() { return FixRoom::strip; }
  rooms::ItemUse& itemUse() { return use; }
};

}  // namespace

TEST(StepFitting, ShowsItsSceneOneStepAfterItsLastFrameWhilePlaced) {
  const rooms::StepRow<StepRoom> row{.cls = "steps4", .thenScene = "s5"};
  for (bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "taken off before its last step" : "placed throughout");
    fixture::World w;
    rt::ClipDef def;
    def.cls = "steps4";
    def.frames = 4;
    w.runtime.layout.add(def);
    auto room = std::make_shared<StepRoom>();
    w.shell->startRoom(room);
    w.sched().runDue();
    auto clip = std::make_shared<rooms::StepFitting<StepRoom>>(row);
    room->addChild(clip);
    clip->gotoAndStop(2);  // as a use starts it
    w.sched().advanceMs(600);
    EXPECT_EQ(clip->currentFrame(), 4);
    if (leaves) room->removeChild(clip);
    w.sched().advanceMs(299);
    EXPECT_EQ(room->currentLabel(), "bg1");
    w.sched().advanceMs(1);
    EXPECT_EQ(room->currentLabel(), leaves ? "bg1" : "s5");
  }
}
