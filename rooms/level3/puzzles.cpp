// Room 3's puzzles: the colour dials and the painting game.
//
// The colour dials (`puz111`, in "z6"): three cells of three colours, turned by
// a click; each time they show red, yellow, blue the advert is asked for (kept:
// on every answer), and 100 ms later, while the dials are still shown and the
// red shape has been turned, the upper drawer opens and the room shows "z5".
// The cells stay armed.
//
// The painting: the clean brush goes into an open tube's mouth (loading, on the
// next turn, after the press has dropped the selection), the tube is squeezed
// and gives the brush back loaded with its paint. A stroke with the loaded
// brush on a part of its colour paints it, sends the brush back clean but
// dirty (`reuse`), shows the paint's smear 100 ms later and tests the picture
// or the board then; a tube whose parts are all painted leaves the strip. The
// flags keep colours from mixing: a dirty brush must be washed in the basin
// before another tube takes it, but for tube 1 after a pink part and tube 3
// after a purple patch; a picture part left half done (`count`, `count1`)
// keeps its colour's tube shut until the picture is finished.
#include <memory>
#include <string>
#include <vector>

#include "rooms/common/lock_clip.h"
#include "rooms/level3/level3.h"

namespace room3 {

using Flag = bool level3::*;

// A painting target: where it stands, the paint it takes (1 to 3, the brush
// shows frame paint + 1), the flags that must be false and those that must
// hold, the flags a stroke sets, and what follows it.
struct level3::Stroke {
  const char* scene;
  int paint;
  std::vector<Flag> unset;
  std::vector<Flag> holds;
  std::vector<Flag> sets;
  bool ad;
  void (level3::*test)();   // 100 ms later: `fr` or `col1`
  void (level3::*check)();  // at once: the tube check of the paint
};

namespace {

const char* const kSmears[] = {"", "s", "y1", "r"};

// The picture's parts and the board's patches.
const level3::Stroke kF1{"z3", 1, {&level3::s2, &level3::reuse1}, {}, {&level3::s2, &level3::reuse1, &level3::reuse},
                         true, &level3::fr, &level3::fr1fr4};
const level3::Stroke kF2{"z3", 3, {&level3::t2, &level3::reuse, &level3::count}, {},
                         {&level3::t2, &level3::reuse, &level3::count}, false, &level3::fr, &level3::clr2clr3};
const level3::Stroke kF3{"z3", 2, {&level3::t3, &level3::reuse, &level3::count1}, {},
                         {&level3::t3, &level3::reuse, &level3::count1}, false, &level3::fr, &level3::clr1fr3};
const level3::Stroke kF4{"z3", 1, {&level3::t4, &level3::reuse2}, {}, {&level3::t4, &level3::reuse2, &level3::reuse},
                         false, &level3::fr, &level3::fr1fr4};
const level3::Stroke kV2{"z8", 2, {&level3::h4, &level3::count1, &level3::reuse}, {&level3::h11},
                         {&level3::h4, &level3::reuse}, true, &level3::col1, &level3::clr1fr3};
const level3::Stroke kV1{"z8", 3, {&level3::h6, &level3::count, &level3::reuse3}, {&level3::h11},
                         {&level3::h6, &level3::reuse, &level3::reuse3}, false, &level3::col1, &level3::clr2clr3};
const level3::Stroke kV3{"z8", 3, {&level3::h7, &level3::count, &level3::reuse4}, {&level3::h11},
                         {&level3::h7, &level3::reuse, &level3::reuse4}, false, &level3::col1, &level3::clr2clr3};

constexpr int kBrush = 10;

// The colour dials: armed at once, the answer tested on every click, the gate
// 100 ms later while the dials are shown; the cells keep their clicks.
const rooms::LockRow<level3> kColourDials = {
    .cls = "puz111",
    .dial = {.dialPrefix = "c", .dials = 3, .faces = 3, .event = rt::EventType::Click, .pressKey = "pzfun1",
             .answer = {0, 1, 2, 3}, .mode = rooms::DialMode::DirectGateLater, .armDelayMs = 0,
             .onSolve = rooms::OnSolve::KeepArmed, .ad = true, .followUpMs = 100,
             .followUpOnlyWhilePlaced = true},
    .gate = {&level3::d2},
    .solved = &level3::d1,
    .scene = "z5",
};

}  // namespace

// --- the brush ----------------------------------------------------------------------------------

std::shared_ptr<rt::Clip> level3::brush() { return std::dynamic_pointer_cast<rt::Clip>(strip().item(kBrush)); }

bool level3::tubeHoldsBrush() const {
  for (int t = 1; t <= 3; ++t)
    if (this->*kTubes[t].took && !(this->*kTubes[t].gave)) return true;
  return false;
}

// Mended: a brush held by a tube would show in the strip as well, unloaded,
// and a second tube could take it.
void level3::showBrush() {
  auto b = brush();
  if (!b || !strip().holds(kBrush) || tubeHoldsBrush()) return;
  b->visible = true;
  b->alpha = 1;
}

void level3::brushBack(int tube) {
  auto b = brush();
  if (!b) return;
  b->visible = true;
  b->gotoAndStop(tube + 1);
}

// --- loading ----------------------------------------------------------------------------------------

// The tube takes the brush on the next turn, after the press has dropped the selection.
void level3::load(int tube) {
  rooms::after(*this, 0, rooms::Timer::Always, [this, tube] {
    if (tube == 1) reuse1 = reuse2 = false;
    if (tube == 3) reuse3 = reuse4 = false;
    if (auto b = brush()) b->visible = false;
    moveClip(kTubes[tube].inPanel, 2);
  });
}

namespace {
bool cleanBrushSelected(rooms::ItemUse& use, const std::shared_ptr<rt::Clip>& b) {
  return use.selectedId() == kBrush && b && b->currentFrame() == 1;
}
}  // namespace

// kept: a refused press still sets `pr1`, so tube 3 refuses until a wash
void level3::pastefn(const rt::Event&) {
  if (!itemUse().selected) return;
  if (cleanBrushSelected(itemUse(), brush())) {
    pr1 = true;
    if (!pr && (!reuse || reuse1 || reuse2)) load(1);
  }
  stobjfixed();
}

void level3::pastefn2(const rt::Event&) {
  if (!itemUse().selected) return;
  if (auto b = brush(); cleanBrushSelected(itemUse(), b) && !count1 && !reuse) {
    pr = pr1 = true;
    b->visible = false;
    load(2);
  }
  stobjfixed();
}

// kept: a refused press still sets `pr`, so tube 1 refuses until a wash
void level3::pastefn3(const rt::Event&) {
  if (!itemUse().selected) return;
  if (cleanBrushSelected(itemUse(), brush()) && !count) {
    pr = true;
    if (!pr1 && (!reuse || reuse3 || reuse4)) load(3);
  }
  stobjfixed();
}

// --- washing ------------------------------------------------------------------------------------------

void level3::shit2fn(const rt::Event&) {
  if (!itemUse().selected) return;
  if (cleanBrushSelected(itemUse(), brush()) && reuse) {
    reuse = pr = pr1 = false;
    rooms::after(*this, 0, rooms::Timer::Always, [this] {
      d6 = true;
      moveClip("water", 4);
      if (auto b = brush()) b->visible = false;
      d7 = false;
    });
  }
  stobjfixed();
}

// --- strokes ------------------------------------------------------------------------------------------

void level3::framefn(const rt::Event& e) { stroke(e, kF1); }
void level3::framefn2(const rt::Event& e) { stroke(e, kF2); }
void level3::framefn3(const rt::Event& e) { stroke(e, kF3); }
void level3::framefn4(const rt::Event& e) { stroke(e, kF4); }
void level3::color1fn(const rt::Event& e) { stroke(e, kV2); }
void level3::color2fn(const rt::Event& e) { stroke(e, kV1); }
void level3::color3fn(const rt::Event& e) { stroke(e, kV3); }

// A refused stroke changes nothing and keeps the selection. "The target's
// scene" is a test of the scene shown, never a move.
void level3::stroke(const rt::Event& e, const Stroke& s) {
  auto b = brush();
  if (itemUse().selectedId() != kBrush || !b || currentLabel() != s.scene || b->currentFrame() != s.paint + 1) return;
  for (Flag f : s.unset)
    if (this->*f) return;
  for (Flag f : s.holds)
    if (!(this->*f)) return;
  for (Flag f : s.sets) this->*f = true;
  b->gotoAndStop(1);
  if (e.currentTarget) e.currentTarget->alpha = 1;
  const std::string smear = kSmears[s.paint];
  rooms::after(*this, 100, rooms::Timer::Always, [this, smear] {
    if (auto bb = brush())
      if (auto m = bb->child(smear)) m->alpha = 1;
  });
  if (s.ad) itemUse().ad();
  rooms::after(*this, 100, rooms::Timer::Always, [this, test = s.test] { (this->*test)(); });
  (this->*s.check)();
}

// --- the tube checks and the completion tests ---------------------------------------------------------

void level3::fr1fr4() {
  if (s2 && t4) strip().release(1);
  stobjfixed();
}

void level3::clr1fr3() {
  if (h4 && t3) strip().release(2);
  stobjfixed();
}

void level3::clr2clr3() {
  if (h6 && h7 && t2) {
    strip().release(3);
    itemUse().ad();
  }
  stobjfixed();
}

// kept: runs whatever the player did meanwhile; the picture of another scene
// shows its finished frame on that scene's next entry
void level3::fr() {
  if (!(s2 && t2 && t3 && t4)) return;
  count = count1 = false;
  moveClip("frame.frame_mc", 2);
}

void level3::col1() {
  if (!(h4 && h6 && h7 && s6 && s7 && s8) || kn1) return;
  kn1 = true;
  strip().release(kBrush);
  moveClip("color", 3);
  itemUse().ad();
}

void registerPuzzles(rt::Registry& registry) {
  registry.add<rooms::LockClip<level3>>("puz111", std::cref(kColourDials));
}

}  // namespace room3
