// Room 1, the bathroom: an overview "pg1", close-ups "s1".."s22" and the end
// scene "end", 24 frames of one clip.
//
// Way through: take items 3, 2, 9, 5 and the vase's key (item 1) and the
// basket's box (item 12); see s3, s8 and s14 to open the gates of the colour
// lock, the tile swap and the mirror lock. Shower (3 -> 6), pipe (6 opens the
// box lock), mirror (2 -> 8), cabinet (5 -> 4), air vent (4 -> 14), tile and
// chair (1 -> 15 and 11). The locks give 17, 7, 10 and, in the box's panel, 13.
// Items 8, 11, 9, 10, 7 fill the socket panel, whose jigsaw gives 16; items 17,
// 16, 15, 14, 13 fill the door's rings; the door lock 5 5 5 5 5 ends the level.
//
// Kept on purpose:
//  - the back button acts 100 ms after its click, each click on its own timer,
//    and the back stack is never cleared;
//  - nothing clears the selection: a used item stays the selected one, and a
//    previously selected item keeps its white glow;
//  - item 1 must be selected again between the tile and the chair;
//  - the hotspots are re-armed on every overview entry; scene links are never
//    hidden; `ophide` is hidden only by the first start routine;
//  - the first finish stores the seconds but not the score (`incFunc` runs
//    before `scoreFunc1`).
// Mended: a release request for an item that already left the strip changes
// nothing; the end scene hides the back button, and a back click made just
// before it no longer leaves it; the item hover is undone on pointer-out.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rooms/common/inventory_strip.h"
#include "rooms/common/item_use.h"
#include "rooms/common/room_access.h"
#include "rooms/common/scene_nav.h"
#include "runtime/clip.h"
#include "runtime/event.h"
#include "runtime/registry.h"

namespace room1 {

class level1 : public rt::Clip {
 public:
  level1();

  // --- flags: public Booleans, all false when the room is built. The number
  // is the index: n[3] is `n3`; they are published under those names.
  std::array<bool, 28> n{};   // `n1`..`n27`: item K taken
  std::array<bool, 27> h{};   // `h1`..`h26`: item K selected
  std::array<bool, 25> mi{};  // `mi1`..`mi24`: release request of item K
  bool mi1m = false;          // the second use of item 1 (the chair)
  std::array<bool, 44> ph{};  // `ph1`..`ph43`: progress

  bool gamestart = false;  // once-guard of the start routine
  bool ini = false;        // once-guard of the slot recording
  bool panel = false;      // the item panel is open
  bool m1 = false;         // the strip is scrolled
  bool m2 = false;         // slot 6 is empty
  int space = 0;           // slot of the last search
  const std::vector<std::string> bg1array;
  std::vector<std::string>& backArray() { return nav_.backArray; }
  std::shared_ptr<rt::DisplayObject> dummyObjMc() const { return use_.dummy; }
  std::shared_ptr<rt::DisplayObject> mc;  // item under the pointer
  // Selected item: alpha 0.4 and a yellow glow; the one selected before keeps a white glow.
  const rt::Glow glowVarh{0xFFFF00, 5, 5, 5, 5, 5};
  const rt::Glow glowvar{0xFFFFFF, 5, 5, 5, 5, 5};

  // --- scenes, start and end -------------------------------------------------
  void pgappFunc(const std::string& label) { nav_.announce(label); }
  void startfun1(const rt::Event& e) { nav_.hotspot(e); }
  void hitmkfun(const rt::Event&) { nav_.showScene("s1"); }
  void hits1fun(const rt::Event&) { nav_.showScene("s17"); }
  void hitufun(const rt::Event&) { nav_.showScene("s22"); }
  void back_fun(const rt::Event& e) { nav_.back(e); }
  void back1func() { nav_.backNow(); }
  // The start routine; the hotspots (`fun1`) are armed by every overview entry.
  void initfunction1() { nav_.startRoutine(); }
  void fun1() { nav_.wireHotspots(); }
  void finalfun() { nav_.showScene("end"); }
  void prfun();
  void tweeningFunc1() { nav_.endChain(); }
  void finalTweeingFn12() { nav_.endChainMiddle(); }
  void finish1stLevel() { nav_.endChainFinish(); }

  // --- strip, selection, releases, item panel ----------------------------------
  void addfun(const rt::Event& e) { strip_.pickup(e); }
  void addinventory(int K) { strip_.store(K); }
  int getfreespace() { return strip_.getfreespace(); }
  void placeobj(rt::DisplayObject& item) { strip_.placeobj(item); }
  void move_inv() { strip_.compact(); }
  void movenext_inv(const rt::Event&) { strip_.forward(); }
  void moveprev_inv(const rt::Event&) { strip_.back(); }
  void inventobjfun(const rt::Event& e) { use_.select(e); }
  void objvarfunc();
  void zoomin(const rt::Event& e);
  void zoomout(const rt::Event& e);
  void moveinventory();
  void close1func(const rt::Event&) { use_.closePanel(12); }

  // For the fitting clips: the back button shown or hidden.
  void showBack(bool shown);
  // A handler that runs `addfun`, for pickups wired by clips of this room.
  rt::Handler pickupHandler();

  rooms::InventoryStrip& strip() { return strip_; }
  rooms::SceneNav& nav() { return nav_; }

 private:
  rooms::RowA rowA();
  rooms::RowB rowB();
  rooms::RowC rowC();
  std::vector<rooms::Scene> scenes();
  void startOnce();
  void closeSteps();
  void publish();

  rooms::InventoryStrip strip_;
  rooms::ItemUse use_;
  rooms::SceneNav nav_;
};

// Registers the room, its fitting clips, copies, locks and puzzles by their exact names.
void registerClasses(rt::Registry& registry);

}  // namespace room1
