// Room 6's puzzles: three dial locks on the room family's dial lock, and the
// needle dial in the time machine of item 5's panel.
//
// In the room's way through: the tile board (gate: the inner sticker peeled) opens
// its box with item 9 and spends item 10; the number lock (gate: item 9 in the
// basin) opens the number cupboard with item 5; the needle is dragged to its four
// targets in turn; the colour lock (gate: the filter run or a needle release)
// spends items 5 and 14 and opens the colour board with item 6.
//
// Quirks kept on purpose: a follow-up runs 300 ms after its solve whether or not
// its lock is still shown, and skips a clip step the current scene lacks (the
// colour board then stays shut until a second solve); the number and colour locks
// re-arm after their solve; every needle release, a tap too, opens the colour
// lock's gate.
#include <cmath>
#include <memory>
#include <string>

#include "rooms/common/fitting.h"
#include "rooms/common/lock_clip.h"
#include "rooms/level6/level6.h"
#include "runtime/runtime.h"

namespace room6 {

namespace {

using Lock = rooms::LockRow<level6>;
using Self = rooms::Fitting<level6>;

// What the three locks share: the kit's direct dials; kept: the follow-up runs
// after the scene was left.
rooms::DialRow dials(int count, int faces, std::vector<int> answer) {
  return rooms::directDials(count, faces, std::move(answer), /*followUpOnlyWhilePlaced=*/false);
}

// A follow-up's clip step acts on the clip the current scene shows, if any.
void toFrame(level6& r, const char* name, int frame) {
  if (auto c = r.clip(name)) c->gotoAndStop(frame);
}

const Lock kLocks[] = {
    // The tile board `brush` ("zoom12"): its frame 2 is the opened box with item 9.
    {.cls = "sol1",
     .dial = dials(16, 4, {0, 3, 1, 2, 1, 1, 4, 3, 1, 3, 3, 1, 1, 1, 4, 2, 4}),
     .gate = {{&level6::open, 1}},
     .solved = {&level6::open, 2},
     .armsOnlyUnsolved = true,
     .oneShots = {1},
     .solvedFrame = 2,
     .prize = rooms::Pickup<level6>{.name = "puzbox.thing9", .item = 9},
     .followUp = [](Self&, level6& r) { toFrame(r, "brush", 2); },
     .armName = "startfun",
     .followUpName = "outfun1"},
    // The number lock `boardpuz` ("zoom18") opens the number cupboard in "zoom19".
    {.cls = "sol2",
     .dial = dials(4, 10, {0, 8, 1, 7, 1}),
     .gate = {{&level6::open, 7}},
     .solved = {&level6::open, 10},
     // A move while the blocker is up would leave a running animation behind,
     // and the blocker up for good.
     .followUp =
         [](Self&, level6& r) {
           if (!r.blocked()) r.nav().showScene("zoom19");
         },
     .armName = "startfun",
     .followUpName = "outfun2"},
    // The colour lock ("zoom22") spends items 5 and 14 and opens the colour board.
    {.cls = "sol3",
     .dial = dials(4, 4, {0, 2, 4, 3, 1}),
     .gate = {{&level6::open, 27}},
     .solved = {&level6::open, 12},
     .oneShots = {2, 3},
     .followUp = [](Self&, level6& r) { toFrame(r, "colorpuz", 3); },
     .armName = "startfun",
     .followUpName = "outfun3"},
};

// --- the needle dial ------------------------------------------------------------------------

constexpr int kTargets = 4;
// The mark shown once target n is reached (marks run ca2, ca3, ca1, ca4).
constexpr int kMarkOf[kTargets + 1] = {0, 2, 3, 1, 4};
constexpr double kRestRotation = -0.6;

// `zoomtime` in `panel7.timemachine`: the needle follows the pointer while it is
// down; each release on the next target in turn shows its mark.
class clock : public Self {
 public:
  clock() : Fitting("clock") {
    members().field("countt", &countt);
    addFrameScript(1, [this] {
      stop();
      wire("needle", "dragFun", [this](const rt::Event& e) { dragFun(e); });
    });
  }

  int countt = 1;  // the next target; 0 after the fourth

  void dragFun(const rt::Event&) {
    auto* stage = this->stage();
    auto needle = child("needle");
    if (!stage || !needle) return;
    // A return turn still running would overwrite the rotation the drag sets.
    rt::current().tweens.kill(needle.get());
    stage_ = std::static_pointer_cast<rt::Clip>(stage->self());
    // The stage keeps these listeners; they must not own the dial.
    std::weak_ptr<rt::DisplayObject> weak = weakSelf();
    stage->on(rt::EventType::Move, kMoveKey, [weak](const rt::Event& e) {
      if (auto self = weak.lock()) static_cast<clock&>(*self).moveFun(e);
    });
    stage->on(rt::EventType::Release, kUpKey, [weak](const rt::Event& e) {
      if (auto self = weak.lock()) static_cast<clock&>(*self).upFun(e);
    });
  }

  void moveFun(const rt::Event& e) {
    auto needle = child("needle");
    if (!needle) return;
    const rt::Point p = globalToLocal({e.stageX, e.stageY});
    needle->setRotation(needleRotation(p.x, p.y));
  }

  void upFun(const rt::Event&) {
    stopListening();
    if (countt >= 1 && countt <= kTargets && onTarget(countt)) {
      showMark(kMarkOf[countt]);
      countt = countt == kTargets ? 0 : countt + 1;
    } else {
      countt = 1;
      if (auto needle = child("needle")) rt::tweenTo(needle, 0.5, rt::TweenVars{.rotation = kRestRotation});
      showMark(0);
    }
    if (auto r = room()) r->open[27] = true;
  }

 private:
  static constexpr const char* kMoveKey = "moveFun";
  static constexpr const char* kUpKey = "upFun";

  bool onTarget(int n) {
    auto tip = find("needle.hit");
    auto target = child("hit" + std::to_string(n));
    return tip && target && tip->hitTestObject(*target);
  }

  void showMark(int shown) {
    for (int m = 1; m <= kTargets; ++m)
      if (auto mark = child("ca" + std::to_string(m))) mark->alpha = m == shown ? 1 : 0;
  }

  void stopListening() {
    if (auto stage = stage_.lock()) {
      stage->off(rt::EventType::Move, kMoveKey);
      stage->off(rt::EventType::Release, kUpKey);
    }
    stage_.reset();
  }

  std::weak_ptr<rt::Clip> stage_;
};

}  // namespace

double roundHalfUp(double degrees) { return std::floor(degrees + 0.5); }

double needleRotation(double x, double y) { return roundHalfUp(std::atan2(y, x) * 180 / M_PI) + 90; }

void registerPuzzles(rt::Registry& registry) {
  rooms::addRows<rooms::LockClip<level6>>(registry, kLocks);
  registry.add<clock>("clock");
}

}  // namespace room6
