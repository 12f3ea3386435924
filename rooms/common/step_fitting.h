// The step fitting: waits on frame 1 for a press on its use target (with the
// item it takes, or none), steps frame by frame on timed steps, and on its last
// frame sets its flag, offers its pickup and may show a scene one step later.
// A fitting that the room's use table starts (it moves the clip to frame 2) has
// no target. The last frame is the clip's own last frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "rooms/common/fitting.h"

namespace rooms {

template <class R>
class StepFitting;

template <class R>
struct StepRow {
  std::string cls{};
  std::string target{};  // use target armed on frame 1 (key `<target>fun`); "": started by the room
  int needs = 0;         // the item the target takes; 0: none
  // The room's side of taking `needs` (its selection and release rules); false: the press does nothing.
  bool (*takes)(R& room, int item) = nullptr;
  int stepMs = 300;                   // each frame from 2 to the last but one goes on after this
  bool hidesBack = false;             // the room's back button is hidden from the press until the last frame
  FlagRef<R> done{};                  // set on the last frame
  std::optional<Pickup<R>> pickup{};  // offered on the last frame
  std::function<void(Fitting<R>& self, R& room)> atLast{};  // the row's own last-frame steps
  std::string thenScene{};  // shown `stepMs` after the last frame ("": none)
  // The row's own steps on every frame, after the kit's (room 6's pipe shows the
  // blocker and plays its glow on each step; its cupboard arms the room's target).
  std::function<void(Fitting<R>& self, R& room, int frame)> onFrame{};
};

template <class R>
class StepFitting : public Fitting<R> {
 public:
  explicit StepFitting(const StepRow<R>& row) : Fitting<R>(row.cls), row_(row) {
    const int last = this->totalFrames();
    this->addFrameScript(1, [this] { waitForUse(); });
    for (int f = 2; f < last; ++f) this->addFrameScript(f, [this, f] { step(f); });
    if (last > 1) this->addFrameScript(last, [this] { done(); });
  }

  const StepRow<R>& row() const { return row_; }

 private:
  std::string key() const { return row_.target + "fun"; }

  void waitForUse() {
    this->stop();
    if (!row_.target.empty()) this->wire(row_.target, key(), [this](const rt::Event&) { use(); });
    own(1);
  }

  void own(int f) {
    if (!row_.onFrame) return;
    if (auto r = this->room()) row_.onFrame(*this, *r, f);
  }

  void use() {
    auto r = this->room();
    if (!r) return;
    if (row_.needs && row_.takes && !row_.takes(*r, row_.needs)) return;  // the wrong item, or none
    if (row_.hidesBack) this->showBack(false);
    this->unwire(row_.target, key());
    this->gotoAndStop(2);
  }

  void step(int f) {
    this->stop();
    this->later(row_.stepMs, [this, f] {
      if (f + 1 == this->totalFrames() && row_.hidesBack) this->showBack(true);
      this->gotoAndStop(f + 1);
    });
    own(f);
  }

  void done() {
    this->stop();
    auto r = this->room();
    if (!r) return;
    row_.done.set(*r);
    if (row_.pickup) this->offer(*row_.pickup);
    if (row_.atLast) row_.atLast(*this, *r);
    if (!row_.thenScene.empty())
      this->later(row_.stepMs, [this] {
        if (auto rr = this->room()) rr->nav().showScene(row_.thenScene);
      });
    own(this->totalFrames());
  }

  const StepRow<R>& row_;
};

}  // namespace rooms
