// Room 8's fitting clips: the basket, the cupboards, the flower pot, the shoes,
// the keyhole and the exit door, the contents of the three item panels, and the
// display copies that show them on the overview. Each acts on the room it was
// built in (resolved once through the shell's `bgClip`); its timed steps act only
// while it is still on the stage, so an abandoned room never runs its end.
//
// In the room's way through: the basket gives the note, the cupboards give the
// items and a coin the locks unlock, the pot blooms when the seed is planted, the
// keyhole turns with the key and the door's frame 6 ends the level.
//
// Quirks kept on purpose: the flower and the shoes keep their links on every scene
// showing them; the overview's door copy shows the blocker at its frame 6 and
// leaves the next start-routine call to hide it.
#include <initializer_list>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/room_access.h"
#include "rooms/level8/level8.h"
#include "runtime/log.h"

namespace room8 {

namespace {

// A pickup inside a fitting, with its taken flag; coins go to `addfun1`.
struct Pickup {
  const char* name;
  bool level8::*taken;
  bool coin = false;
};

enum class Offer { Wired, Shown };  // a fitting wires its pickups; a display copy only shows them

// What every room-8 fitting clip does: reach its room, wire its controls, hide
// spent ones and step its frames on timers that act only while it is placed.
class Fitting : public rt::Clip {
 protected:
  explicit Fitting(const char* cls) : Clip(cls) {}

  std::shared_ptr<level8> room() { return room_.get(*this); }

  void wire(const std::string& name, const std::string& key, rt::Handler fn) {
    auto control = child(name);
    if (!control) {
      rt::log(className() + ": no \"" + name + "\" to wire");
      return;
    }
    control->buttonMode = true;
    control->on(rt::EventType::Press, key, std::move(fn));
  }

  void hideIf(const std::string& name, bool cond) {
    if (auto control = child(name); control && cond) control->visible = false;
  }

  void later(double ms, std::function<void()> step) {
    rooms::after(*this, ms, rooms::Timer::WhileOnStage, std::move(step));
  }

  // An animation: each of frames `from`..`to` goes on to the next after `ms`.
  void steps(int from, int to, double ms) {
    for (int f = from; f <= to; ++f)
      addFrameScript(f, [this, f, ms] { later(ms, [this, f] { gotoAndStop(f + 1); }); });
  }

  void offer(const std::vector<Pickup>& pickups, Offer how) {
    auto r = room();
    if (!r) return;
    for (const Pickup& p : pickups) {
      if (how == Offer::Wired)
        wire(p.name, p.coin ? "addfun1" : "addfun", [this, coin = p.coin](const rt::Event& e) {
          if (auto r = room()) coin ? r->addfun1(e) : r->addfun(e);
        });
      hideIf(p.name, (*r).*p.taken);
    }
  }

 private:
  rooms::BoundRoom<level8> room_;
};

// A fitting whose open frame holds pickups (the cupboards, the pink box) or its
// display copy.
class Holder : public Fitting {
 protected:
  Holder(const char* cls, int openFrame, std::vector<Pickup> pickups, Offer how)
      : Fitting(cls), pickups_(std::move(pickups)) {
    addFrameScript(openFrame, [this, how] { offer(pickups_, how); });
  }

 private:
  std::vector<Pickup> pickups_;
};

// --- the basket ("s1") and its copy on the overview -----------------------------------

const std::vector<Pickup> kBasket = {{"object1", &level8::n1}};

class kjyiuk_1439 : public Holder {
 public:
  kjyiuk_1439() : Holder("kjyiuk_1439", 2, kBasket, Offer::Wired) {
    addFrameScript(1, [this] {
      wire("bascket1", "bascket1fun", [this](const rt::Event&) {
        if (auto r = room()) r->ph1 = true;
        gotoAndStop(2);
      });
      if (auto r = room(); r && r->ph1) gotoAndStop(2);
    });
  }
};

class hdfhg_1370 : public Holder {
 public:
  hdfhg_1370() : Holder("hdfhg_1370", 2, kBasket, Offer::Shown) {
    addFrameScript(1, [this] {
      if (auto r = room(); r && r->ph1) gotoAndStop(2);
    });
  }
};

// --- the cupboards ("s5") and their copies; frame 3 (emptied) has no script -------

const std::vector<Pickup> kCupboard1 = {{"object3", &level8::n3}, {"object4", &level8::n4}, {"object5", &level8::n5}};
const std::vector<Pickup> kCupboard2 = {{"object6", &level8::n6}, {"coins5", &level8::k5, true}};
const std::vector<Pickup> kCupboard3 = {{"object8", &level8::n8}};

class hy_1447 : public Holder {
 public:
  hy_1447() : Holder("hy_1447", 2, kCupboard1, Offer::Wired) {}
};
class gasgdfgd_1320 : public Holder {
 public:
  gasgdfgd_1320() : Holder("gasgdfgd_1320", 2, kCupboard1, Offer::Shown) {}
};
class jhyt_1448 : public Holder {
 public:
  jhyt_1448() : Holder("jhyt_1448", 2, kCupboard2, Offer::Wired) {}
};
class hdghfg_1329 : public Holder {
 public:
  hdghfg_1329() : Holder("hdghfg_1329", 2, kCupboard2, Offer::Shown) {}
};
class hyuuh_1449 : public Holder {
 public:
  hyuuh_1449() : Holder("hyuuh_1449", 2, kCupboard3, Offer::Wired) {}
};
class hdfhgsgsdgsdfg_1336 : public Holder {
 public:
  hdfhgsgsdgsdfg_1336() : Holder("hdfhgsgsdgsdfg_1336", 2, kCupboard3, Offer::Shown) {}
};

// --- the pink box in panel 3 -------------------------------------------------------------

class hyt_1429 : public Holder {
 public:
  hyt_1429() : Holder("hyt_1429", 2, {{"object9", &level8::n9}}, Offer::Wired) {}
};

// --- the flower pot: three 500 ms steps to its open flower, whose link leads to "s7"

class jtyuj_1454 : public Fitting {
 public:
  jtyuj_1454() : Fitting("jtyuj_1454") {
    steps(2, 4, 500);
    addFrameScript(5, [this] {
      auto r = room();
      if (!r) return;
      r->blocker(false);
      wire("zoom", "zoomfun", [this](const rt::Event&) {
        if (auto r = room()) r->showScene("s7");
      });
    });
  }
};

// --- the shoes: once open, a link to "s19" ---------------------------------------------

class jkuyijk_1459 : public Fitting {
 public:
  jkuyijk_1459() : Fitting("jkuyijk_1459") {
    addFrameScript(2, [this] {
      wire("zooms", "zoomsfun", [this](const rt::Event&) {
        if (auto r = room()) r->showScene("s19");
      });
    });
  }
};

// --- the keyhole ("s16"): four 300 ms steps, the last shows "s15" -----------------------

class rftgyhujkl_1473 : public Fitting {
 public:
  rftgyhujkl_1473() : Fitting("rftgyhujkl_1473") {
    steps(2, 4, 300);
    addFrameScript(5, [this] {
      later(300, [this] {
        if (auto r = room()) r->showScene("s15");
      });
    });
  }
};

// --- the exit door ("s15"): frame 6 is the end trigger ------------------------------------

class u6u_1471 : public Fitting {
 public:
  u6u_1471() : Fitting("u6u_1471") {
    addFrameScript(6, [this] {
      auto r = room();
      if (!r) return;
      if (auto back = r->backbtn()) back->visible = false;
      later(300, [this] { finendd(); });
    });
  }

  // The end chain first, then `options` hidden, `scoreFunc8` and `incFunc`.
  void finendd() {
    if (auto r = room()) r->runEnd();
  }
};

// The overview's copy of the exit door.
class gsfdhgdf_1443 : public Fitting {
 public:
  gsfdhgdf_1443() : Fitting("gsfdhgdf_1443") {
    addFrameScript(6, [this] {
      // kept: shows the blocker and leaves the next start-routine call to hide it
      if (auto r = room()) r->blocker(true);
    });
  }
};

// --- panel contents ----------------------------------------------------------------------

// The note in panel 1: pressing it shows the clue and opens the number lock's gate.
class f9copy_1419 : public Fitting {
 public:
  f9copy_1419() : Fitting("f9copy_1419") {
    addFrameScript(1, [this] {
      wire("clue1", "clue1fun", [this](const rt::Event&) {
        if (auto r = room()) r->ph2 = true;
        gotoAndStop(2);
      });
    });
  }
};

// The green box in panel 2: pressing it shows its lock (`puzzleh3`) at frame 2.
class f436_1422 : public Fitting {
 public:
  f436_1422() : Fitting("f436_1422") {
    addFrameScript(1, [this] {
      wire("greenbox1", "greenbox1fun", [this](const rt::Event&) {
        if (auto r = room()) r->ph3 = true;
        gotoAndStop(2);
      });
    });
  }
};

// Panel 3 itself: its coin targets go to its parent's (the room's) use handler.
class hr6_1428 : public Fitting {
 public:
  hr6_1428() : Fitting("hr6_1428") {
    addFrameScript(1, [this] {
      for (int t = 6; t <= 9; ++t)
        wire("hitobj" + std::to_string(t), "hitfunction", [this](const rt::Event& e) {
          if (auto* r = rooms::parentAs<level8>(*this)) r->hitfunction(e);
        });
    });
  }
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  registry.add<kjyiuk_1439>("kjyiuk_1439");
  registry.add<hdfhg_1370>("hdfhg_1370");
  registry.add<hy_1447>("hy_1447");
  registry.add<gasgdfgd_1320>("gasgdfgd_1320");
  registry.add<jhyt_1448>("jhyt_1448");
  registry.add<hdghfg_1329>("hdghfg_1329");
  registry.add<hyuuh_1449>("hyuuh_1449");
  registry.add<hdfhgsgsdgsdfg_1336>("hdfhgsgsdgsdfg_1336");
  registry.add<jtyuj_1454>("jtyuj_1454");
  registry.add<jkuyijk_1459>("jkuyijk_1459");
  registry.add<rftgyhujkl_1473>("rftgyhujkl_1473");
  registry.add<u6u_1471>("u6u_1471");
  registry.add<gsfdhgdf_1443>("gsfdhgdf_1443");
  registry.add<f9copy_1419>("f9copy_1419");
  registry.add<f436_1422>("f436_1422");
  registry.add<hr6_1428>("hr6_1428");
  registry.add<hyt_1429>("hyt_1429");
}

}  // namespace room8
