// Room 4: the cellar. One overview ("gamepg") and fourteen close-ups: a cabinet
// with a tap and a spot for a bucket, a tub on the overview that takes three items
// in turn, a patch of ground that opens, a drawer behind a dial lock, a wall that
// breaks, and the exit door with a number lock and a colour lock.
//
// The way through: take the powder (item 2, "powderpg"), the empty bucket and the
// dye (items 3 and 5, "bucketpg"); read the colour chart ("colorpg": blue red
// green). Open the cabinet ("doorpg"), go inside ("waterpg"), put the bucket under
// the tap, turn the tap ("water1pg"): back inside the bucket fills in 300 + 300 ms
// and is taken (item 4). On the overview's tub use items 4, 2 and 5 in that order;
// its last stage gives the spade (item 6), which opens the ground; its animation
// ends on "groundpg", the drawer code 3 9 6 2. The drawer lock opens the drawer,
// which gives the hammer (item 1); the hammer breaks the wall ("puz2pg": 2 5 5).
// The number lock (2 5 5) and the colour lock (3 1 2) on "door1pg": the second one
// solved opens the door, and the level-select page shows 400 ms later.
//
// Quirks kept on purpose:
//  - the selection is never cleared: a spent item stays selected, hidden;
//  - the hammer and the empty bucket leave a hole in the strip until the next pickup;
//  - "waterpg" pushes no back target and wires nothing: the back button keeps the
//    listener the other close-ups gave it; "doorpg" passes on to "waterpg" once it
//    has been seen, and the turned tap takes one entry off the back stack;
//  - the fill's late steps act on whatever bucket is shown: leave "waterpg" during
//    the fill and come back after its first step, and the full bucket shows frame 3
//    for 300 ms (without its pickup) until the second step of the new fill;
//  - the tub's and the ground's timed steps act only while the overview is shown;
//    the next entry completes them from the flags, but the ground's 300 ms move to
//    "groundpg" is lost when the overview is left within it;
//  - the drawer lock stays armed after its solve; the number and colour locks
//    are disarmed and leave the room on their scene until the other one is solved;
//  - four hotspots move the room on the press, so their click never arrives; the
//    tap handle shows the hand cursor before it takes presses;
//  - the pager buttons are drawn but never armed.
//
// Mends (in the layout): the open drawer and the powder's copy stand beside the
// drawer lock's tap area, not inside it, since the solved lock hides that area
// and a hammer inside it could never be taken; the open wall shows the number
// code again, since "puz2pg" is seen only once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/dial_lock.h"
#include "rooms/common/flags.h"
#include "rooms/common/inventory_strip.h"
#include "rooms/common/item_use.h"
#include "rooms/common/room.h"
#include "rooms/common/scene_nav.h"
#include "runtime/clip.h"
#include "runtime/registry.h"

namespace room4 {

class level4 : public rooms::Room {
 public:
  level4();
  // A fitting's timed steps act on the room only while the fitting is placed.
  static constexpr rooms::Timer fittingSteps = rooms::Timer::WhileOnStage;

  // --- flags (false when the room is built) ------------------------------------
  rooms::FlagFamily<int, 6> temp;                       // `temp[1]`..`temp[6]`: item K taken
  bool temp20 = false, temp21 = false, temp22 = false;  // tap turned, fill steps
  bool a17 = false, open1 = false;                      // cabinet door open
  bool open19 = false;                                  // "waterpg" seen
  bool a3 = false, a10 = false;                         // bucket used, under the tap
  bool a11 = false, a19 = false;                        // bucket full
  bool a4 = false, open11 = false, a23 = false;         // bucket of water in the tub
  bool a2 = false, a24 = false;                         // powder used, first stage done
  bool a5 = false, a18 = false;                         // dye used, spade offered
  bool a6 = false, a26 = false;                         // ground opened, its animation done
  bool a9 = false, mn1 = false, open2 = false;          // drawer gate, drawer open
  bool a1 = false, a16 = false;                         // wall broken, number gate
  bool a15 = false;                                     // colour gate
  bool open3 = false, a14 = false;                      // number and colour lock solved
  bool gameStart = false;

  // --- what the fitting clips call -------------------------------------------------
  // The tap's return: the "waterpg" that "water1pg" pushed comes off the stack.
  void tapReturn();
  void hide(const std::string& name);

  // --- the fill of the bucket: the room's own timers -------------------------------
  void ss1();
  void ss();

  // --- the locks, for tests ----------------------------------------------------------
  rooms::DialLock& drawerLock() { return drawer_; }  // `fn`, `fn2`, `fn3`
  rooms::DialLock& numberLock() { return number_; }  // `func2`
  rooms::DialLock& colourLock() { return colour_; }  // `fn4`, `fn5`, `fn6`

 private:
  rooms::StripRow stripRow();
  rooms::UseRow useRow();
  rooms::SceneRow sceneRow();
  std::vector<rooms::Scene> scenes();
  void fillStart();
  void doorLockSolved();
  void endTrigger();

  // Handlers of the room's controls.
  void doorfn();
  void waterfn();
  void tabfn();
  void tab1fn();
  void bucfn1();
  void bucfn2();
  void bucfn3();
  void bucfn4();
  void bucfn();
  void wallfn();

  // The locks' rows (puzzles.cpp).
  rooms::DialRow drawerRow();
  rooms::DialRow numberRow();
  rooms::DialRow colourRow();

  void publish();

  // Fields above, locks last: their rows point at the flags.
  rooms::DialLock drawer_, number_, colour_;
};

void registerClasses(rt::Registry& registry);
void registerFittings(rt::Registry& registry);  // fittings.cpp

}  // namespace room4
