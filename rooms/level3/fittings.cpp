// Room 3, the painter's room: its fitting clips and display copies, one row each.
//
// Each frame of a fitting stops; a frame's row sets its flag, goes on to another
// frame while a flag holds, offers its pickups, hides the pictures of taken
// items and runs its own steps. The timed steps (the screen, the box, the door,
// a tube's squeeze) act on their own clip also after its scene was left (kept:
// one-shot timers are never cancelled), with its frame scripts running.
//
// The tubes live in their panels, which stand over every scene, so each keeps
// its frame for the room's life: capped (1), brush inside (2), squeezing (3),
// loaded brush (4), open (5). The copies on the overview arm nothing; the
// basin's copy only follows the basin's frames.
#include <string>

#include "rooms/common/frame_fitting.h"
#include "rooms/level3/level3.h"

namespace room3 {

namespace {

using Row = rooms::FrameRow<level3>;
using Self = rooms::Fitting<level3>;
using Handler = void (level3::*)(const rt::Event&);

// A control of the clip wired to a handler of the room.
void toRoom(Self& self, const std::string& name, const std::string& key, Handler fn) {
  self.wire(name, key, [&self, fn](const rt::Event& e) {
    if (auto r = self.room()) ((*r).*fn)(e);
  });
}

void frameLater(Self& self, double ms, int frame) {
  self.later(ms, [&self, frame] { self.gotoAndStop(frame); });
}

void hideChild(Self& self, const char* name) {
  if (auto c = self.child(name)) c->visible = false;
}

// --- the tubes -------------------------------------------------------------------------------

constexpr Handler kMouths[] = {nullptr, &level3::pastefn, &level3::pastefn2, &level3::pastefn3};

Row tube(int t) {
  const Tube& k = kTubes[t];
  return {.cls = k.cls,
          .frames = {
              {.frame = 1, .buttons = {{.name = k.cap, .to = 5}}},
              {.frame = 5, .sets = k.opened,
               .then = [t](Self& self, level3&) {
                 toRoom(self, kTubes[t].mouth, std::string(kTubes[t].mouth) + "fun", kMouths[t]);
               }},
              {.frame = 2, .sets = k.took, .buttons = {{.name = k.squeeze, .to = 3}}},
              {.frame = 3, .then = [](Self& self, level3&) { frameLater(self, 100, 4); }},
              {.frame = 4, .sets = k.squeezed,
               .then =
                   [t](Self& self, level3&) {
                     const char* loaded = kTubes[t].loaded;
                     self.wire(loaded, std::string(loaded) + "fun", [&self, t, loaded](const rt::Event&) {
                       auto r = self.room();
                       if (!r) return;
                       (*r).*kTubes[t].gave = true;
                       hideChild(self, loaded);
                       self.gotoAndStop(5);
                       r->brushBack(t);
                     });
                   }},
          }};
}

// --- the basin ----------------------------------------------------------------------------------

void tapOff(Self& self, level3&) {
  self.wire("waterhit3", "waterhit3fun", [&self](const rt::Event&) {
    auto r = self.room();
    if (!r || r->s9) return;
    self.gotoAndStop(2);
    r->s9 = true;
    r->s10 = false;
  });
}

void tapOn(Self& self, level3& r) {
  toRoom(self, "shit", "shitfn", &level3::shitfn);
  if (r.s11) self.gotoAndStop(3);
  if (!self.child("waterhit2")) return;  // the jump above took the tap with frame 2
  self.wire("waterhit2", "waterhit2fun", [&self](const rt::Event&) {
    auto rr = self.room();
    if (!rr || rr->s10) return;
    rr->s10 = true;
    rr->s9 = false;
    self.gotoAndStop(1);
  });
}

void soaking(Self& self, level3&) {
  self.wire("br", "brfun", [&self](const rt::Event&) {
    auto r = self.room();
    if (!r) return;
    if (auto b = r->brush())
      for (const char* mark : {"s", "y1", "r"})
        if (auto m = b->child(mark)) m->alpha = 0;
    self.gotoAndStop(5);
    r->showBrush();
  });
}

// kept: once a wash has ended every entry of "z1" shows the brush again at
// alpha 1, selected or not; mended: not while a tube holds it (`showBrush`).
void washed(Self& self, level3& r) {
  r.showBrush();
  self.gotoAndStop(3);
  if (auto b = r.brush(); b && r.kn1) b->visible = false;
}

// --- the screen, the board, the box, the door ---------------------------------------------------

void unscrew(Self& self, level3& r) {
  if (!r.s1) return;
  self.gotoAndStop(3);
  self.later(100, [&self] {
    self.showBack(true);
    self.gotoAndStop(4);
  });
  self.later(200, [&self] { hideChild(self, "knife"); });
}

void tokenSlots(Self& self, level3&) {
  toRoom(self, "a1", "funct1", &level3::funct1);
  toRoom(self, "a2", "funct2", &level3::funct2);
  toRoom(self, "a3", "funct3", &level3::funct3);
}

// The patches shown as painted, on the board and on its copy.
void paintedPatches(Self& self, level3& r) {
  const bool painted[] = {false, r.h6, r.h4, r.h7};  // `v1`, `v2`, `v3`
  for (int k = 1; k <= 3; ++k)
    if (auto v = self.child("v" + std::to_string(k)); v && painted[k]) v->alpha = 1;
}

void patches(Self& self, level3& r) {
  toRoom(self, "v2", "color1fn", &level3::color1fn);
  toRoom(self, "v1", "color2fn", &level3::color2fn);
  toRoom(self, "v3", "color3fn", &level3::color3fn);
  paintedPatches(self, r);
}

void boardOpen(Self& self, level3& r) {
  if (!r.h8) return;
  if (auto box = self.clip("x1")) box->gotoAndStop(7);
}

Row box() {
  Row row{.cls = "YUYRE_232"};
  for (int f = 2; f <= 6; ++f)
    row.frames.push_back({.frame = f, .then = [f](Self& self, level3&) { frameLater(self, 100, f + 1); }});
  row.frames.push_back({.frame = 7, .sets = &level3::h8, .offers = {{.name = "stobj8", .item = 8}}});
  return row;
}

const Row kFittings[] = {
    tube(1),
    tube(2),
    tube(3),
    {.cls = "ghdghdcopy2_182", .frames = {{.frame = 4, .onwardIf = &level3::dx1, .onwardTo = 5}}},
    {.cls = "jyj_97",
     .frames = {{.frame = 1, .onwardIf = &level3::s9, .onwardTo = 2, .then = tapOff},
                {.frame = 2, .sets = &level3::s9, .then = tapOn},
                {.frame = 3, .offers = {{.name = "stobj10", .item = 10}},
                 .then = [](Self& self, level3&) { toRoom(self, "shit2", "shit2fn", &level3::shit2fn); }},
                {.frame = 4, .then = soaking},
                {.frame = 5, .sets = &level3::d7, .then = washed}}},
    {.cls = "level3_basinCopy",
     .frames = {{.frame = 1, .onwardIf = &level3::s9, .onwardTo = 2},
                {.frame = 2, .onwardIf = &level3::s11, .onwardTo = 3},
                {.frame = 5, .then = [](Self& self, level3&) { self.gotoAndStop(3); }}}},
    {.cls = "hfgbdcopy_71",
     .frames = {{.frame = 2, .offers = {{.name = "stobj6", .item = 6}},
                 .then = [](Self&, level3& r) { r.count = false; }}}},
    {.cls = "hhyt_144",
     .frames = {{.frame = 2, .then = unscrew},
                {.frame = 4, .sets = &level3::d3, .offers = {{.name = "stobj5", .item = 5}},
                 .then = [](Self& self, level3&) { hideChild(self, "knife"); }}}},
    {.cls = "hghb_157", .frames = {{.frame = 2, .offers = {{.name = "stobj9", .item = 9}}}}},
    {.cls = "htgh_160", .frames = {{.frame = 2, .offers = {{.name = "stobj7", .item = 7}}}}},
    {.cls = "fjhcopy_230",
     .frames = {{.frame = 1, .then = tokenSlots},
                {.frame = 2, .then = patches},
                {.frame = 3, .links = {{.name = "khit", .to = "z9"}}, .then = boardOpen}}},
    {.cls = "fjhcopy2_146", .frames = {{.frame = 2, .then = paintedPatches}}},
    box(),
    {.cls = "Symbol80_231", .frames = {{.frame = 7, .hides = {{.name = "stobj8", .item = 8}}}}},
    {.cls = "HDGHESR_233",
     .frames = {{.frame = 2, .then = [](Self& self, level3&) { frameLater(self, 100, 3); }},
                {.frame = 3, .sets = &level3::h9, .then = [](Self&, level3& r) { r.nav().showScene("bg1"); }}}},
    // The overview's end clip: its frame 3 ends the level.
    {.cls = "hghsdg_137", .frames = {{.frame = 3, .then = [](Self&, level3& r) { r.nav().runEnd(); }}}},
};

}  // namespace

void registerFittings(rt::Registry& registry) { rooms::addRows<rooms::FrameFitting<level3>>(registry, kFittings); }

}  // namespace room3
