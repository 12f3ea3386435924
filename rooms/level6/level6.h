// Room 6: a bathroom workshop behind a start card. The overview "bg1" has nine
// hotspots into the close-ups "zoom1" to "zoom27" ("zoomN" on frame N + 2): a wash
// basin with a tap, a basin with water, dust and an orange pipe, a key pipe, a key
// cupboard and a number cupboard, a tile board, a filter, a colour lock with its
// colour board, a screen with its animation, a time machine with a needle dial in
// item 5's panel, and the exit door. Fifteen items in a 30-slot strip with a pager,
// seven item panels.
//
// The way through: items 1 and 2 in "zoom1"; item 2's panel gives item 11; item 1
// on the tap, then the water and `thing1b` in "zoom4"; the key pipe gives item 3;
// item 3 on the key cupboard gives item 4, whose panel gives item 10; in item 10's
// panel item 11 goes on the inner sticker (`open1`); the tile board gives item 9;
// item 9 on the basin plays the orange pipe (item 8, `open7`); the number lock opens
// the number cupboard (item 5); item 8's panel gives item 13; item 13 on the filter
// gives item 14 (`open27`); the needle in item 5's time machine to its four targets;
// the colour lock spends items 5 and 14 and opens the colour board (item 6); item 6
// on the screen plays the animation to "zoom25" (item 15); item 15's panel gives
// item 7; item 7 on the door; back on the overview the level ends.
//
// Quirks kept on purpose:
//  - the back stack is never cleared; "zoom3" after the tap pushes two "bg1";
//  - timers are never cancelled: the tap, the screen animation, the door and the
//    number lock move the room from whatever scene is current;
//  - the start routine hides `ophide`, the panel backdrop and the blocker on every
//    overview entry; no time is counted on the start card;
//  - use targets are never hidden; a wrong item only deselects; opening a panel
//    clears the selection but keeps the slot's glow until the close;
//  - the pager's page 2 and 3 flags are never set (next stays disabled at 0.58);
//  - the back button is shown once by item 15's first take, and by the orange pipe;
//  - every click on `place4a` replays the pipe with its blocker; the tap, the key
//    cupboard, the inner sticker and the door repeat their steps on a later entry;
//  - the number and colour locks re-arm after their solve and repeat their
//    follow-up; a colour-lock solve left within 300 ms leaves the board shut;
//  - a release of a never-taken item only hides it (a later pickup stays hidden);
//  - every needle release sets `open27`, so the filter copy on the overview offers
//    item 14 after the needle alone; the marks run `ca2`, `ca3`, `ca1`, `ca4`;
//  - the strip, the pager and the filter copy's item 14 stay live at the end.
//
// Mends: a lock's follow-up does not move the room while the blocker is up (a move
// then would leave the animation behind and the blocker up for good); a panel's
// close shows its item only while it still holds its slot; a press on the needle
// ends its return turn, so a release tests the rotation the pointer gave.
#pragma once

#include <string>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/flags.h"
#include "rooms/common/room.h"
#include "runtime/clip.h"
#include "runtime/registry.h"

namespace room6 {

class level6 : public rooms::Room {
 public:
  level6();

  // A fitting's timed steps act only while it is placed; the scene moves that
  // still act say so where they are set.
  static constexpr rooms::Timer fittingSteps = rooms::Timer::WhileOnStage;

  // --- flags (false when the room is built) ------------------------------------
  rooms::FlagFamily<int, 15> th;    // items taken
  rooms::FlagFamily<int, 7> use;    // use targets done
  rooms::FlagFamily<int, 27> open;  // progress: open1 .. open27 (only some are used)
  bool gamestart = false;
  bool onevar = false;   // item 15's first take shows the back button
  bool onevar2 = false;  // the basin's first run
  bool panelvar1 = false;
  bool fr1 = false, fr2 = false, fr5 = false, fr8 = false;  // panel closes that spend their item
  bool fr10 = false, fr11 = false, fr12 = false;            // one-shot releases

  // Item K's icon in the strip to `frame`.
  void itemFrame(int K, int frame);
  // The blocker `stop_mc` is up.
  bool blocked();
  // The nine hotspots take no press (the end trigger).
  void disableHotspots();

 private:
  rooms::StripRow stripRow();
  rooms::UseRow useRow();
  rooms::SceneRow sceneRow();
  std::vector<rooms::Scene> scenes();
  void startOnce();
  void publish();
  void firstBasinRun();
};

// The needle dial's rotation for the pointer at (x, y) from its pivot, y downward:
// 0 points up, whole degrees within -180..180 once stored.
double needleRotation(double x, double y);
// The rounding it uses: halves go up, so -90.5 gives -90 (not -91).
double roundHalfUp(double degrees);

void registerClasses(rt::Registry& registry);
void registerFittings(rt::Registry& registry);  // fittings.cpp
void registerPuzzles(rt::Registry& registry);   // puzzles.cpp

}  // namespace room6
