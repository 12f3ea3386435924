// Room 9's fitting clips: the cupboards with their items, the wardrobe seen from
// six places, the light switch, the glass, the bulb, the box cupboard's key
// animation, the keyhole and the exit door, the clue clips, the book and the
// keys box of the item panels, and the display copies that show them elsewhere.
// Each acts on the room it was built in; its timed steps act only while it is
// still placed, so a room left behind runs none of them.
//
// In the room's way through: the cupboards give items once their locks are
// solved; the lever makes the switch light the tube light; the brass key turns
// in the box cupboard; the bulb goes into the fitting and lights the room; the
// exit key turns in the keyhole and the door's frame 6 ends the level.
//
// Quirks kept on purpose: the wardrobe views step their drawers on both frames
// (either order of the ring and the drawer lock ends the same); the book's last
// page leads back to its first page, not to the cover.
#include "rooms/common/frame_fitting.h"
#include "rooms/common/step_fitting.h"
#include "rooms/level9/level9.h"
#include "runtime/log.h"

namespace room9 {

namespace {

using Fit = rooms::Fitting<level9>;
using Frames = rooms::FrameRow<level9>;
using Steps = rooms::StepRow<level9>;

rooms::FlagRef<level9> ph(Ph k) { return {&level9::ph, k}; }

// Once the drawer lock is solved a wardrobe view shows its drawers open. The
// view may have moved its own timeline just before: the drawers are looked up
// again, and skipped with a log line when the frame lacks them.
void stepDrawers(Fit& view, level9& r) {
  if (!r.opencupboard) return;
  if (auto drawers = view.clip("drawers"))
    drawers->gotoAndStop(2);
  else
    rt::log(view.className() + ": no drawers on frame " + std::to_string(view.currentFrame()));
}

// The wardrobe on its open frame 2: on to the gap's frame 3 once the ring is solved, and the drawers.
void openWardrobe(Fit& view, level9& r) {
  if (r.opengap) view.gotoAndStop(3);
  stepDrawers(view, r);
}

// The drawer view's link to the drawer lock goes once the lock is solved.
void drawerView(Fit& view, level9& r, const char* lockLink) {
  if (r.opencupboard) {
    if (auto l = view.child(lockLink)) l->visible = false;
    stepDrawers(view, r);
  }
}

const Frames kClips[] = {
    // Holders: each offers its item on its open frame.
    {.cls = "erg_1262", .frames = {{.frame = 2, .offers = {{.name = "object1", .item = 1}}}}},  // the switch cupboard
    {.cls = "_7t698uko0k_1281", .frames = {{.frame = 2, .offers = {{.name = "object2", .item = 2}}}}},  // the drawers
    {.cls = "liop_1263",  // the open box cupboard, where the key animation ends
     .frames = {{.frame = 6, .offers = {{.name = "object3", .item = 3}}, .blocker = rooms::Blocker::Hidden}}},
    {.cls = "jyhju_1279", .frames = {{.frame = 2, .offers = {{.name = "object5", .item = 5}}}}},  // the small cupboard
    {.cls = "gygn_1282", .frames = {{.frame = 2, .offers = {{.name = "object6", .item = 6}}}}},   // the book cupboard
    {.cls = "gt5y_1286", .frames = {{.frame = 2, .offers = {{.name = "object7", .item = 7}}}}},   // the dress
    // The gap in the wardrobe's back: its link to the ring, then the bulb once the ring is solved.
    {.cls = "u7u67u_1314",
     .frames = {{.frame = 2, .onwardIf = &level9::opengap, .onwardTo = 3, .links = {{.name = "zoompuzz", .to = "s15"}}},
                {.frame = 3, .offers = {{.name = "object8", .item = 8}}}}},
    // The keys box in panel 5: the lid shows the lock (frame 2), the solved lock the key (frame 3).
    {.cls = "t565_1256",
     .frames = {{.frame = 1, .buttons = {{.name = "symbox", .sets = ph(Ph::lidOpened), .to = 2}}},
                {.frame = 3, .offers = {{.name = "object9", .item = 9}}}}},

    // The wardrobe views.
    {.cls = "kik_1274",  // in "s43", with links to the dress, the drawers and the back
     .frames = {{.frame = 2,
                 .links = {{.name = "dress1", .to = "s8"}, {.name = "zoomcup", .to = "s13"}, {.name = "zooms", .to = "s23"}},
                 .hides = {{.name = "object2", .item = 2}},
                 .then = openWardrobe},
                {.frame = 3,
                 .links = {{.name = "dress2", .to = "s8"}, {.name = "zoomcup2", .to = "s13"}, {.name = "zooms2", .to = "s23"}},
                 .hides = {{.name = "object8", .item = 8}},
                 .then = stepDrawers}}},
    {.cls = "mkk_1285",  // the drawer view in "s13": its drawers hold item 2 on both frames
     .frames = {{.frame = 2,
                 .links = {{.name = "zoomcups", .to = "s14"}},
                 .then =
                     [](Fit& view, level9& r) {
                       drawerView(view, r, "zoomcups");
                       if (r.opengap) view.gotoAndStop(3);
                     }},
                {.frame = 3,
                 .links = {{.name = "zoomcups1", .to = "s14"}},
                 .hides = {{.name = "object8", .item = 8}},
                 .then = [](Fit& view, level9& r) { drawerView(view, r, "zoomcups1"); }}}},
    {.cls = "sfadgdsfgd_1143",  // the overview's copy
     .frames = {{.frame = 2, .hides = {{.name = "object2", .item = 2}}, .then = openWardrobe},
                {.frame = 3, .hides = {{.name = "object8", .item = 8}}, .then = stepDrawers}}},
    {.cls = "fsagd_1147", .frames = {{.frame = 2, .hides = {{.name = "object7", .item = 7}}}}},  // the dress in "s4"

    // Display copies.
    {.cls = "gsdgfd_1165", .frames = {{.frame = 2, .hides = {{.name = "object1", .item = 1}}}}},
    {.cls = "hfhj_1174", .frames = {{.frame = 2, .hides = {{.name = "object6", .item = 6}}}}},
    {.cls = "vsfdgdf_1176", .frames = {{.frame = 6, .hides = {{.name = "object3", .item = 3}}}}},
    {.cls = "sfdhfdg_1185", .frames = {{.frame = 2, .hides = {{.name = "object5", .item = 5}}}}},

    // The light switch ("s5"): the lever fitted, a press switches it on; 300 ms later "s4" shows the light.
    {.cls = "ui8_1270",
     .frames = {{.frame = 2, .buttons = {{.name = "click1", .sets = ph(Ph::switchOn), .to = 3}}},
                {.frame = 3,
                 .blocker = rooms::Blocker::Shown,
                 .then =
                     [](Fit& self, level9&) {
                       self.later(300, [&self] {  // `swit`
                         if (auto rr = self.room()) rr->nav().showScene("s4");
                       });
                     }}}},
    // The glass: lit, it ends the switch's wait.
    {.cls = "jhuh_1268", .frames = {{.frame = 2, .blocker = rooms::Blocker::Hidden}}},
    // The bulb in "s16": it goes in for 300 ms (`kk`), is switched on, then leads to "s17".
    {.cls = "mnh__1301",
     .frames = {{.frame = 2, .then = [](Fit& self, level9&) { self.later(300, [&self] { self.gotoAndStop(3); }); }},
                {.frame = 3,
                 .buttons = {{.name = "ltfit", .sets = ph(Ph::roomLit), .to = 4}},
                 .blocker = rooms::Blocker::Hidden},
                {.frame = 4, .links = {{.name = "ltzoom", .to = "s17"}}}}},

    // The clues in panels 1, 2 and 4: a press reads them.
    {.cls = "o50__1243", .frames = {{.frame = 1, .buttons = {{.name = "clues1", .sets = ph(Ph::cardRead), .to = 2}}}}},
    {.cls = "jiu_1246", .frames = {{.frame = 1, .buttons = {{.name = "nuclue", .sets = ph(Ph::noteRead), .to = 2}}}}},
    {.cls = "_7ui_1253", .frames = {{.frame = 1, .buttons = {{.name = "roundc", .sets = ph(Ph::scrollRead), .to = 2}}}}},
    // The book in panel 3: the cover, then six pages round; pages 3, 5 and 7 hold the drawer lock's digits.
    {.cls = "i89_1249",
     .frames = {{.frame = 1, .buttons = {{.name = "book1", .sets = ph(Ph::bookOpened), .to = 2}}},
                {.frame = 2, .buttons = {{.name = "book2", .to = 3}}},
                {.frame = 3, .sets = ph(Ph::page3Seen), .buttons = {{.name = "book3", .to = 4}}},
                {.frame = 4, .buttons = {{.name = "book4", .to = 5}}},
                {.frame = 5, .sets = ph(Ph::page5Seen), .buttons = {{.name = "book5", .to = 6}}},
                {.frame = 6, .buttons = {{.name = "book6", .to = 7}}},
                {.frame = 7, .sets = ph(Ph::page7Seen), .buttons = {{.name = "book7", .to = 2}}}}},
};

// The key animation ("s18") and the keyhole ("s22"): four 300 ms steps, then a scene.
const Steps kSteps[] = {
    {.cls = "_8900p_1308", .thenScene = "s2"},  // `key` .. `key3`
    {.cls = "kj9il_1312", .thenScene = "s21"},  // `exit` .. `exit3`
};

// The exit door ("s21"): frame 6 is the end trigger.
class c_90p9_1310 : public Fit {
 public:
  c_90p9_1310() : Fit("_90p9_1310") {
    addFrameScript(6, [this] {
      showBack(false);
      later(300, [this] { finendd(); });
    });
    members().method("finendd", [this] { finendd(); });
  }

  // The end chain first, then `options` hidden and `scoreFunc9`; no progress update.
  void finendd() {
    if (auto r = room()) r->nav().runEnd();
  }
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  rooms::addRows<rooms::FrameFitting<level9>>(registry, kClips);
  rooms::addRows<rooms::StepFitting<level9>>(registry, kSteps);
  registry.add<c_90p9_1310>("_90p9_1310");
}

}  // namespace room9
