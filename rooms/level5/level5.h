// Room 5: the bathroom with the window. One overview ("gamepg") and ten
// close-ups: a bath with a colour lock beside it, a towel basket, a drawer
// behind a bottle lock, a dresser, and the window that takes three items in turn
// and is the way out. Two items are looked at in item panels, where other items
// are used on them.
//
// The way through: take the bath salts (item 1, "flowerpg"), the wooden box (3,
// "bucketpg") and the screwdriver (4, "dresspg"); open the towel basket and take
// the hook (8); read the poster ("mobpg": 2 4 1 3). The bottle lock opens the
// drawer 200 ms later ("drawpg"): the rope (7). The salts in the bath start its
// first stage and open the colour lock beside it (yellow, purple, painted on the
// bath); 200 ms after its solve the bath drains and gives the small key (2).
// Select the box: its panel opens; the key turns in it (lent, back 400 ms later)
// and the box gives the tin (5), which waits on the strip's hidden second page
// until the box's panel closes and lets the box go. Select the tin: the key, then
// the screwdriver, open it: the crank (6); its panel's close lets the tin go. On
// the window: the hook, the crank, the rope; the rope's frame ends the level.
//
// Quirks kept on purpose:
//  - the selection is never cleared: a spent item stays selected, hidden; an item
//    selected while a panel is open opens nothing;
//  - the pager never works: its covers take every press, and the tin lands on the
//    hidden page while five items are held;
//  - both locks stay armed after their solve and move the room 200 ms later
//    whatever is shown: a lock turned back onto its answer within them moves it
//    once more, and the moves come under an open panel too;
//  - the bath left during its first stage may keep showing frame 1 until its last
//    stage starts; its overview copy sets the bath's flags too;
//  - the end hides the pager buttons but not their covers.
//
// Mend (in the layout): the colour lock's colours are painted on the bath on all
// its frames; shown only during its first stage, a bath left then (and back on
// frame 1) would hide them for good.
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

namespace room5 {

class level5 : public rooms::Room {
 public:
  level5();
  // A fitting's timed steps act on the room only while the fitting is placed.
  static constexpr rooms::Timer fittingSteps = rooms::Timer::WhileOnStage;

  // --- flags (false / 0 when the room is built) ----------------------------------
  rooms::FlagFamily<int, 10> temp;           // `temp[1]`..`temp10`: item K taken (9 and 10 are never offered)
  bool a1 = false, q1 = false;               // salts in the bath (the colour gate), its first stage done
  bool q3 = false, d4 = false;               // colour lock solved
  int c2 = 0;                                // bath drained: a flag the clips store true into (1)
  bool q4 = false, q5 = false;               // basket open, bottle gate
  bool open1 = false, open2 = false;         // bottle lock solved, drawer open
  bool q6 = false, a6 = false, a7 = false;   // the window's three items
  bool a4 = false, q8 = false;               // the key lent to the box
  bool a8 = false, a10 = false, a9 = false;  // the key and the screwdriver in the tin
  bool q9 = false, q10 = false;              // the tin's frames
  bool f3 = false, f4 = false;               // box and tin let go by their panels' close
  bool panelvar1 = false;
  bool gameStart = false;

  // --- what the fitting clips call ---------------------------------------------------
  void hide(const std::string& name);
  void endTrigger();  // the window's last frame

  // --- the locks, for tests ----------------------------------------------------------
  rooms::DialLock& colourLock() { return colour_; }  // `fn5`, `fn6`
  rooms::DialLock& bottleLock() { return bottle_; }  // `fn2`, `fn3`

 private:
  rooms::StripRow stripRow();
  rooms::UseRow useRow();
  rooms::SceneRow sceneRow();
  std::vector<rooms::Scene> scenes();
  void pager(bool enabled);
  void closePanel1();
  void closePanel2();

  // Handlers of the room's controls.
  void waterfn1();
  void basfn();
  void windwfn();

  // The locks' rows (puzzles.cpp).
  rooms::DialRow colourRow();
  rooms::DialRow bottleRow();

  void itemFrame(int K, int frame);
  void publish();

  // Fields above, locks last: their rows point at the flags.
  rooms::DialLock colour_, bottle_;
};

void registerClasses(rt::Registry& registry);
void registerFittings(rt::Registry& registry);  // fittings.cpp

}  // namespace room5
