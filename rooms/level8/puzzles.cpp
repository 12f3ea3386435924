// Room 8's puzzles: four dial locks on the room family's dial lock, and the
// neighbour-swap grid of twelve cells in a diamond of five rows.
//
// In the room's way through: the number lock (gate: the note's clue) opens
// cupboard 1 and lets the note go; the symbol lock (gate: the three stands)
// opens cupboard 2; the green box lock (gate: the bloomed flower) opens the box
// in panel 2; the shoe lock (gate: the open box) opens the shoes and lets the
// box go; the grid (gate: the open shoes) opens cupboard 3.
//
// Quirks kept on purpose: a solve's follow-up runs 300 ms later and only while
// the puzzle is still shown, so leaving it sooner voids the solve (the advert was
// already asked for); the grid marks no first cell, a press that is no neighbour
// (the same cell too) only ends the choice, and a same-colour swap still runs the
// goal test.
#include <algorithm>
#include <array>
#include <vector>

#include "rooms/common/fitting.h"
#include "rooms/common/lock_clip.h"
#include "rooms/common/room_access.h"
#include "rooms/level8/level8.h"
#include "runtime/log.h"
#include "runtime/names.h"

namespace room8 {

namespace {

// --- the dial locks --------------------------------------------------------------------

using Lock = rooms::LockRow<level8>;

const Lock kLocks[] = {
    {.cls = "puzzleh1", .dial = rooms::counterDials(4, 10, {0, 6, 9, 7, 4}), .gate = {&level8::ph2},
     .solved = &level8::opennumber, .oneShots = {1}, .scene = "s5"},
    {.cls = "puzzleh2", .dial = rooms::counterDials(3, 3, {0, 3, 2, 1}),
     .gate = {&level8::use1, &level8::use2, &level8::use3}, .solved = &level8::openlevel, .scene = "s5"},
    {.cls = "puzzleh3", .dial = rooms::counterDials(4, 4, {0, 3, 4, 1, 2}), .gate = {&level8::use4},
     .solved = &level8::openman, .roomClip = "panel2_mc.greenbox", .roomClipFrame = 3},
    {.cls = "puzzleh4", .dial = rooms::counterDials(4, 4, {0, 2, 1, 4, 3}), .gate = {&level8::openman},
     .solved = &level8::opencolors, .oneShots = {2}, .scene = "s10"},
};

// --- the neighbour-swap grid ------------------------------------------------------------------

constexpr int kCells = 12;
constexpr std::array<int, kCells + 1> kStart = {0, 3, 5, 4, 4, 3, 5, 5, 3, 4, 4, 3, 5};
constexpr std::array<int, kCells + 1> kGoal = {0, 3, 3, 3, 4, 3, 5, 4, 4, 5, 5, 4, 5};

// `puzzlearray` in "s13": cells `s1`..`s12` whose frame (3, 4 or 5) is their
// colour, lamps `g1`..`g3`.
class puzzlearray : public rooms::Fitting<level8> {
 public:
  puzzlearray() : Fitting("puzzlearray") {
    // Each cell touches the cells diagonally above and below it.
    array = {{{}, {2, 3}, {1, 4, 5}, {1, 5, 6}, {2, 7, 8}, {2, 3, 8, 9}, {3, 9, 10}, {4, 11}, {4, 5, 11},
              {5, 6, 12}, {6, 12}, {7, 8}, {9, 10}}};
    // The start is set on the turn after the grid is built (and placed).
    addFrameScript(1, [this] { later(0, [this] { startfun(); }); });
  }

  std::array<std::vector<int>, kCells + 1> array;  // neighbour lists by cell
  bool count = false;  // a first cell is chosen
  int st = 0;          // the first cell
  int cf1 = 0;         // its colour when chosen
  int cf = 0;          // the colour of the cell pressed last

  void startfun() {
    for (int k = 1; k <= kCells; ++k) {
      auto c = cell(k);
      if (!c) continue;
      c->gotoAndStop(kStart[k]);
      c->buttonMode = true;
      c->on(rt::EventType::Press, "click_fun", [this](const rt::Event& e) { click_fun(e); });
    }
  }

  void click_fun(const rt::Event& e) {
    auto pressed = std::dynamic_pointer_cast<rt::Clip>(e.currentTarget);
    auto k = pressed ? rt::numberAfter("s", pressed->name) : std::nullopt;
    if (!k || *k < 1 || *k > kCells) return;
    cf = pressed->currentFrame();
    if (!count) {  // kept: nothing marks the first cell
      count = true;
      st = *k;
      cf1 = cf;
      return;
    }
    count = false;
    const auto& near = array[static_cast<std::size_t>(st)];
    if (std::find(near.begin(), near.end(), *k) == near.end()) return;  // kept: only ends the choice
    if (auto first = cell(st)) first->gotoAndStop(cf);
    pressed->gotoAndStop(cf1);
    success();  // kept: also after a swap of two cells of one colour
  }

  void success() {
    for (int k = 1; k <= kCells; ++k) {
      auto c = cell(k);
      if (!c || c->currentFrame() != kGoal[k]) return;
    }
    auto r = room();
    if (!r || !r->opencolors) return;
    for (int k = 1; k <= kCells; ++k) {
      auto c = cell(k);
      c->buttonMode = false;
      c->off(rt::EventType::Press, "click_fun");
    }
    for (int g = 1; g <= 3; ++g)
      if (auto lamp = clip("g" + std::to_string(g))) lamp->gotoAndStop(2);
    // kept: acts only while the grid is still shown; leaving sooner voids the solve
    later(300, [this] {
      if (auto r = room()) {
        r->openpaper = true;
        r->nav().showScene("s5");
      }
    });
    rooms::ad(*this);
  }

 private:
  std::shared_ptr<rt::Clip> cell(int k) const {
    auto c = clip("s" + std::to_string(k));
    if (!c) rt::log("puzzlearray: no cell s" + std::to_string(k));
    return c;
  }
};

}  // namespace

void registerPuzzles(rt::Registry& registry) {
  rooms::addRows<rooms::LockClip<level8>>(registry, kLocks);
  registry.add<puzzlearray>("puzzlearray");
}

}  // namespace room8
