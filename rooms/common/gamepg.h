// The room mechanic of rooms 4 and 5, whose overview is "gamepg": their common
// values for the scene, strip and item-use rows, the form of the dial locks they
// hold themselves, and the test every one of their use handlers makes. Each room
// fills in what is its own (scenes, hotspot chain, pager, panels) and calls these
// from its constructor; there is no base class between the two rooms.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rooms/common/cond.h"
#include "rooms/common/dial_lock.h"
#include "rooms/common/flags.h"
#include "rooms/common/inventory_strip.h"
#include "rooms/common/item_use.h"
#include "rooms/common/room.h"
#include "rooms/common/scene_nav.h"
#include "runtime/clip.h"

namespace rooms::gamepg {

// Scenes: the overview "gamepg" with its start routine as the first step (once,
// under `gameStart`), hotspots and back on click with no delay, no announce,
// no blocker; the end hides the strip, its pager and the back button, then calls
// `incFunc` before the score call, and ends on "levelpage" 400 ms later.
// `hotspotTable` is the room's if-chain of hotspot labels (element 0 "").
SceneRow sceneRow(rt::Clip& room, int level, bool& gameStart, std::vector<Scene> scenes,
                  std::vector<std::string> hotspotTable, std::function<void()> startOnce);

// Strip: `inventory` with slots `pos1..S` and items `obj1..N`, pickups "thing",
// compaction over every slot after each pickup; no pager rules (room 5 adds its
// own through the pass hooks) and no pager unless the room gives one. Pickups
// are wired under `addtoInventry`.
StripRow stripRow(int slots, int items, std::vector<bool*> taken);

// The taken flags `temp1..` as the strip's row reads them (index K).
template <std::size_t Last>
std::vector<bool*> takenFlags(FlagFamily<int, Last>& temp) {
  std::vector<bool*> out{nullptr};
  for (std::size_t K = 1; K <= Last; ++K) out.push_back(&temp[static_cast<int>(K)]);
  return out;
}

// A handler that runs one of the room's methods, whatever the event.
template <class R>
rt::Handler handler(R& room, void (R::*method)()) {
  return [&room, method](const rt::Event&) { (room.*method)(); };
}

// Use: selection on press, alpha 0.4 on the selected item after every item is
// set back to 1, no glow, and the selection kept after a use and across panels.
UseRow useRow();

// The form of the locks rooms 4 and 5 hold: armed by the scene's frame script
// only while the gate holds, compared after every press, no advert; the
// follow-up after `followUpMs` (0: at once) whatever became of the scene.
struct Lock {
  std::string holderPath{};  // the scene clip holding the dials
  std::string dialPrefix{};
  int dials = 0;
  int faces = 0;
  std::vector<int> answer{};  // element 0 unused
  Cond gate{};
  OnSolve onSolve = OnSolve::KeepArmed;
  std::function<void()> atSolve{};
  int followUpMs = 0;
  std::function<void()> followUp{};
};
DialRow lockRow(Lock lock, const std::string& pressKey);

// Restore entries that show a solved lock's faces on a copy: dial `<prefix>k`
// on face `faces[k - 1]` while `cond` holds (looked up only then).
std::vector<Step> dialFaces(const std::string& prefix, const std::vector<int>& faces, const Cond& cond);

// One scene's steps from several lists, in order.
template <class... Lists>
std::vector<Step> join(Lists... lists) {
  std::vector<Step> out;
  (out.insert(out.end(), lists.begin(), lists.end()), ...);
  return out;
}

// The names both rooms publish for their mechanic: `move_inv`, `startFunc`,
// `sampleFunc1`, `tweeningFunc<level>`, `finalTweeingFn33`, `finish2ndLevel`,
// the selected item as `dummy`, and the strip, the pager buttons and the back
// button as children.
void publishMechanic(Room& room);

// A clip of the scene shown now moved to a frame, or hidden; nothing when the
// scene has none (the room's own timers act on whatever is shown).
void goTo(rt::Clip& room, const std::string& path, int frame);
void hide(rt::Clip& room, const std::string& path);

// What every use handler of the pair tests first: item K is the selection, the
// handler's once-guard is unset and its stage holds. True sets the guard.
bool takes(const ItemUse& use, int K, bool& guard, bool stage = true);

}  // namespace rooms::gamepg
