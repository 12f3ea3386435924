// Room 8: one overview ("bg1") and fifteen close-ups, four coins, a basket, three
// cupboards behind locks, three coloured stands, a flower pot that item 6 makes
// bloom, a pair of shoes behind a lock and the exit door with its keyhole.
//
// The way through: open the basket in "s1", take the note (item 1) and read it in
// its panel (`ph2`); the number lock in "s3" opens cupboard 1 (items 3, 4, 5),
// which go on the pink, red and yellow stands in "s4"; the symbol lock in "s6"
// opens cupboard 2 (item 6 and a coin); item 6 on the pot in "s43" makes the
// flower bloom; item 7's panel holds the green box and its lock; its solve gates
// the shoe lock in "s11"; the open shoes gate the colour grid in "s13", which
// opens cupboard 3 (item 8, the pink box); the four coins go into the pink box's
// slots in item 8's panel, which gives the key; the key in the keyhole ("s16")
// opens the exit door and the level ends on the level-select page 1.9 s later.
//
// Quirks kept on purpose:
//  - leaving a lock or the grid within 300 ms of its solve voids the solve (the
//    advert was already asked for); closing panel 2 that soon voids the green lock;
//  - coins placed less than 300 ms apart each run their own box check, so the box
//    opens and asks for an advert more than once;
//  - every close of panel 2 before `openman` shuts the green box again;
//  - the back stack is never cleared; back always leads to the scene's back target;
//  - opening a panel clears the selection but leaves the glow until the close;
//  - the passion flower and the shoes keep their links on every scene showing them
//    (the overview's flower leads to "s7", its shoes to "s19");
//  - the overview's door copy shows the blocker at its frame 6 and relies on the
//    next start-routine call to hide it.
//
// Mend: the exit door of a room the player has left ends nothing; the shell
// keeps that room placed, out of sight, and its end would score a level the
// player left and run the progress update for whatever level is played by then.
#pragma once

#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/room.h"
#include "runtime/event.h"
#include "runtime/registry.h"

namespace room8 {

class level8 : public rooms::Room {
 public:
  level8();

  // A fitting's timed steps act only while it is placed.
  static constexpr rooms::Timer fittingSteps = rooms::Timer::WhileOnStage;

  // --- flags (false / 0 when the room is built) -------------------------------
  bool n1 = false, n3 = false, n4 = false, n5 = false, n6 = false, n7 = false, n8 = false, n9 = false;
  bool k2 = false, k3 = false, k4 = false, k5 = false;  // coins taken
  int ggcout = 0;                                       // coins held
  bool ggvar = false;                                   // all four coins collected
  bool ph1 = false, ph2 = false, ph3 = false;           // basket open, clue read, green box pressed
  bool use1 = false, use2 = false, use3 = false, use4 = false, use5 = false;  // fittings
  bool use6 = false, use7 = false, use8 = false, use9 = false;              // coin slots
  bool opennumber = false, openlevel = false, openman = false, opencolors = false, openpaper = false;
  bool fr1 = false, fr2 = false, a9 = false;  // one-shot release guards of items 1, 7, 8
  bool pl1 = false, pl2 = false, pl3 = false, pl4 = false, pl5 = false;  // panel 3 close guards
  bool gameStart = false;
  bool panelvar1 = false;
  bool fix = false;

  // The coin pickup: one item stands for every coin held, with a counter.
  void addfun1(const rt::Event& e);


 private:
  // The coins in the pink box, and what each panel's close does.
  void coinIn(int target);
  void coinCheck();
  void showCoins();
  void closePanel1();
  void closePanel2();
  void closePanel3();
  void itemFrame(int K, int frame);

  // The rows, the scene table, what the start routine does once, the names.
  rooms::StripRow stripRow();
  rooms::UseRow useRow();
  rooms::SceneRow sceneRow();
  std::vector<rooms::Scene> scenes();
  void startOnce();
  void publish();
};

void registerClasses(rt::Registry& registry);
void registerFittings(rt::Registry& registry);  // fittings.cpp
void registerPuzzles(rt::Registry& registry);   // puzzles.cpp

}  // namespace room8
