// Room 2's puzzles: the wall clock whose hands the player drags, and the colour
// dials.
//
// The clock (`clockFun`, on the overview and in "z11", built afresh on each
// entry): a press on a hand takes it off its target and follows the pointer on
// the stage until the release; the release counts the hand as set when its
// tip's box meets its target's box, edges touching included. Both set: 100 ms
// later the room's mirror steps are tested, and when they are done the advert
// is asked for and 100 ms after that the room's clock opens (`s1`), offering
// the drawer key. A release that leaves a hand unset arms both hands again.
// Kept: after a final step whose test failed, the hand let go first is still
// armed; only the hand let go last stays without its press until the clock is
// built again or the other hand is let go off its target.
//
// The colour dials (`colorfun`, in "z7"): four cells of four colours, turned by
// a click; each time they show red, yellow, green, blue the advert is asked for
// (kept: on every answer), and 100 ms later, while the dials are still shown and
// "z1" has been seen, the colour drawer opens and the room shows "z2".
#include <cmath>
#include <memory>
#include <string>

#include "rooms/common/fitting.h"
#include "rooms/common/lock_clip.h"
#include "rooms/level2/level2.h"
#include "runtime/log.h"
#include "runtime/stage.h"

namespace room2 {

double wholeDegrees(double degrees) { return std::floor(degrees + 0.5); }

double clockAngle(double dx, double dy) {
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  return wholeDegrees(std::atan2(dy, dx) * kDegrees);
}

namespace {

struct Hand {
  const char* name;     // `big`, `small`
  const char* tip;      // `hit`, `kit`
  const char* target;   // `hit1`, `hit2`
  const char* stroke;   // press key
  const char* moveKey;  // stage listener keys
  const char* upKey;
  double offset;  // +60, -95: the tip points at the pointer
};
constexpr Hand kHands[] = {
    {"big", "hit", "hit1", "bigStrokeFunc", "Movefunbig", "Upfunbig", 60},
    {"small", "kit", "hit2", "smallStrokeFunc", "Movefunsmall", "Upfunsmall", -95},
};

// Boxes that only touch count as meeting, unlike hitTestObject's.
bool meet(const rt::Rect& a, const rt::Rect& b) {
  return !a.empty() && !b.empty() && a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

class clockFun : public rooms::Fitting<level2> {
 public:
  clockFun() : Fitting("clockFun") {
    static int built = 0;
    serial_ = std::to_string(++built);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { opened(); });
    startfun();  // the hands take presses from the build
    members().field("count1", &count[0]);
    members().field("count2", &count[1]);
    members().field("angleInRadians", &angleInRadians);
  }
  ~clockFun() override { stopListening(); }

  bool count[2] = {false, false};
  double angleInRadians = 0;  // kept: whole degrees, whatever the name says

  // Both hands: a hand cursor and their press (arming an armed hand changes nothing).
  void startfun() {
    for (int h = 0; h < 2; ++h) wire(kHands[h].name, kHands[h].stroke, [this, h](const rt::Event&) { stroke(h); });
  }

 private:
  // `bigStrokeFunc`, `smallStrokeFunc`.
  void stroke(int h) {
    const Hand& hand = kHands[h];
    count[h] = false;
    unwire(hand.name, hand.stroke);
    auto st = stage();
    if (!st) return;
    stopListening();
    stage_ = std::static_pointer_cast<rt::Stage>(st->self());
    std::weak_ptr<rt::DisplayObject> self = weakSelf();
    auto forward = [self, h](void (clockFun::*fn)(int, const rt::Event&)) {
      return [self, h, fn](const rt::Event& e) {
        if (auto c = std::static_pointer_cast<clockFun>(self.lock())) ((*c).*fn)(h, e);
      };
    };
    st->on(rt::EventType::Move, key(hand.moveKey), forward(&clockFun::follow));
    st->on(rt::EventType::Release, key(hand.upKey), forward(&clockFun::letGo));
    dragging_ = h;
  }

  // `Movefunbig`, `Movefunsmall`.
  void follow(int h, const rt::Event& e) {
    auto hand = child(kHands[h].name);
    if (!hand || !onStage()) {
      stopListening();  // the clock was taken off during the drag
      return;
    }
    const rt::Point p = globalToLocal({e.stageX, e.stageY});
    angleInRadians = clockAngle(p.x - hand->x, p.y - hand->y);
    hand->setRotation(angleInRadians + kHands[h].offset);
  }

  // `Upfunbig`, `Upfunsmall`.
  void letGo(int h, const rt::Event&) {
    stopListening();
    const Hand& hand = kHands[h];
    auto tip = find(std::string(hand.name) + "." + hand.tip);
    auto target = child(hand.target);
    count[h] = tip && target && meet(tip->globalBounds(), target->globalBounds());
    if (count[0] && count[1])
      finalStep();
    else
      startfun();
  }

  // Kept: the steps run whatever the player does meanwhile, also off the stage.
  void finalStep() { later(100, [this] { watchFunc(); }); }
  void watchFunc() {
    auto r = room();
    if (!r || !(r->d9 && r->d10 && r->d13)) return;
    rooms::ad(*r);
    later(100, [this] { watch(); });
  }
  void watch() {
    auto r = room();
    if (!r) return;
    if (auto shown = r->named("clock")) shown->gotoAndStop(2);
    r->s1 = true;
  }

  void opened() {
    stop();
    offer({.name = "stobj6", .item = 6});
  }

  std::string key(const char* name) const { return std::string(name) + "#" + serial_; }
  void stopListening() {
    if (dragging_ < 0) return;
    if (auto st = stage_.lock()) {
      st->off(rt::EventType::Move, key(kHands[dragging_].moveKey));
      st->off(rt::EventType::Release, key(kHands[dragging_].upKey));
    }
    dragging_ = -1;
  }

  std::string serial_;  // one clock's stage listeners never stand in for another's
  int dragging_ = -1;
  std::weak_ptr<rt::Stage> stage_;
};

// The colour dials: armed at once, the answer tested on every click, the gate
// 100 ms later while the dials are shown; solved, they keep their clicks.
const rooms::LockRow<level2> kColourDials = {
    .cls = "colorfun",
    .dial = {.dialPrefix = "c", .dials = 4, .faces = 4, .event = rt::EventType::Click, .pressKey = "pzfun1",
             .answer = {0, 1, 2, 3, 4}, .mode = rooms::DialMode::DirectGateLater, .armDelayMs = 0,
             .onSolve = rooms::OnSolve::CursorOnly, .ad = true, .followUpMs = 100,
             .followUpOnlyWhilePlaced = true},
    .gate = {&level2::d1},
    .solved = &level2::d2,
    .scene = "z2",
};

}  // namespace

void registerPuzzles(rt::Registry& registry) {
  registry.add<clockFun>("clockFun");
  registry.add<rooms::LockClip<level2>>("colorfun", std::cref(kColourDials));
}

}  // namespace room2
