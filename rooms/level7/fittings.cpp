// Room 7's fitting clips: the clips that open after a lock, the dress, the hair
// spots, the panel content, the key clue, the bulb and its overview copy, the
// four-button clip, `place1`, the exit door and its overview copy, the grid
// tool's icon and the two-view clip. Each acts on the room it was built in; a
// scene clip's timed steps act only while it is placed, the room-wide clips'
// (the panel content, the tool icon) whatever became of their scene.
//
// In the room's way through: the dress takes the eight pieces; the opened clips
// offer the locks' prizes and show the solved dials; the hair spots record their
// order; the panel content takes items 15, 16 and 18 and offers item 21; the bulb
// takes item 21 and its sticks; `place1` leads to the grid; the door opens with
// item 20 and its overview copy ends the room.
//
// Quirks kept on purpose: the panel content's frame 15 goes on to its unscripted
// frame 25, harmless because the content is built once; a hair spot treated
// again replays and records nothing; the bulb's frame 14 arms its link after its
// own move to frame 15.
#include <functional>
#include <string>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/frame_fitting.h"
#include "rooms/level7/level7.h"

namespace room7 {

namespace {

using rooms::Pickup;
using Fit = rooms::Fitting<level7>;
using Frames = rooms::FrameRow<level7>;
using On = rooms::OnFrame<level7>;
using Then = std::function<void(Fit&, level7&)>;

// A scene clip's timed step: on to frame `to` after `ms`, only while it is placed.
Then onAfter(int ms, int to) {
  return [ms, to](Fit& self, level7&) { self.later(ms, [&self, to] { self.gotoAndStop(to); }); };
}
// A room-wide clip's timed step: it acts whatever scene shows.
Then alwaysAfter(int ms, int to) {
  return [ms, to](Fit& self, level7&) {
    rooms::after(self, ms, rooms::Timer::Always, [&self, to] { self.gotoAndStop(to); });
  };
}
// Frames first..last, each on to the next after `ms`.
void stepping(rooms::List<On>& frames, int first, int last, int ms, bool always = false) {
  for (int f = first; f <= last; ++f) frames.push_back({.frame = f, .then = always ? alwaysAfter(ms, f + 1) : onAfter(ms, f + 1)});
}
// The solved answer on the clip's own dials `g1`..
void showDials(Fit& self, const std::vector<int>& faces) {
  for (std::size_t k = 0; k < faces.size(); ++k)
    if (auto d = self.clip("g" + std::to_string(k + 1)))
      if (faces[k] >= 1) d->gotoAndStop(faces[k]);
}
// Steps of a clip that opens after a lock: with `solved`, its dials show `faces`.
Then dialsIf(bool level7::*solved, std::vector<int> faces) {
  return [solved, faces = std::move(faces)](Fit& self, level7& r) {
    if (r.*solved) showDials(self, faces);
  };
}
constexpr rooms::Blocker Hidden = rooms::Blocker::Hidden;
// Icon 10 in the strip mirrors the panel content.
void iconTen(level7& r, int frame) {
  if (auto icon = std::dynamic_pointer_cast<rt::Clip>(r.strip().item(10))) icon->gotoAndStop(frame);
}
bool allButtons(const level7& r) { return r.ph[1] && r.ph[2] && r.ph[3] && r.ph[4]; }

// --- clips that open after a lock ---------------------------------------------------------

const Frames kOpeners[] = {
    {.cls = "cd1_1529",
     .frames = {{.frame = 1, .links = {{.name = "puz1", .to = "zoom11"}}},
                {.frame = 2, .offers = {{.name = "thing9", .item = 9}, {.name = "thing10", .item = 10}},
                 .then = dialsIf(&level7::open1, {5, 9, 7, 10})}}},
    {.cls = "cd2_1546",
     .frames = {{.frame = 1, .links = {{.name = "puz2", .to = "zoom16"}}},
                {.frame = 2,
                 .offers = {{.name = "thing14", .item = 14}, {.name = "thing15", .item = 15}, {.name = "thing16", .item = 16}},
                 .then = [](Fit& self, level7& r) {
                   if (r.open10) showDials(self, r.array);
                 }}}},
    {.cls = "Symbol10copy9_1518",
     .frames = {{.frame = 1, .links = {{.name = "puz3", .to = "zoom20"}}},
                {.frame = 2, .offers = {{.name = "thing18", .item = 18}}, .then = dialsIf(&level7::open11, {9, 7, 4, 6})}}},
    {.cls = "cd3_1557",
     .frames = {{.frame = 1, .links = {{.name = "puzzz4", .to = "zoom26"}}},
                {.frame = 2, .offers = {{.name = "thing17", .item = 17}},
                 .then = [](Fit& self, level7& r) {
                   if (r.open33) showDials(self, {2, 5, 3, 1});
                   if (r.open36)
                     if (auto cloth = self.clip("clothpuz")) cloth->gotoAndStop(2);
                 }}}},
    {.cls = "mac_1134",
     .frames = {{.frame = 1, .links = {{.name = "zsb", .to = "zoom28"}}},
                {.frame = 2, .offers = {{.name = "thing19", .item = 19}}}}},
    {.cls = "Symbol13copy6_1700",
     .frames = {{.frame = 1, .links = {{.name = "zssc", .to = "zoom32"}}},
                {.frame = 2, .offers = {{.name = "thing20", .item = 20}}}}},
    // The overview's copy of `keyy`: its pickup is live.
    {.cls = "t12_1560",
     .frames = {{.frame = 2, .offers = {{.name = "thing20", .item = 20}}, .then = dialsIf(&level7::open41, {6, 9, 4, 7})}}},
};

// --- animated fittings ----------------------------------------------------------------------

// A hair spot: two timed steps, then its number recorded once in `array`.
Frames hairSpot(const char* cls, int secondMs, bool level7::*once, int number) {
  Frames f{.cls = cls};
  f.frames.push_back({.frame = 2, .then = onAfter(400, 3)});
  f.frames.push_back({.frame = 3, .then = onAfter(secondMs, 4)});
  f.frames.push_back({.frame = 4, .blocker = Hidden, .then = [once, number](Fit&, level7& r) {
                        if (r.*once) return;
                        r.*once = true;
                        r.array.push_back(number);
                      }});
  return f;
}

// The panel content: items 15, 16 and 18 each run a stretch of 400 ms steps.
Frames panelContent() {
  Frames f{.cls = "fhgh_1650"};
  f.frames.push_back({.frame = 1, .onwardIf = {&level7::use, 12}, .onwardTo = 9, .useTargets = {"hitstobj12"}});
  stepping(f.frames, 2, 8, 400, true);
  f.frames.push_back({.frame = 9, .onwardIf = {&level7::use, 13}, .onwardTo = 15, .useTargets = {"hitstobj13"},
                      .blocker = Hidden, .then = [](Fit&, level7& r) { iconTen(r, 9); }});
  stepping(f.frames, 10, 14, 400, true);
  // kept: goes on to frame 25, which has no script
  f.frames.push_back({.frame = 15, .onwardIf = {&level7::use, 14}, .onwardTo = 25, .useTargets = {"hitstobj14"},
                      .blocker = Hidden, .then = [](Fit&, level7& r) { iconTen(r, 15); }});
  stepping(f.frames, 16, 23, 400, true);
  f.frames.push_back({.frame = 24, .offers = {{.name = "thing21", .item = 21}},
                      .blocker = Hidden, .then = [](Fit&, level7& r) { iconTen(r, 24); }});
  return f;
}

// The key clue: item 19 cleans it in five 400 ms steps.
Frames keyClue() {
  Frames f{.cls = "dust_1682"};
  f.frames.push_back({.frame = 1, .onwardIf = {&level7::use, 16}, .onwardTo = 7, .useTargets = {"hitstobj16"}});
  stepping(f.frames, 2, 6, 400);
  f.frames.push_back({.frame = 7, .sets = &level7::open40, .blocker = Hidden});
  return f;
}

// The bulb: each stick, pressed on its frame, runs two 400 ms steps to the next.
Frames bulb() {
  Frames f{.cls = "Symbol2copy11_1681"};
  for (int s = 1; s <= 4; ++s) {
    const int armed = 3 * s - 1;  // frames 2, 5, 8, 11
    f.frames.push_back({.frame = armed, .buttons = {{.name = "stick" + std::to_string(s), .to = armed + 1}}});
    stepping(f.frames, armed + 1, armed + 2, 400);
  }
  f.frames.push_back({.frame = 14, .sets = &level7::open30, .blocker = Hidden, .then = [](Fit& self, level7& r) {
                        self.showBack(true);
                        if (allButtons(r)) self.gotoAndStop(15);
                        self.link("zsa1", "zoom24");  // kept: armed after the move to frame 15
                      }});
  f.frames.push_back({.frame = 15, .sets = &level7::open34, .then = [](Fit& self, level7& r) {
                        for (int K = 1; K <= 4; ++K)
                          if (auto b = self.clip("but" + std::to_string(K)); b && r.ph[K]) b->gotoAndStop(2);
                        if (auto clue = self.clip("keyclue"); clue && r.open40) clue->gotoAndStop(7);
                      }});
  return f;
}

// The four buttons of zoom24 hold the player there until all four are pressed.
void fourButtons(Fit& self, level7& r) {
  self.showBack(false);
  for (int K = 1; K <= 4; ++K) {
    self.wire("but" + std::to_string(K), "but" + std::to_string(K) + "fun", [&self, K](const rt::Event&) {
      auto rr = self.room();
      if (!rr) return;
      if (auto b = self.clip("but" + std::to_string(K))) b->gotoAndStop(2);
      rr->ph[K] = true;
      if (allButtons(*rr)) rr->nav().showScene("zoom25");
    });
  }
  if (allButtons(r)) r.nav().showScene("zoom25");
}

const Frames kFittings[] = {
    {.cls = "Dress_1582", .frames = {{.frame = 9, .sets = &level7::open2}}},
    hairSpot("tiessu_1526", 400, &level7::onevar1, 2),
    hairSpot("WashBasion_1515", 300, &level7::onevar2, 3),
    hairSpot("wash_1511", 400, &level7::onevar3, 4),
    panelContent(),
    keyClue(),
    bulb(),
    {.cls = "Symbol12copy5_1566",
     .frames = {{.frame = 22, .sets = &level7::open34, .then = [](Fit& self, level7& r) {
                   if (auto cloth = self.clip("cloth"); cloth && r.open40) cloth->gotoAndStop(5);
                 }}}},
    {.cls = "Symbol2copy_1692", .frames = {{.frame = 1, .then = fourButtons}}},
    {.cls = "Toilet_1577",
     .frames = {{.frame = 1, .then = [](Fit& self, level7&) {
                   self.wire("zss2", "zss2fun", [&self](const rt::Event&) { self.gotoAndStop(2); }, rt::EventType::Click);
                 }},
                {.frame = 2, .sets = &level7::ct5, .then = [](Fit& self, level7&) {
                   self.wire("zss1", "zss1fun", [&self](const rt::Event&) {
                     if (auto r = self.room(); r && !r->ck1) r->nav().showScene("zoom19");
                   }, rt::EventType::Click);
                 }}}},
    // The exit door: 300 ms steps to its open frame, then back to the overview.
    {.cls = "Symbol9copy14_1703",
     .frames = {{.frame = 2, .then = onAfter(300, 3)},
                {.frame = 3, .then = onAfter(300, 4)},
                {.frame = 4, .sets = &level7::open44, .then = [](Fit& self, level7&) {
                   self.later(300, [&self] {
                     if (auto r = self.room()) r->nav().showScene("bg1");
                   });
                 }}}},
    // The overview's door copy: its open frame ends the room (`finendd`).
    {.cls = "gtrey_1568", .frames = {{.frame = 5, .then = [](Fit& self, level7&) {
                                        self.later(300, [&self] {
                                          if (auto r = self.room()) r->nav().runEnd();
                                        });
                                      }}}},
    // The grid tool's icon flashes for 200 ms on a hit.
    {.cls = "gfhfh_1634", .frames = {{.frame = 2, .then = alwaysAfter(200, 1)}}},
    {.cls = "hhh_1646",
     .frames = {{.frame = 1, .buttons = {{.name = "zs2", .to = 2}}}, {.frame = 2, .buttons = {{.name = "zs3", .to = 1}}}}},
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  rooms::addRows<rooms::FrameFitting<level7>>(registry, kOpeners);
  rooms::addRows<rooms::FrameFitting<level7>>(registry, kFittings);
}

}  // namespace room7
