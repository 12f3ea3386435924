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
#include "runtime/log.h"

namespace room4 {

using rooms::all;
using rooms::Do;
using rooms::flag;
using rooms::FrameIf;
using rooms::HideIf;
using rooms::Scene;
using rooms::SceneKind;
using rooms::Wire;
using rooms::gamepg::takes;

namespace {

struct NamedFlag {
  const char* name;
  bool level4::*field;
};
constexpr NamedFlag kFlags[] = {
    {"temp1", &level4::temp1},   {"temp2", &level4::temp2},   {"temp3", &level4::temp3},
    {"temp4", &level4::temp4},   {"temp5", &level4::temp5},   {"temp6", &level4::temp6},
    {"temp20", &level4::temp20}, {"temp21", &level4::temp21}, {"temp22", &level4::temp22},
    {"a17", &level4::a17},       {"open1", &level4::open1},   {"open19", &level4::open19},
    {"a3", &level4::a3},         {"a10", &level4::a10},       {"a11", &level4::a11},
    {"a19", &level4::a19},       {"a4", &level4::a4},         {"open11", &level4::open11},
    {"a23", &level4::a23},       {"a2", &level4::a2},         {"a24", &level4::a24},
    {"a5", &level4::a5},         {"a18", &level4::a18},       {"a6", &level4::a6},
    {"a26", &level4::a26},       {"a9", &level4::a9},         {"mn1", &level4::mn1},
    {"open2", &level4::open2},   {"a1", &level4::a1},         {"a16", &level4::a16},
    {"a15", &level4::a15},       {"open3", &level4::open3},   {"a14", &level4::a14},
    {"gameStart", &level4::gameStart},
};

// `gotoZoomShotFunc1`'s chain: hit3 is the ground's use target, not a scene; the
// four that act on the press never see their click.
const std::vector<std::string> kHotspots = {"",          "doorpg",    "colorpg",   "",        "bucketpg", "powderpg",
                                            "puzzle1pg", "puzzle2pg", "door1pg",   "door1pg", "door1pg"};

Wire press(std::string path, std::string key, rt::Handler fn) {
  return Wire{std::move(path), rt::EventType::Press, std::move(key), std::move(fn)};
}

// The solved faces a door lock shows on the door and on its copy.
std::vector<rooms::Step> faces(const std::string& dials, const int (&face)[3], rooms::Cond cond) {
  std::vector<rooms::Step> out;
  for (int k = 1; k <= 3; ++k)
    out.push_back(FrameIf{.path = dials + std::to_string(k), .frame = face[k - 1], .cond = cond, .whenHeld = true});
  return out;
}

constexpr int kNumberFaces[3] = {2, 5, 5};
constexpr int kColourFaces[3] = {3, 1, 2};

template <class... V>
std::vector<rooms::Step> steps(V... parts) {
  std::vector<rooms::Step> out;
  (out.insert(out.end(), parts.begin(), parts.end()), ...);
  return out;
}

}  // namespace

level4::level4()
    : Clip("level4"),
      strip_(*this, rooms::gamepg::rowB(5, 6, {nullptr, &temp1, &temp2, &temp3, &temp4, &temp5, &temp6})),
      use_(*this, strip_, rooms::gamepg::rowC()),
      drawer_(*this, drawerRow()),
      number_(*this, numberRow()),
      colour_(*this, colourRow()),
      nav_(*this, [this] {
        auto a = rooms::gamepg::rowA(*this, 4, gameStart, scenes(), kHotspots, [this] {
          strip_.recordHomes();  // kept: recorded, never read: room 4 has no pager
          use_.prepare();
        });
        a.overviewExtras = [this] { overviewExtras(); };
        return a;
      }()) {
  publish();
}

rt::Handler level4::handler(void (level4::*method)()) {
  return [this, method](const rt::Event&) { (this->*method)(); };
}

void level4::publish() {
  for (const NamedFlag& f : kFlags) members().field(f.name, &(this->*f.field));
  members().method("move_inv", [this] { move_inv(); });
  members().method("startFunc", [this] { startFunc(); });
  members().method("sampleFunc1", [this] { sampleFunc1(); });
  members().method("tweeningFunc4", [this] { tweeningFunc4(); });
  members().method("finalTweeingFn33", [this] { finalTweeingFn33(); });
  members().method("finish2ndLevel", [this] { finish2ndLevel(); });
  members().method("ss1", [this] { ss1(); });
  members().method("ss", [this] { ss(); });
}

void level4::hide(const std::string& name) {
  if (auto o = find(name)) o->visible = false;
}

void level4::frame(const std::string& path, int f) {
  if (auto c = std::dynamic_pointer_cast<rt::Clip>(find(path))) c->gotoAndStop(f);
}

// --- scenes -------------------------------------------------------------------------------

// Every entry of a close-up pushes its back target first and wires the back
// button; "waterpg" does neither. The later entry wins.
std::vector<Scene> level4::scenes() {
  const auto pick = [this](const rt::Event& e) { addtoInventry(e); };
  const auto set = [](bool& f) { return Do{[&f] { f = true; }}; };
  return {
      {"gamepg", SceneKind::Overview, std::nullopt,
       steps(std::vector<rooms::Step>{
                 FrameIf{"box_mc", 2, flag(open1)}, FrameIf{"draw3_mc.draw1_mc", 2, flag(open2)},
                 HideIf{"thing3", flag(temp3)}, HideIf{"thing5", flag(temp5)}, HideIf{"draw3_mc.thing2", flag(temp2)},
                 HideIf{"thing4", !all(open11, a4)}, FrameIf{"wall_mc", 2, flag(a16)},
                 FrameIf{"box_mc", 3, flag(a10)}, FrameIf{"box_mc", 5, flag(a11)},
                 HideIf{.path = "box_mc.thing4", .cond = flag(temp4), .whenHeld = true},
                 FrameIf{"grnd_mc", 2, flag(a6)},  // the ground settles or replays its animation
                 FrameIf{"thing4", 10, flag(a5)}, FrameIf{"thing4", 6, flag(a2) && !flag(a5)},
                 HideIf{.path = "thing4.thing6", .cond = flag(temp6), .whenHeld = true}},
             faces("door1_mc.numm_mc.n", kNumberFaces, flag(open3)), faces("door1_mc.a", kColourFaces, flag(a14)))},
      {"doorpg", SceneKind::CloseUp, "gamepg",
       {press("door_mc1", "doorfn", handler(&level4::doorfn)), press("waterhit", "waterfn", handler(&level4::waterfn)),
        FrameIf{"door_mc1", 2, flag(open1)}, FrameIf{"door_mc2", 2, flag(open1)}, Do{[this] {
          if (open19) showScene("waterpg");  // kept: once seen, the cabinet's inside comes at once
        }}}},
      {"colorpg", SceneKind::CloseUp, "gamepg", {set(a15)}},
      {"groundpg", SceneKind::CloseUp, "gamepg", {set(a9)}},
      {"bucketpg", SceneKind::CloseUp, "gamepg",
       {press("thing3", "addtoInventry", pick), HideIf{"thing3", flag(temp3)}, press("thing5", "addtoInventry", pick),
        HideIf{"thing5", flag(temp5)}}},
      {"powderpg", SceneKind::CloseUp, "gamepg", {}},  // the holder offers the powder
      {"puzzle1pg", SceneKind::CloseUp, "gamepg",
       {press("draw_mc", "drawfn", link("puzzlepg")), FrameIf{"draw1_mc", 2, flag(open2)},
        HideIf{"draw_mc", flag(mn1)}, HideIf{"thing2", flag(temp2)}}},
      {"puzzlepg", SceneKind::CloseUp, "gamepg", {Do{[this] { fn(); }}}},
      {"puzzle2pg", SceneKind::CloseUp, "gamepg",
       {press("wallhit", "wallfn", handler(&level4::wallfn)), FrameIf{"wall_mc", 2, flag(a16)}}},
      {"puz2pg", SceneKind::CloseUp, "gamepg", {set(a16)}},
      {"puzzle3pg", SceneKind::CloseUp, "gamepg", {Do{[this] { number_.arm(); }}}},
      {"color1pg", SceneKind::CloseUp, "gamepg", {Do{[this] { fn4(); }}}},
      {"door1pg", SceneKind::CloseUp, "gamepg",
       steps(std::vector<rooms::Step>{
                 press("colorhit", "colorfn", link("color1pg")), press("numhit", "numfn", link("puzzle3pg")),
                 Do{[this] {
                   if (a14 && open3) endTrigger();
                 }},
                 FrameIf{"draw_mc.draw1_mc", 2, flag(open2)}, HideIf{"draw_mc.thing2", flag(temp2)},
                 HideIf{"numhit", flag(open3) && !flag(a14)}},
             faces("doorf_mc.numm_mc.n", kNumberFaces, flag(open3) && !flag(a14)),
             std::vector<rooms::Step>{HideIf{"colorhit", flag(a14) && !flag(open3)}},
             faces("doorf_mc.a", kColourFaces, flag(a14) && !flag(open3)))},
      // kept: pushes no back target and wires no back button; the button keeps
      // the listener that "doorpg" or "water1pg" gave it
      {"waterpg", SceneKind::Plain, std::nullopt,
       {set(open19), press("tabhit", "tabfn", handler(&level4::tabfn)), Do{[this] { fillStart(); }},
        press("buchit", "bucfn", handler(&level4::bucfn)), FrameIf{"water_mc", 2, flag(a10)},
        FrameIf{"water_mc", 4, flag(a11)}}},
      {"water1pg", SceneKind::CloseUp, "waterpg",
       {Do{[this] {
         auto tap = child("tab1_mc");
         if (!tap) {
           rt::log("level4: no tap handle on \"water1pg\"");
           return;
         }
         tap->buttonMode = true;  // kept: the hand shows before the tap takes presses
         if (a10) tap->on(rt::EventType::Press, "tab1fn", handler(&level4::tab1fn));
       }}}},
  };
}

rt::Handler level4::link(const std::string& label) {
  return [this, label](const rt::Event&) { showScene(label); };
}

// The overview's press handlers, after the hotspots' clicks: four hotspots move
// the room on the press; the tub takes items 4, 5 and 2 in the order added.
void level4::overviewExtras() {
  const std::pair<const char*, const char*> presses[] = {
      {"hit1", "doorpg"}, {"hit5", "powderpg"}, {"hit8", "door1pg"}, {"hit9", "door1pg"}};
  for (auto [name, label] : presses)
    if (auto spot = child(name)) spot->on(rt::EventType::Press, std::string(name) + "fn", link(label));
  if (auto tub = child("buckhit")) {
    tub->buttonMode = true;
    tub->on(rt::EventType::Press, "bucfn1", handler(&level4::bucfn1));
    tub->on(rt::EventType::Press, "bucfn2", handler(&level4::bucfn2));
    tub->on(rt::EventType::Press, "bucfn3", handler(&level4::bucfn3));
  }
  if (auto ground = child("hit3")) ground->on(rt::EventType::Press, "bucfn4", handler(&level4::bucfn4));
}

// --- the cabinet -------------------------------------------------------------------------------

void level4::doorfn() {
  a17 = open1 = true;
  frame("door_mc1", 2);
}

void level4::waterfn() {
  if (a17) showScene("waterpg");
}

void level4::tabfn() {
  if (!a19 && !a11) showScene("water1pg");
}

void level4::tab1fn() {
  temp20 = true;
  frame("tab1_mc.tab_mc", 2);  // the tap's frame 2 takes the room back inside the cabinet
}

void level4::tapReturn() {
  nav_.popBackLabel();
  showScene("waterpg");
}

// Each entry of "waterpg" with the tap turned restarts the fill until the bucket is full.
void level4::fillStart() {
  if (!temp20 || a19 || a11) return;
  temp21 = true;
  frame("water_mc", 2);
  rooms::after(*this, 300, rooms::Timer::Always, [this] { ss1(); });
}

// kept: tests only `temp21`, so a late step of an earlier fill shows the full
// bucket filling again for 300 ms; both steps act on the bucket shown now, if any
void level4::ss1() {
  if (!temp21) return;
  temp22 = true;
  frame("water_mc", 3);
  rooms::after(*this, 300, rooms::Timer::Always, [this] { ss(); });
}

void level4::ss() {
  if (temp22) frame("water_mc", 4);
}

// --- use handlers -------------------------------------------------------------------------------

void level4::bucfn1() {
  if (!takes(use_, 4, a4)) return;
  open11 = a23 = true;
  strip_.release(4);
  if (auto tub = child("thing4")) tub->visible = true;
}

void level4::bucfn2() {
  if (!takes(use_, 5, a5, a24)) return;
  strip_.release(5);
  frame("thing4", 7);
}

void level4::bucfn3() {
  if (!takes(use_, 2, a2, a23)) return;
  strip_.release(2);
  if (auto tub = clip("thing4")) tub->gotoAndPlay(2);
}

void level4::bucfn4() {
  if (!takes(use_, 6, a6, a18)) return;
  strip_.release(6);
  hide("hit3");
  frame("grnd_mc", 2);
}

void level4::bucfn() {
  if (!takes(use_, 3, a3, !a19)) return;
  strip_.release(3, false);  // kept: no compaction, the slot stays empty
  frame("water_mc", 2);
}

void level4::wallfn() {
  if (!takes(use_, 1, a1)) return;
  strip_.release(1, false);  // kept: no compaction, the slot stays empty
  showScene("puz2pg");
}

// --- the exit door -----------------------------------------------------------------------------------

// A door lock solved: the second one takes the room to the open door at once.
void level4::doorLockSolved() {
  if (!(open3 && a14)) return;
  hide("bck_btn");
  showScene("door1pg");
}

void level4::endTrigger() {
  frame("doorf_mc", 2);  // the open door hides the locks' tap areas
  nav_.runEnd();         // strip, pager, back and options hidden; incFunc, scoreFunc4; 400 ms to "levelpage"
}

void registerClasses(rt::Registry& registry) {
  registry.add<level4>("level4");
  registerFittings(registry);
}

}  // namespace room4
