/*
 * Runs a lock from arming to follow-up. arm() puts press() on the controls; a press turns one
 * dial, then compare() tests the faces under the row's mode and may go on to solve() or
 * gateLater(). Dials are looked up by name at each use, and their faces are the clips' current
 * frames, so the lock stores no dial state but the running count, which lives on between presses.
 */
#include "rooms/common/dial_lock.h"

#include "rooms/common/room_access.h"
#include "runtime/log.h"
#include "runtime/names.h"
#include "runtime/runtime.h"

namespace rooms {

DialRow counterDials(int dials, int faces, std::vector<int> answer) {
  return {.dials = dials,
          .faces = faces,
          .answer = std::move(answer),
          .mode = DialMode::CounterGatePerDial,
          .armDelayMs = 300,
          .onSolve = OnSolve::DisarmAll,
          .followUpMs = 300,
          .followUpOnlyWhilePlaced = true};
}

DialRow directDials(int dials, int faces, std::vector<int> answer, bool followUpOnlyWhilePlaced) {
  return {.dialPrefix = "g",
          .dials = dials,
          .faces = faces,
          .pressKey = "click_fun",
          .answer = std::move(answer),
          .mode = DialMode::Direct,
          .armDelayMs = 100,
          .onSolve = OnSolve::DisarmAll,
          .followUpMs = 300,
          .followUpOnlyWhilePlaced = followUpOnlyWhilePlaced};
}

DialLock::DialLock(rt::Clip& owner, DialRow row) : owner_(owner), row_(std::move(row)) {}

DialLock::~DialLock() = default;

rt::Clip* DialLock::holder(std::shared_ptr<rt::Clip>& keep) const {
  if (row_.holderPath.empty()) return &owner_;
  keep = std::dynamic_pointer_cast<rt::Clip>(owner_.find(row_.holderPath));
  if (!keep) rt::log("dial lock: no holder \"" + row_.holderPath + "\" in \"" + owner_.className() + "\"");
  return keep.get();
}

// A missing holder gives null; after() then logs and drops the step, so a delayed follow-up does
// not run.
std::shared_ptr<rt::DisplayObject> DialLock::timerTarget() const {
  if (row_.holderPath.empty()) return owner_.self();
  return owner_.find(row_.holderPath);
}

std::shared_ptr<rt::Clip> DialLock::dial(int k) const {
  std::shared_ptr<rt::Clip> keep;
  auto* h = holder(keep);
  return h ? h->clip(row_.dialPrefix + std::to_string(k)) : nullptr;
}

// An index outside the answer list gives -1, while face() gives 0 for a missing dial, so a missing
// dial never matches a missing answer.
int DialLock::answer(int k) const {
  if (row_.answerOf) return row_.answerOf(k);
  return k >= 0 && k < static_cast<int>(row_.answer.size()) ? row_.answer[k] : -1;
}

int DialLock::face(int k) const {
  auto d = dial(k);
  return d ? d->currentFrame() : 0;
}

bool DialLock::onAnswer() const {
  for (int k = 1; k <= row_.dials; ++k)
    if (face(k) != answer(k)) return false;
  return true;
}

// --- arming -------------------------------------------------------------------------

void DialLock::start() {
  if (row_.armDelayMs < 0) return;
  if (row_.armDelayMs == 0) {
    arm();
    return;
  }
  // Built inside the lock's constructor, before the lock can be shared: the
  // timer holds a token instead, and a lock dropped meanwhile arms nothing.
  std::weak_ptr<bool> alive = alive_;
  rt::setTimeout(row_.armDelayMs, [this, alive] {
    if (alive.lock()) arm();
  });
}

// A refused call is not retried: the controls stay as they were until arm() is called again.
void DialLock::arm() {
  if (!row_.armWhile()) return;
  if (row_.mode == DialMode::ArmOnlyIfGate && !row_.gate()) return;
  wireControls(true, false);
  armed_ = true;
}

// With `keepListeners` just the hand cursor goes: presses still turn and compare the dials, so the
// lock still counts as armed.
void DialLock::disarm(bool keepListeners) {
  wireControls(false, keepListeners);
  armed_ = keepListeners;
}

void DialLock::wireControls(bool on, bool keepListeners) {
  std::shared_ptr<rt::Clip> keep;
  auto* h = holder(keep);
  if (!h) return;
  const std::string& prefix = row_.tapPrefix ? *row_.tapPrefix : row_.dialPrefix;
  for (int k = 1; k <= row_.dials; ++k) {
    auto control = h->child(prefix + std::to_string(k));
    if (!control) {
      if (on) rt::log("dial lock: no \"" + prefix + std::to_string(k) + "\" to arm");
      continue;
    }
    control->buttonMode = on;
    if (on)
      control->on(row_.event, row_.pressKey, [this](const rt::Event& e) { press(e); });
    else if (!keepListeners)
      control->off(row_.event, row_.pressKey);
  }
}

// --- presses and compare ------------------------------------------------------------------

void DialLock::press(const rt::Event& e) {
  const std::string name = e.currentTarget ? e.currentTarget->name : "";
  auto k = rt::numberAfter(row_.tapPrefix ? *row_.tapPrefix : row_.dialPrefix, name);
  if (!k || *k < 1 || *k > row_.dials) {
    rt::log("dial lock: \"" + name + "\" is no dial of this lock");
    return;
  }
  turn(*k);
  compare();
}

void DialLock::turn(int k) {
  auto d = dial(k);
  if (!d) {
    rt::log("dial lock: dial " + std::to_string(k) + " is missing");
    return;
  }
  // With 10 faces, 9 goes to 10 and 10 wraps to 1.
  d->gotoAndStop(d->currentFrame() >= row_.faces ? 1 : d->currentFrame() + 1);
}

void DialLock::compare() {
  const int dials = row_.dials;
  switch (row_.mode) {
    case DialMode::Direct:
      if (onAnswer() && row_.gate()) solve();
      break;
    case DialMode::ArmOnlyIfGate:  // the gate was tested when the dials were armed
      if (onAnswer()) solve();
      break;
    case DialMode::DirectGateLater:
      if (onAnswer()) gateLater();
      break;
    case DialMode::CounterGatePerDial:
      // The count is not cleared before a pass, so it starts with the run of right dials that
      // ended the last one. With 4 dials, 2 to 4 right leave 3; turning dial 1 right makes 4 at
      // the first dial and solves. A closed gate counts as a wrong dial and clears the run.
      for (int k = 1; k <= dials; ++k) {
        if (face(k) == answer(k) && row_.gate()) {
          if (++count == dials) {
            solve();
            return;
          }
        } else {
          count = 0;
        }
      }
      break;
    case DialMode::CounterGateAtFull:
      for (int k = 1; k <= dials; ++k) {
        if (face(k) == answer(k)) {
          // A closed gate withholds the solve but keeps the count, which runs on past `dials`
          // until a wrong dial clears it.
          if (++count == dials && row_.gate()) {
            solve();
            return;
          }
        } else {
          count = 0;
        }
      }
      break;
  }
}

// --- solve and follow-up ------------------------------------------------------------------------

void DialLock::solve() {
  // Disarming comes first, so an arm() called from atSolve or the follow-up is not undone here.
  if (row_.onSolve == OnSolve::DisarmAll) disarm(false);
  if (row_.onSolve == OnSolve::CursorOnly) disarm(true);
  if (row_.atSolve) row_.atSolve();
  // Without a delay the follow-up runs before the advert is asked for; with one, the advert comes
  // first.
  if (row_.followUpMs <= 0) {
    runFollowUp();
  } else {
    const Timer policy = row_.followUpOnlyWhilePlaced ? Timer::WhileOnStage : Timer::Always;
    // The timer keeps the holder and the owner alive: `this` lives in the owner.
    after(timerTarget(), row_.followUpMs, policy, [this, keep = owner_.self()] { runFollowUp(); });
  }
  if (row_.ad) ad(owner_);
}

void DialLock::gateLater() {
  if (row_.ad) ad(owner_);  // kept: asked on every answer shown, gate or not
  const Timer policy = row_.followUpOnlyWhilePlaced ? Timer::WhileOnStage : Timer::Always;
  // The dials still take presses during the wait, and the gate alone is tested when the timer
  // fires. The follow-up then runs straight after atSolve, with no second delay.
  after(timerTarget(), row_.followUpMs, policy, [this, keep = owner_.self()] {
    if (!row_.gate()) return;
    if (row_.onSolve == OnSolve::DisarmAll) disarm(false);
    if (row_.onSolve == OnSolve::CursorOnly) disarm(true);
    if (row_.atSolve) row_.atSolve();
    runFollowUp();
  });
}

void DialLock::runFollowUp() {
  if (row_.followUp) row_.followUp();
}

void DialLock::reset() {
  for (int k = 1; k <= row_.dials; ++k)
    if (auto d = dial(k)) d->gotoAndStop(1);
  // The count carries over between passes, so it must be cleared along with the dials. Arming is
  // left unchanged.
  count = 0;
}

}  // namespace rooms
