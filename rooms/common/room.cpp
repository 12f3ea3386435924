/*
 * Builds a room's three helpers in dependency order, each working on the room and on those made
 * before it.
 */
#include "rooms/common/room.h"

namespace rooms {

Room::Room(std::string className) : rt::Clip(std::move(className)) {}

Room::~Room() = default;

void Room::build(StripRow strip, UseRow use, SceneRow scenes) {
  strip_ = std::make_unique<InventoryStrip>(*this, std::move(strip));
  use_ = std::make_unique<ItemUse>(*this, *strip_, std::move(use));
  // A strip or item use already named in the row is kept.
  if (!scenes.strip) scenes.strip = strip_.get();
  if (!scenes.use) scenes.use = use_.get();
  nav_ = std::make_unique<SceneNav>(*this, std::move(scenes));
}

}  // namespace rooms
