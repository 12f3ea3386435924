// Room 7's room class: its rows for the room families (scenes, strip, item use),
// its scene table with every control and restore list in order, the use pairs,
// the two item panels' closes and `freefun6`. The grid's drag mode is in
// puzzles.cpp, beside the grid.
//
// The way through, in short (level7.h has it whole): the dress -> `nopuz` ->
// the hair spots -> `hairpuz` -> panel 1 -> the grid -> the zoom20 lock -> panel 1
// again -> the bulb and the buttons -> `puz4` -> panel 2 -> `clothpuzzz` -> the
// key clue -> `keypuz` -> the door -> the score page.
#include "rooms/level7/level7.h"

#include "rooms/common/cond.h"
#include "rooms/common/publish.h"
#include "rooms/common/random_number.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace room7 {

using namespace rooms::steps;

namespace {

// The selection look: a glow on the item and a wider one on its slot.
const rt::Glow kItemGlow{.color = 0xFFFFFF, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 4, .quality = 4};
const rt::Glow kSlotGlow{.color = 0xFFFFFF, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 5, .quality = 5};

// `bg1array`: the scene each hotspot shows.
const std::vector<std::string> kHotspots = {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom6",
                                            "zoom7",  "zoom8",  "zoom9",  "zoom12", "zoom13", "zoom15", "zoom17",
                                            "zoom18", "zoom21", "zoom25", "zoom27", "zoom30", "zoom33", "zoom34"};

// The hair spots: the clip each treats, its flags and whether its use asks for an advert.
struct HairSpot {
  int target;
  const char* clip;
  bool ad;
};
constexpr HairSpot kHair[] = {{.target = 9, .clip = "hair1", .ad = true},
                              {.target = 10, .clip = "hair2", .ad = true},
                              {.target = 11, .clip = "hair3", .ad = false}};

// The uses that set a fitting going: the use flag, [the blocker while it runs,]
// the clip sent to its frame, [an advert]. Item 20 on the door ends the room.
struct Fitted {
  int item, target, flag;
  const char* clip;
  int frame;
  bool blocks, hidesBack, ad;
};
constexpr Fitted kFitted[] = {
    {.item = 15, .target = 12, .flag = 12, .clip = "panel1.stobj10", .frame = 2, .blocks = true, .hidesBack = false, .ad = false},
    {.item = 16, .target = 13, .flag = 13, .clip = "panel1.stobj10", .frame = 10, .blocks = true, .hidesBack = false, .ad = true},
    {.item = 18, .target = 14, .flag = 14, .clip = "panel1.stobj10", .frame = 16, .blocks = true, .hidesBack = false, .ad = false},
    {.item = 21, .target = 15, .flag = 15, .clip = "bulp", .frame = 2, .blocks = false, .hidesBack = true, .ad = true},
    {.item = 19, .target = 16, .flag = 16, .clip = "keyclue.keyclue2", .frame = 2, .blocks = true, .hidesBack = false, .ad = false},
    {.item = 20, .target = 17, .flag = 17, .clip = "door", .frame = 2, .blocks = false, .hidesBack = false, .ad = true},
};

std::vector<int> oneToSixteen() {
  std::vector<int> v;
  for (int k = 1; k <= 16; ++k) v.push_back(k);
  return v;
}

int serial = 0;  // tells each room's stage listeners apart

}  // namespace

level7::level7()
    : rooms::Room("level7"),
      genArray(rooms::randomNumber::randomize(oneToSixteen())),
      releaseKey_("itemfuns1#" + std::to_string(++serial)),
      pressKey_("itemfuns2#" + std::to_string(serial)) {
  build(stripRow(), useRow(), sceneRow());
  publish();
}

// Flags and the members others call, by name.
void level7::publish() {
  th.publish(*this, "th");
  use.publish(*this, "use");
  dr.publish(*this, "dr");
  ph.publish(*this, "ph");
  rooms::publish(*this, {
                            {"open1", open1},
                            {"open2", open2},
                            {"open10", open10},
                            {"open11", open11},
                            {"open30", open30},
                            {"open33", open33},
                            {"open34", open34},
                            {"open36", open36},
                            {"open40", open40},
                            {"open41", open41},
                            {"open44", open44},
                            {"ct5", ct5},
                            {"ck1", ck1},
                            {"ck2", ck2},
                            {"onevar1", onevar1},
                            {"onevar2", onevar2},
                            {"onevar3", onevar3},
                            {"fr1", fr1},
                            {"fr2", fr2},
                            {"fr3", fr3},
                            {"fr10", fr10},
                            {"fr11", fr11},
                            {"fr12", fr12},
                            {"fr13", fr13},
                            {"panelvar1", panelvar1},
                            {"fix", fix},
                            {"inVar4", inVar4},
                            {"inVar5", inVar5},
                            {"num", num},
                            {"count", count},
                            {"jk4", jk4},
                            {"scount1", strip().page},
                            {"scount2", strip().shift},
                            {"scount3", strip().backShift},
                            {"startGame", [this] { nav().startRoutine(); }},
                            {"tweeningFunc7", [this] { nav().endChain(); }},
                            {"finalTweeingFn33", [this] { nav().endChainMiddle(); }},
                            {"finish2ndLevel", [this] { nav().endChainFinish(); }},
                            {"move_inv", [this] { strip().compact(); }},
                            {"checkout", [this] { strip().checkout(); }},
                            {"stobjfixed", [this] { itemUse().deselect(); }},
                            {"freefun1", [this] { itemUse().oneShot(1); }},
                            {"freefun2", [this] { itemUse().oneShot(2); }},
                            {"freefun3", [this] { itemUse().oneShot(3); }},
                            {"freefun6", [this] { itemUse().oneShot(kFreefun6); }},
                            rooms::Name::child("storagedevice"),
                            rooms::Name::child("back_btn"),
                            rooms::Name::child("stop_mc"),
                            rooms::Name::child("a"),
                        });
}

// --- scenes, start and end ---------------------------------------------------------------

rooms::SceneRow level7::sceneRow() {
  return {
      .level = 7,
      .overview = "bg1",
      .scenes = scenes(),
      .hotspots = 20,
      .hotspotTable = kHotspots,
      .hotspotsTakeInputWithChildren = true,
      .backButton = "back_btn",
      .backWiring = rooms::BackWiring::ByOverview,
      .beforeBackPop = [this] { backfun(); },
      .announce = true,  // `currentbg`
      .wirePager = [this] { strip().wirePager(); },
      .startWhen = rooms::StartWhen::Timer,
      .startDelayMs = 10,
      .startGuard = &gamestart,
      .startEveryCall = [this] { if (auto b = child("panel_stop_mc")) b->visible = false; },
      .startOnce = [this] { startOnce(); },
      .blocker = "stop_mc",
      .endOrder = rooms::EndOrder::ChainFirst,  // `tweeningFunc7`, options, `scoreFunc7`, `incFunc`
      .endPage = "scorepage",
  };
}

// Once per room object, after the room timer has started.
void level7::startOnce() {
  itemUse().prepare();  // glows of items and slots 1..21, no selection, items armed
  // kept: the start clears slots up to 28, every other clear stops at 21
  for (int k = 22; k <= 28; ++k)
    if (auto s = strip().slot(k)) s->glow.reset();
  strip().setNext(false, strip().row().offAlphaDeep);
  strip().setPrev(false, strip().row().offAlphaDeep);
  strip().recordHomes();
}

// Before the pop: the grid left before it is finished stops its light.
void level7::backfun() {
  if (currentLabel() == "zoom19" && !ck1) stopLight();
  if (auto back = child("back_btn")) back->alpha = 1;
}

void level7::stopLight() {
  // Interval ids are never reused, so a `jk4` of an earlier visit stops nothing else.
  if (jk4) rt::clearInterval(jk4);
}

int level7::dressPieces() const {
  int n = 0;
  for (int K = 1; K <= 8; ++K) n += use[K] ? 1 : 0;
  return n;
}

void level7::toClip(const std::string& path, int frame) {
  if (auto c = std::dynamic_pointer_cast<rt::Clip>(find(path)))
    c->gotoAndStop(frame);
  else
    rt::log("level7: no clip \"" + path + "\"");
}

// The scene table: every entry runs in order on each entry of its scene, so the
// later entry wins (the bulb goes to 19, then on to 14, then to 15).
std::vector<Scene> level7::scenes() {
  auto closeUp = [](std::string label, std::vector<rooms::Step> steps, std::string back = "bg1") {
    return Scene{.label = std::move(label), .kind = SceneKind::CloseUp, .backTarget = std::move(back), .steps = std::move(steps)};
  };
  auto dress = [this](std::string path) {
    return rooms::Do{[this, path] { toClip(path, 1 + dressPieces()); }};
  };
  const rooms::Cond bulbLit = all(ph[1], ph[2], ph[3], ph[4], open30);

  std::vector<rooms::Step> overview;
  for (int K = 1; K <= 8; ++K) overview.push_back(HideIf{"thing" + std::to_string(K), flag(th[K])});
  overview.insert(overview.end(),
                  {FrameIf{"puz1bg", 2, flag(open1)}, FrameIf{"hair1bg", 4, flag(use[9])},
                   FrameIf{"hair2bg", 4, flag(use[10])}, FrameIf{"hair3bg", 4, flag(use[11])}, dress("suit.dress"),
                   FrameIf{"puz2bg", 2, flag(open10)}, FrameIf{"toypuzbg", 2, flag(open11)},
                   FrameIf{"bulpbg", 6, flag(use[15])}, FrameIf{"bulpbg", 21, flag(open30)},
                   FrameIf{"bulpbg", 22, bulbLit}});
  for (int K = 1; K <= 4; ++K) overview.push_back(FrameIf{"but" + std::to_string(K), 2, flag(ph[K])});
  overview.insert(overview.end(),
                  {FrameIf{"puz4bg", 2, flag(open33)}, FrameIf{"keybg", 2, flag(open41)},
                   FrameIf{"doorbg", 5, flag(open44)},
                   rooms::Do{[this] {
                     if (!open44) return;
                     for (int n = 1; n <= 20; ++n)
                       if (auto spot = child("hit" + std::to_string(n)))
                         spot->mouseEnabled = spot->mouseChildren = spot->buttonMode = false;
                   }},
                   FrameIf{"dub.dub1", 2, flag(ct5)}, FrameIf{"dub.dub1", 3, flag(ck1)}});

  std::vector<Scene> s = {
      Scene{.label = "start card",
            .kind = SceneKind::Plain,
            .steps = {Wire{.path = "rosegirl", .key = "rosegirlfun", .fn = [this](const rt::Event&) { nav().showScene("bg1"); }}},
            .frame = 1},
      Scene{.label = "bg1", .kind = SceneKind::Overview, .steps = std::move(overview)},
      closeUp("zoom1", {Offer{"thing1", 1}}),
      closeUp("zoom2", {Offer{"thing2", 2}, UseTarget{"hair2.hitstobj10"}, FrameIf{"hair2", 4, flag(use[10])}}),
  };
  for (int K = 3; K <= 8; ++K)
    s.push_back(closeUp("zoom" + std::to_string(K), {Offer{"thing" + std::to_string(K), K}}));
  const std::vector<Scene> rest = {
      closeUp("zoom9",
              {Wire{.path = "zs1", .event = rt::EventType::Click, .key = "zs1fun", .fn = [this](const rt::Event&) { nav().showScene("zoom10"); }},
               dress("suit"), FrameIf{"colorpuz", 2, flag(open33)}}),
      closeUp("zoom10", {UseTarget{"hitstobj1"}, dress("dress2")}),
      closeUp("zoom11", {}),  // lock `nopuz`
      closeUp("zoom12", {FrameIf{"puz1", 2, flag(open1)}}),
      closeUp("zoom13", {UseTarget{"hitstobj9"}, FrameIf{"hair1", 4, flag(use[9])}}),
      closeUp("zoom15", {UseTarget{"hair3.hitstobj11"}, FrameIf{"hair3", 4, flag(use[11])}}),
      closeUp("zoom16", {}),  // lock `hairpuz`
      closeUp("zoom17", {FrameIf{"hairpuz1", 2, flag(open10)}}),
      closeUp("zoom18", {Offer{"thing1", 1}, FrameIf{"hair2", 4, flag(use[10])}, FrameIf{"place1", 2, flag(ct5)},
                         FrameIf{"place1", 3, flag(ck1)}}),
      closeUp("zoom19", {}),  // the lit-cell grid
      closeUp("zoom20", {}),  // the lock `asol3`
      closeUp("zoom21", {FrameIf{"toypuz", 2, flag(open11)}}),
      closeUp("zoom22", {}),  // nothing leads here
      closeUp("zoom24", {}),  // the four buttons
      closeUp("zoom25", {UseTarget{"hitstobj15"}, FrameIf{"bulp", 19, flag(use[15])}, FrameIf{"bulp", 14, flag(open30)},
                         FrameIf{"bulp", 15, bulbLit}}),
      closeUp("zoom26", {}),  // lock `puz4`
      closeUp("zoom27", {FrameIf{"colorpuz", 2, flag(open33)}}),
      closeUp("zoom28", {}, "zoom27"),  // lock `clothpuzzz`
      closeUp("zoom29", {}),            // nothing leads here
      closeUp("zoom30", {FrameIf{"keyclue.keyclue2", 7, flag(open40)}}),
      closeUp("zoom32", {}),  // lock `keypuz`
      closeUp("zoom33", {FrameIf{"keyy", 2, flag(open41)}}),
      closeUp("zoom34", {UseTarget{"hitstobj17"}, FrameIf{"door", 2, flag(use[17])}}),
  };
  s.insert(s.end(), rest.begin(), rest.end());
  return s;
}

// --- the strip ----------------------------------------------------------------------------

rooms::StripRow level7::stripRow() {
  std::vector<bool*> taken{nullptr};
  for (int K = 1; K <= 21; ++K) taken.push_back(&th[K]);
  return {
      .strip = "storagedevice",
      .slots = 30,
      .itemPrefix = "stobj",
      .items = 21,
      .slotItemField = "objectId",
      .itemSlotField = "refid",
      .pickupPrefix = "thing",
      .pickupKey = "addstoragefunction",
      .taken = std::move(taken),
      .passes = 30,
      .range = 30,
      .rules = rooms::PassRules::Family,
      .ruleSlot = 5,
      .checkoutSlot = 5,
      // kept: page 1 reads `inVar2`, pages 2 and 3 the never-set `inVar4`/`inVar5`;
      // 15 slots go forward but 21 come back
      .pager = rooms::PagerRow{.lastPage = 5,
                               .checkout = rooms::Checkout::BeforeRaise,
                               .checkoutAtLimit = true,
                               .forwardReads = {0, 2, 0, 0, 0, 0},
                               .forwardSlots = 15,
                               .backFrom = 21},
      .nextCover = "nhit",
      .prevCover = "phit",
  };
}

// --- selection, uses, releases and panels -------------------------------------------------

rooms::UseRow level7::useRow() {
  std::vector<rooms::UsePair> pairs;
  pairs.push_back({.item = 1, .target = 1, .steps = [this] { dressOn(1); }});
  for (int K = 2; K <= 8; ++K)
    pairs.push_back({.item = K, .target = 1, .extra = flag(use[K - 1]), .steps = [this, K] { dressOn(K); }});
  for (int n = 1; n <= 3; ++n) pairs.push_back({.item = 9, .target = 8 + n, .steps = [this, n] { treat(n); }});
  for (const Fitted& f : kFitted) {
    pairs.push_back({.item = f.item, .target = f.target, .steps = [this, &f] {
                       itemUse().release(f.item);
                       fix = true;
                       if (f.blocks) nav().blocker(true);
                       if (f.hidesBack)
                         if (auto back = child("back_btn")) back->visible = false;
                       use[f.flag] = true;
                       toClip(f.clip, f.frame);
                       if (f.ad) itemUse().ad();
                     }});
  }
  return {
      .selectKey = "selectfun",
      .itemPrefix = "stobj",
      .itemGlow = kItemGlow,
      .slotGlow = kSlotGlow,
      .glowRange = 21,
      .prevLook = rooms::PrevLook::ClearGlows,
      .afterSelect = [this](int K) { afterSelect(K); },
      .targetPrefix = "hitstobj",
      .useKey = "hitobject",
      .pairs = std::move(pairs),
      .oneShots = {{.cond = flag(open10), .guard = &fr10, .item = 11},  // `freefun1`..`freefun3`: never called
                   {.cond = flag(open10), .guard = &fr11, .item = 12},
                   {.cond = flag(open10), .guard = &fr12, .item = 13},
                   // `freefun6`; item 17 leaves once, by this or by panel 2's close
                   {.cond = flag(open36) && !flag(fr2), .guard = &fr13, .item = 17}},
      .backdrop = "panel_stop_mc",
      .panels = {rooms::PanelSpec{.item = 10, .panel = "panel1", .closeButton = "close1", .closeKey = "close1func",
                                  .outSec = 1, .closeSteps = [this] { closePanel1(); }},
                 rooms::PanelSpec{.item = 17, .panel = "panel2", .closeButton = "close2", .closeKey = "close2func",
                                  .outSec = 1, .openSteps = [this] { ck2 = true; },
                                  .closeSteps = [this] { closePanel2(); }}},
      .panelOpen = &panelvar1,
  };
}

// A dress piece: the dress one frame on.
void level7::dressOn(int K) {
  itemUse().release(K);
  fix = true;
  use[K] = true;
  if (auto d = clip("dress2")) d->gotoAndStop(d->currentFrame() + 1);
}

// Item 9 on hair spot `spot`: kept until the third spot is treated.
void level7::treat(int spot) {
  const HairSpot& h = kHair[spot - 1];
  dr[spot] = true;
  if (dr[1] && dr[2] && dr[3])
    itemUse().release(9);
  else
    strip().compact();  // kept: `move_inv` runs on every spot
  fix = true;
  nav().blocker(true);
  use[8 + spot] = true;
  toClip(h.clip, 2);
  if (h.ad) itemUse().ad();
}

// Panel 1: item 10 comes back until item 21 is taken; then the close spends it.
void level7::closePanel1() {
  if (!th[21])
    itemUse().showAgain(10);
  else
    itemUse().releaseOnce(10, fr1);
}

// Panel 2: item 17, unless `freefun6` has released it already.
void level7::closePanel2() {
  if (fr13 || fr2) return;
  if (!th[19])
    itemUse().showAgain(17);
  else
    itemUse().releaseOnce(17, fr2);
}

void registerClasses(rt::Registry& registry) {
  registry.add<level7>("level7");
  registerFittings(registry);
  registerPuzzles(registry);
}

}  // namespace room7
