// Room 7's puzzles: six dial locks on the room family's dial lock, and the
// lit-cell grid `puzzle8` with the room's drag mode that plays it.
//
// In the room's way through: `nopuz` (gate: the dress) opens `puz1`; `hairpuz`
// (the hair spots' order) opens `hairpuz1`; the zoom20 lock (gate: the grid)
// opens `toypuz`; `puz4` (gate: the lit bulb) opens `colorpuz`; `clothpuzzz`
// (gate: panel 2 seen) releases item 17 and opens `clothpuz`; `keypuz` (gate:
// the clean key clue) opens `keyy`. The grid lights its cells one a second in
// the room's light order; eight presses with item 14 over the lit cell finish it.
//
// Quirks kept on purpose: a lock's follow-up runs 300 ms after the solve and only
// while the lock is still shown; after a hit the grid's index is not moved back,
// so the next cell of the order waits a pass; the hit check clears the glows and
// leaves item 14 selected.
#include <algorithm>
#include <memory>
#include <vector>

#include "rooms/common/fitting.h"
#include "rooms/common/lock_clip.h"
#include "rooms/common/room_access.h"
#include "rooms/level7/level7.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace room7 {

namespace {

// --- the dial locks --------------------------------------------------------------------

using Lock = rooms::LockRow<level7>;

// What the six locks share: the kit's direct dials; kept: leaving within 300 ms
// voids the solve.
rooms::DialRow dials(int count, int faces, std::vector<int> answer = {}) {
  return rooms::directDials(count, faces, std::move(answer), /*followUpOnlyWhilePlaced=*/true);
}

// `asol2`: the hair spots in the order first treated; a spot not yet treated
// has no place in `array`, so no face matches it.
int hairOrder(level7& room, int k) {
  return k >= 1 && k <= static_cast<int>(room.array.size()) ? room.array[static_cast<std::size_t>(k - 1)] : -1;
}

const Lock kLocks[] = {
    {.cls = "asol1", .dial = dials(4, 10, {0, 5, 9, 7, 10}), .gate = {&level7::open2}, .solved = &level7::open1,
     .scene = "zoom12"},
    {.cls = "asol2", .dial = dials(3, 4), .solved = &level7::open10, .scene = "zoom17", .answerOf = hairOrder},
    {.cls = "asol3", .dial = dials(4, 10, {0, 9, 7, 4, 6}), .gate = {&level7::ck1}, .solved = &level7::open11,
     .scene = "zoom21"},
    {.cls = "puz5", .dial = dials(4, 5, {0, 2, 5, 3, 1}), .gate = {&level7::open34}, .solved = &level7::open33,
     .scene = "zoom27"},
    {.cls = "puzzle6", .dial = dials(4, 10, {0, 3, 5, 5, 4}), .gate = {&level7::ck2}, .solved = &level7::open36,
     .oneShots = {level7::kFreefun6}, .scene = "zoom27"},
    {.cls = "puzzle7", .dial = dials(4, 10, {0, 6, 9, 4, 7}), .gate = {&level7::open40}, .solved = &level7::open41,
     .oneShots = {level7::kFreefun6}, .scene = "zoom33"},
};

// --- the lit-cell grid -----------------------------------------------------------------------

constexpr int kCells = 16;
constexpr int kHits = 8;

// `puzzle8` (`a` on zoom19): cells `g1`..`g16`, dark on frame 1, lit on 2; the
// grid's frame 3 is its finished look.
class puzzle8 : public rooms::Fitting<level7> {
 public:
  puzzle8() : Fitting("puzzle8") {
    addFrameScript(1, [this] { built(); });
  }

  int cc = 0;  // the index into the light order

  // The light step `test`.
  void test() {
    auto r = room();
    if (!r) return;
    for (int k = 1; k <= kCells; ++k)
      if (auto c = cell(k)) c->gotoAndStop(1);
    const int n = static_cast<int>(r->genArray.size());
    if (cc < n) {
      if (auto c = cell(r->genArray[static_cast<std::size_t>(cc)])) c->gotoAndStop(2);
      ++cc;
    }
    if (cc == n) cc = 0;  // kept: an index left at the end lights nothing this second
  }

  std::shared_ptr<rt::Clip> cell(int k) const {
    auto c = clip("g" + std::to_string(k));
    if (!c) rt::log("puzzle8: no cell g" + std::to_string(k));
    return c;
  }

 private:
  void built() {
    stop();
    for (int k = 1; k <= kCells; ++k)
      if (auto c = cell(k)) c->buttonMode = true;  // kept: a hand cursor and no handler
    checkfun();
  }

  // Lights the grid only when item 14 is taken: taking it later needs a new visit.
  void checkfun() {
    auto r = room();
    if (!r || !r->th[14] || r->ck1) return;
    // The interval holds the grid weakly and ends itself once the grid or its
    // room is no longer played.
    std::weak_ptr<rt::DisplayObject> grid = self();
    auto id = std::make_shared<int>(0);
    *id = rt::setInterval(1000, [grid, id] {
      auto g = std::static_pointer_cast<puzzle8>(grid.lock());
      auto rr = g ? g->room() : nullptr;
      if (!rr || !rr->gridStillPlayed()) {
        rt::clearInterval(*id);
        return;
      }
      g->test();
    });
    r->jk4 = *id;
  }
};

std::shared_ptr<puzzle8> gridOf(level7& room) { return std::dynamic_pointer_cast<puzzle8>(room.child("a")); }

}  // namespace

// --- the drag mode (the room's) ---------------------------------------------------------------

// `selectfun` after the selection look: item 14 on zoom19, no panel open, no drag yet.
void level7::afterSelect(int K) {
  if (K != 14 || itemUse().panelIsOpen() || currentLabel() != "zoom19" || dragging_) return;
  startDrag();
}

void level7::startDrag() {
  auto icon = strip().item(14);
  rt::Stage* stage = this->stage();
  if (!icon || !stage) return;
  dragging_ = true;
  nav().blocker(true);
  stage->startDrag(icon);  // the icon's origin follows the pointer
  std::weak_ptr<level7> self = std::static_pointer_cast<level7>(this->self());
  stage->on(rt::EventType::Release, releaseKey_, [self](const rt::Event& e) {
    if (auto r = self.lock()) r->itemfuns1(e);
  });
}

// The first release arms the hit check on every later press.
void level7::itemfuns1(const rt::Event&) {
  if (!gridStillPlayed()) return;
  std::weak_ptr<level7> self = std::static_pointer_cast<level7>(this->self());
  if (rt::Stage* stage = this->stage())
    stage->on(rt::EventType::Press, pressKey_, [self](const rt::Event& e) {
      if (auto r = self.lock()) r->itemfuns2(e);
    });
}

// The hit check: the tool's hit area over the lit cell counts a hit.
void level7::itemfuns2(const rt::Event&) {
  if (!gridStillPlayed()) return;
  auto grid = gridOf(*this);
  auto tool = std::dynamic_pointer_cast<rt::Clip>(strip().item(14));
  auto area = tool ? tool->child("hit") : nullptr;
  if (!grid || !area) {
    rt::log("level7: the grid or the tool's hit area is missing");
    return;
  }
  for (int k = 1; k <= kCells; ++k) {
    auto c = grid->cell(k);
    if (!c || c->currentFrame() != 2 || !area->hitTestObject(*c)) continue;
    tool->gotoAndStop(2);
    c->gotoAndStop(1);
    genArray.erase(std::remove(genArray.begin(), genArray.end(), k), genArray.end());
    ++count;
    if (count >= kHits) {
      ck1 = true;
      tool->visible = false;
      nav().blocker(false);
      endDrag();
      stopLight();
      grid->gotoAndStop(3);
    }
    break;  // one cell is lit at a time
  }
  if (ck1 && !fr3) {
    fr3 = true;
    strip().release(14);
  }
  itemUse().clearLooks();  // kept: item 14 stays selected
}

bool level7::gridStillPlayed() {
  auto grid = child("a");
  if (grid && grid->onStage() && rooms::isPlayedRoom(*this)) return true;
  // The room was left with the grid up: nothing of it may act on what the player
  // plays now, so the drag mode and the light end here, once.
  endDrag();
  stopLight();
  return false;
}

void level7::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  rt::Stage* stage = this->stage();
  if (!stage && rt::hasCurrent()) stage = rt::current().stage.get();
  if (!stage) return;
  stage->off(rt::EventType::Release, releaseKey_);
  stage->off(rt::EventType::Press, pressKey_);
  if (stage->dragged() == strip().item(14)) stage->stopDrag();  // never a newer room's drag
}

void registerPuzzles(rt::Registry& registry) {
  rooms::addRows<rooms::LockClip<level7>>(registry, kLocks);
  registry.add<puzzle8>("puzzle8");
}

}  // namespace room7
