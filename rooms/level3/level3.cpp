// Room 3's room class: its rows for the room families (scenes, strip and pager,
// selection and the three tube panels), the scene table with every control and
// restore list in order, and the handlers of its scenes and fittings that do
// not paint. See level3.h for the way through and the quirks.
#include "rooms/level3/level3.h"

#include "rooms/common/cond.h"
#include "rooms/common/fitting_use.h"
#include "rooms/common/publish.h"
#include "runtime/log.h"

namespace room3 {

using namespace rooms::steps;

namespace {

constexpr int kSlots = 30;
constexpr int kItems = 10;


// The picture's parts and the flags that say they are painted.
constexpr bool level3::*kParts[] = {nullptr, &level3::s2, &level3::t2, &level3::t3, &level3::t4};

}  // namespace

level3::level3()
    : rooms::Room("level3"),
      bg1array{"", "z1", "z2", "z3", "z4", "z5", "z7", "z8", "z10", "z11"} {
  build(stripRow(), useRow(), sceneRow());
  publish();
}

void level3::publish() {
  rooms::publish(*this, {
      {"d1", d1},
      {"d2", d2},
      {"d3", d3},
      {"d5", d5},
      {"s1", s1},
      {"s6", s6},
      {"s7", s7},
      {"s8", s8},
      {"s11", s11},
      {"h5", h5},
      {"h8", h8},
      {"h9", h9},
      {"h10", h10},
      {"reuse", reuse},
      {"reuse1", reuse1},
      {"reuse2", reuse2},
      {"reuse3", reuse3},
      {"reuse4", reuse4},
      {"pr", pr},
      {"pr1", pr1},
      {"count", count},
      {"count1", count1},
      {"s2", s2},
      {"t2", t2},
      {"t3", t3},
      {"t4", t4},
      {"h4", h4},
      {"h6", h6},
      {"h7", h7},
      {"h11", h11},
      {"kn1", kn1},
      {"d6", d6},
      {"d7", d7},
      {"s9", s9},
      {"s10", s10},
      {"ax1", ax1},
      {"ax3", ax3},
      {"ax2", ax2},
      {"dx1", dx1},
      {"bx1", bx1},
      {"bx3", bx3},
      {"bx2", bx2},
      {"dx2", dx2},
      {"cx1", cx1},
      {"cx3", cx3},
      {"cx2", cx2},
      {"dx3", dx3},
      {"temp1", temp1},
      {"temp2", temp2},
      {"temp3", temp3},
      {"temp4", temp4},
      {"temp5", temp5},
      {"temp6", temp6},
      {"temp7", temp7},
      {"temp8", temp8},
      {"temp9", temp9},
      {"temp10", temp10},
      {"ini", ini},
      {"panelvar1", panelvar1},
      {"scount1", strip().page},
      {"scount2", strip().shift},
      {"scount3", strip().backShift},
      {"startfun", [this] { nav().startRoutine(); }},
      {"stobjfixed", [this] { stobjfixed(); }},
      {"moveInventory", [this] { strip().compact(); }},
      {"tweeningFunc3", [this] { nav().endChain(); }},
      {"finalTweeingFn33", [this] { nav().endChainMiddle(); }},
      {"finish2ndLevel", [this] { nav().endChainFinish(); }},
      rooms::Name::child("backbtn"),
      rooms::Name::child("inventorybox1"),
      rooms::Name::child("stop_panel"),
      rooms::Name::child("color"),
      rooms::Name::child("water"),
  });
}

// --- scenes, start and end ---------------------------------------------------------------

rooms::SceneRow level3::sceneRow() {
  return {
      .level = 3,
      .overview = "bg1",
      .scenes = scenes(),
      .hotspots = 9,
      .hotspotKey = "bg1hitfun",
      .hotspotTable = bg1array,
      .backButton = "backbtn",
      .backEvent = rt::EventType::Click,
      .backKey = "backfun",
      .announce = true,  // `currentbg`
      .wirePager = [this] { strip().wirePager(); },
      .startWhen = rooms::StartWhen::Timer,
      .startDelayMs = 200,  // kept: every overview entry schedules it again
      .startGuard = &ini,
      .hideOphideEveryCall = true,
      .startOnce = [this] { startOnce(); },
      .endOrder = rooms::EndOrder::ShellCallsFirst,
      .incBeforeScore = true,  // kept: a first finish stores the seconds, not the score
      .endPage = "levelpage",
  };
}

// Once per room object, 200 ms after the first overview entry. Until then the
// blocker and the pager's covers take every press: a pickup would keep a slot
// that this routine marks empty, a pager press would move the slots before
// their homes are recorded.
void level3::startOnce() {
  for (const char* cover : {"nexthit", "prevhit"})
    if (auto c = child(cover)) c->visible = true;
  for (const char* button : {"prev_inv", "next_inv"})
    if (auto b = child(button)) b->alpha = 0.58;
  itemUse().prepare();  // no selection, `stop_panel` hidden, the items armed
  strip().recordHomes();
}

void level3::showBack(bool shown) {
  if (auto back = child("backbtn")) back->visible = shown;
}

void level3::moveClip(const std::string& path, int frame) {
  if (auto c = std::dynamic_pointer_cast<rt::Clip>(find(path))) c->gotoAndStop(frame);
}

// The parts of a picture (its clip `frame_mc`) shown as painted, and its
// finished frame once all four are.
void level3::paintedParts(const std::string& picture) {
  for (int k = 1; k <= 4; ++k)
    if (auto part = find(picture + ".baby.f" + std::to_string(k)); part && this->*kParts[k]) part->alpha = 1;
  if (s2 && t2 && t3 && t4) moveClip(picture, 2);
}

// The board's marks of the tokens in place (`b3`, `b2`, `b1` for `s6`, `s7`, `s8`).
void level3::boardMarks() {
  const bool placed[] = {false, s8, s7, s6};
  for (int k = 1; k <= 3; ++k)
    if (auto mark = find("color.b" + std::to_string(k)); mark && placed[k]) mark->alpha = 1;
}

// The scene table: every entry runs in order on each entry of its scene, so the
// later entry wins.
std::vector<Scene> level3::scenes() {
  auto press = [this](const std::string& path, const std::string& key, void (level3::*fn)(const rt::Event&)) {
    return Wire{path, rt::EventType::Press, key, [this, fn](const rt::Event& e) { (this->*fn)(e); }};
  };
  auto closeUp = [](const std::string& label, std::vector<Step> steps) {
    return Scene{label, SceneKind::CloseUp, "bg1", std::move(steps)};
  };
  const Do marks{[this] { boardMarks(); }};
  const FrameIf boardFull{"color", 2, all(s6, s7, s8)};
  const FrameIf boardOpen{"color", 3, flag(kn1)};
  const FrameIf washing{"water", 4, flag(d6)};
  const FrameIf washed{"water", 5, flag(d7)};
  std::vector<Step> z3;
  const char* strokes[] = {"framefn", "framefn2", "framefn3", "framefn4"};
  void (level3::*strokeFns[])(const rt::Event&) = {&level3::framefn, &level3::framefn2, &level3::framefn3,
                                                   &level3::framefn4};
  for (int k = 1; k <= 4; ++k)
    z3.push_back(press("frame.frame_mc.baby.f" + std::to_string(k), strokes[k - 1], strokeFns[k - 1]));
  z3.push_back(Do{[this] { paintedParts("frame.frame_mc"); }});
  return {
      // The overview shows pictures and copies only; its end clip ends the level.
      {"bg1", SceneKind::Overview, std::nullopt,
       {FrameIf{"shape", 2, flag(d2)}, FrameIf{"draw_mc.draw1", 2, flag(d1)}, FrameIf{"draw_mc.draw2", 2, flag(d5)},
        FrameIf{"screen", 4, flag(d3)}, HideIf{"stobj1", flag(temp1)}, HideIf{"stobj2", flag(temp2)},
        HideIf{"stobj3", flag(temp3)}, HideIf{"stobj4", flag(temp4)}, marks,
        Do{[this] {
          paintedParts("frame.frame_mc");
          paintedParts("framcopy.frame.frame_mc");
        }},
        boardOpen, FrameIf{"doorr", 3, flag(h9)}, FrameIf{"x1", 7, flag(h8)}, boardFull, boardOpen, washing,
        washed}},
      closeUp("z1", {FrameIf{"water", 3, flag(s11)}, Do{[this] { paintedParts("sec.frame.frame_mc"); }}, washing,
                     washed}),
      closeUp("z2", {Offer{"stobj1", 1}, Offer{"stobj2", 2}, Offer{"stobj3", 3}, Offer{"stobj4", 4}}),
      closeUp("z3", std::move(z3)),
      closeUp("z4", {press("redhit", "redfn", &level3::redfn), FrameIf{"shape", 2, flag(d2)}}),
      closeUp("z5", {Link{.path = "puz1hit", .to = "z6", .hiddenIf = flag(d1), .key = "cfn"},
                     FrameIf{"draw_mc.draw1", 2, flag(d1)}, press("draw_mc.draw2", "dfn", &level3::dfn),
                     FrameIf{"draw_mc.draw2", 2, flag(d5)}}),
      closeUp("z6", {}),  // the colour dials
      closeUp("z7", {press("screen", "screenfn", &level3::screenfn), FrameIf{"screen", 4, flag(d3)}}),
      closeUp("z8", {marks, boardFull, boardOpen}),
      closeUp("z9", {press("x1", "keyfn", &level3::keyfn), FrameIf{"x1", 7, flag(h8)}}),
      closeUp("z10", {press("doorhit", "doorfn", &level3::doorfn), FrameIf{"doorr", 3, flag(h9)}}),
      closeUp("z11", {Do{[this] { h11 = true; }}}),
  };
}

// --- the strip and its pager --------------------------------------------------------------------

rooms::StripRow level3::stripRow() {
  return {
      .strip = "inventorybox1",
      .slots = kSlots,
      .items = kItems,
      .slotItemField = "objId",
      .itemSlotField = "refId",
      .pickupPrefix = "stobj",
      .pickupKey = "addfunction",
      .taken = {nullptr, &temp1, &temp2, &temp3, &temp4, &temp5, &temp6, &temp7, &temp8, &temp9, &temp10},
      .passes = kSlots,
      .range = kSlots,
      .rules = rooms::PassRules::Family,
      .ruleSlot = 6,
      .checkoutSlot = 6,
      .pager = rooms::PagerRow{},  // pages 0 to 4, the checkout after the raise, slots 1 to 30 moved
      .nextCover = "nexthit",
      .prevCover = "prevhit",
      .offAlpha = 0.5,
      .offAlphaDeep = 0.58,
  };
}

// --- the selection and the tube panels -----------------------------------------------------------

rooms::UseRow level3::useRow() {
  rooms::UseRow c{
      .selectKey = "selectfun",
      .selAlpha = 0.4,
      .prevLook = rooms::PrevLook::AllAlpha1,
      .deselectAfterUse = false,  // each handler deselects as it does
      .backdrop = "stop_panel",
      .panelOpen = &panelvar1,
  };
  for (int t = 1; t <= 3; ++t) {
    const std::string n = std::to_string(t);
    c.panels.push_back({.item = t, .panel = "panel" + n, .closeButton = "close" + n, .closeKey = "close" + n + "func",
                        .closeSteps = [this, t] { closeTube(t); }});
  }
  return c;
}

// Closing a tube's panel shows its item again and brings its picture in line
// with the tube, one step at a time; a tube that gave the brush back starts over.
void level3::closeTube(int t) {
  const Tube& tube = kTubes[t];
  itemUse().showAgain(t);
  auto item = std::dynamic_pointer_cast<rt::Clip>(strip().item(t));
  auto picture = item && *tube.picture ? item->clip(tube.picture) : item;
  if (!picture) return;
  if (this->*tube.opened) picture->gotoAndStop(5);
  if (this->*tube.took) picture->gotoAndStop(2);
  if (this->*tube.squeezed) picture->gotoAndStop(4);
  if (this->*tube.gave) {
    this->*tube.gave = this->*tube.squeezed = this->*tube.took = false;
    picture->gotoAndStop(5);
  }
}

// --- the handlers that do not paint ------------------------------------------------------------

bool level3::uses(int item, const std::string& scene, bool& once, bool releases) {
  return rooms::useOnce(*this, itemUse(), {.item = item, .scene = scene, .once = &once, .releases = releases});
}

void level3::redfn(const rt::Event&) {
  moveClip("shape", 2);
  d2 = true;
}

void level3::dfn(const rt::Event&) {
  moveClip("draw_mc.draw2", 2);
  d5 = true;
}

// kept: the wash spot is hidden with it, until "z1" is entered again
void level3::shitfn(const rt::Event&) {
  if (!uses(4, "z1", s11)) return;
  moveClip("water", 3);
  if (auto spot = find("water.shit2")) spot->visible = false;
}

void level3::funct1(const rt::Event&) { token(s6, 5, 3, true, true); }
void level3::funct2(const rt::Event&) { token(s7, 7, 2, false, true); }
void level3::funct3(const rt::Event&) { token(s8, 6, 1, false, false); }

// A token into its slot; 100 ms later its mark shows and the board, once it
// holds all three, shows its patches (`func`, `func2`, `func3`).
void level3::token(bool& once, int item, int mark, bool deselect, bool ad) {
  if (!uses(item, "z8", once)) return;
  if (deselect) stobjfixed();
  rooms::after(*this, 100, rooms::Timer::Always, [this, mark] {
    if (auto m = find("color.b" + std::to_string(mark))) m->alpha = 1;
    if (s6 && s7 && s8) moveClip("color", 2);
  });
  if (ad) itemUse().ad();
}

// kept: the screwdriver stays in the strip, and selected
void level3::screenfn(const rt::Event&) {
  if (!uses(9, "z7", s1, false)) return;
  showBack(false);
  moveClip("screen", 2);
}

// Any press with a selection drops it, the right item or not.
void level3::keyfn(const rt::Event&) {
  if (!itemUse().selected) return;
  if (uses(9, "z9", h5)) {
    moveClip("x1", 2);
    itemUse().ad();
  }
  stobjfixed();
}

void level3::doorfn(const rt::Event&) {
  if (!itemUse().selected) return;
  if (uses(8, "z10", h10)) {
    moveClip("doorr", 2);
    showBack(false);
    if (auto blocker = child("stop_panel")) blocker->visible = true;
    itemUse().ad();
  }
  stobjfixed();
}

void registerClasses(rt::Registry& registry) {
  registry.add<level3>("level3");
  registerFittings(registry);
  registerPuzzles(registry);
}

}  // namespace room3
