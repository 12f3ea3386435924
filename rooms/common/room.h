// The base of a room class: an rt::Clip that owns the room's three families
// (strip, item use, scenes) and gives the accessors the kit's clips call.
//
// The room fills its rows and calls build() last in its constructor, when
// every field the rows point at exists; build() makes the strip, then the item
// use on it, then the scenes (whose scripts use both), and hands the strip to
// the scene row for its Offer steps. Rooms are built on the heap by the
// registry and never copied, so the rows' pointers to the room's fields hold.
#pragma once

#include <memory>
#include <string>

#include "rooms/common/inventory_strip.h"
#include "rooms/common/item_use.h"
#include "rooms/common/scene_nav.h"
#include "runtime/clip.h"

namespace rooms {

class Room : public rt::Clip {
 public:
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;
  ~Room() override;

  SceneNav& nav() { return *nav_; }
  InventoryStrip& strip() { return *strip_; }
  ItemUse& itemUse() { return *use_; }
  // The back stack (`backArray`).
  std::vector<std::string>& backArray() { return nav_->backArray; }

 protected:
  explicit Room(std::string className);
  void build(StripRow strip, UseRow use, SceneRow scenes);

 private:
  std::unique_ptr<InventoryStrip> strip_;
  std::unique_ptr<ItemUse> use_;
  std::unique_ptr<SceneNav> nav_;
};

}  // namespace rooms
