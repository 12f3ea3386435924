// Room 4's room class: its rows on the pair's mechanic ("gamepg"), its scene
// table with every control and restore list in order, the hotspots that act on
// the press, the fill of the bucket and the use handlers of its fittings.
//
// The way through, in short: powder, bucket, dye -> the cabinet door -> the bucket
// under the tap, the tap turned, the full bucket -> the tub takes water, powder and
// dye -> the spade opens the ground ("groundpg": the drawer code) -> the drawer lock
// gives the hammer -> the wall ("puz2pg": the number code) -> the number and
// colour locks of the exit door -> level-select page.
#include "rooms/level4/level4.h"

#include "rooms/common/clip_timer.h"
#include "rooms/common/cond.h"
#include "rooms/common/gamepg.h"
#include "rooms/common/publish.h"
#include "runtime/log.h"

namespace room4 {

using namespace rooms::steps;
using rooms::gamepg::dialFaces;
using rooms::gamepg::handler;
using rooms::gamepg::join;
using rooms::gamepg::takes;

namespace {

// `gotoZoomShotFunc1`'s chain: hit3 is the ground's use target, not a scene; the
// four that act on the press never see their click.
const std::vector<std::string> kHotspots = {"",          "doorpg",    "colorpg", "",        "bucketpg", "powderpg",
                                            "puzzle1pg", "puzzle2pg", "door1pg", "door1pg", "door1pg"};

const std::vector<int> kNumberFaces = {2, 5, 5};
const std::vector<int> kColourFaces = {3, 1, 2};

}  // namespace

level4::level4() : rooms::Room("level4"), drawer_(*this, drawerRow()), number_(*this, numberRow()),
                   colour_(*this, colourRow()) {
  build(stripRow(), useRow(), sceneRow());  // last: every field the rows point at exists
  publish();
}

rooms::StripRow level4::stripRow() { return rooms::gamepg::stripRow(5, 6, rooms::gamepg::takenFlags(temp)); }

rooms::UseRow level4::useRow() { return rooms::gamepg::useRow(); }

rooms::SceneRow level4::sceneRow() {
  return rooms::gamepg::sceneRow(*this, 4, gameStart, scenes(), kHotspots, [this] {
    strip().recordHomes();  // kept: recorded, never read: room 4 has no pager
    itemUse().prepare();
  });
}

// The names the shell, the walkthroughs and the tests read the room by.
void level4::publish() {
  rooms::publish(*this, {{"temp20", temp20},
                         {"temp21", temp21},
                         {"temp22", temp22},
                         {"a17", a17},
                         {"open1", open1},
                         {"open19", open19},
                         {"a3", a3},
                         {"a10", a10},
                         {"a11", a11},
                         {"a19", a19},
                         {"a4", a4},
                         {"open11", open11},
                         {"a23", a23},
                         {"a2", a2},
                         {"a24", a24},
                         {"a5", a5},
                         {"a18", a18},
                         {"a6", a6},
                         {"a26", a26},
                         {"a9", a9},
                         {"mn1", mn1},
                         {"open2", open2},
                         {"a1", a1},
                         {"a16", a16},
                         {"a15", a15},
                         {"open3", open3},
                         {"a14", a14},
                         {"gameStart", gameStart},
                         {"ss1", [this] { ss1(); }},
                         {"ss", [this] { ss(); }},
                         {"fn", [this] { drawer_.arm(); }},
                         {"fn4", [this] { colour_.arm(); }}});
  temp.publish(*this, "temp");
  rooms::gamepg::publishMechanic(*this);
}

void level4::hide(const std::string& name) { rooms::gamepg::hide(*this, name); }

// --- scenes -------------------------------------------------------------------------------

// Every entry of a close-up pushes its back target first and wires the back
// button; "waterpg" does neither. The later entry wins.
std::vector<Scene> level4::scenes() {
  const auto set = [](bool& f) { return Do{[&f] { f = true; }}; };
  return {
      {"gamepg", SceneKind::Overview, std::nullopt,
       join(
           std::vector<rooms::Step>{
               // four hotspots move the room on the press, before their click can come
               Link{.path = "hit1", .to = "doorpg", .key = "hit1fn"},
               Link{.path = "hit5", .to = "powderpg", .key = "hit5fn"},
               Link{.path = "hit8", .to = "door1pg", .key = "hit8fn"},
               Link{.path = "hit9", .to = "door1pg", .key = "hit9fn"},
               // the tub takes the water, the dye and the powder, each handler testing its own item
               Wire{.path = "buckhit", .key = "bucfn1", .fn = handler(*this, &level4::bucfn1)},
               Wire{.path = "buckhit", .key = "bucfn2", .fn = handler(*this, &level4::bucfn2)},
               Wire{.path = "buckhit", .key = "bucfn3", .fn = handler(*this, &level4::bucfn3)},
               Wire{.path = "hit3", .key = "bucfn4", .fn = handler(*this, &level4::bucfn4)},
               FrameIf{"box_mc", 2, flag(open1)}, FrameIf{"draw3_mc.draw1_mc", 2, flag(open2)},
               HideIf{"thing3", flag(temp[3])}, HideIf{"thing5", flag(temp[5])},
               HideIf{"draw3_mc.thing2", flag(temp[2])}, HideIf{"thing4", !all(open11, a4)},
               FrameIf{"wall_mc", 2, flag(a16)}, FrameIf{"box_mc", 3, flag(a10)}, FrameIf{"box_mc", 5, flag(a11)},
               HideIf{.path = "box_mc.thing4", .cond = flag(temp[4]), .whenHeld = true},
               FrameIf{"grnd_mc", 2, flag(a6)},  // the ground settles or replays its animation
               FrameIf{"thing4", 10, flag(a5)}, FrameIf{"thing4", 6, flag(a2) && !flag(a5)},
               HideIf{.path = "thing4.thing6", .cond = flag(temp[6]), .whenHeld = true}},
           dialFaces("door1_mc.numm_mc.n", kNumberFaces, flag(open3)),
           dialFaces("door1_mc.a", kColourFaces, flag(a14)))},
      {"doorpg",
       SceneKind::CloseUp,
       "gamepg",
       {Wire{.path = "door_mc1", .key = "doorfn", .fn = handler(*this, &level4::doorfn)},
        Wire{.path = "waterhit", .key = "waterfn", .fn = handler(*this, &level4::waterfn)},
        FrameIf{"door_mc1", 2, flag(open1)}, FrameIf{"door_mc2", 2, flag(open1)}, Do{[this] {
          if (open19) nav().showScene("waterpg");  // kept: once seen, the cabinet's inside comes at once
        }}}},
      {"colorpg", SceneKind::CloseUp, "gamepg", {set(a15)}},
      {"groundpg", SceneKind::CloseUp, "gamepg", {set(a9)}},
      {"bucketpg", SceneKind::CloseUp, "gamepg", {Offer{"thing3", 3}, Offer{"thing5", 5}}},
      {"powderpg", SceneKind::CloseUp, "gamepg", {}},  // the shelf offers the powder
      {"puzzle1pg",
       SceneKind::CloseUp,
       "gamepg",
       {Link{.path = "draw_mc", .to = "puzzlepg", .hiddenIf = flag(mn1), .key = "drawfn"},
        FrameIf{"draw1_mc", 2, flag(open2)}, HideIf{"thing2", flag(temp[2])}}},
      {"puzzlepg", SceneKind::CloseUp, "gamepg", {Do{[this] { drawer_.arm(); }}}},
      {"puzzle2pg",
       SceneKind::CloseUp,
       "gamepg",
       {Wire{.path = "wallhit", .key = "wallfn", .fn = handler(*this, &level4::wallfn)},
        FrameIf{"wall_mc", 2, flag(a16)}}},
      {"puz2pg", SceneKind::CloseUp, "gamepg", {set(a16)}},
      {"puzzle3pg", SceneKind::CloseUp, "gamepg", {Do{[this] { number_.arm(); }}}},
      {"color1pg", SceneKind::CloseUp, "gamepg", {Do{[this] { colour_.arm(); }}}},
      {"door1pg", SceneKind::CloseUp, "gamepg",
       join(std::vector<rooms::Step>{Link{.path = "colorhit", .to = "color1pg", .key = "colorfn"},
                                     Link{.path = "numhit", .to = "puzzle3pg", .key = "numfn"}, Do{[this] {
                                       if (a14 && open3) endTrigger();
                                     }},
                                     FrameIf{"draw_mc.draw1_mc", 2, flag(open2)},
                                     HideIf{"draw_mc.thing2", flag(temp[2])},
                                     HideIf{"numhit", flag(open3) && !flag(a14)}},
            dialFaces("doorf_mc.numm_mc.n", kNumberFaces, flag(open3) && !flag(a14)),
            std::vector<rooms::Step>{HideIf{"colorhit", flag(a14) && !flag(open3)}},
            dialFaces("doorf_mc.a", kColourFaces, flag(a14) && !flag(open3)))},
      // kept: pushes no back target and wires no back button; the button keeps
      // the listener that "doorpg" or "water1pg" gave it
      {"waterpg",
       SceneKind::Plain,
       std::nullopt,
       {set(open19), Wire{.path = "tabhit", .key = "tabfn", .fn = handler(*this, &level4::tabfn)},
        Do{[this] { fillStart(); }}, Wire{.path = "buchit", .key = "bucfn", .fn = handler(*this, &level4::bucfn)},
        FrameIf{"water_mc", 2, flag(a10)}, FrameIf{"water_mc", 4, flag(a11)}}},
      {"water1pg", SceneKind::CloseUp, "waterpg", {Do{[this] {
         auto tap = child("tab1_mc");
         if (!tap) {
           rt::log("level4: no tap handle on \"water1pg\"");
           return;
         }
         tap->buttonMode = true;  // kept: the hand shows before the tap takes presses
         if (a10) tap->on(rt::EventType::Press, "tab1fn", handler(*this, &level4::tab1fn));
       }}}},
  };
}

// --- the cabinet -------------------------------------------------------------------------------

void level4::doorfn() {
  a17 = open1 = true;
  rooms::gamepg::goTo(*this, "door_mc1", 2);
}

void level4::waterfn() {
  if (a17) nav().showScene("waterpg");
}

void level4::tabfn() {
  if (!a19 && !a11) nav().showScene("water1pg");
}

void level4::tab1fn() {
  temp20 = true;
  rooms::gamepg::goTo(*this, "tab1_mc.tab_mc", 2);  // the tap's frame 2 takes the room back inside the cabinet
}

void level4::tapReturn() {
  nav().popBackLabel();
  nav().showScene("waterpg");
}

// Each entry of "waterpg" with the tap turned restarts the fill until the bucket is full.
void level4::fillStart() {
  if (!temp20 || a19 || a11) return;
  temp21 = true;
  rooms::gamepg::goTo(*this, "water_mc", 2);
  rooms::after(*this, 300, rooms::Timer::Always, [this] { ss1(); });
}

// kept: tests only `temp21`, so a late step of an earlier fill shows the full
// bucket filling again for 300 ms; both steps act on the bucket shown now, if any
void level4::ss1() {
  if (!temp21) return;
  temp22 = true;
  rooms::gamepg::goTo(*this, "water_mc", 3);
  rooms::after(*this, 300, rooms::Timer::Always, [this] { ss(); });
}

void level4::ss() {
  if (temp22) rooms::gamepg::goTo(*this, "water_mc", 4);
}

// --- use handlers -------------------------------------------------------------------------------

void level4::bucfn1() {
  if (!takes(itemUse(), 4, a4)) return;
  open11 = a23 = true;
  strip().release(4);
  if (auto tub = child("thing4")) tub->visible = true;
}

void level4::bucfn2() {
  if (!takes(itemUse(), 5, a5, a24)) return;
  strip().release(5);
  rooms::gamepg::goTo(*this, "thing4", 7);
}

void level4::bucfn3() {
  if (!takes(itemUse(), 2, a2, a23)) return;
  strip().release(2);
  if (auto tub = clip("thing4")) tub->gotoAndPlay(2);
}

void level4::bucfn4() {
  if (!takes(itemUse(), 6, a6, a18)) return;
  strip().release(6);
  hide("hit3");
  rooms::gamepg::goTo(*this, "grnd_mc", 2);
}

void level4::bucfn() {
  if (!takes(itemUse(), 3, a3, !a19)) return;
  strip().release(3, false);  // kept: no compaction, the slot stays empty
  rooms::gamepg::goTo(*this, "water_mc", 2);
}

void level4::wallfn() {
  if (!takes(itemUse(), 1, a1)) return;
  strip().release(1, false);  // kept: no compaction, the slot stays empty
  nav().showScene("puz2pg");
}

// --- the exit door -----------------------------------------------------------------------------------

// A door lock solved: the second one takes the room to the open door at once.
void level4::doorLockSolved() {
  if (!(open3 && a14)) return;
  hide("bck_btn");
  nav().showScene("door1pg");
}

void level4::endTrigger() {
  rooms::gamepg::goTo(*this, "doorf_mc", 2);  // the open door hides the locks' tap areas
  nav().runEnd();  // strip, pager, back and options hidden; incFunc, scoreFunc4; 400 ms to "levelpage"
}

void registerClasses(rt::Registry& registry) {
  registry.add<level4>("level4");
  registerFittings(registry);
}

}  // namespace room4
