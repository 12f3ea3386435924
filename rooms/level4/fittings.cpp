// Room 4's fitting clips: the powder's shelf, the drawer's content, the bucket
// under the tap and the tap, the tub at `buckhit`, the ground with its animation,
// and the exit door. Each acts on the room it was built in; its timed steps act
// only while it is still on the stage, and the next entry of its scene completes
// them from the flags.
//
// In the room's way through: the full bucket gives item 4, the tub's last frame
// the spade, the ground's animation ends on "groundpg", the drawer gives the
// hammer, the door's frame 2 is its open look at the end.
//
// Quirks kept on purpose: the ground's 300 ms move is lost when the overview is
// left within it (the ground then shows settled); frames 8 and 9 of the tub have
// no stop of their own, so a go-to stands there.
#include "rooms/common/fitting.h"
#include "rooms/common/frame_fitting.h"
#include "rooms/level4/level4.h"

namespace room4 {

namespace {

using Fit = rooms::Fitting<level4>;

// The clips whose every frame stands: the shelf, the drawer, the bucket, the
// tap, the ground and the exit door.
const rooms::FrameRow<level4> kClips[] = {
    {.cls = "vxvnxmcvccopy3_611", .frames = {{.frame = 1, .offers = {{.name = "thing2", .item = 2}}}}},
    {.cls = "bxmcvxmnvcvxccopy_494", .frames = {{.frame = 2, .offers = {{.name = "thing1", .item = 1}}}}},
    {.cls = "vbxvxmnvcvcopy8_627",
     .frames = {{.frame = 2, .sets = &level4::a10},
                {.frame = 4,
                 .sets = &level4::a11,
                 .offers = {{.name = "thing4", .item = 4}},
                 .then =
                     [](Fit&, level4& r) {
                       r.hide("buchit");
                       r.temp22 = r.a19 = true;
                     }}}},
    // turned, the tap takes the room back inside the cabinet
    {.cls = "vxcvxvncxcopy2_636", .frames = {{.frame = 2, .then = [](Fit&, level4& r) { r.tapReturn(); }}}},
    // dug open, the ground settles or plays its animation; its hole leads to "groundpg"
    {.cls = "gvyuopgo_548",
     .frames = {{.frame = 2,
                 .links = {{.name = "hitf", .to = "groundpg"}},
                 .then =
                     [](Fit& self, level4& r) {
                       r.hide("hit3");
                       if (auto anim = self.clip("thing6")) r.a26 ? anim->gotoAndStop(10) : anim->gotoAndPlay(2);
                     }}}},
    // open, the exit door hides the locks' tap areas
    {.cls = "vxcmvnxmvcv_526", .frames = {{.frame = 2, .then = [](Fit&, level4& r) {
                                             r.hide("numhit");
                                             r.hide("colorhit");
                                           }}}},
};

// A clip that plays some of its frames at the frame rate: frame 1 stands, and a
// frame given a step stands and acts on the room.
class PlayingClip : public Fit {
 protected:
  explicit PlayingClip(const char* cls) : Fit(cls) {
    addFrameScript(1, [this] { stop(); });
  }

  void at(int frame, std::function<void(level4&)> step) {
    addFrameScript(frame, [this, step = std::move(step)] {
      stop();
      if (auto r = room()) step(*r);
    });
  }
  void laterOn(double ms, std::function<void(level4&)> step) {
    later(ms, [this, step = std::move(step)] {
      if (auto r = room()) step(*r);
    });
  }
};

// The tub at `buckhit`: 2 to 5 play, 6 ends the first stage; 7 to 10 step every
// 200 ms and 10 offers the spade (item 6).
class vhxvcnxcvcopy3_561 : public PlayingClip {
 public:
  vhxvcnxcvcopy3_561() : PlayingClip("vhxvcnxcvcopy3_561") {
    at(6, [this](level4& r) {
      r.a24 = true;
      if (auto swirl = clip("col4")) swirl->gotoAndPlay(2);
      later(200, [this] {
        if (auto swirl = child("col4")) swirl->visible = false;
      });
    });
    at(7, [this](level4&) { later(200, [this] { gotoAndStop(8); }); });
    // kept: no stop of their own; the go-to stands
    addFrameScript(8, [this] {
      laterOn(200, [this](level4& r) {
        r.hide("buckhit");
        gotoAndStop(9);
      });
    });
    addFrameScript(9, [this] { later(200, [this] { gotoAndStop(10); }); });
    at(10, [this](level4& r) {
      r.a18 = true;
      r.hide("buckhit");
      offer({.name = "thing6", .item = 6});
    });
  }
};

// The ground's animation: 2 to 8 play, 9 is the hole (and "groundpg" 300 ms
// later), 10 the settled hole.
class cxdvf_550 : public PlayingClip {
 public:
  cxdvf_550() : PlayingClip("cxdvf_550") {
    at(9, [this](level4& r) {
      r.a26 = true;
      laterOn(300, [](level4& r) { r.nav().showScene("groundpg"); });
    });
    at(10, [this](level4&) {
      if (auto earth = child("thing19")) earth->visible = false;
    });
  }
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  rooms::addRows<rooms::FrameFitting<level4>>(registry, kClips);
  registry.add<vhxvcnxcvcopy3_561>("vhxvcnxcvcopy3_561");
  registry.add<cxdvf_550>("cxdvf_550");
}

}  // namespace room4
