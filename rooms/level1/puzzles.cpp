// Room 1, the bathroom: its five dial locks, the tile swap, the socket panel,
// the door's ring sockets and the door.
//
// The locks count matching dials across presses and test their gate only at
// the full count; solved, they ask for an advert and 100 ms later show their
// own solved frame with the prize (the door lock opens the door instead). The
// tile swap opens the symbol lock's gate, the five sockets turn into the
// jigsaw, the five rings show the door lock.
//
// Kept on purpose: every dial starts at face 1 on every build; a solve is void
// when its lock is taken off within the 100 ms (the box lock never is); every
// tile, socket and ring press starts its own test, whose step still takes
// effect after the scene is left; a filled socket keeps listening.
#include <optional>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/dial_lock.h"
#include "rooms/level1/clips.h"
#include "runtime/log.h"
#include "runtime/names.h"
#include "runtime/registry.h"

namespace room1 {

namespace {

std::size_t at(int k) { return static_cast<std::size_t>(k); }

// --- dial locks -------------------------------------------------------------------------

struct LockRow {
  const char* cls;
  int dials, faces;
  const char* dialPrefix;  // `g` when separate taps `s1`.. turn the dials
  std::vector<int> answer;  // element 0 unused
  int gate;                 // `ph<gate>`; 0: none
  int solvedFlag;           // arming skipped while `ph<solvedFlag>`
  int setsFlagAtFollowUp;   // `ph<..>` set by the follow-up; 0: by the solved frame's script
  int solvedFrame;          // 0: the follow-up opens the parent door instead
  const char* prize;
  int item;
  bool firstFrameOnward;  // frame 1 shows the solved frame at once while solved (the box lock)
};

const LockRow kLocks[] = {
    {"puzzle1", 4, 5, "g", {0, 4, 3, 2, 5}, 3, 4, 4, 2, "object17", 17, false},
    {"puzzle2", 4, 5, "s", {0, 2, 4, 4, 5}, 5, 6, 6, 2, "object7", 7, false},
    {"puzzle3", 4, 4, "s", {0, 4, 1, 3, 2}, 12, 13, 0, 3, "object10", 10, false},
    {"puzzle4", 4, 10, "s", {0, 2, 8, 2, 3}, 9, 18, 0, 3, "object13", 13, true},
    {"puzzle5", 5, 5, "s", {0, 5, 5, 5, 5, 5}, 0, 32, 0, 0, nullptr, 0, false},
};

class DialLockClip : public RoomClip {
 public:
  explicit DialLockClip(const LockRow& row) : RoomClip(row.cls), row_(row), lock_(*this, rowD()) {
    addFrameScript(1, [this] { built(); });
    if (row_.solvedFrame) addFrameScript(row_.solvedFrame, [this] { solvedFrame(); });
  }

  void buttonfunc() { lock_.arm(); }
  void clik_fun3(const rt::Event& e) { lock_.press(e); }
  void out1fun3() { lock_.runFollowUp(); }
  void reset() { lock_.reset(); }
  int cout2() const { return lock_.count; }

 private:
  rooms::RowD rowD() {
    rooms::RowD d;
    d.dialPrefix = row_.dialPrefix;
    if (std::string(row_.dialPrefix) != "s") d.tapPrefix = "s";
    d.dials = row_.dials;
    d.faces = row_.faces;
    d.pressKey = "clik_fun3";
    d.answer = row_.answer;
    d.mode = rooms::DialMode::CounterGateAtFull;
    if (row_.gate) d.gate = [this] { return flag(row_.gate); };
    d.armDelayMs = 300;  // from the first frame's script: the lock is built on its scene's entry
    d.armWhile = [this] { return !flag(row_.solvedFlag); };
    d.followUpMs = 100;
    d.followUpOnlyWhilePlaced = true;  // kept: leaving within the 100 ms voids the solve
    d.followUp = [this] { followUp(); };
    return d;
  }

  bool flag(int k) {
    auto r = room();
    return r && r->ph[at(k)];
  }

  void built() {
    stop();
    if (row_.firstFrameOnward && flag(row_.solvedFlag)) {
      gotoAndStop(row_.solvedFrame);
      return;
    }
    lock_.start();
  }

  void followUp() {
    if (!row_.solvedFrame) {  // the door lock opens its door
      if (auto door = parentPtr()) door->gotoAndStop(4);
      return;
    }
    if (row_.setsFlagAtFollowUp) {
      if (auto r = room()) r->ph[at(row_.setsFlagAtFollowUp)] = true;
    }
    gotoAndStop(row_.solvedFrame);
  }

  void solvedFrame() {
    stop();
    if (!row_.setsFlagAtFollowUp) {
      if (auto r = room()) r->ph[at(row_.solvedFlag)] = true;
    }
    offerPickup(row_.prize, row_.item);
  }

  const LockRow& row_;
  rooms::DialLock lock_;
};

// --- tile swap ------------------------------------------------------------------------------

class hfgh45_902 : public RoomClip {
 public:
  hfgh45_902() : RoomClip("hfgh45_902") {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { stop(); });
  }

  int puzzcount3 = 0;
  int temp13 = 0, temp23 = 0, str3 = 0, st3 = 0;
  const std::vector<int> objArraya3{0, 3, 4, 1, 2};

  void functionv2(const rt::Event& e) {
    auto tile = std::dynamic_pointer_cast<rt::Clip>(e.currentTarget);
    auto k = tile ? rt::numberAfter("c", tile->name) : std::nullopt;
    if (!k) return;
    str3 = *k;
    st3 = tile->currentFrame();
    if (puzzcount3 == 1) {  // kept: the first tap of a pair leaves no mark
      temp13 = str3;
      temp23 = st3;
      puzzcount3 = 2;
    } else {
      tile->gotoAndStop(temp23);
      if (auto first = tileAt(temp13)) first->gotoAndStop(st3);
      puzzcount3 = 1;
    }
    // kept: every tap starts its own test, which still runs after the scene is left
    rooms::after(*this, 200, rooms::Timer::Always, [this] { final3func(); });
  }

  void final3func() {
    auto r = room();
    if (!r || !r->ph[11]) return;
    for (int k = 1; k <= 4; ++k) {
      auto tile = tileAt(k);
      if (!tile || tile->currentFrame() != k) return;
    }
    for (int k = 1; k <= 4; ++k) {
      auto tile = tileAt(k);
      tile->off(rt::EventType::Press, "functionv2");
      tile->buttonMode = false;
    }
    rooms::after(*this, 300, rooms::Timer::Always, [this] { last3func(); });
  }

  void last3func() {
    gotoAndStop(2);
    if (auto r = room()) r->ph[12] = true;
  }

 private:
  std::shared_ptr<rt::Clip> tileAt(int k) const { return clip("c" + std::to_string(k)); }

  void frame1() {
    stop();
    puzzcount3 = 1;
    for (int k = 1; k <= 4; ++k) {
      auto tile = tileAt(k);
      if (!tile) continue;
      tile->gotoAndStop(objArraya3[at(k)]);
      tile->buttonMode = true;
      tile->on(rt::EventType::Press, "functionv2", [this](const rt::Event& e) { functionv2(e); });
    }
  }
};

// --- sockets: the socket panel's and the door's rings share one row shape ---------------------

struct SocketRow {
  int item;
  int flag;
};
const SocketRow kPanelSockets[] = {{8, 20}, {11, 21}, {9, 22}, {10, 23}, {7, 24}};
const SocketRow kRings[] = {{17, 26}, {16, 27}, {15, 28}, {14, 29}, {13, 30}};

// Takes the socket's item when it is selected: request, release, selection cleared, flag.
bool fillSocket(level1& r, const SocketRow& s) {
  if (!r.h[at(s.item)]) return false;
  r.ph[at(s.flag)] = true;
  r.mi[at(s.item)] = true;
  r.h[at(s.item)] = false;
  r.moveinventory();
  return true;
}

bool allFilled(const level1& r, const SocketRow (&rows)[5]) {
  for (const SocketRow& s : rows)
    if (!r.ph[at(s.flag)]) return false;
  return true;
}

class c_9iyui8_994 : public RoomClip {
 public:
  c_9iyui8_994() : RoomClip("_9iyui8_994") {
    addFrameScript(1, [this] { frame1(); });
    addFrameScript(2, [this] { frame2(); });
    addFrameScript(3, [this] { frame3(); });
  }

  void pjkfun(const rt::Event& e) {
    auto socket = std::dynamic_pointer_cast<rt::Clip>(e.currentTarget);
    const int k = socket ? rt::numberAfter("p", socket->name).value_or(0) : 0;
    auto r = room();
    if (k < 1 || k > 5 || !r) return;
    if (fillSocket(*r, kPanelSockets[k - 1])) socket->gotoAndStop(2);
    // kept: right or wrong, every press starts the all-sockets test
    rooms::after(*this, 300, rooms::Timer::Always, [this] { nextgofun(); });
  }

  void nextgofun() {
    auto r = room();
    if (!r || !allFilled(*r, kPanelSockets)) return;
    r->ph[25] = true;
    gotoAndStop(2);
  }

 private:
  void frame1() {
    stop();
    for (int k = 1; k <= 5; ++k) {
      auto socket = child("p" + std::to_string(k));
      if (!socket) continue;
      socket->buttonMode = true;
      socket->on(rt::EventType::Press, "pjkfun", [this](const rt::Event& e) { pjkfun(e); });
    }
  }
  void frame2() {
    stop();
    auto r = room();
    if (r && r->ph[19]) gotoAndStop(3);
  }
  void frame3() {
    stop();
    if (auto r = room()) r->ph[19] = true;
    offerPickup("object16", 16);
  }
};

class utyucopy4_845 : public RoomClip {
 public:
  utyucopy4_845() : RoomClip("utyucopy4_845") {
    addFrameScript(1, [this] { frame1(); });
  }

  void ghfun(const rt::Event& e) {
    auto ring = e.currentTarget;
    const int k = ring ? rt::numberAfter("s", ring->name).value_or(0) : 0;
    auto r = room();
    if (k < 1 || k > 5 || !r) return;
    if (fillSocket(*r, kRings[k - 1])) ring->alpha = 1;
    rooms::after(*this, 300, rooms::Timer::Always, [this] { nextdfun(); });
  }

  void nextdfun() {
    auto r = room();
    if (!r || !allFilled(*r, kRings)) return;
    r->ph[31] = true;
    std::weak_ptr<level1> weak = r;
    rooms::after(*this, 10, rooms::Timer::Always, [weak] {
      if (auto rr = weak.lock()) rr->prfun();
    });
  }

 private:
  void frame1() {
    for (int k = 1; k <= 5; ++k) {
      auto ring = child("s" + std::to_string(k));
      if (!ring) continue;
      ring->buttonMode = true;
      ring->on(rt::EventType::Press, "ghfun", [this](const rt::Event& e) { ghfun(e); });
    }
  }
};

class tyt_843 : public RoomClip {
 public:
  tyt_843() : RoomClip("tyt_843") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
      stop();
      auto r = room();
      if (r && r->ph[32]) gotoAndStop(4);
    });
    addFrameScript(4, [this] {
      stop();
      auto r = room();
      if (!r) return;
      r->ph[32] = true;
      std::weak_ptr<level1> weak = r;
      // The room's own end timer: it runs whatever the player does meanwhile.
      rooms::after(*this, 300, rooms::Timer::Always, [weak] {
        if (auto rr = weak.lock()) rr->finalfun();
      });
    });
  }
};

template <class T>
void add(rt::Registry& registry, const char* name) {
  registry.add(name, [] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<T>()); });
}

}  // namespace

void resetBoxLock(rt::DisplayObject& box) {
  if (auto* lock = dynamic_cast<DialLockClip*>(&box))
    lock->reset();
  else
    rt::log("level1: the item panel's box is not a dial lock");
}

void registerPuzzles(rt::Registry& registry) {
  for (const LockRow& row : kLocks)
    registry.add(row.cls, [&row] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<DialLockClip>(row)); });
  add<hfgh45_902>(registry, "hfgh45_902");
  add<c_9iyui8_994>(registry, "_9iyui8_994");
  add<utyucopy4_845>(registry, "utyucopy4_845");
  add<tyt_843>(registry, "tyt_843");
}

}  // namespace room1
