// Room 9's puzzles: five dial locks on the room family's dial lock, the ring of
// tiles behind the wardrobe's gap and the nine-tile swap on the small cupboard.
//
// In the room's way through: the number lock (gate: the painting seen) opens the
// switch cupboard; the letter lock (gate: the light switched on) the wardrobe;
// the book cupboard's lock (gate: the note read) the book cupboard and lets the
// note go; the drawer lock (gate: the book's pages 3, 5 and 7) the drawers and
// lets the book go; the keys box's lock (gate: the room lit) shows the exit key.
// The ring (gate: the scroll read) opens the gap with the bulb and lets the
// scroll go; the swap (gate: the card read) opens the small cupboard and lets the
// card go.
//
// Quirks kept on purpose: a solve's follow-up runs 300 ms later and only while
// the puzzle is still placed, so leaving it sooner voids the solve; the ring asks
// for its advert in that follow-up, after it has moved the room; the swap marks
// no first press and two presses on one tile only end the choice; presses before
// a gate's clue move dials and tiles but never solve.
#include <array>
#include <vector>

#include "rooms/common/fitting.h"
#include "rooms/common/lock_clip.h"
#include "rooms/common/random_number.h"
#include "rooms/common/room_access.h"
#include "rooms/level9/level9.h"
#include "runtime/log.h"
#include "runtime/names.h"

namespace room9 {

namespace {

using Fit = rooms::Fitting<level9>;

rooms::FlagRef<level9> ph(Ph k) { return {&level9::ph, k}; }

// --- the dial locks --------------------------------------------------------------------

using Lock = rooms::LockRow<level9>;

const Lock kLocks[] = {
    {.cls = "puzzlei1", .dial = rooms::counterDials(4, 10, {0, 9, 6, 3, 5}), .gate = {ph(Ph::paintingSeen)},
     .solved = &level9::opennumber, .scene = "s2"},
    {.cls = "puzzlei2", .dial = rooms::counterDials(6, 26, {0, 11, 9, 12, 12, 5, 18}), .gate = {ph(Ph::switchOn)},
     .solved = &level9::openletter, .scene = "s43"},
    {.cls = "puzzlei3", .dial = rooms::counterDials(4, 10, {0, 10, 2, 3, 1}), .gate = {ph(Ph::noteRead)},
     .solved = &level9::openbook, .oneShots = {2}, .scene = "s10"},
    {.cls = "puzzlei4", .dial = rooms::counterDials(4, 10, {0, 5, 9, 2, 3}),
     .gate = {ph(Ph::page3Seen), ph(Ph::page5Seen), ph(Ph::page7Seen)},
     .solved = &level9::opencupboard, .oneShots = {3}, .scene = "s13"},
    // Inside the keys box: the solve shows the key there and moves no scene.
    {.cls = "puzzlei5", .dial = rooms::counterDials(4, 4, {0, 3, 2, 1, 4}), .gate = {ph(Ph::roomLit)},
     .solved = &level9::openshadow, .roomClip = "panel5_mc.keysbox", .roomClipFrame = 3},
};

// A tile or slot of a puzzle, by name; a missing one is logged.
std::shared_ptr<rt::Clip> part(const rt::Clip& in, const std::string& name) {
  auto c = in.clip(name);
  if (!c) rt::log(in.className() + ": no \"" + name + "\"");
  return c;
}

// --- the ring of tiles --------------------------------------------------------------------

constexpr int kRing = 20;   // slots; a slot's frame is its tile, frame 20 the gap
constexpr int kEmpty = 20;
constexpr std::array<int, kRing + 1> kRingGoal = {0, 20, 17, 9, 18, 8, 11, 16, 10, 3, 14,
                                                  19, 4, 15, 6, 5, 2, 1, 7, 13, 12};

// `puzzleigap` in "s15": slots `s1`..`s20` (each with its area `hit`) and the
// picker `ball` with its tile `s`, its step button `ballh1` and take button `ballh2`.
// The picker's frame is its place on the ring; its tile and buttons are the same
// objects on every frame, put by the layout at that frame's place inside the
// move, so the slot under the picker is found right after a step.
class puzzleigap : public Fit {
 public:
  puzzleigap() : Fit("puzzleigap") {
    // The start is set on the turn after the ring is built (and placed).
    addFrameScript(1, [this] {
      stop();
      later(0, [this] { buttonfunc(); });
    });
    members().method("buttonfunc", [this] { buttonfunc(); });
    members().method("outfun", [this] { outfun(); });
    members().field("vcc", &vcc);
    members().field("strr", &strr);
    members().field("strr1", &strr1);
  }

  bool vcc = false;  // a tile is held
  int strr = 0;      // the held tile, or the one last seen under the picker
  int strr1 = 0;     // the slot last taken from, or last seen under the picker

  void buttonfunc() {
    auto s = tile();
    if (!s) return;
    s->gotoAndStop(kEmpty);
    for (int k = 1; k <= kRing; ++k)
      if (auto slot = part(*this, "s" + std::to_string(k))) slot->gotoAndStop(k == 1 ? kEmpty : k - 1);
    wire("ball.ballh1", "click_fun1", [this](const rt::Event&) { click_fun1(); });
    wire("ball.ballh2", "click_fun2", [this](const rt::Event&) { click_fun2(); });
  }

  // Step: the picker one place on; the held tile goes with it, else it shows the tile under it.
  void click_fun1() {
    auto b = ball();
    auto s = tile();
    if (!b || !s) return;
    b->gotoAndStop(b->currentFrame() == kRing ? 1 : b->currentFrame() + 1);
    if (vcc) {
      s->gotoAndStop(strr);
    } else if (const int k = slotUnder()) {
      if (auto slot = part(*this, "s" + std::to_string(k))) {
        strr1 = k;
        strr = slot->currentFrame();
        s->gotoAndStop(strr);
      }
    }
    success();
  }

  // Take: drop the held tile into an empty slot, or lift the tile under the picker.
  void click_fun2() {
    auto s = tile();
    const int k = slotUnder();
    auto under = k ? part(*this, "s" + std::to_string(k)) : nullptr;
    if (!s || !under) return;
    if (vcc) {
      // A held tile over a slot that holds one stays held: nothing happens.
      if (under->currentFrame() == kEmpty && s->currentFrame() != kEmpty) {
        under->gotoAndStop(strr);
        vcc = false;
        s->gotoAndStop(under->currentFrame());
      }
    } else if (s->currentFrame() != kEmpty) {  // over the gap, or before the first step: nothing
      vcc = true;
      s->gotoAndStop(under->currentFrame());
      strr1 = k;
      under->gotoAndStop(kEmpty);
      strr = s->currentFrame();
    }
    success();
  }

  void outfun() {
    auto r = room();
    if (!r) return;
    r->opengap = true;
    r->itemUse().oneShot(4);
    r->nav().showScene("s23");
    // kept: asked for after the move; the ring is off the stage by now, so the
    // shell is reached through the room
    rooms::ad(*r);
  }

 private:
  std::shared_ptr<rt::Clip> ball() { return part(*this, "ball"); }
  std::shared_ptr<rt::Clip> tile() {
    auto b = ball();
    return b ? part(*b, "s") : nullptr;
  }

  // The slot whose `hit` overlaps the picker's tile (bounding boxes); 0 when none.
  int slotUnder() {
    auto s = tile();
    if (!s) return 0;
    for (int k = 1; k <= kRing; ++k) {
      auto slot = clip("s" + std::to_string(k));
      auto hit = slot ? slot->child("hit") : nullptr;
      if (hit && hit->hitTestObject(*s)) return k;
    }
    rt::log("puzzleigap: no slot under the picker");
    return 0;
  }

  void success() {
    for (int k = 1; k <= kRing; ++k) {
      auto slot = clip("s" + std::to_string(k));
      if (!slot || slot->currentFrame() != kRingGoal[k]) return;
    }
    auto r = room();
    if (!r || !r->ph[Ph::scrollRead]) return;  // kept: the next press after the clue solves it
    unwire("ball.ballh1", "click_fun1");
    unwire("ball.ballh2", "click_fun2");
    later(300, [this] { outfun(); });
  }
};

// --- the nine-tile swap --------------------------------------------------------------------

constexpr int kTiles = 9;

// `puzzleiswap` in "s9": tiles `s1`..`s9`, whose frame is their face.
class puzzleiswap : public Fit {
 public:
  puzzleiswap() : Fit("puzzleiswap") {
    addFrameScript(1, [this] {
      stop();
      later(0, [this] { startfun(); });
    });
    members().method("startfun", [this] { startfun(); });
    members().field("count", &count);
    members().field("st", &st);
  }

  std::vector<int> genarr;  // the start order: tile K starts on face genarr[K - 1]
  bool count = false;       // a first press waits for its second
  int st = 0;               // the tile of the waiting press
  int cf1 = 0;              // its face
  int cf = 0;               // the face of the tile just pressed

  void startfun() {
    genarr = rooms::randomNumber::generateRandom(1, kTiles);
    for (int k = 1; k <= kTiles && k <= static_cast<int>(genarr.size()); ++k) {
      auto t = part(*this, "s" + std::to_string(k));
      if (!t) continue;
      wire(t->name, "click_fun", [this](const rt::Event& e) { click_fun(e); });
      t->gotoAndStop(genarr[static_cast<std::size_t>(k - 1)]);
    }
  }

  void click_fun(const rt::Event& e) {
    auto pressed = std::dynamic_pointer_cast<rt::Clip>(e.currentTarget);
    auto T = pressed ? rt::numberAfter("s", pressed->name) : std::nullopt;
    if (!T || *T < 1 || *T > kTiles) return;
    cf = pressed->currentFrame();
    if (!count) {  // kept: nothing marks the first tile
      count = true;
      st = *T;
      cf1 = cf;
    } else {
      count = false;
      if (auto first = part(*this, "s" + std::to_string(st))) first->gotoAndStop(cf);
      pressed->gotoAndStop(cf1);
    }
    success();
  }

 private:
  void success() {
    for (int k = 1; k <= kTiles; ++k) {
      auto t = clip("s" + std::to_string(k));
      if (!t || t->currentFrame() != k) return;
    }
    auto r = room();
    if (!r || !r->ph[Ph::cardRead]) return;  // kept: the next press after the clue solves it
    for (int k = 1; k <= kTiles; ++k) unwire("s" + std::to_string(k), "click_fun");
    // kept: acts only while the swap is still placed; leaving sooner voids the solve
    later(300, [this] {
      if (auto rr = room()) {
        rr->opendevil = true;
        rr->itemUse().oneShot(1);
        rr->nav().showScene("s7");
      }
    });
    rooms::ad(*this);
  }
};

}  // namespace

void registerPuzzles(rt::Registry& registry) {
  rooms::addRows<rooms::LockClip<level9>>(registry, kLocks);
  registry.add<puzzleigap>("puzzleigap");
  registry.add<puzzleiswap>("puzzleiswap");
}

}  // namespace room9
