// Room 1, the bathroom: the 36-piece jigsaw on the socket panel's frame 2.
//
// A press on a piece starts dragging it with its registration point on the
// pointer; the next pointer-up anywhere drops it. Dropped with its bounding box
// over its own cell of the board `puz` (touching edges do not count), the piece
// hides and the cell shows it in place; anywhere else it slides back in 1 s to
// where its drag began. The 36th piece sends the room's `puzzle_mc` to frame 3.
//
// Kept: progress lives only while "s17" is shown; the next entry starts over.
#include <optional>

#include "rooms/common/fitting.h"
#include "rooms/level1/level1.h"
#include "runtime/names.h"
#include "runtime/registry.h"
#include "runtime/runtime.h"

namespace room1 {

namespace {

constexpr int kPieces = 36;

class c_89copy3_1069 : public rooms::Fitting<level1> {
 public:
  c_89copy3_1069() : Fitting("_89copy3_1069") {
    addFrameScript(1, [this] { frame1(); });
  }
  ~c_89copy3_1069() override { stopListening(); }

  int cnt = 0;
  std::shared_ptr<rt::DisplayObject> dum;  // the piece being dragged
  int sr = 0;
  double ut = 0, ut1 = 0;

  void dragFun(const rt::Event& e) {
    auto piece = e.currentTarget;
    auto k = piece ? rt::numberAfter("p", piece->name) : std::nullopt;
    auto* stage = piece ? piece->stage() : nullptr;
    if (!k || !stage) return;
    ut = piece->x;
    ut1 = piece->y;
    dum = piece;
    sr = *k;
    stage->startDrag(piece);  // also ends a return slide still running on it
    stage_ = std::static_pointer_cast<rt::Stage>(stage->self());
    // The stage keeps this listener; it must not own the jigsaw.
    std::weak_ptr<rt::DisplayObject> weak = weakSelf();
    stage->on(rt::EventType::Release, kUpKey, [weak](const rt::Event& up) {
      if (auto self = weak.lock()) static_cast<c_89copy3_1069&>(*self).checkfun(up);
    });
  }

  void checkfun(const rt::Event&) {
    auto stage = stage_.lock();
    stopListening();
    if (stage) stage->stopDrag();  // a pointer-up with no drag of ours
    auto piece = dum;
    if (!piece) return;
    auto board = clip("puz");
    auto cell = board ? board->clip("lt" + std::to_string(sr)) : nullptr;
    if (cell && piece->hitTestObject(*cell)) {
      piece->visible = false;
      cell->gotoAndStop(2);
      if (++cnt == kPieces) {
        if (auto r = room()) {
          if (auto panel = r->clip("puzzle_mc")) panel->gotoAndStop(3);
        }
      }
      return;
    }
    rt::TweenVars back;
    back.x = ut;
    back.y = ut1;
    rt::tweenTo(piece, 1, back);
  }

 private:
  static constexpr const char* kUpKey = "checkfun";

  void frame1() {
    cnt = 0;
    stop();
    for (int k = 1; k <= kPieces; ++k) {
      auto piece = child("p" + std::to_string(k));
      if (!piece) continue;
      piece->buttonMode = true;
      piece->on(rt::EventType::Press, "dragFun", [this](const rt::Event& e) { dragFun(e); });
    }
  }

  void stopListening() {
    if (auto stage = stage_.lock()) {
      stage->off(rt::EventType::Release, kUpKey);
      if (dum && stage->dragged() == dum) stage->stopDrag();
    }
    stage_.reset();
  }

  std::weak_ptr<rt::Stage> stage_;
};

}  // namespace

void registerJigsaw(rt::Registry& registry) {
  registry.add<c_89copy3_1069>("_89copy3_1069");
}

}  // namespace room1
