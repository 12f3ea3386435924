// A clip whose frames are rows: display copies, holders and small button clips.
// Every frame stops; a frame's row then, in this order, sets its flag, goes on
// to another frame while a flag holds (and does nothing else there), wires its
// buttons, links and use targets, offers its pickups, hides the pictures of
// taken items, shows or hides the room's input blocker and runs the row's own
// steps.
//
// A display copy shows a fitting's state from the room's flags: its rows only
// set flags already set, go on, and hide pictures (`hides`). A holder (a
// cupboard) offers what it holds on its open frame (`offers`).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rooms/common/fitting.h"

namespace rooms {

template <class R>
class FrameFitting;

// A button of the clip: a press sets a flag and shows a frame of the clip.
template <class R>
struct Button {
  std::string name{};  // key `<name>fun`
  FlagRef<R> sets{};
  int to = 0;  // 0: stays
};

// A scene link inside the clip: a press shows a scene of the room.
struct SceneLink {
  std::string name{};  // key `<name>fun`
  std::string to{};
};

// What a frame does with the room's input blocker.
enum class Blocker { Unchanged, Shown, Hidden };

template <class R>
struct OnFrame {
  int frame = 1;
  FlagRef<R> sets{};
  FlagRef<R> onwardIf{};  // while it holds, the clip goes on to `onwardTo` at once
  int onwardTo = 0;
  List<Button<R>> buttons{};
  List<SceneLink> links{};
  List<std::string> useTargets{};  // wired to the room's use handler
  List<Pickup<R>> offers{};        // wired, hidden once taken
  List<Pickup<R>> hides{};         // pictures only hidden once taken
  Blocker blocker = Blocker::Unchanged;
  std::function<void(Fitting<R>& self, R& room)> then{};
};

template <class R>
struct FrameRow {
  std::string cls{};
  List<OnFrame<R>> frames{};
};

template <class R>
class FrameFitting : public Fitting<R> {
 public:
  explicit FrameFitting(const FrameRow<R>& row) : Fitting<R>(row.cls), row_(row) {
    for (int f = 1; f <= this->totalFrames(); ++f) this->addFrameScript(f, [this] { this->stop(); });
    for (const OnFrame<R>& on : row_.frames) this->addFrameScript(on.frame, [this, &on] { run(on); });
  }

  const FrameRow<R>& row() const { return row_; }

 private:
  void run(const OnFrame<R>& on) {
    this->stop();
    auto r = this->room();
    if (!r) return;
    on.sets.set(*r);
    if (on.onwardIf.holds(*r)) {
      this->gotoAndStop(on.onwardTo);
      return;
    }
    for (const Button<R>& b : on.buttons)
      this->wire(b.name, b.name + "fun", [this, &b](const rt::Event&) {
        if (auto rr = this->room()) b.sets.set(*rr);
        if (b.to) this->gotoAndStop(b.to);
      });
    for (const SceneLink& l : on.links) this->link(l.name, l.to);
    for (const std::string& t : on.useTargets) this->useTarget(t);
    for (const Pickup<R>& p : on.offers) this->offer(p);
    for (const Pickup<R>& p : on.hides) this->hideIfTaken(p);
    if (on.blocker != Blocker::Unchanged) r->nav().blocker(on.blocker == Blocker::Shown);
    if (on.then) on.then(*this, *r);
  }

  const FrameRow<R>& row_;
};

}  // namespace rooms
