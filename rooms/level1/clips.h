// Room 1 (the bathroom): what its clips share. Every fitting, copy, lock and
// puzzle of the room reaches the room it was built in (the shell's `bgClip`
// when it first runs a script) and keeps acting on it after its scene is left:
// kept, one-shot timers are never cancelled, so a late step still takes effect.
#pragma once

#include <memory>
#include <string>

#include "rooms/common/room_access.h"
#include "rooms/level1/level1.h"
#include "runtime/clip.h"

namespace rt {
class Registry;
}

namespace room1 {

class RoomClip : public rt::Clip {
 public:
  explicit RoomClip(std::string className) : rt::Clip(std::move(className)) {}

 protected:
  std::shared_ptr<level1> room() { return room_.get(*this); }
  // The pickup `name` of item K: hand cursor, `addfun` on a press, hidden once taken.
  void offerPickup(const std::string& name, int item);
  // Hides the picture `name` once item K is taken.
  void hideIfTaken(const std::string& name, int item);

 private:
  rooms::BoundRoom<level1> room_;
};

void registerFittings(rt::Registry& registry);
void registerPuzzles(rt::Registry& registry);
void registerJigsaw(rt::Registry& registry);

// The box lock inside the item panel, set back to face 1 by the panel's close.
void resetBoxLock(rt::DisplayObject& box);

}  // namespace room1
