// A dial lock of its own class: one clip over the family's DialLock, driven by
// a row. The row's `dial` holds the family's fields (dials, faces, answer,
// compare mode, delays); the gate, the solve flag and the follow-up are the
// room's flags and steps, read in the room the lock was built in.
//
// The follow-up runs in this order: the solve flag, the one-shot releases, the
// room clip moved to its frame, the scene shown, the lock's solved frame, the
// row's own steps. The lock publishes its arming, follow-up and counter under
// the row's names (`buttonfunc`, `out1fun1`, `count`); the dials' press key is
// `dial.pressKey` (`click_fun1`).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rooms/common/dial_lock.h"
#include "rooms/common/fitting.h"

namespace rooms {

template <class R>
class LockClip;

// Who sets a lock's solve flag.
enum class SolvedBy {
  FollowUp,     // the follow-up, first
  SolvedFrame,  // the script of the lock's solved frame
  Other,        // a clip the follow-up moves (room 1's door)
};

template <class R>
struct LockRow {
  std::string cls{};
  DialRow dial{};           // its gate, armWhile and followUp are set from the fields below
  List<FlagRef<R>> gate{};  // every flag must hold; empty: no gate
  FlagRef<R> solved{};      // the lock's solve flag
  SolvedBy solvedBy = SolvedBy::FollowUp;
  bool armsOnlyUnsolved = false;  // the arming is skipped while `solved` holds
  List<int> oneShots{};           // the room's one-shot releases to call (`freefun<n>`)
  std::string roomClip{};         // a clip of the room (a path) moved to `roomClipFrame`
  int roomClipFrame = 0;
  std::string scene{};        // shown last by the room
  int solvedFrame = 0;        // the follow-up shows this frame of the lock; its script offers `prize`
  bool solvedAtOnce = false;  // frame 1 shows the solved frame at once while solved
  std::optional<Pickup<R>> prize{};
  std::function<void(Fitting<R>& self, R& room)> followUp{};  // the row's own follow-up steps
  // Instead of `dial.answer`: the face dial k (from 1) must show, read from the
  // room the lock was built in (room 7's `asol2` reads the room's `array`).
  std::function<int(R& room, int k)> answerOf{};
  std::string armName = "buttonfunc";
  std::string followUpName = "out1fun1";
  std::string counterName = "count";
};

template <class R>
class LockClip : public Fitting<R> {
 public:
  explicit LockClip(const LockRow<R>& row) : Fitting<R>(row.cls), row_(row), lock_(*this, dialRow()) {
    this->addFrameScript(1, [this] { built(); });
    if (row_.solvedFrame) this->addFrameScript(row_.solvedFrame, [this] { solvedFrame(); });
    this->members().method(row_.armName, [this] { lock_.arm(); });
    this->members().method(row_.followUpName, [this] { lock_.runFollowUp(); });
    this->members().field(row_.counterName, &lock_.count);
  }

  const LockRow<R>& row() const { return row_; }
  DialLock& lock() { return lock_; }

 private:
  DialRow dialRow() {
    DialRow d = row_.dial;
    if (!row_.gate.empty()) d.gate = [this] { return holds(row_.gate); };
    if (row_.armsOnlyUnsolved) d.armWhile = [this] { return !holds({row_.solved}); };
    d.followUp = [this] { followUp(); };
    if (row_.answerOf)
      d.answerOf = [this](int k) {
        auto r = this->room();
        return r ? row_.answerOf(*r, k) : -1;  // no room: no face matches
      };
    return d;
  }

  bool holds(const List<FlagRef<R>>& flags) {
    auto r = this->room();
    return r && allHold(flags, *r);
  }

  void built() {
    this->stop();
    if (row_.solvedAtOnce && holds({row_.solved})) {
      this->gotoAndStop(row_.solvedFrame);
      return;
    }
    lock_.start();
  }

  void followUp() {
    auto r = this->room();
    if (!r) return;
    if (row_.solvedBy == SolvedBy::FollowUp) row_.solved.set(*r);
    for (int n : row_.oneShots) r->itemUse().oneShot(n);
    if (!row_.roomClip.empty()) {
      if (auto c = std::dynamic_pointer_cast<rt::Clip>(r->find(row_.roomClip)))
        c->gotoAndStop(row_.roomClipFrame);
      else
        rt::log(row_.cls + ": the room has no clip \"" + row_.roomClip + "\"");
    }
    if (!row_.scene.empty()) r->nav().showScene(row_.scene);
    if (row_.solvedFrame) this->gotoAndStop(row_.solvedFrame);
    if (row_.followUp) row_.followUp(*this, *r);
  }

  void solvedFrame() {
    this->stop();
    auto r = this->room();
    if (!r) return;
    if (row_.solvedBy == SolvedBy::SolvedFrame) row_.solved.set(*r);
    if (row_.prize) this->offer(*row_.prize);
  }

  const LockRow<R>& row_;
  DialLock lock_;
};

}  // namespace rooms
