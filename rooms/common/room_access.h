// How fittings, locks and families reach the shell and the current room: only
// by name through the display root (the shell's Members), never by a header.
#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/log.h"

namespace rooms {

// The display root of `from` (the shell's main clip when placed).
std::shared_ptr<rt::DisplayObject> shellRoot(const rt::DisplayObject& from);
// The shell's current room, `bgClip`; none when the root publishes none.
std::shared_ptr<rt::DisplayObject> currentRoom(const rt::DisplayObject& from);
// Calls a shell method by name ("interAdFun", "incFunc", "scoreFunc8"); logs
// and returns false when the shell has none.
bool callShell(const rt::DisplayObject& from, const std::string& method);
// Sets a shell field by name ("tId8"); logs and returns false when unknown.
bool setShell(const rt::DisplayObject& from, const std::string& field, double value);
// A shell part by name (`options`, `ophide`): a published ref, else a child of
// the root clip; none (with a log line) when missing.
std::shared_ptr<rt::DisplayObject> shellPart(const rt::DisplayObject& from, const std::string& name);
// Shows or hides a shell part; a missing part is logged and skipped.
void showShellPart(const rt::DisplayObject& from, const std::string& name, bool shown);
// Asks the shell for an interstitial advert.
inline void ad(const rt::DisplayObject& from) { callShell(from, "interAdFun"); }
// True while the shell's `playedRoom` is `room` (its playing page shows it): an
// abandoned room must not move the shell's pages. A root that publishes no
// `playedRoom` plays no room.
bool isPlayedRoom(const rt::DisplayObject& room);
// True while the shell plays another room of `room`'s own class: a newer play
// of the same level, whose clock and options button are its own.
bool newerPlayOfSameRoom(const rt::DisplayObject& room);
// Sends the shell to one of its pages ("levelpage"), by its published method
// of that name, else by moving the root clip.
void showShellPage(const rt::DisplayObject& from, const std::string& label);

// The current room as its class, checked; null (with a log line) when the
// shell's `bgClip` is missing or of another class.
template <class R>
std::shared_ptr<R> roomPtrOf(const rt::DisplayObject& from) {
  auto room = std::dynamic_pointer_cast<R>(currentRoom(from));
  if (!room) rt::log("roomOf: no current room of the expected class for \"" + from.name + "\"");
  return room;
}
template <class R>
R* roomOf(const rt::DisplayObject& from) {
  return roomPtrOf<R>(from).get();
}

// The display parent as its class, checked; null with a log line otherwise.
template <class R>
R* parentAs(const rt::DisplayObject& child) {
  auto* p = dynamic_cast<R*>(child.parent());
  if (!p) rt::log("parentAs: parent of \"" + child.name + "\" is not of the expected class");
  return p;
}

// The room a fitting clip belongs to, resolved once: the clip then acts on the
// room it was built in, never on a room started later. The room is the nearest
// ancestor of class R (every fitting stands inside its room), else the shell's
// `bgClip`; nothing is bound while neither gives one (a clip asked from inside
// its constructor, off the stage). Null once that room is gone.
template <class R>
class BoundRoom {
 public:
  std::shared_ptr<R> get(const rt::DisplayObject& self) {
    if (!bound_) {
      std::shared_ptr<R> found;
      for (rt::Clip* p = self.parent(); p && !found; p = p->parent())
        if (dynamic_cast<R*>(p)) found = std::static_pointer_cast<R>(p->self());
      if (!found) found = roomPtrOf<R>(self);
      if (!found) return nullptr;
      bound_ = true;
      room_ = found;
    }
    return room_.lock();
  }
  bool bound() const { return bound_; }

 private:
  bool bound_ = false;
  std::weak_ptr<R> room_;
};

}  // namespace rooms
