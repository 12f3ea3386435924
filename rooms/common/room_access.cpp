/*
 * Reaches the shell by name from any display object. Each function starts at shellRoot() and then
 * asks the root's Members for a ref, method or field; a missing root counts as a missing name, so
 * callers get null, false or no effect instead of a crash.
 */
#include "rooms/common/room_access.h"

namespace rooms {

std::shared_ptr<rt::DisplayObject> shellRoot(const rt::DisplayObject& from) {
  // root() walks parent links only; it changes nothing.
  return const_cast<rt::DisplayObject&>(from).root();
}

std::shared_ptr<rt::DisplayObject> currentRoom(const rt::DisplayObject& from) {
  auto root = shellRoot(from);
  return root ? root->members().getRef("bgClip") : nullptr;
}

bool callShell(const rt::DisplayObject& from, const std::string& method) {
  auto root = shellRoot(from);
  // One log line serves both failures, no root and no such method.
  if (root && root->members().call(method)) return true;
  rt::log("shell has no method \"" + method + "\"; call skipped");
  return false;
}

bool setShell(const rt::DisplayObject& from, const std::string& field, double value) {
  auto root = shellRoot(from);
  if (root && root->members().set(field, value)) return true;
  rt::log("shell has no field \"" + field + "\"; not set");
  return false;
}

std::shared_ptr<rt::DisplayObject> shellPart(const rt::DisplayObject& from, const std::string& name) {
  auto root = shellRoot(from);
  if (!root) return nullptr;
  // A published ref wins over a child clip of the same name.
  if (auto ref = root->members().getRef(name)) return ref;
  if (root->isClip())
    if (auto part = std::static_pointer_cast<rt::Clip>(root)->find(name)) return part;
  rt::log("shell has no part \"" + name + "\"");
  return nullptr;
}

void showShellPart(const rt::DisplayObject& from, const std::string& name, bool shown) {
  if (auto part = shellPart(from, name)) part->visible = shown;
}

namespace {
std::shared_ptr<rt::DisplayObject> playedRoom(const rt::DisplayObject& room) {
  auto root = shellRoot(room);
  // A room that is its own root has no shell above it, so it counts as not played.
  if (!root || root.get() == &room) return nullptr;
  return root->members().getRef("playedRoom");
}
}  // namespace

bool isPlayedRoom(const rt::DisplayObject& room) { return playedRoom(room).get() == &room; }

bool newerPlayOfSameRoom(const rt::DisplayObject& room) {
  auto played = playedRoom(room);
  // Same class but a different object means another play of the level; the room itself does not
  // count.
  return played && played.get() != &room && played->className() == room.className();
}

void showShellPage(const rt::DisplayObject& from, const std::string& label) {
  auto root = shellRoot(from);
  if (!root) return;
  // The method is preferred because the shell may do more than change frames; moving the root is
  // the fallback.
  if (root->members().hasMethod(label)) {
    root->members().call(label);
  } else if (root->isClip()) {
    std::static_pointer_cast<rt::Clip>(root)->gotoAndStop(label);
  }
}

}  // namespace rooms
