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
#include <string>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/flags.h"
#include "rooms/common/room.h"
#include "runtime/event.h"
#include "runtime/registry.h"

namespace room1 {

// Progress flags `ph1`..`ph43`, by what sets them (the numbers are their names'
// numbers; the ones left out are declared and never used).
enum class Ph {
  vaseDone = 1,           // `vash_mc` (or a copy) on its frame 4
  tileDone = 2,           // `tile1_mc` on its frame 7
  colourClueSeen = 3,     // "s3" entered: the colour lock's gate
  colourLockSolved = 4,   // `puzzle1`
  mirrorClueSeen = 5,     // "s14" entered: the mirror lock's gate
  mirrorLockSolved = 6,   // `puzzle2`
  showerDone = 7,         // `shower_mc` on its frame 4
  pipeDone = 9,           // `pipe_mc` on its frame 4: the box lock's gate
  basketDone = 10,        // `bascut_mc` on its frame 3
  tileClueSeen = 11,      // "s8" entered: the tile swap's gate
  tileSwapSolved = 12,    // the symbol lock's gate
  symbolLockSolved = 13,  // `puzzle3` on its frame 3
  mirrorDone = 14,        // `mirror_mc` (or its copy) on its frame 3
  chairDone = 15,         // `chair_mc` on its frame 3
  airVentDone = 16,       // `ac_mc` on its frame 3
  cabinetDone = 17,       // `lock1_mc` on its frame 5
  boxLockSolved = 18,     // `puzzle4` on its frame 3
  jigsawDone = 19,        // the socket panel on its frame 3
  socket1 = 20, socket2, socket3, socket4, socket5,  // sockets `p1`..`p5` filled
  socketsFilled = 25,
  ring1 = 26, ring2, ring3, ring4, ring5,  // the door's ring sockets `s1`..`s5` filled
  ringsIn = 31,
  doorOpen = 32,  // the door on its frame 4 (door lock solved)
};

// The sockets of the socket panel and the door's ring sockets, in order.
inline constexpr std::array<Ph, 5> kSocketFlags{Ph::socket1, Ph::socket2, Ph::socket3, Ph::socket4, Ph::socket5};
inline constexpr std::array<Ph, 5> kRingFlags{Ph::ring1, Ph::ring2, Ph::ring3, Ph::ring4, Ph::ring5};

class level1 : public rooms::Room {
 public:
  level1();

  // kept: a fitting's timed steps still act after its scene is left
  static constexpr rooms::Timer fittingSteps = rooms::Timer::Always;

  // --- flags: all false when the room is built; published as `n1`.., `h1`.., `mi1`.., `ph1`..
  rooms::FlagFamily<int, 27> n;   // item K taken
  rooms::FlagFamily<int, 26> h;   // item K selected
  rooms::FlagFamily<int, 24> mi;  // release request of item K
  bool mi1m = false;              // the second use of item 1 (the chair)
  rooms::FlagFamily<Ph, 43> ph;   // progress

  bool gamestart = false;  // once-guard of the start routine
  bool ini = false;        // once-guard of the slot recording
  bool panel = false;      // the item panel is open
  bool m1 = false;         // the strip is scrolled
  bool m2 = false;         // slot 6 is empty
  int space = 0;           // slot of the last search
  // Selected item: alpha 0.4 and a yellow glow; the one selected before keeps a white glow.
  const rt::Glow glowVarh{0xFFFF00, 5, 5, 5, 5, 5};
  const rt::Glow glowvar{0xFFFFFF, 5, 5, 5, 5, 5};

  // --- what the fittings, locks and puzzles call -------------------------------
  // The door's end: the end scene, whose entry makes the shell calls.
  void finalfun() { nav().showScene("end"); }
  // The ring sockets' step: the door of the scene shown shows the door lock.
  void prfun();
  // Release requests `mi<K>` (and `mi1m`) carried out: the items leave the strip.
  void moveinventory();
  // Selection flags cleared, but for `h12`.
  void objvarfunc();

 private:
  rooms::SceneRow sceneRow();
  rooms::StripRow stripRow();
  rooms::UseRow useRow();
  std::vector<rooms::Scene> scenes();
  void startOnce();
  void zoomin(const rt::Event& e);
  void zoomout(const rt::Event& e);
  void closeSteps();
  void publish();
};

// Registers the room, its fitting clips, copies, locks and puzzles by their exact names.
void registerClasses(rt::Registry& registry);
void registerFittings(rt::Registry& registry);  // fittings.cpp
void registerPuzzles(rt::Registry& registry);   // puzzles.cpp
void registerJigsaw(rt::Registry& registry);    // jigsaw.cpp

}  // namespace room1
