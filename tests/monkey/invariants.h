// What must hold after every command a player can give, read from outside the
// game: from the display tree, the shell's published fields and the store's
// folder, never from a room's own types, so every room is checked alike.
//  - Inventory strips (a clip of the current room holding `pos1`.. with their
//    `free` var): a taken slot names an item that names it back; no item is
//    named by two slots; no two shown items stand on the place of one slot
//    (an item being dragged stands under the finger).
//  - Clocks (`timeCount1`..`timeCount19`): no clock counts twice within a
//    second (two running clocks of one level count so), and only the level
//    being played counts, only while its playing page shows.
//  - The store: every file in its folder is a store that parses to an object;
//    no temporary or set-aside file is left beside it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "runtime/scheduler.h"
#include "tests/harness/harness.h"

namespace monkey {

class Invariants {
 public:
  explicit Invariants(harness::Harness& h) : h_(h) {}

  // What no longer holds now, one line each; empty when everything holds.
  // Call it after every command: the clock checks compare with the last call.
  std::vector<std::string> check();

 private:
  struct ClockSeen {
    bool seen = false;
    int count = 0;
    std::map<int, rt::TimeUs> lastAt;  // the latest time each count was seen
  };

  void checkStrips(std::vector<std::string>& out) const;
  void checkClocks(std::vector<std::string>& out);
  void checkStore(std::vector<std::string>& out) const;

  harness::Harness& h_;
  std::array<ClockSeen, 20> clocks_{};
  std::string pageBefore_;
};

}  // namespace monkey
