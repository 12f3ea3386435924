// Room 7: the dressing room. A start card, the overview "bg1" with twenty
// hotspots and the close-ups "zoom1" to "zoom34"; eight dress pieces, three hair
// spots whose order is a lock's answer, two item panels, a lit-cell grid played
// with a dragged tool, a bulb with four sticks and four buttons, a key clue, six
// dial locks and the exit door. It is the one room that ends on the score page.
//
// The way through:
//  1. pieces 1 to 8 (zoom1..zoom8) in order on the dress (zoom10, from zoom9);
//  2. lock `nopuz` (zoom11, from `puz1` on zoom12) gives items 9 and 10;
//  3. item 9 on the three hair spots (zoom13, zoom2, zoom15) in any order: the
//     order is the answer of lock `hairpuz` (zoom16), which gives 14, 15, 16;
//  4. item 10 opens panel 1; items 15 and 16 work its content;
//  5. `place1` on zoom18 opens onto the grid (zoom19): item 14 is the tool, eight
//     presses over the lit cell finish it;
//  6. the lock on zoom20 gives item 18; item 18 in panel 1 offers item 21, and
//     closing the panel then spends item 10;
//  7. item 21 into the bulb (zoom25), its four sticks, the four buttons (zoom24);
//  8. lock `puz4` (zoom26) gives item 17, whose panel opens the gate of
//     `clothpuzzz` (zoom28), which gives item 19; item 19 cleans the key clue
//     (zoom30); lock `keypuz` (zoom32) gives item 20; item 20 opens the door
//     (zoom34); the overview's door copy runs the end to the score page.
//
// Quirks kept on purpose:
//  - one-shot timers are never cancelled; leaving a lock within 300 ms of its
//    solve voids it (the advert was already asked for), and leaving the door
//    before its 600 ms voids the opening;
//  - a hair spot treated again replays and asks for its advert again, and the
//    order stays; no use target hides after its use;
//  - the grid clears the glows but keeps item 14 selected after its release;
//    after a hit the next cell of the order waits a pass, and when the index
//    stands at the end the next second lights nothing;
//  - while the tool is up every press on the stage runs the hit check (the
//    options button's too) and the light keeps stepping under the options panel;
//  - closing panel 1 before item 21 is taken brings item 10 back;
//  - the back stack is never cleared; the pager moves 15 slots forward and 21
//    back, its page 2 and 3 flags are never set;
//  - items 11 to 13 are never offered: their icons and releases exist;
//  - the score page shows the stored score on a replay (the shell's).
//
// Mends: the drag mode and the light end as soon as the grid is no longer shown
// in the room the shell plays (else a left room's stage listeners would act on
// the next room and its light would step on forever); item 17 is released once,
// by its panel's close or by `freefun6`, whichever comes first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/flags.h"
#include "rooms/common/room.h"
#include "runtime/event.h"
#include "runtime/registry.h"

namespace room7 {

class level7 : public rooms::Room {
 public:
  level7();

  // A scene clip's timed steps act only while it is placed; the room-wide
  // clips (the panel content, the tool icon) time theirs with Timer::Always.
  static constexpr rooms::Timer fittingSteps = rooms::Timer::WhileOnStage;
  // The one-shot releases in order: `freefun1`..`freefun3` (items 11 to 13, never
  // called), then `freefun6` (item 17).
  static constexpr int kFreefun6 = 4;

  // --- flags (false / 0 when the room is built) -------------------------------
  rooms::FlagFamily<int, 21> th;   // item K taken
  rooms::FlagFamily<int, 17> use;  // use1..8 dress, 9..11 hair, 12..14 panel 1, 15 bulb, 16 key clue, 17 door
  rooms::FlagFamily<int, 3> dr;    // hair spot K treated
  rooms::FlagFamily<int, 4> ph;    // button K of zoom24 pressed
  bool open1 = false, open2 = false, open10 = false, open11 = false, open30 = false, open33 = false;
  bool open34 = false, open36 = false, open40 = false, open41 = false, open44 = false;
  bool ct5 = false, ck1 = false, ck2 = false;
  bool onevar1 = false, onevar2 = false, onevar3 = false;  // each hair spot records its number once
  bool fr1 = false, fr2 = false, fr3 = false, fr10 = false, fr11 = false, fr12 = false, fr13 = false;
  bool gamestart = false, panelvar1 = false, fix = false;
  bool inVar4 = false, inVar5 = false;  // kept: never set
  int num = 0;                          // kept: never set

  // The hair spots' numbers (2, 3, 4) in the order first treated: `hairpuz`'s answer.
  std::vector<int> array;
  // The grid's light order, drawn once per room object; a hit removes its cell.
  std::vector<int> genArray;
  int count = 0;  // grid hits
  int jk4 = 0;    // the light interval's id

  // The grid's drag mode (`selectfun` starts it on zoom19 with item 14).
  void itemfuns1(const rt::Event& e);
  void itemfuns2(const rt::Event& e);
  bool dragging() const { return dragging_; }
  // True while the grid is shown in the room the shell plays; else ends the
  // drag mode and the light (once) and says false.
  bool gridStillPlayed();
  // Stops the light interval `jk4`.
  void stopLight();

 private:
  rooms::SceneRow sceneRow();
  rooms::StripRow stripRow();
  rooms::UseRow useRow();
  std::vector<rooms::Scene> scenes();
  void startOnce();
  void backfun();
  void afterSelect(int K);
  void startDrag();
  void endDrag();
  void treat(int spot);
  void dressOn(int K);
  int dressPieces() const;
  void toClip(const std::string& path, int frame);
  void closePanel1();
  void closePanel2();
  void publish();

  bool dragging_ = false;
  std::string releaseKey_, pressKey_;  // this room's stage listeners
};

void registerClasses(rt::Registry& registry);
void registerFittings(rt::Registry& registry);  // fittings.cpp
void registerPuzzles(rt::Registry& registry);   // puzzles.cpp

}  // namespace room7
