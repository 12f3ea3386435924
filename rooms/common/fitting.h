// The base of a room's own clips (fittings, display copies, locks, puzzles):
// bound to the room it was built in, it wires controls under their keys with
// the hand cursor, offers pickups, hides what was taken, links to scenes and
// runs timed steps under the room's policy.
//
// A room class R gives the kit `nav()`, `strip()` and `itemUse()` (rooms::Room
// has them) and `static constexpr rooms::Timer fittingSteps`: Always where a
// fitting's steps still act after its scene is left (rooms 1 to 3), else
// WhileOnStage.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "rooms/common/clip_timer.h"
#include "rooms/common/flags.h"
#include "rooms/common/room_access.h"
#include "runtime/clip.h"
#include "runtime/event.h"
#include "runtime/log.h"
#include "runtime/registry.h"

namespace rooms {

// A pickup inside a clip: by default item `item`, wired to the room strip's
// pickup handler and hidden once the strip's taken flag of the item is set.
template <class R>
struct Pickup {
  std::string name{};  // below the clip
  int item = 0;
  FlagRef<R> taken{};                            // instead of the item's taken flag (room 8's coins)
  std::string key{};                             // instead of the strip's pickup key
  void (R::*press)(const rt::Event&) = nullptr;  // instead of the strip's pickup handler
};

template <class R>
class Fitting : public rt::Clip {
 public:
  // The room this clip was built in; null before it is placed, and once that room is gone.
  std::shared_ptr<R> room() { return room_.get(*this); }

  // Hand cursor and `fn` on the child's event under `key` (wiring again changes
  // nothing). `name` may be a dotted path below the clip ("puzbox.thing9"). A
  // missing child is logged; false then.
  bool wire(const std::string& name, const std::string& key, rt::Handler fn,
            rt::EventType event = rt::EventType::Press) {
    auto control = find(name);
    if (!control) {
      rt::log(className() + ": no \"" + name + "\" to wire");
      return false;
    }
    control->buttonMode = true;
    control->on(event, key, std::move(fn));
    return true;
  }
  // Takes the handler and the hand cursor off again.
  void unwire(const std::string& name, const std::string& key, rt::EventType event = rt::EventType::Press) {
    if (auto control = find(name)) {
      control->off(event, key);
      control->buttonMode = false;
    }
  }
  // A scene link inside the clip: a press on `name` (key `<name>fun`) shows `label`.
  void link(const std::string& name, const std::string& label) {
    wire(name, name + "fun", [this, label](const rt::Event&) {
      if (auto r = room()) r->nav().showScene(label);
    });
  }
  // A use target inside the clip, wired to the room's use handler.
  void useTarget(const std::string& name) {
    auto r = room();
    if (!r) return;
    wire(name, r->itemUse().row().useKey, [this](const rt::Event& e) {
      if (auto rr = room()) rr->itemUse().use(e);
    });
  }

  // Offers a pickup: wired, and hidden once taken.
  void offer(const Pickup<R>& p) {
    auto r = room();
    if (!r) return;
    const std::string key = p.key.empty() ? r->strip().row().pickupKey : p.key;
    wire(p.name, key, [this, press = p.press](const rt::Event& e) {
      auto rr = room();
      if (!rr) return;
      if (press)
        ((*rr).*press)(e);
      else
        rr->strip().pickup(e);
    });
    hideIfTaken(p);
  }
  // A picture of a pickup (a display copy's): only hidden once taken.
  void hideIfTaken(const Pickup<R>& p) {
    auto r = room();
    if (!r) return;
    const bool gone = p.taken ? p.taken.holds(*r) : r->strip().taken(p.item);
    if (auto pic = find(p.name); pic && gone) pic->visible = false;
  }

  // A timed step under the room's policy for its clips' steps.
  void later(double ms, std::function<void()> step) { after(*this, ms, R::fittingSteps, std::move(step)); }

  // The room's back button shown or hidden.
  void showBack(bool shown) {
    if (auto r = room())
      if (auto back = r->child(r->nav().row().backButton)) back->visible = shown;
  }

 protected:
  explicit Fitting(std::string className) : rt::Clip(std::move(className)) {}

 private:
  BoundRoom<R> room_;
};

// Registers one class of the kit (StepFitting<R>, FrameFitting<R>, LockClip<R>)
// per row of a room's static table, under the row's class name.
template <class T, class Row, std::size_t N>
void addRows(rt::Registry& registry, const Row (&rows)[N]) {
  for (const Row& row : rows) registry.add<T>(row.cls, std::cref(row));
}

}  // namespace rooms
