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

#include "rooms/common/fitting.h"
#include "rooms/common/lock_clip.h"
#include "rooms/level1/level1.h"
#include "runtime/log.h"
#include "runtime/names.h"
#include "runtime/registry.h"

namespace room1 {

namespace {

// --- dial locks -------------------------------------------------------------------------

using Lock = rooms::LockRow<level1>;
using rooms::Pickup;

// What the five locks share: a count of matching dials across presses, the
// gate tested at the full count, armed 300 ms after the lock's first frame
// (the lock is built on its scene's entry) unless solved, a follow-up 100 ms later.
rooms::DialRow dials(int count, int faces, std::vector<int> answer, bool ownTaps = false) {
  return {
      .dialPrefix = ownTaps ? "g" : "s",
      .dials = count,
      .faces = faces,
      .pressKey = "clik_fun3",
      .tapPrefix = ownTaps ? std::optional<std::string>("s") : std::nullopt,  // taps `s1`.. turn dials `g1`..
      .answer = std::move(answer),
      .mode = rooms::DialMode::CounterGateAtFull,
      .armDelayMs = 300,
      .followUpMs = 100,
      .followUpOnlyWhilePlaced = true,  // kept: leaving within the 100 ms voids the solve
  };
}

// The locks' own names for their follow-up (`out1fun3`) and running count (`cout2`).
Lock named(Lock row) {
  row.followUpName = "out1fun3";
  row.counterName = "cout2";
  return row;
}

const Lock kLocks[] = {
    named({.cls = "puzzle1", .dial = dials(4, 5, {0, 4, 3, 2, 5}, true), .gate = {{&level1::ph, Ph::colourClueSeen}},
     .solved = {&level1::ph, Ph::colourLockSolved}, .armsOnlyUnsolved = true, .solvedFrame = 2,
     .prize = Pickup<level1>{.name = "object17", .item = 17}}),
    named({.cls = "puzzle2", .dial = dials(4, 5, {0, 2, 4, 4, 5}), .gate = {{&level1::ph, Ph::mirrorClueSeen}},
     .solved = {&level1::ph, Ph::mirrorLockSolved}, .armsOnlyUnsolved = true, .solvedFrame = 2,
     .prize = Pickup<level1>{.name = "object7", .item = 7}}),
    named({.cls = "puzzle3", .dial = dials(4, 4, {0, 4, 1, 3, 2}), .gate = {{&level1::ph, Ph::tileSwapSolved}},
     .solved = {&level1::ph, Ph::symbolLockSolved}, .solvedBy = rooms::SolvedBy::SolvedFrame,
     .armsOnlyUnsolved = true, .solvedFrame = 3, .prize = Pickup<level1>{.name = "object10", .item = 10}}),
    // The box lock in the item panel: built once with the room, set back by the panel's close.
    named({.cls = "puzzle4", .dial = dials(4, 10, {0, 2, 8, 2, 3}), .gate = {{&level1::ph, Ph::pipeDone}},
     .solved = {&level1::ph, Ph::boxLockSolved}, .solvedBy = rooms::SolvedBy::SolvedFrame,
     .armsOnlyUnsolved = true, .solvedFrame = 3, .solvedAtOnce = true,
     .prize = Pickup<level1>{.name = "object13", .item = 13}}),
    // The door lock: no gate; it opens its door, whose frame 4 sets the flag.
    named({.cls = "puzzle5", .dial = dials(5, 5, {0, 5, 5, 5, 5, 5}), .solved = {&level1::ph, Ph::doorOpen},
     .solvedBy = rooms::SolvedBy::Other, .armsOnlyUnsolved = true,
     .followUp =
         [](rooms::Fitting<level1>& lock, level1&) {
           if (auto door = lock.parentPtr()) door->gotoAndStop(4);
         }}),
};

// --- tile swap ------------------------------------------------------------------------------

class hfgh45_902 : public rooms::Fitting<level1> {
 public:
  hfgh45_902() : Fitting("hfgh45_902") {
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
    later(200, [this] { final3func(); });
  }

  void final3func() {
    auto r = room();
    if (!r || !r->ph[Ph::tileClueSeen]) return;
    for (int k = 1; k <= 4; ++k) {
      auto tile = tileAt(k);
      if (!tile || tile->currentFrame() != k) return;
    }
    for (int k = 1; k <= 4; ++k) {
      auto tile = tileAt(k);
      tile->off(rt::EventType::Press, "functionv2");
      tile->buttonMode = false;
    }
    later(300, [this] { last3func(); });
  }

  void last3func() {
    gotoAndStop(2);
    if (auto r = room()) r->ph[Ph::tileSwapSolved] = true;
  }

 private:
  std::shared_ptr<rt::Clip> tileAt(int k) const { return clip("c" + std::to_string(k)); }

  void frame1() {
    stop();
    puzzcount3 = 1;
    for (int k = 1; k <= 4; ++k) {
      auto tile = tileAt(k);
      if (!tile) continue;
      tile->gotoAndStop(objArraya3[static_cast<std::size_t>(k)]);
      tile->buttonMode = true;
      tile->on(rt::EventType::Press, "functionv2", [this](const rt::Event& e) { functionv2(e); });
    }
  }
};

// --- sockets: the socket panel's and the door's rings share one row shape ---------------------

struct SocketRow {
  int item;
  Ph flag;
};
const SocketRow kPanelSockets[] = {{.item = 8, .flag = Ph::socket1},
                                   {.item = 11, .flag = Ph::socket2},
                                   {.item = 9, .flag = Ph::socket3},
                                   {.item = 10, .flag = Ph::socket4},
                                   {.item = 7, .flag = Ph::socket5}};
const SocketRow kRings[] = {{.item = 17, .flag = Ph::ring1},
                            {.item = 16, .flag = Ph::ring2},
                            {.item = 15, .flag = Ph::ring3},
                            {.item = 14, .flag = Ph::ring4},
                            {.item = 13, .flag = Ph::ring5}};

// Takes the socket's item when it is selected: request, release, selection cleared, flag.
bool fillSocket(level1& r, const SocketRow& s) {
  if (!r.h[s.item]) return false;
  r.ph[s.flag] = true;
  r.mi[s.item] = true;
  r.h[s.item] = false;
  r.moveinventory();
  return true;
}

bool allFilled(const level1& r, const SocketRow (&rows)[5]) {
  for (const SocketRow& s : rows)
    if (!r.ph[s.flag]) return false;
  return true;
}

class c_9iyui8_994 : public rooms::Fitting<level1> {
 public:
  c_9iyui8_994() : Fitting("_9iyui8_994") {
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
    later(300, [this] { nextgofun(); });
  }

  void nextgofun() {
    auto r = room();
    if (!r || !allFilled(*r, kPanelSockets)) return;
    r->ph[Ph::socketsFilled] = true;
    gotoAndStop(2);
  }

 private:
  void frame1() {
    stop();
    for (int k = 1; k <= 5; ++k) wire("p" + std::to_string(k), "pjkfun", [this](const rt::Event& e) { pjkfun(e); });
  }
  void frame2() {
    stop();
    auto r = room();
    if (r && r->ph[Ph::jigsawDone]) gotoAndStop(3);
  }
  void frame3() {
    stop();
    if (auto r = room()) r->ph[Ph::jigsawDone] = true;
    offer({.name = "object16", .item = 16});
  }
};

class utyucopy4_845 : public rooms::Fitting<level1> {
 public:
  utyucopy4_845() : Fitting("utyucopy4_845") {
    addFrameScript(1, [this] { frame1(); });
  }

  void ghfun(const rt::Event& e) {
    auto ring = e.currentTarget;
    const int k = ring ? rt::numberAfter("s", ring->name).value_or(0) : 0;
    auto r = room();
    if (k < 1 || k > 5 || !r) return;
    if (fillSocket(*r, kRings[k - 1])) ring->alpha = 1;
    later(300, [this] { nextdfun(); });
  }

  void nextdfun() {
    auto r = room();
    if (!r || !allFilled(*r, kRings)) return;
    r->ph[Ph::ringsIn] = true;
    std::weak_ptr<level1> weak = r;
    later(10, [weak] {
      if (auto rr = weak.lock()) rr->prfun();
    });
  }

 private:
  void frame1() {
    for (int k = 1; k <= 5; ++k) wire("s" + std::to_string(k), "ghfun", [this](const rt::Event& e) { ghfun(e); });
  }
};

class tyt_843 : public rooms::Fitting<level1> {
 public:
  tyt_843() : Fitting("tyt_843") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
      stop();
      auto r = room();
      if (r && r->ph[Ph::doorOpen]) gotoAndStop(4);
    });
    addFrameScript(4, [this] {
      stop();
      auto r = room();
      if (!r) return;
      r->ph[Ph::doorOpen] = true;
      std::weak_ptr<level1> weak = r;
      // The room's own end timer: it runs whatever the player does meanwhile.
      rooms::after(*this, 300, rooms::Timer::Always, [weak] {
        if (auto rr = weak.lock()) rr->finalfun();
      });
    });
  }
};

}  // namespace

void registerPuzzles(rt::Registry& registry) {
  rooms::addRows<rooms::LockClip<level1>>(registry, kLocks);
  registry.add<hfgh45_902>("hfgh45_902");
  registry.add<c_9iyui8_994>("_9iyui8_994");
  registry.add<utyucopy4_845>("utyucopy4_845");
  registry.add<tyt_843>("tyt_843");
}

}  // namespace room1
