// Room 5's fitting clips: the bath and its overview copy, the towel basket, the
// drawer, the window and its overview copy, and the two item panels with the box
// and the tin in them. Each acts on the room it was built in; its timed steps
// act only while it is still on the stage (a panel slid out of sight still is),
// and the next entry of its scene restores it from the flags.
//
// In the room's way through: the bath's last frame gives the key, the basket the
// hook, the drawer the rope; the box gives the tin and shows the lent key again
// 400 ms after it turned; the tin gives the crank; the window's last frame ends
// the level.
//
// Quirks kept on purpose: the bath's overview copy sets the bath's flags; a
// press on the window's inner fittings reaches the window's own handler too,
// which has nothing left to take.
#include "rooms/common/fitting.h"
#include "rooms/common/frame_fitting.h"
#include "rooms/common/gamepg.h"
#include "rooms/level5/level5.h"

namespace room5 {

namespace {

using Fit = rooms::Fitting<level5>;
using rooms::gamepg::takes;

// A frame's step: `to` after 200 ms.
std::function<void(Fit&, level5&)> onTo(int to) {
  return [to](Fit& self, level5&) { self.later(200, [&self, to] { self.gotoAndStop(to); }); };
}

void drained(Fit&, level5& r) { r.c2 = 1; }

const rooms::FrameRow<level5> kClips[] = {
    // the bath: 2 to 4 its first stage, 5 to 8 its last; drained, it gives the key
    {.cls = "vxcvxmvcv_406",
     .frames = {{.frame = 2, .then = onTo(3)},
                {.frame = 3, .then = onTo(4)},
                {.frame = 4, .sets = &level5::q1},
                {.frame = 5, .then = onTo(6)},
                {.frame = 6, .then = onTo(7)},
                {.frame = 7, .then = onTo(8)},
                {.frame = 8, .offers = {{.name = "thing2", .item = 2}}, .then = drained}}},
    // kept: the overview's copy of the bath sets the bath's flags too
    {.cls = "nj_knk_266",
     .frames = {{.frame = 4, .sets = &level5::q1},
                {.frame = 8, .hides = {{.name = "thing2", .item = 2}}, .then = drained}}},
    {.cls = "xbcbvx_419", .frames = {{.frame = 3, .offers = {{.name = "thing8", .item = 8}}}}},
    {.cls = "vxcvmxcvcopy_425",
     .frames = {{.frame = 2, .sets = &level5::open2, .offers = {{.name = "thing7", .item = 7}}}}},
    {.cls = "bnmbmncopy5_422", .frames = {{.frame = 2, .then = onTo(3)}}},
    // the box in the box's panel: the key turns for 400 ms, then it is shown again
    // in the strip and the box gives the tin
    {.cls = "cgyif_389",
     .frames = {{.frame = 2, .then = onTo(3)},
                {.frame = 3, .then = onTo(4)},
                {.frame = 4,
                 .offers = {{.name = "thing5", .item = 5}},
                 .then =
                     [](Fit&, level5& r) {
                       if (auto key = r.strip().item(2)) key->visible = true;
                     }}}},
    {.cls = "bxcvnxmvccopy9_400",
     .frames = {{.frame = 2, .sets = &level5::q9},
                {.frame = 3, .sets = &level5::q10, .offers = {{.name = "thing6", .item = 6}}}}},
};

// The window on "windowpg": the hook opens it (the room's `windwfn`), the crank
// goes into its socket (`windwfn1`), the rope onto its hook (`windwfn4`); its
// frame 5 ends the level.
class bnmbmn_301 : public Fit {
 public:
  bnmbmn_301() : Fit("bnmbmn_301") {
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
    addFrameScript(2, [this] {
      stop();
      wire("windowhit1", "windwfn1", [this](const rt::Event&) { windwfn1(); });
      if (auto r = room(); r && r->a6) gotoAndStop(4);
    });
    addFrameScript(4, [this] {
      stop();
      if (auto latch = child("thing6")) latch->visible = false;
      wire("finalhit", "windwfn4", [this](const rt::Event&) { windwfn4(); });
      if (auto r = room(); r && r->a7) gotoAndStop(5);
    });
    addFrameScript(5, [this] {
      stop();
      if (auto r = room()) r->endTrigger();
    });
  }

  void windwfn1() {
    auto r = room();
    if (!r || !takes(r->itemUse(), 6, r->a6)) return;
    r->strip().release(6);
    gotoAndStop(4);
  }
  void windwfn4() {
    auto r = room();
    if (!r || !takes(r->itemUse(), 7, r->a7)) return;
    r->strip().release(7);
    gotoAndStop(5);
  }
};

// An item panel: its fitting `fitting` takes items through the panel's handlers.
class ItemPanel : public Fit {
 protected:
  ItemPanel(const char* cls, std::string fitting) : Fit(cls), fitting_(std::move(fitting)) {}
  void turn(int frame) {
    if (auto f = clip(fitting_)) f->gotoAndStop(frame);
  }
  std::string fitting_;
};

// The box's panel: the key turns in the box and is lent (`hitobjfn2`).
class yhuyh_388 : public ItemPanel {
 public:
  yhuyh_388() : ItemPanel("yhuyh_388", "thing3") {
    addFrameScript(1, [this] { wire(fitting_, "hitobjfn2", [this](const rt::Event&) { hitobjfn2(); }); });
  }
  void hitobjfn2() {
    auto r = room();
    if (!r || !takes(r->itemUse(), 2, r->a4)) return;
    r->strip().lend(2);  // kept: it keeps its slot and its selection; the box shows it again
    r->q8 = true;
    turn(2);
  }
};

// The tin's panel: the key (`hitobjfn3`), then the screwdriver (`hitobjfn4`).
class yh65_399 : public ItemPanel {
 public:
  yh65_399() : ItemPanel("yh65_399", "thing5") {
    addFrameScript(1, [this] {
      wire(fitting_, "hitobjfn3", [this](const rt::Event&) { hitobjfn3(); });
      wire(fitting_, "hitobjfn4", [this](const rt::Event&) { hitobjfn4(); });
    });
  }
  void hitobjfn3() {
    auto r = room();
    if (!r || !takes(r->itemUse(), 2, r->a10)) return;
    r->a8 = true;
    r->strip().release(2);
    turn(2);
  }
  void hitobjfn4() {
    auto r = room();
    if (!r || !takes(r->itemUse(), 4, r->a9, r->a8)) return;
    r->strip().release(4);
    turn(3);
  }
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  rooms::addRows<rooms::FrameFitting<level5>>(registry, kClips);
  registry.add<bnmbmn_301>("bnmbmn_301");
  registry.add<yhuyh_388>("yhuyh_388");
  registry.add<yh65_399>("yh65_399");
}

}  // namespace room5
