// A lock row whose answer the room gives (room 7's `asol2`, answered by the
// order of its hair spots): the lock reads it from the room it was built in, at
// every press, and a place the room has no answer for matches no face.
#include "rooms/common/lock_clip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fixture.h"

namespace {

// The fixture room with what a lock clip asks of its room.
class AnswerRoom : public fixture::FixRoom {
 public:
  static constexpr rooms::Timer fittingSteps = rooms::Timer::WhileOnStage;
  rooms::SceneNav& nav() { return FixRoom::nav; }
  rooms::InventoryStrip& strip() { return FixRoom::strip; }
  rooms::ItemUse& itemUse() { return FixRoom::use; }

  std::vector<int> order;  // the answer, dial by dial
  bool solved = false;
};

const rooms::LockRow<AnswerRoom> kRow = {
    .cls = "lock",
    .dial = {.dialPrefix = "z", .dials = 4, .faces = 10, .pressKey = "click_fun", .mode = rooms::DialMode::Direct,
             .armDelayMs = 0, .followUpMs = 300},
    .solved = &AnswerRoom::solved,
    .answerOf = [](AnswerRoom& r, int k) {
      return k >= 1 && k <= static_cast<int>(r.order.size()) ? r.order[static_cast<std::size_t>(k - 1)] : -1;
    },
};

struct Placed {
  fixture::World w;
  std::shared_ptr<AnswerRoom> room = std::make_shared<AnswerRoom>();
  std::shared_ptr<rooms::LockClip<AnswerRoom>> lock;

  explicit Placed(std::vector<int> order) {
    room->order = std::move(order);
    w.shell->startRoom(room);
    w.sched().runDue();
    lock = std::make_shared<rooms::LockClip<AnswerRoom>>(kRow);
    room->addChild(lock);
    w.sched().runDue();
  }
  void turn(int dial, int times) {
    for (int t = 0; t < times; ++t) w.press(lock->child("z" + std::to_string(dial)));
  }
};

TEST(LockClip, TheRoomGivesTheAnswerAtEveryPress) {
  Placed p({3, 1, 2, 5});
  p.turn(1, 2);
  p.turn(3, 1);
  p.room->order[3] = 6;  // the room's answer moves before the last dial is set
  p.turn(4, 4);  // face 5: the answer it was
  p.w.sched().advanceMs(300);
  EXPECT_FALSE(p.room->solved);
  p.turn(4, 1);
  p.w.sched().advanceMs(300);
  EXPECT_TRUE(p.room->solved);
}

TEST(LockClip, APlaceTheRoomHasNoAnswerForMatchesNoFace) {
  Placed p({1, 1});  // two of four given
  for (int face = 1; face <= 10; ++face) {
    p.turn(3, 1);
    p.w.sched().advanceMs(300);
    EXPECT_FALSE(p.room->solved) << "face " << face + 1;
  }
}

}  // namespace
