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
#include "rooms/common/clip_timer.h"
#include "rooms/common/room_access.h"
#include "rooms/level4/level4.h"
#include "runtime/log.h"

namespace room4 {

namespace {

// What every room-4 fitting does: reach its room, offer its pickups and step its
// frames on timers that act only while it is placed.
class Fitting : public rt::Clip {
 protected:
  explicit Fitting(const char* cls) : Clip(cls) { addFrameScript(1, [this] { stop(); }); }

  std::shared_ptr<level4> room() { return room_.get(*this); }

  // A frame that stands, then acts on the room.
  void at(int frame, std::function<void(level4&)> step) {
    addFrameScript(frame, [this, step = std::move(step)] {
      stop();
      if (auto r = room()) step(*r);
    });
  }

  // The pickup `name`: `addtoInventry` on a press, hidden once taken.
  void offer(level4& r, const std::string& name, bool level4::*taken) {
    auto pickup = child(name);
    if (!pickup) {
      rt::log(className() + ": no \"" + name + "\" to offer");
      return;
    }
    pickup->buttonMode = true;
    pickup->on(rt::EventType::Press, "addtoInventry", [this](const rt::Event& e) {
      if (auto r = room()) r->addtoInventry(e);
    });
    if (r.*taken) pickup->visible = false;
  }

  void later(double ms, std::function<void(level4&)> step) {
    rooms::after(*this, ms, rooms::Timer::WhileOnStage, [this, step = std::move(step)] {
      if (auto r = room()) step(*r);
    });
  }

 private:
  rooms::BoundRoom<level4> room_;
};

// The shelf on "powderpg" holds the powder (item 2).
class vxvnxmcvccopy3_611 : public Fitting {
 public:
  vxvnxmcvccopy3_611() : Fitting("vxvnxmcvccopy3_611") {
    at(1, [this](level4& r) { offer(r, "thing2", &level4::temp2); });
  }
};

// The drawer's content on "puzzle1pg": open, it holds the hammer (item 1).
class bxmcvxmnvcvxccopy_494 : public Fitting {
 public:
  bxmcvxmnvcvxccopy_494() : Fitting("bxmcvxmnvcvxccopy_494") {
    at(2, [this](level4& r) { offer(r, "thing1", &level4::temp1); });
  }
};

// The bucket under the tap on "waterpg": 2 placed, 3 filling, 4 full (item 4).
class vbxvxmnvcvcopy8_627 : public Fitting {
 public:
  vbxvxmnvcvcopy8_627() : Fitting("vbxvxmnvcvcopy8_627") {
    at(2, [](level4& r) { r.a10 = true; });
    at(3, [](level4&) {});
    at(4, [this](level4& r) {
      r.hide("buchit");
      r.a11 = r.temp22 = r.a19 = true;
      offer(r, "thing4", &level4::temp4);
    });
  }
};

// The tap on "water1pg": turned, it takes the room back inside the cabinet.
class vxcvxvncxcopy2_636 : public Fitting {
 public:
  vxcvxvncxcopy2_636() : Fitting("vxcvxvncxcopy2_636") {
    at(2, [](level4& r) { r.tapReturn(); });
  }
};

// The tub at `buckhit`: 2 to 5 play, 6 ends the first stage; 7 to 10 step every
// 200 ms and 10 offers the spade (item 6).
class vhxvcnxcvcopy3_561 : public Fitting {
 public:
  vhxvcnxcvcopy3_561() : Fitting("vhxvcnxcvcopy3_561") {
    at(6, [this](level4& r) {
      r.a24 = true;
      if (auto swirl = clip("col4")) swirl->gotoAndPlay(2);
      later(200, [this](level4&) {
        if (auto swirl = child("col4")) swirl->visible = false;
      });
    });
    at(7, [this](level4&) { later(200, [this](level4&) { gotoAndStop(8); }); });
    // kept: no stop of their own; the go-to stands
    addFrameScript(8, [this] {
      later(200, [this](level4& r) {
        r.hide("buckhit");
        gotoAndStop(9);
      });
    });
    addFrameScript(9, [this] { later(200, [this](level4&) { gotoAndStop(10); }); });
    at(10, [this](level4& r) {
      r.a18 = true;
      r.hide("buckhit");
      offer(r, "thing6", &level4::temp6);
    });
  }
};

// The ground on the overview: dug open, it settles or plays its animation, and
// its hole leads to "groundpg".
class gvyuopgo_548 : public Fitting {
 public:
  gvyuopgo_548() : Fitting("gvyuopgo_548") {
    at(2, [this](level4& r) {
      r.hide("hit3");
      if (auto anim = clip("thing6")) r.a26 ? anim->gotoAndStop(10) : anim->gotoAndPlay(2);
      if (auto hole = child("hitf")) {
        hole->buttonMode = true;
        hole->on(rt::EventType::Press, "hitffn", [this](const rt::Event&) {
          if (auto r = room()) r->showScene("groundpg");
        });
      }
    });
  }
};

// The ground's animation: 2 to 8 play, 9 is the hole (and "groundpg" 300 ms
// later), 10 the settled hole.
class cxdvf_550 : public Fitting {
 public:
  cxdvf_550() : Fitting("cxdvf_550") {
    at(9, [this](level4& r) {
      r.a26 = true;
      later(300, [](level4& r) { r.showScene("groundpg"); });
    });
    at(10, [this](level4&) {
      if (auto earth = child("thing19")) earth->visible = false;
    });
  }
};

// The exit door on "door1pg": open, it hides the locks' tap areas.
class vxcmvnxmvcv_526 : public Fitting {
 public:
  vxcmvnxmvcv_526() : Fitting("vxcmvnxmvcv_526") {
    at(2, [](level4& r) {
      r.hide("numhit");
      r.hide("colorhit");
    });
  }
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  registry.add<vxvnxmcvccopy3_611>("vxvnxmcvccopy3_611");
  registry.add<bxmcvxmnvcvxccopy_494>("bxmcvxmnvcvxccopy_494");
  registry.add<vbxvxmnvcvcopy8_627>("vbxvxmnvcvcopy8_627");
  registry.add<vxcvxvncxcopy2_636>("vxcvxvncxcopy2_636");
  registry.add<vhxvcnxcvcopy3_561>("vhxvcnxcvcopy3_561");
  registry.add<gvyuopgo_548>("gvyuopgo_548");
  registry.add<cxdvf_550>("cxdvf_550");
  registry.add<vxcmvnxmvcv_526>("vxcmvnxmvcv_526");
}

}  // namespace room4
