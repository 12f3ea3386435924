// Room 9, the dark room: one overview ("bg1") under a darkness that only the
// lit bulb takes away, and twenty-one close-ups; nine items, five item panels
// (three clues, a book and a keys box), five dial locks, a ring of tiles, a
// nine-tile swap, and the exit. The level ends on the shell's final page.
//
// The way through, three lines that meet at the end:
//  1. the painting in "s1" gates the number lock in "s3", which opens the switch
//     cupboard (item 1, the lever); the lever in the light switch ("s5") and a
//     press on it light the tube light, whose letters open the wardrobe's letter
//     lock ("s6"); the dress ("s8") holds the scroll (item 7), whose ring gates
//     the ring of tiles ("s15"); solved, the wardrobe's gap gives the bulb (item 8),
//     which lights the room in "s16";
//  2. the card (item 4, "s43") gates the tile swap ("s9"), which opens the small
//     cupboard (item 5, a note); the note opens the book cupboard's lock ("s11")
//     with the book (item 6); its pages 3, 5 and 7 open the drawer lock ("s14"),
//     and the drawers give the brass key (item 2); in the box cupboard's lock
//     ("s18") it gives the keys box (item 3);
//  3. in the lit room the keys box's lock (in its panel) gives the exit key
//     (item 9); in the keyhole ("s22") it opens the door, and 1.9 s later the
//     shell shows "escapepage". Room 9 makes no progress update.
//
// Quirks kept on purpose:
//  - "s18" backs to "bg1"; a scene shown by a solve or an animation pushes its own
//    back target; the back stack is never cleared; "s1" sets `ph1` on every entry;
//  - restore steps that can never run stay ("s5" once `ph2`, "s18", "s22");
//  - every use-target press with an item selected clears the selection, matched
//    or not; opening a panel clears the selection and leaves the glow until the
//    close; an item pressed while another panel is open is only selected;
//  - `freefun4` tests only its guard;
//  - every close of panel 5 before `openshadow` shuts the keys box again;
//  - leaving a puzzle within 300 ms of its solve voids the solve (the advert was
//    already asked for, except by the ring, which asks in its follow-up);
//  - presses before a clue flag move dials and tiles but never solve;
//  - one-shot timers are never cancelled; the end chain always runs, and only its
//    page change waits for this room still to be played;
//  - a panel's close button stays live while it slides out.
// Mended: a clue item released while its panel is open stays hidden at the close
// (it no longer holds a slot, and shown it would cover the next item there).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/flags.h"
#include "rooms/common/inventory_strip.h"
#include "rooms/common/item_use.h"
#include "rooms/common/room.h"
#include "rooms/common/scene_nav.h"
#include "runtime/clip.h"
#include "runtime/registry.h"

namespace room9 {

// The clue and progress flags `ph1`..`ph11`, by what sets them.
enum class Ph {
  paintingSeen = 1,  // "s1" entered: the number lock's gate
  switchOn = 2,      // the light switch pressed: the letter lock's gate
  cardRead = 3,      // the card's clue: the tile swap's gate
  noteRead = 4,      // the note's clue: the book cupboard lock's gate
  bookOpened = 5,    // the book's cover pressed
  page3Seen = 6,     // the book's frames 3, 5 and 7 shown: the drawer lock's gate
  page5Seen = 7,
  page7Seen = 8,
  scrollRead = 9,    // the scroll's clue: the ring's gate
  lidOpened = 10,    // the keys box's lid pressed
  roomLit = 11,      // the bulb switched on: the keys box lock's gate
};

class level9 : public rooms::Room {
 public:
  level9();

  // A fitting's timed steps act only while it is placed.
  static constexpr rooms::Timer fittingSteps = rooms::Timer::WhileOnStage;

  // --- flags (false / 0 when the room is built) -------------------------------
  rooms::FlagFamily<int, 9> n;     // item K taken
  rooms::FlagFamily<Ph, 11> ph;    // clues and progress
  rooms::FlagFamily<int, 4> use;   // an item used on `hitobj`K
  bool opennumber = false, openletter = false, openbook = false, opencupboard = false, openshadow = false;
  bool opendevil = false, opengap = false;
  bool fr1 = false, fr2 = false, fr3 = false, fr41 = false, a9 = false;  // one-shot release guards
  bool gameStart = false;
  bool panelvar1 = false;
  bool fix = false;
  int str1 = 0;  // the last pressed use target

 private:
  void closeCluePanel(int K, bool clueRead);
  void closePanel5();
  void itemFrame(int K, int frame);

  // The rows, the scene table, what the start routine does once, the names.
  rooms::StripRow stripRow();
  rooms::UseRow useRow();
  rooms::SceneRow sceneRow();
  std::vector<rooms::Scene> scenes();
  void publish();
};

void registerClasses(rt::Registry& registry);
void registerFittings(rt::Registry& registry);  // fittings.cpp
void registerPuzzles(rt::Registry& registry);   // puzzles.cpp

}  // namespace room9
