// Room 2's room class: its rows for the room families (scenes, strip, selection),
// the scene table with every control and restore list in order, the handlers of
// its fittings and the end test. See level2.h for the way through and the quirks.
#include "rooms/level2/level2.h"

#include "rooms/common/cond.h"
#include "rooms/common/fitting_use.h"
#include "rooms/common/publish.h"
#include "runtime/log.h"

namespace room2 {

using namespace rooms::steps;

namespace {

constexpr int kSlots = 10;
constexpr int kItems = 8;

}  // namespace

level2::level2()
    : rooms::Room("level2"),
      bg1array{"", "z1", "z2", "z3", "z4", "z5", "z6", "z9", "z10", "z11", "z12", "z4", "z4"} {
  build(stripRow(), useRow(), sceneRow());
  publish();
}

void level2::publish() {
  rooms::publish(*this, {
      {"d1", d1},
      {"d2", d2},
      {"d3", d3},
      {"d4", d4},
      {"d6", d6},
      {"d7", d7},
      {"d8", d8},
      {"d9", d9},
      {"d10", d10},
      {"d11", d11},
      {"d12", d12},
      {"d13", d13},
      {"d14", d14},
      {"d15", d15},
      {"d16", d16},
      {"s1", s1},
      {"s2", s2},
      {"s3", s3},
      {"s4", s4},
      {"s6", s6},
      {"s7", s7},
      {"s8", s8},
      {"s9", s9},
      {"s10", s10},
      {"t1", t1},
      {"hvj", hvj},
      {"temp1", temp1},
      {"temp2", temp2},
      {"temp3", temp3},
      {"temp4", temp4},
      {"temp5", temp5},
      {"temp6", temp6},
      {"temp7", temp7},
      {"temp8", temp8},
      {"ini", ini},
      {"startfun", [this] { nav().startRoutine(); }},
      {"door", [this] { door(); }},
      {"moveInventory", [this] { strip().compact(); }},
      {"tweeningFunc2", [this] { nav().endChain(); }},
      {"finalTweeingFn33", [this] { nav().endChainMiddle(); }},
      {"finish2ndLevel", [this] { nav().endChainFinish(); }},
      rooms::Name::child("backbtn"),
      rooms::Name::child("inventorybox1"),
      rooms::Name::child("dark1"),
      rooms::Name::child("clock"),
      rooms::Name::child("color"),
      rooms::Name::child("mirror"),
      rooms::Name::child("mirrorhit2"),
  });
}

// --- scenes, start and end ---------------------------------------------------------------

rooms::SceneRow level2::sceneRow() {
  return {
      .level = 2,
      .overview = "bg1",
      .scenes = scenes(),
      .hotspots = 12,
      .hotspotKey = "bg1hitfun",
      .hotspotTable = bg1array,
      .backButton = "backbtn",
      .backEvent = rt::EventType::Click,
      .backKey = "backfun",
      .announce = true,  // `currentbg`
      .startWhen = rooms::StartWhen::Timer,
      .startDelayMs = 200,  // kept: every overview entry schedules it again
      .startGuard = &ini,
      .hideOphideEveryCall = false,
      .startOnce = [this] { startOnce(); },
      .endOrder = rooms::EndOrder::ShellCallsFirst,
      .incBeforeScore = true,  // kept: a first finish stores the seconds, not the score
      .endPage = "levelpage",
  };
}

// Once per room object, 200 ms after the first overview entry. Until then the
// blocker covers the scenes: a pickup made sooner would keep a slot that this
// routine marks empty, and the next pickup would take the same slot.
void level2::startOnce() {
  itemUse().prepare();  // no selection, `stop_panel` hidden, the items armed
  for (const char* cover : {"nexthit", "prevhit"})
    if (auto c = child(cover)) c->visible = true;  // the pager is never armed
  strip().recordHomes();
}

void level2::showBack(bool shown) {
  if (auto back = child("backbtn")) back->visible = shown;
}

void level2::moveClip(const std::string& path, int frame) {
  if (auto c = std::dynamic_pointer_cast<rt::Clip>(find(path))) c->gotoAndStop(frame);
}

// The scene table: every entry runs in order on each entry of its scene, so the
// later entry wins.
std::vector<Scene> level2::scenes() {
  auto press = [this](const std::string& path, const std::string& key, void (level2::*fn)(const rt::Event&)) {
    return Wire{path, rt::EventType::Press, key, [this, fn](const rt::Event& e) { (this->*fn)(e); }};
  };
  const HideIf lit{"dark1", flag(d3)};
  auto closeUp = [](const std::string& label, std::vector<Step> steps) {
    return Scene{label, SceneKind::CloseUp, "bg1", std::move(steps)};
  };
  return {
      // The overview shows pictures and copies only, but for the working clock.
      {"bg1", SceneKind::Overview, std::nullopt,
       {FrameIf{"draw1.colordraw", 2, flag(d2)}, FrameIf{"light", 3, flag(d3)}, lit, HideIf{"stobj2", flag(temp2)},
        FrameIf{"bgobj1", 2, flag(d4)}, FrameIf{"bgobj2", 6, flag(d15)}, FrameIf{"mirror2", 3, flag(d9)},
        FrameIf{"draw1.key", 3, flag(d11)}, FrameIf{"mirror", 8, flag(d13)}, FrameIf{"mirror", 15, flag(d10)},
        FrameIf{"mirror", 16, flag(s10) && !flag(d10)}, FrameIf{"finaldoor", 3, flag(s3)},
        FrameIf{"spr", 3, flag(s9)}, FrameIf{"spr", 2, flag(s8) && !flag(s9)},
        FrameIf{"draw1.wash1", 5, flag(s4)}, FrameIf{"clock", 2, flag(s1)}, FrameIf{"draw1.wash1", 3, flag(s6)},
        FrameIf{"draw1.wash1", 1, flag(s7)}, FrameIf{"draw1.wash1", 2, flag(d12)}}},
      closeUp("z1", {Do{[this] { d1 = true; }}, lit}),
      closeUp("z2", {HideIf{"stobj1", {}},
                     Link{.path = "colorhit", .to = "z7", .hiddenIf = flag(d2), .key = "cfn"},
                     FrameIf{"draw1.colordraw", 2, flag(d2)},
                     Do{[this] {
                       if (auto item = child("stobj1"); item && d2) item->visible = true;
                     }},
                     press("keyhit", "keyfn", &level2::keyfn), FrameIf{"draw1.key", 3, flag(d11)}, lit,
                     Offer{"stobj1", 1},
                     // the drawer's picture stands on its open frame only
                     HideIf{.path = "draw1.colordraw.stobj", .cond = flag(temp1), .whenHeld = true}}),
      closeUp("z3", {press("lamphit", "lightfn", &level2::lightfn), FrameIf{"light", 3, flag(d3)}, lit,
                     HideIf{"lamphit", flag(d3)}}),
      closeUp("z4", {Offer{"stobj2", 2},
                     press("bgobj1", "func1", &level2::func1), FrameIf{"bgobj1", 2, flag(d4)},
                     press("bgobj2", "func2", &level2::func2), FrameIf{"bgobj2", 6, flag(d15)}, lit}),
      // kept: `mirrorhit2` shows again on every entry, inert once the mirror is whole
      closeUp("z5", {press("mirrorhit2", "mirrorhitfn2", &level2::mirrorhitfn2), FrameIf{"mirror2", 3, flag(d9)},
                     lit}),
      closeUp("z6", {press("sprhit", "sprhitfn", &level2::sprhitfn), FrameIf{"spr", 3, flag(s9)},
                     FrameIf{"spr", 2, flag(s8) && !flag(s9)}, HideIf{"stobj2", flag(temp2)}, lit}),
      closeUp("z7", {}),  // the colour dials
      closeUp("z9", {press("mirrorhit", "mirrorhitfn", &level2::mirrorhitfn), lit, FrameIf{"mirror2", 3, flag(d9)},
                     FrameIf{"mirror", 8, flag(d13)}, FrameIf{"mirror", 15, flag(d10)},
                     FrameIf{"mirror", 16, flag(s10) && !flag(d10)}}),
      closeUp("z10", {lit, FrameIf{"wash.wash1", 3, flag(s6)}}),
      closeUp("z11", {lit, FrameIf{"clock", 2, flag(s1)}}),
      closeUp("z12", {lit, Link{.path = "doorkit", .to = "z13", .key = "doorhitfn"}, FrameIf{"wash.wash1", 5, flag(s4)},
                      FrameIf{"wash.wash1", 3, flag(s6)}, FrameIf{"wash.wash1", 2, flag(d12)},
                      FrameIf{"wash.key", 3, flag(d11)}, FrameIf{"wash.colordraw", 2, flag(d2)}}),
      closeUp("z13", {press("finalhit", "finalhitfn", &level2::finalhitfn), FrameIf{"keydr", 2, flag(d16)}}),
  };
}

// --- the strip ------------------------------------------------------------------------------

rooms::StripRow level2::stripRow() {
  return {
      .strip = "inventorybox1",
      .slots = kSlots,
      .items = kItems,
      .slotItemField = "objId",
      .itemSlotField = "refId",
      .pickupPrefix = "stobj",
      .pickupKey = "addfunction",
      .taken = {nullptr, &temp1, &temp2, &temp3, &temp4, &temp5, &temp6, &temp7, &temp8},
      // Never more than four items at once, so five passes over slots 1 to 5 keep it packed.
      .passes = 5,
      .range = 5,
      .rules = rooms::PassRules::None,
      .nextCover = "nexthit",
      .prevCover = "prevhit",
      .afterPickup = [this](int K) { afterPickup(K); },
  };
}

// Taking the bulb hides the colour drawer's picture of it, once. Only item 1:
// the drawer stands in "z2" alone, where item 1 is the only pickup.
void level2::afterPickup(int K) {
  if (K != 1 || hvj) return;
  if (auto pic = find("draw1.colordraw.stobj")) pic->visible = false;
  if (auto item = child("stobj1")) item->visible = false;
  hvj = true;
}

// --- the selection ----------------------------------------------------------------------------------

rooms::UseRow level2::useRow() {
  return {
      .selectKey = "selectfun",
      .selAlpha = 0.4,
      .prevLook = rooms::PrevLook::AllAlpha1,
      .deselectAfterUse = false,  // kept: nothing clears the selection
      .backdrop = "stop_panel",
  };
}

// --- the fittings' handlers ---------------------------------------------------------------------------

bool level2::uses(int item, const std::string& scene, bool& once, rooms::Cond extra) {
  return rooms::useOnce(*this, itemUse(), {item, scene, &once, std::move(extra)});
}

void level2::func1(const rt::Event&) {
  moveClip("bgobj1", 2);
  d4 = true;
}

void level2::func2(const rt::Event&) {
  moveClip("bgobj2", 6);
  d15 = true;
}

void level2::lightfn(const rt::Event&) {
  if (!uses(1, "z3", d14)) return;
  moveClip("light", 2);
  itemUse().ad();
}

// The screwdriver takes the cover off (run 1), then the cloth polishes the glass
// (run 2), tried in that order on the same press.
void level2::mirrorhitfn(const rt::Event&) {
  if (uses(7, "z9", d6)) moveClip("mirror", 2);
  // Mended: without `s10` the cloth would start run 2 while run 1's timers still
  // move the mirror, and the two runs would fight over it and the back button.
  if (uses(2, "z9", d7, flag(d6) && flag(s10))) moveClip("mirror", 9);
}

void level2::sprhitfn(const rt::Event&) {
  if (uses(3, "z6", t1)) moveClip("spr", 2);
}

void level2::mirrorhitfn2(const rt::Event&) {
  if (uses(8, "z5", d8)) moveClip("mirror2", 2);
}

void level2::soaphitfn(const rt::Event&) {
  if (!uses(5, "z10", d12)) return;
  moveClip("wash.wash1", 4);
  itemUse().ad();
}

void level2::keyfn(const rt::Event&) {
  if (uses(6, "z2", d11)) moveClip("draw1.key", 2);
}

// kept: every press runs its own end test 200 ms later, whatever is selected
void level2::finalhitfn(const rt::Event&) {
  if (uses(4, "z13", d16)) {
    moveClip("keydr", 2);
    itemUse().ad();
  }
  rooms::after(*this, 200, rooms::Timer::Always, [this] { door(); });
}

// The end test: the exit opens once the basin gave its key and the key is in
// the lock; later tests find `s2` set.
void level2::door() {
  if (!s4 || !d16 || s2) return;
  s2 = true;
  nav().showScene("bg1");
  moveClip("finaldoor", 2);
  for (const char* part : {"inventorybox1", "prev_inv", "next_inv"})
    if (auto p = child(part)) p->visible = false;
  if (auto blocker = child("stop_panel")) blocker->visible = true;
  nav().runEnd();  // `options` hidden, `incFunc`, `scoreFunc2`, `tweeningFunc2`
}

void registerClasses(rt::Registry& registry) {
  registry.add<level2>("level2");
  registerFittings(registry);
  registerPuzzles(registry);
}

}  // namespace room2
