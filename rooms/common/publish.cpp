#include "rooms/common/publish.h"

#include "runtime/clip.h"

namespace rooms {

void Name::publishOn(rt::DisplayObject& room) const {
  rt::Members& m = room.members();
  if (auto* const* f = std::get_if<bool*>(&what_)) {
    m.field(name_, *f);
  } else if (auto* const* c = std::get_if<int*>(&what_)) {
    m.field(name_, *c);
  } else if (const auto* fn = std::get_if<Method>(&what_)) {
    m.method(name_, *fn);
  } else {
    // The room outlives its members table; the child is looked up on every read.
    m.ref(name_, [&room, name = name_]() -> std::shared_ptr<rt::DisplayObject> {
      return room.isClip() ? static_cast<rt::Clip&>(room).child(name) : nullptr;
    });
  }
}

void publish(rt::DisplayObject& room, std::initializer_list<Name> names) {
  for (const Name& n : names) n.publishOn(room);
}

}  // namespace rooms
