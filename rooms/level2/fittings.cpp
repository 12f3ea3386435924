// Room 2, the dark room: its fitting clips and display copies, one row each.
//
// Each frame of a fitting stops; a frame's row sets its flag, goes on to another
// frame while a flag holds, offers its pickups, hides the pictures of taken
// items and runs its own steps. The timed steps (the lamp, the two mirror runs,
// the small mirror, the basin) act on their own clip also after its scene was
// left (kept: one-shot timers are never cancelled), with its frame scripts
// running; only the room's named clips (`dark1`, `mirrorhit2`) are looked up in
// the scene shown then.
//
// The copies on the overview and in "z9" and "z12" are pictures or copy rows
// that arm nothing; the basin's copy only follows the basin's frame moves, so
// after the soap it shows the washed basin too.
#include <string>

#include "rooms/common/frame_fitting.h"
#include "rooms/level2/level2.h"

namespace room2 {

namespace {

using Row = rooms::FrameRow<level2>;
using Self = rooms::Fitting<level2>;

void hideNamed(level2& r, const std::string& name) {
  if (auto c = r.named(name)) c->visible = false;
}

// Goes to `frame` `ms` later; the clip stays alive until then.
void frameLater(Self& self, double ms, int frame) {
  self.later(ms, [&self, frame] { self.gotoAndStop(frame); });
}

// The lamp: the bulb in, 300 ms later it lights and the darkness goes.
void lampIn(Self& self, level2& r) {
  if (r.d14) frameLater(self, 300, 3);
}
void lampLit(Self&, level2& r) { hideNamed(r, "dark1"); }

// The big mirror's two runs: the cover off (frames 3 to 8, then 16 at 800 ms),
// the glass polished (frames 10 to 15, then the overview at 600 ms). The back
// button is hidden while a run plays.
void coverOff(Self& self, level2& r) {
  self.showBack(false);
  if (!r.d6) return;
  self.gotoAndStop(3);
  for (int f = 4; f <= 8; ++f) frameLater(self, 100 * (f - 3), f);
  frameLater(self, 800, 16);
}
void polish(Self& self, level2& r) {
  self.showBack(false);
  if (!r.d7) return;
  self.gotoAndStop(10);
  for (int f = 11; f <= 14; ++f) frameLater(self, 100 * (f - 10), f);
  self.later(500, [&self] {
    self.gotoAndStop(15);
    if (auto dust = self.child("st")) dust->visible = false;
  });
  self.later(600, [&self] {
    if (auto room = self.room()) room->nav().showScene("bg1");
  });
}
void runEnded(Self& self, level2&) { self.showBack(true); }

// The small mirror: the glass piece in, 200 ms later it is whole.
void glassIn(Self& self, level2& r) {
  if (!r.d8) return;
  self.later(200, [&self] {
    self.gotoAndStop(3);
    auto room = self.room();
    if (!room) return;
    room->d9 = true;
    hideNamed(*room, "mirrorhit2");
  });
}
// Its clue shows once the big mirror is polished.
void clue(Self& self, level2& r) {
  if (auto num = self.child("num")) num->visible = r.d10;
}

// The little cabinet: open, its red button pulls the drawer out.
void cabinetOpen(Self& self, level2& r) {
  if (!r.t1) return;
  self.wire("sss", "sssfun", [&self](const rt::Event&) { self.gotoAndStop(3); });
}

// The basin: the tap turns the water on (frame 3) and off (frame 1); the soap
// foams for 200 ms, then the basin is washed and gives the exit key.
void tapOff(Self& self, level2&) {
  self.wire("waterhit3", "waterhit3fun", [&self](const rt::Event&) {
    auto r = self.room();
    if (!r || r->s6) return;
    self.gotoAndStop(3);
    r->s6 = true;
    r->s7 = false;
  });
}
void waterOn(Self& self, level2& r) {
  self.wire("soaphit", "soaphitfn", [&self](const rt::Event& e) {
    if (auto rr = self.room()) rr->soaphitfn(e);
  });
  r.s6 = true;
  if (r.s4) self.gotoAndStop(5);
  if (!self.child("waterhit2")) return;  // the jump above took the tap with frame 3
  self.wire("waterhit2", "waterhit2fun", [&self](const rt::Event&) {
    auto rr = self.room();
    if (!rr || rr->s7) return;
    rr->s7 = true;
    rr->s6 = false;
    self.gotoAndStop(1);
  });
}
void foam(Self& self, level2&) { frameLater(self, 200, 5); }

// The basin's copies: the basin's frame moves, nothing else.
void copyRunning(Self& self, level2& r) {
  if (r.s4) self.gotoAndStop(5);
}

const Row kFittings[] = {
    {.cls = "hyuyurtuturut_644", .frames = {{.frame = 2, .then = lampIn}, {.frame = 3, .sets = &level2::d3,
                                                                          .then = lampLit}}},
    {.cls = "o_784",
     .frames = {{.frame = 2, .then = coverOff}, {.frame = 8, .sets = &level2::d13}, {.frame = 9, .then = polish},
                {.frame = 15, .sets = &level2::d10}, {.frame = 16, .sets = &level2::s10, .then = runEnded}}},
    {.cls = "p__716", .frames = {{.frame = 2, .then = glassIn}, {.frame = 3, .then = clue}}},
    {.cls = "Symbol1copy6_649",
     .frames = {{.frame = 2, .sets = &level2::s8, .then = cabinetOpen},
                {.frame = 3, .sets = &level2::s9, .offers = {{.name = "stobj8", .item = 8}}}}},
    {.cls = "dto_778", .frames = {{.frame = 2, .offers = {{.name = "stobj3", .item = 3}}}}},
    {.cls = "dtocopy_734", .frames = {{.frame = 2, .hides = {{.name = "stobj3", .item = 3}}}}},
    {.cls = "ZRI_776", .frames = {{.frame = 6, .offers = {{.name = "stobj7", .item = 7}}}}},
    {.cls = "ZRIcopy2_730", .frames = {{.frame = 6, .hides = {{.name = "stobj7", .item = 7}}}}},
    {.cls = "rxocopy2_774", .frames = {{.frame = 2, .hides = {{.name = "stobj", .item = 1}}}}},
    {.cls = "rxocopy3_698", .frames = {{.frame = 2, .hides = {{.name = "stobj1", .item = 1}}}}},
    {.cls = "rxocopy_705", .frames = {{.frame = 2, .onwardIf = &level2::d11, .onwardTo = 3},
                                      {.frame = 3, .offers = {{.name = "stobj5", .item = 5}}}}},
    {.cls = "ty8_684",
     .frames = {{.frame = 1, .then = tapOff}, {.frame = 2, .then = [](Self& self, level2&) { self.gotoAndStop(3); }},
                {.frame = 3, .then = waterOn}, {.frame = 4, .then = foam},
                {.frame = 5, .sets = &level2::s4, .offers = {{.name = "stobj4", .item = 4}}}}},
    {.cls = "level2_basinCopy",
     .frames = {{.frame = 2, .then = [](Self& self, level2&) { self.gotoAndStop(3); }},
                {.frame = 3, .then = copyRunning}}},
    {.cls = "bjk__676", .frames = {{.frame = 2, .onwardIf = &level2::s2, .onwardTo = 3},
                                   {.frame = 3, .sets = &level2::s3}}},
};

}  // namespace

void registerFittings(rt::Registry& registry) { rooms::addRows<rooms::FrameFitting<level2>>(registry, kFittings); }

}  // namespace room2
