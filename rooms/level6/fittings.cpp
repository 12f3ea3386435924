// Room 6's fitting clips: the tap, the basin with its orange pipe, the key pipe,
// the two cupboards, the filter, the colour board, the screen and its animation,
// the exit door, the contents of the item panels, and the display copies that show
// them on the overview. Each acts on the room it was built in; its timed steps act
// only while it is still placed, but for the three scene moves (the tap, the screen
// animation, the door), which act from whatever scene is current.
//
// In the room's way through: the tap lets the water run in the basin, whose press
// area opens it; the key pipe gives item 3 for the key cupboard; item 9 in the
// basin plays the orange pipe (item 8); item 13 plays the filter (item 14); item 6
// on the screen plays the animation to "zoom25" (item 15); item 7 opens the door,
// and the overview's door copy ends the level.
//
// Quirks kept on purpose: every click on `place4a` replays the pipe with its
// blocker; the orange pipe shows the back button and hides a blocker nothing
// showed; the tap, the key cupboard, the inner sticker and the door repeat their
// steps when their scene is entered again after their use.
#include "rooms/common/frame_fitting.h"
#include "rooms/common/step_fitting.h"
#include "rooms/level6/level6.h"

namespace room6 {

namespace {

using rooms::Pickup;
using Self = rooms::Fitting<level6>;
using Frames = rooms::FrameRow<level6>;
using Steps = rooms::StepRow<level6>;

rooms::FlagRef<level6> opened(int n) { return {&level6::open, n}; }

// One of the room's small animations (`tab`, `water`, `dust2`, `glow1`, ...) runs
// once from its frame 2 and stands on its frame 1 again.
void playFrom2(Self& self, const std::string& name) {
  if (auto c = self.clip(name))
    c->gotoAndPlay(2);
  else
    rt::log(self.className() + ": no \"" + name + "\" to play");
}

// A scene move that acts from whatever scene is current when it fires.
void showLater(Self& self, double ms, const char* label) {
  // kept: never cancelled; the blocker keeps the player in the scene meanwhile
  rooms::after(self, ms, rooms::Timer::Always, [&self, label] {
    if (auto r = self.room()) r->nav().showScene(label);
  });
}

// A panel's picture that a press turns over: it shows its frame 2.
std::function<void(Self&, level6&)> turns(const char* name) {
  return [name](Self& self, level6&) {
    self.wire(name, std::string(name) + "fun", [&self, name](const rt::Event&) {
      if (auto c = self.clip(name)) c->gotoAndStop(2);
    });
  };
}

std::function<void(Self&, level6&)> icon(int K, int frame) {
  return [K, frame](Self&, level6& r) { r.itemFrame(K, frame); };
}

const Frames kClips[] = {
    // The tap ("zoom2"): used, it opens the water and shows "zoom4" 400 ms later.
    {.cls = "TAbtap_1840",
     .frames = {{.frame = 1,
                 .useTargets = {"hitstobj1"},
                 .then =
                     [](Self& self, level6& r) {
                       if (r.use[1]) self.gotoAndStop(2);
                       playFrom2(self, "tab");
                     }},
                {.frame = 2, .sets = opened(3), .then = [](Self& self, level6&) { showLater(self, 400, "zoom4"); }}}},
    // The basin's copy on the overview: its orange pipe is only a picture.
    {.cls = "Symbol10copy8_1725",
     .frames = {{.frame = 8,
                 .then =
                     [](Self& self, level6& r) {
                       if (auto pipe = self.clip("orangepipe"); pipe && r.open[26]) pipe->gotoAndStop(19);
                     }}}},
    // The key pipe's cover ("zoom4"): open, a click on `place4a` starts the pipe.
    {.cls = "Symbol21copy3_1717",
     .frames = {{.frame = 1,
                 .then =
                     [](Self& self, level6&) {
                       self.wire("place3", "place3fun", [&self](const rt::Event&) { self.gotoAndStop(2); },
                                 rt::EventType::Click);
                     }},
                {.frame = 2,
                 .sets = opened(23),
                 .then =
                     [](Self& self, level6& r) {
                       // kept: every click replays the pipe, a second one within 500 ms runs it twice
                       self.wire("place4a", "place4afun",
                                 [&self](const rt::Event&) {
                                   self.later(500, [&self] {
                                     if (auto pipe = self.clip("pipe")) pipe->gotoAndStop(2);
                                   });
                                 },
                                 rt::EventType::Click);
                       if (auto pipe = self.clip("pipe"); pipe && r.open[5]) pipe->gotoAndStop(5);
                     }}}},
    // The number cupboard ("zoom19") and the cupboards' copies on the overview.
    {.cls = "Symbol1copy20_1868",
     .frames = {{.frame = 1, .links = {{.name = "nopuz", .to = "zoom18"}}},
                {.frame = 2, .offers = {{.name = "thing5", .item = 5}}}}},
    {.cls = "cd2copy_1750", .frames = {{.frame = 4, .hides = {{.name = "thing4", .item = 4}}}}},
    {.cls = "cd1copy_1747", .frames = {{.frame = 2, .hides = {{.name = "thing5", .item = 5}}}}},
    // The filter's copy on the overview offers item 14 as well.
    {.cls = "Symbol33copy2_1742", .frames = {{.frame = 12, .offers = {{.name = "thing14", .item = 14}}}}},
    // The colour board ("zoom22"), opened by the colour lock.
    {.cls = "Symbol24_1707", .frames = {{.frame = 3, .sets = opened(13), .offers = {{.name = "thing6", .item = 6}}}}},
    // The screen ("zoom23"): its cover pressed, the screen takes item 6.
    {.cls = "skrin_1737",
     .frames = {{.frame = 1, .buttons = {{.name = "screen", .to = 2}}},
                {.frame = 2, .sets = opened(9), .useTargets = {"hitstobj6"}}}},
    // The overview's door copy: the end trigger.
    {.cls = "Symbol9copy9_1754",
     .frames = {{.frame = 5,
                 .then =
                     [](Self& self, level6&) {
                       self.later(300, [&self] {  // `finendd`
                         if (auto r = self.room()) r->nav().runEnd();
                       });
                     }}}},
    // The item panels' contents.
    {.cls = "Symbol34copy4_1823", .frames = {{.frame = 1, .offers = {{.name = "thing10", .item = 10}}}}},
    {.cls = "hy6h_1817", .frames = {{.frame = 1, .then = turns("sticker3")}}},
    {.cls = "fhhf_1818", .frames = {{.frame = 2, .offers = {{.name = "thing11", .item = 11}}, .then = icon(2, 2)}}},
    {.cls = "fr4wf_1813", .frames = {{.frame = 1, .then = turns("sticker4")}}},
    {.cls = "dfgcopy_1814",
     .frames = {{.frame = 2,
                 .then =
                     [](Self& self, level6& r) {
                       r.itemFrame(10, 2);
                       if (auto inner = self.child("sticker")) inner->visible = true;
                     }}}},
    {.cls = "ghrtyh_1824", .frames = {{.frame = 1, .then = turns("stobj8")}}},
    {.cls = "asdacopy_1825", .frames = {{.frame = 2, .offers = {{.name = "thing13", .item = 13}}, .then = icon(8, 2)}}},
    {.cls = "Symbol23copy3_1829",
     .frames = {{.frame = 1, .buttons = {{.name = "zs4", .to = 2}}}, {.frame = 2, .then = icon(5, 2)}}},
    {.cls = "dfhgfh_1835", .frames = {{.frame = 1, .offers = {{.name = "thing7", .item = 7}}}}},
    // The opened tile board's views, and pieces the room never places.
    {.cls = "Tween48copy2_1744", .frames = {{.frame = 2, .hides = {{.name = "thing9", .item = 9}}}}},
    {.cls = "Symbol32copy3_1845", .frames = {{.frame = 1, .offers = {{.name = "thing9", .item = 9}}}}},
    {.cls = "Tween20copy_1883", .frames = {{.frame = 1, .hides = {{.name = "thing15", .item = 15}}}}},
};

// Fittings that the room's use table starts (it moves them to frame 2) and that
// step on by themselves. A frame-1 test of the use flag replays them on a later entry.
void armTarget(Self& self, level6& r, int target) {
  self.useTarget("hitstobj" + std::to_string(target));
  if (r.use[target]) self.gotoAndStop(2);
}

const Steps kSteps[] = {
    // The pipe inside the key pipe: three 300 ms steps under the blocker, then item 3.
    {.cls = "Symbol17copy_1719",
     .done = opened(5),
     .pickup = Pickup<level6>{.name = "thing3", .item = 3},
     .onFrame =
         [](Self& self, level6& r, int f) {
           if (f == 1) return;  // it stands until the valve starts it
           if (f == 2) r.nav().blocker(true);
           if (f < 5) return playFrom2(self, "glow1");
           r.nav().blocker(false);
           playFrom2(self, "glow2");
           if (auto glow = self.child("glow2")) glow->mouseEnabled = false;
         }},
    // The key cupboard ("zoom19"): item 3 opens it in two 300 ms steps, then item 4.
    {.cls = "Symbol2copy10_1876",
     .done = opened(25),
     .pickup = Pickup<level6>{.name = "thing4", .item = 4},
     .onFrame =
         [](Self& self, level6& r, int f) {
           if (f == 1) armTarget(self, r, 2);
         }},
    // The inner sticker in item 10's panel: item 11 peels it in 200 ms.
    {.cls = "Symbol8copy6_1815",
     .stepMs = 200,
     .done = opened(1),
     .onFrame =
         [](Self& self, level6& r, int f) {
           if (f == 1) armTarget(self, r, 3);
           if (f == 3) r.itemFrame(10, 3);
         }},
    // Its variant the room never places: it changes item 2's icon instead.
    {.cls = "Symbol8copy7_1862",
     .stepMs = 200,
     .done = opened(1),
     .onFrame =
         [](Self& self, level6& r, int f) {
           if (f == 1) armTarget(self, r, 3);
           if (f == 3) r.itemFrame(2, 2);
         }},
};

// --- clips that play -----------------------------------------------------------------------

// The room's small animations: frame 1 stands, played from frame 2 they run once.
class level6_anim : public rt::Clip {
 public:
  level6_anim() : rt::Clip("level6_anim") {
    addFrameScript(1, [this] { stop(); });
  }
};

// The basin ("zoom4"): the water runs, a press opens it, item 9 plays its orange pipe.
class Symbol10copy7_1850 : public Self {
 public:
  Symbol10copy7_1850() : Fitting("Symbol10copy7_1850") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { water(); });
    addFrameScript(3, [this] { pressArea(); });
    addFrameScript(4, [this] { opened(); });
    addFrameScript(5, [this] { orangePipe(); });
  }

 private:
  void water() {
    stop();
    playFrom2(*this, "water1");
    playFrom2(*this, "dust2");
    if (auto r = room()) r->nav().blocker(false);
    showBack(false);
    later(500, [this] { gotoAndStop(3); });
  }
  void pressArea() {
    stop();
    wire("thing1b", "thing1bfun", [this](const rt::Event&) { gotoAndStop(4); });
    playFrom2(*this, "water");
  }
  void opened() {
    stop();
    auto r = room();
    if (!r) return;
    wire("place2", "place2fun", [this](const rt::Event&) {
      if (auto rr = room()) rr->nav().showScene("zoom5");
    }, rt::EventType::Click);
    useTarget("hitstobj4");
    if (r->use[4]) gotoAndStop(5);
    r->open[4] = true;
    showBack(true);
  }
  void orangePipe() {
    stop();
    auto r = room();
    if (!r) return;
    auto pipe = clip("orangepipe");
    if (pipe) pipe->gotoAndPlay(2);
    r->open[7] = true;
    if (pipe && r->open[26]) pipe->gotoAndStop(19);
  }
};

// The orange pipe in the basin: plays to frame 19, which gives item 8.
class Symbol29copy_1730 : public Self {
 public:
  Symbol29copy_1730() : Fitting("Symbol29copy_1730") {
    addFrameScript(1, [this] { stop(); });
    // kept: frames 2 and 15 show the back button while the pipe still runs
    addFrameScript(2, [this] { water(true); });
    addFrameScript(15, [this] { water(true); });
    addFrameScript(16, [this] { water(false); });
    addFrameScript(17, [this] { water(false); });
    addFrameScript(19, [this] {
      stop();
      auto r = room();
      if (!r) return;
      r->nav().blocker(false);  // kept: nothing showed it
      r->open[26] = true;
      offer({.name = "thing8", .item = 8});
      playFrom2(*this, "water1");
    });
  }

 private:
  void water(bool back) {
    playFrom2(*this, "water1");
    if (back) showBack(true);
  }
};

// The filter ("zoom15"): item 13 plays it to frame 21, which gives item 14.
class Symbol33copy3_1866 : public Self {
 public:
  Symbol33copy3_1866() : Fitting("Symbol33copy3_1866") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(21, [this] {
      stop();
      auto r = room();
      if (!r) return;
      r->open[27] = true;
      offer({.name = "thing14", .item = 14});
      r->nav().blocker(false);
    });
  }
};

// The screen animation ("zoom23"): four 300 ms steps under the blocker, then
// "zoom25" 400 ms later, from whatever scene is current.
class Symbol13copy5_1732 : public Self {
 public:
  Symbol13copy5_1732() : Fitting("Symbol13copy5_1732") {
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
    addFrameScript(2, [this] {
      stop();
      if (auto r = room()) r->nav().blocker(true);
      stepOn();
    });
    for (int f = 3; f <= 5; ++f) addFrameScript(f, [this] { stepOn(); });
    addFrameScript(6, [this] {
      stop();
      showLater(*this, 400, "zoom25");
    });
    addFrameScript(15, [this] {
      stop();
      hideIfTaken({.name = "thing15", .item = 15});
    });
  }

 private:
  void stepOn() {
    stop();
    later(300, [this] { gotoAndStop(currentFrame() + 1); });
  }
};

// The animation's end ("zoom25"): plays to frame 15, which gives item 15.
class Symbol35copy4_1882 : public Self {
 public:
  Symbol35copy4_1882() : Fitting("Symbol35copy4_1882") {
    addFrameScript(1, [this] {
      stop();
      showBack(false);
    });
    addFrameScript(15, [this] {
      stop();
      if (auto r = room()) r->nav().blocker(false);
      offer({.name = "thing15", .item = 15});
    });
  }
};

// The exit door and the two variants the room never places: frames 2 and 3 step
// on after 300 ms; frame 4 sets `open14` and, 300 ms later, shows the overview
// (the door, from whatever scene is current) or the door's own frame 5.
struct DoorRow {
  const char* cls;
  bool toOverview;   // else to its own frame 5
  bool frame5Hides;  // frame 5 hides the back button [and the blocker]
  bool frame5Blocker;
};
constexpr DoorRow kDoors[] = {
    {.cls = "Symbol22copy2_1863", .toOverview = true, .frame5Hides = true, .frame5Blocker = true},
    {.cls = "Symbol9copy11_1884", .toOverview = true, .frame5Hides = false, .frame5Blocker = false},
    {.cls = "yhb_1887", .toOverview = false, .frame5Hides = true, .frame5Blocker = false},
};

class Door : public Self {
 public:
  explicit Door(const DoorRow& row) : Fitting(row.cls), row_(row) {
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
    for (int f = 2; f <= 3; ++f) addFrameScript(f, [this] {
      stop();
      later(300, [this] { gotoAndStop(currentFrame() + 1); });
    });
    addFrameScript(4, [this] { opened(); });
    if (row_.frame5Hides && totalFrames() >= 5) addFrameScript(5, [this] { shut(); });
  }

 private:
  void opened() {
    stop();
    if (auto r = room()) r->open[14] = true;
    if (row_.toOverview)
      showLater(*this, 300, "bg1");
    else
      later(300, [this] { gotoAndStop(5); });
  }
  void shut() {
    stop();
    showBack(false);
    if (auto r = room(); r && row_.frame5Blocker) r->nav().blocker(false);
  }

  const DoorRow& row_;
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  rooms::addRows<rooms::FrameFitting<level6>>(registry, kClips);
  rooms::addRows<rooms::StepFitting<level6>>(registry, kSteps);
  rooms::addRows<Door>(registry, kDoors);
  registry.add<level6_anim>("level6_anim");
  registry.add<Symbol10copy7_1850>("Symbol10copy7_1850");
  registry.add<Symbol29copy_1730>("Symbol29copy_1730");
  registry.add<Symbol33copy3_1866>("Symbol33copy3_1866");
  registry.add<Symbol13copy5_1732>("Symbol13copy5_1732");
  registry.add<Symbol35copy4_1882>("Symbol35copy4_1882");
}

}  // namespace room6
