// Room 6's room class: its rows for the room families (scenes, strip, item use),
// its scene table with every control and restore list in order, the use pairs,
// the one-shot releases and the close steps of the seven item panels.
//
// The way through, in short: the tap -> the basin's water -> the key pipe (item 3)
// -> the key cupboard (item 4 -> 10) -> the inner sticker (item 11) -> the tile
// board (item 9) -> the orange pipe (item 8 -> 13) -> the number lock (item 5) ->
// the filter (item 14) -> the needle dial -> the colour lock (item 6) -> the screen
// animation (item 15 -> 7) -> the door -> level-select page.
//
// Quirks kept on purpose (see level6.h for the whole list): the back stack is never
// cleared; use targets stay pressable; the start routine's hides run on every
// overview entry.
#include "rooms/level6/level6.h"

#include "rooms/common/cond.h"
#include "rooms/common/publish.h"
#include "runtime/names.h"

namespace room6 {

using namespace rooms::steps;

namespace {

const rt::Glow kItemGlow{0xFFFFFF, 1, 5, 5, 4, 4};
const rt::Glow kSlotGlow{0xFFFFFF, 1, 7, 7, 5, 5};

// A use: the item is spent, [the blocker shows,] the use flag is set, the fitting
// (found by its path when the use runs) takes its step, [an advert is asked for].
enum class Move { ToFrame2, ToFrame5, PlayFrom2 };
struct Use {
  int item;
  int target;
  const char* fitting;
  Move move;
  bool blocks;
  bool ad;
};
constexpr Use kUses[] = {
    {.item = 1, .target = 1, .fitting = "place1", .move = Move::ToFrame2, .blocks = true, .ad = true},
    {.item = 3, .target = 2, .fitting = "keycupboard", .move = Move::ToFrame2, .blocks = false, .ad = false},
    {.item = 11, .target = 3, .fitting = "panel4.sticker4.sticker", .move = Move::ToFrame2, .blocks = false, .ad = true},
    {.item = 9, .target = 4, .fitting = "place6", .move = Move::ToFrame5, .blocks = false, .ad = false},
    {.item = 13, .target = 5, .fitting = "filter1", .move = Move::PlayFrom2, .blocks = true, .ad = true},
    {.item = 6, .target = 6, .fitting = "dubzoom", .move = Move::ToFrame2, .blocks = true, .ad = true},
    {.item = 7, .target = 7, .fitting = "door", .move = Move::ToFrame2, .blocks = true, .ad = true},
};

// The item panels: the item that opens it, its number, and, where the panel holds
// an item, that item's taken flag and the guard of the close that spends the
// panel's own item.
struct Panel {
  int item;
  int n;
  int content;  // 0: none
  bool level6::*spent;
};
constexpr Panel kPanels[] = {
    {.item = 4, .n = 1, .content = 10, .spent = &level6::fr1},
    {.item = 2, .n = 3, .content = 11, .spent = &level6::fr2},
    {.item = 10, .n = 4, .content = 0, .spent = nullptr},
    {.item = 8, .n = 5, .content = 13, .spent = &level6::fr5},
    {.item = 14, .n = 6, .content = 0, .spent = nullptr},
    {.item = 5, .n = 7, .content = 0, .spent = nullptr},
    {.item = 15, .n = 8, .content = 7, .spent = &level6::fr8},
};

constexpr int kHotspots = 9;

}  // namespace

level6::level6() : rooms::Room("level6") {
  build(stripRow(), useRow(), sceneRow());
  publish();
}

// Flags and the members others call, by name.
void level6::publish() {
  th.publish(*this, "th");
  use.publish(*this, "use");
  open.publish(*this, "open");
  rooms::publish(*this, {
                            {"gamestart", gamestart},
                            {"onevar", onevar},
                            {"onevar2", onevar2},
                            {"panelvar1", panelvar1},
                            {"fr1", fr1},
                            {"fr2", fr2},
                            {"fr5", fr5},
                            {"fr8", fr8},
                            {"fr10", fr10},
                            {"fr11", fr11},
                            {"fr12", fr12},
                            {"startGame", [this] { nav().startRoutine(); }},
                            {"tweeningFunc6", [this] { nav().endChain(); }},
                            {"finalTweeingFn33", [this] { nav().endChainMiddle(); }},
                            {"finish2ndLevel", [this] { nav().endChainFinish(); }},
                            {"move_inv", [this] { strip().compact(); }},
                            {"checkout", [this] { strip().checkout(); }},
                            {"stobjfixed", [this] { itemUse().deselect(); }},
                            {"freefun1", [this] { itemUse().oneShot(1); }},
                            {"freefun2", [this] { itemUse().oneShot(2); }},
                            {"freefun3", [this] { itemUse().oneShot(3); }},
                        });
}

// --- scenes, start and end ---------------------------------------------------------------

rooms::SceneRow level6::sceneRow() {
  return {
      .level = 6,
      .overview = "bg1",
      .scenes = scenes(),
      .hotspots = kHotspots,
      .hotspotTable = {"", "zoom1", "zoom1", "zoom19", "zoom15", "zoom3", "zoom23", "zoom27", "zoom12", "zoom22"},
      .hotspotsTakeInputWithChildren = true,
      .backButton = "back_btn",
      .backWiring = rooms::BackWiring::ByOverview,
      .beforeBackPop = [this] {
        if (auto b = child("back_btn")) b->alpha = 1;  // kept: nothing else changes it
      },
      .announce = true,  // `currentbg`
      .wirePager = [this] { strip().wirePager(); },
      .startWhen = rooms::StartWhen::Timer,
      .startDelayMs = 10,
      .startGuard = &gamestart,
      .startEveryCall = [this] {
        if (auto b = child("panel_stop_mc")) b->visible = false;
      },
      .startOnce = [this] { startOnce(); },
      .blocker = "stop_mc",
      .endOrder = rooms::EndOrder::ChainFirst,  // `tweeningFunc6`, options, `scoreFunc6`, `incFunc`
      .endPage = "levelpage",
  };
}

// Once per room object, after the room timer has started: the pager's start look,
// no selection, the slots' homes, the items armed.
void level6::startOnce() {
  for (const char* cover : {"nhit", "phit"})
    if (auto c = child(cover)) c->visible = true;
  for (const char* button : {"prev_inv", "next_inv"})
    if (auto b = child(button)) b->alpha = 0.58;
  itemUse().prepare();
  strip().recordHomes();
}

bool level6::blocked() {
  auto b = child("stop_mc");
  return b && b->visible;
}

void level6::disableHotspots() {
  for (int n = 1; n <= kHotspots; ++n)
    if (auto spot = child("hit" + std::to_string(n))) {
      spot->mouseEnabled = spot->mouseChildren = false;
      spot->buttonMode = false;
    }
}

// The basin's water and dust run on the first entry after the tap's use.
void level6::firstBasinRun() {
  if (!use[1] || onevar2) return;
  onevar2 = true;
  if (auto basin = clip("place6")) basin->gotoAndStop(2);
}

// The scene table: every entry runs in order on each entry of its scene, so the
// later entry wins (the basin goes to 4 once opened, then to 5 once item 9 is in).
std::vector<Scene> level6::scenes() {
  auto closeUp = [](std::string label, std::vector<rooms::Step> steps) {
    return Scene{.label = std::move(label), .kind = SceneKind::CloseUp, .backTarget = "bg1", .steps = std::move(steps)};
  };
  auto show = [this](const char* label) { return [this, label](const rt::Event&) { nav().showScene(label); }; };
  return {
      Scene{.label = "start card", .kind = SceneKind::Plain,
            .steps = {Wire{"bluegen", rt::EventType::Press, "bluegenfun", show("bg1")}}, .frame = 1},
      // The pictures and copies here take no press; only the filter copy offers an item.
      Scene{.label = "bg1",
            .kind = SceneKind::Overview,
            .steps = {HideIf{"thing1", flag(th[1])}, HideIf{"place5.thing2", flag(th[2])},
                      FrameIf{"dustbg", 2, flag(open[3])}, FrameIf{"dustbg", 6, flag(open[4])},
                      FrameIf{"dustbg", 8, flag(open[7])}, FrameIf{"keypipebg", 2, flag(open[23])},
                      FrameIf{"puzbg", 2, flag(open[2])}, FrameIf{"screenbg", 2, flag(open[9])},
                      FrameIf{"colorbg", 3, flag(open[13])}, FrameIf{"dubbg", 15, flag(th[15])},
                      FrameIf{"keyboardbg", 4, flag(open[25])}, FrameIf{"noboardbg", 2, flag(open[10])},
                      FrameIf{"doorbg", 5, flag(open[14])}, Do{[this] {
                        if (open[14]) disableHotspots();  // the end trigger
                      }},
                      FrameIf{"filterbg", 12, flag(open[27])}}},
      closeUp("zoom1", {Offer{"thing1", 1}, Offer{"place5.thing2", 2}}),
      closeUp("zoom2", {}),  // the tap
      closeUp("zoom3", {Wire{"wash", rt::EventType::Click, "washfun1", show("zoom2")}, Do{[this] {
                          if (open[3]) nav().showScene("zoom4");
                        }}}),
      closeUp("zoom4", {Do{[this] { firstBasinRun(); }}, FrameIf{"place6", 4, flag(open[4])},
                        FrameIf{"keypipe", 2, flag(open[23])}, FrameIf{"place6", 5, flag(open[7])},
                        FrameIf{"colorpuzz", 3, flag(open[13])}, FrameIf{"brushh", 2, flag(open[2])}}),
      closeUp("zoom5", {}),
      closeUp("zoom12", {FrameIf{"brush", 2, flag(open[2])}}),  // the tile board
      closeUp("zoom15", {UseTarget{"hitstobj5"}, FrameIf{"filter1", 21, flag(use[5])}}),
      closeUp("zoom18", {}),  // the number lock
      closeUp("zoom19", {FrameIf{"keycupboard", 4, flag(open[25])}, FrameIf{"nocupboard", 2, flag(open[10])}}),
      closeUp("zoom22", {FrameIf{"colorpuz", 3, flag(open[13])}}),  // the colour lock
      closeUp("zoom23", {FrameIf{"screen1", 2, flag(open[9])}, FrameIf{"dubzoom", 15, flag(th[15])},
                         Offer{"za.thing2", 2}}),
      closeUp("zoom25", {Do{[this] {
                           if (auto dub = clip("dub"); dub && use[6]) dub->gotoAndPlay(2);
                           if (auto b = child("back_btn")) b->visible = false;
                         }}}),
      closeUp("zoom27", {UseTarget{"hitstobj7"}, FrameIf{"door", 2, flag(use[7])}, FrameIf{"brushhh", 3, flag(open[2])}}),
  };
}

// --- the strip ----------------------------------------------------------------------------

rooms::StripRow level6::stripRow() {
  std::vector<bool*> taken{nullptr};
  for (int K = 1; K <= 15; ++K) taken.push_back(&th[K]);
  return {
      .strip = "storagedevice",
      .slots = 30,
      .itemPrefix = "stobj",
      .items = 15,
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
      // kept: the flags of pages 2 and 3 (`inVar4`, `inVar5`) are read and never set
      .pager = rooms::PagerRow{.lastPage = 5,
                               .checkout = rooms::Checkout::BeforeRaise,
                               .forwardReads = {0, 2, 4, 5, 0, 0},
                               .forwardSlots = 15,
                               .backFrom = 15},
      .nextCover = "nhit",
      .prevCover = "phit",
      .afterPickup = [this](int K) {
        if (K != 15 || onevar) return;
        onevar = true;
        if (auto b = child("back_btn")) b->visible = true;
      },
  };
}

void level6::itemFrame(int K, int frame) {
  if (auto icon = std::dynamic_pointer_cast<rt::Clip>(strip().item(K))) icon->gotoAndStop(frame);
}

// --- selection, uses, releases and panels -------------------------------------------------

rooms::UseRow level6::useRow() {
  std::vector<rooms::UsePair> pairs;
  for (const Use& u : kUses) {
    pairs.push_back({.item = u.item, .target = u.target, .steps = [this, &u] {
                       itemUse().release(u.item);
                       if (u.blocks) nav().blocker(true);
                       use[u.target] = true;
                       // A fitting outside the current scene has nothing to step.
                       if (auto fitting = std::dynamic_pointer_cast<rt::Clip>(find(u.fitting))) {
                         if (u.move == Move::PlayFrom2)
                           fitting->gotoAndPlay(2);
                         else
                           fitting->gotoAndStop(u.move == Move::ToFrame5 ? 5 : 2);
                       }
                       if (u.ad) itemUse().ad();
                     }});
  }
  std::vector<rooms::PanelSpec> panels;
  for (const Panel& p : kPanels) {
    const std::string n = std::to_string(p.n);
    panels.push_back({.item = p.item,
                      .panel = "panel" + n,
                      .closeButton = "close" + n,
                      .closeEvent = rt::EventType::Click,
                      .closeKey = "close" + n + "func",
                      .outSec = 1,
                      .closeSteps = [this, &p] {
                        if (p.content == 0 || !th[p.content])
                          itemUse().showAgain(p.item);
                        else
                          itemUse().releaseOnce(p.item, this->*p.spent);
                      }});
  }
  return {
      .selectKey = "selectfun",
      .itemPrefix = "stobj",
      .itemGlow = kItemGlow,
      .slotGlow = kSlotGlow,
      .glowRange = 15,
      .prevLook = rooms::PrevLook::ClearGlows,
      .targetPrefix = "hitstobj",
      .useKey = "hitobject",
      .pairs = std::move(pairs),
      .oneShots = {{.cond = flag(open[2]), .guard = &fr10, .item = 10},    // `freefun1`
                   {.cond = flag(open[12]), .guard = &fr11, .item = 5},    // `freefun2`
                   {.cond = flag(open[12]), .guard = &fr12, .item = 14}},  // `freefun3`
      .backdrop = "panel_stop_mc",
      .panels = std::move(panels),
      .panelOpen = &panelvar1,
  };
}

void registerClasses(rt::Registry& registry) {
  registry.add<level6>("level6");
  registerFittings(registry);
  registerPuzzles(registry);
}

}  // namespace room6
