// Room 1, the bathroom: the room clip `level1` with its rows for the room
// families (scenes and navigation, strip and pager, selection and the item
// panel) and the scene table. See level1.h for the way through and the quirks
// kept on purpose.
#include "rooms/level1/level1.h"

#include "rooms/common/cond.h"
#include "rooms/common/lock_clip.h"
#include "rooms/common/publish.h"
#include "runtime/log.h"
#include "runtime/registry.h"

namespace room1 {

namespace {

using namespace rooms::steps;

constexpr int kSlots = 15;
constexpr int kItems = 17;

std::vector<std::string> hotspotTable() {
  std::vector<std::string> t{""};
  for (int k = 1; k <= 16; ++k) t.push_back("s" + std::to_string(k));
  for (const char* s : {"s18", "s20", "s21", "s19"}) t.push_back(s);
  return t;
}

}  // namespace

level1::level1() : rooms::Room("level1") {
  build(stripRow(), useRow(), sceneRow());
  publish();
}

// --- scenes, start and end ----------------------------------------------------------------

rooms::SceneRow level1::sceneRow() {
  return {
      .level = 1,
      .overview = "pg1",
      .scenes = scenes(),
      .hotspots = 20,
      .hotspotKey = "startfun1",
      .hotspotTable = hotspotTable(),  // `bg1array`
      .backButton = "back_btn",
      .backEvent = rt::EventType::Click,
      .backKey = "back_fun",
      .backDelayMs = 100,  // kept: each click pops 100 ms later, on its own timer
      // Mended: a click made just before the end scene pops after it and would
      // leave "end" for the overview, where the door can end the level again. On
      // "end" the pop takes a label "end" put there for it, and showing the scene
      // already shown changes nothing.
      .beforeBackPop =
          [this] {
            if (currentLabel() == "end") nav().backArray.push_back("end");
          },
      .announce = true,  // `pgappFunc`
      .wirePager = [this] { strip().wirePager(); },
      .startWhen = rooms::StartWhen::FirstStep,
      .startGuard = &gamestart,
      .hideOphideEveryCall = false,  // kept: only the first start routine hides `ophide`
      .startOnce = [this] { startOnce(); },
      .endOrder = rooms::EndOrder::ShellCallsFirst,
      .callsIncFunc = true,
      .incBeforeScore = true,  // kept: the first finish stores the seconds, not the score
      .endPage = "levelpage",
      // Mended: without this a back click on "end" returns to "pg1", and the door
      // restored there ends the level a second time.
      .onEnd =
          [this] {
            if (auto back = child("back_btn")) back->visible = false;
          },
  };
}

std::vector<Scene> level1::scenes() {
  auto closeUp = [](const std::string& label, std::vector<Step> steps, std::string back = "pg1") {
    return Scene{.label = label, .kind = SceneKind::CloseUp, .backTarget = back, .steps = std::move(steps)};
  };
  auto entryFlag = [this](Ph k) { return Do{[this, k] { ph[k] = true; }}; };
  // Sockets `p1`..`p5` of a socket panel or its copy, filled one by one until all are.
  auto sockets = [this](const std::string& holder, std::vector<Step>& steps) {
    steps.push_back(FrameIf{holder, 2, flag(ph[Ph::socketsFilled])});
    steps.push_back(Do{[this, holder] {
      if (ph[Ph::socketsFilled]) return;  // the sockets are gone with frame 1
      for (int k = 1; k <= 5; ++k) {
        auto socket = std::dynamic_pointer_cast<rt::Clip>(find(holder + ".p" + std::to_string(k)));
        if (socket && ph[kSocketFlags[static_cast<std::size_t>(k - 1)]]) socket->gotoAndStop(2);
      }
    }});
  };
  // The door: its lock once every ring is in, else each ring in place drawn at alpha 1.
  auto door = [this](std::vector<Step>& steps) {
    steps.push_back(FrameIf{"door_mc", 2, flag(ph[Ph::ringsIn])});
    steps.push_back(Do{[this] {
      if (ph[Ph::ringsIn]) return;
      for (int k = 1; k <= 5; ++k) {
        if (!ph[kRingFlags[static_cast<std::size_t>(k - 1)]]) continue;
        if (auto ring = find("door_mc.r_mc.s" + std::to_string(k))) ring->alpha = 1;
      }
    }});
  };

  std::vector<Step> pg1{Offer{"object3", 3},
                        HideIf{"sobj9_mc", flag(n[2])},
                        HideIf{"object5", flag(n[5])},
                        HideIf{"object9", flag(n[9])},
                        FrameIf{"color_mc", 2, flag(ph[Ph::colourLockSolved])},
                        FrameIf{"shower_mc", 4, flag(ph[Ph::showerDone])},
                        FrameIf{"mirror_mc", 3, flag(ph[Ph::mirrorDone])},
                        FrameIf{"ac_mc", 3, flag(ph[Ph::airVentDone])}};
  sockets("puzzl_mc", pg1);
  pg1.push_back(FrameIf{"chair_mc", 3, flag(ph[Ph::chairDone])});
  pg1.push_back(FrameIf{"bottle_mc", 2, flag(ph[Ph::tileSwapSolved])});
  door(pg1);
  for (Step s : std::vector<Step>{FrameIf{"vash_mc", 4, flag(ph[Ph::vaseDone])},
                                  FrameIf{"pipe_mc", 4, flag(ph[Ph::pipeDone])},
                                  FrameIf{"pipe_mc.mirror1", 2, flag(ph[Ph::mirrorLockSolved])},
                                  FrameIf{"lock_mc.lock2_mc", 3, flag(ph[Ph::symbolLockSolved])},
                                  FrameIf{"lock_mc.lock1_mc", 5, flag(ph[Ph::cabinetDone])},
                                  FrameIf{"bascut_mc", 3, flag(ph[Ph::basketDone])},
                                  FrameIf{"tile_mc.tile1_mc", 7, flag(ph[Ph::tileDone])}})
    pg1.push_back(std::move(s));

  // kept: the scene links are never hidden
  std::vector<Step> s16{Link{.path = "hits1", .to = "s17"}};
  sockets("puze", s16);
  std::vector<Step> s17;
  sockets("puzzle_mc", s17);
  std::vector<Step> s21{Link{.path = "hitu", .to = "s22"}};
  door(s21);
  std::vector<Step> s22;
  door(s22);

  return {
      Scene{.label = "pg1", .kind = SceneKind::Overview, .steps = std::move(pg1)},
      closeUp("s1", {FrameIf{"vash_mc", 4, flag(ph[Ph::vaseDone])}}),
      closeUp("s2", {FrameIf{"tile_mc.tile1_mc", 7, flag(ph[Ph::tileDone])}}),
      closeUp("s3", {entryFlag(Ph::colourClueSeen)}),
      closeUp("s4", {FrameIf{"pipe_mc", 2, flag(ph[Ph::colourLockSolved])}}),
      closeUp("s5", {FrameIf{"shower_mc", 4, flag(ph[Ph::showerDone])}}),
      closeUp("s6", {FrameIf{"pipe_mc", 4, flag(ph[Ph::pipeDone])},
                     FrameIf{"pipe_mc.mirror1_mc", 2, flag(ph[Ph::mirrorLockSolved])}}),
      closeUp("s7", {FrameIf{"bascut_mc", 3, flag(ph[Ph::basketDone])}}),
      closeUp("s8", {entryFlag(Ph::tileClueSeen)}),
      closeUp("s9", {FrameIf{"bottle_mc", 2, flag(ph[Ph::tileSwapSolved])}}),
      closeUp("s10", {FrameIf{"drah_mc", 3, flag(ph[Ph::symbolLockSolved])}}),
      closeUp("s11", {Offer{"object2", 2}, Link{.path = "hitmk", .to = "s1"},
                      FrameIf{"vase.vase1", 4, flag(ph[Ph::vaseDone])}}),
      closeUp("s12", {FrameIf{"mirror_mc", 3, flag(ph[Ph::mirrorDone])}}),
      closeUp("s13", {Offer{"object9", 9}, FrameIf{"chair_mc", 3, flag(ph[Ph::chairDone])}}),
      closeUp("s14", {entryFlag(Ph::mirrorClueSeen)}),
      closeUp("s15", {FrameIf{"mirror1", 2, flag(ph[Ph::mirrorLockSolved])}}),
      closeUp("s16", std::move(s16)),
      closeUp("s17", std::move(s17), "s16"),
      closeUp("s18", {Offer{"object5", 5}}),
      closeUp("s19", {FrameIf{"lock_mc.lock2_mc", 3, flag(ph[Ph::symbolLockSolved])},
                      FrameIf{"lock_mc.lock1_mc", 5, flag(ph[Ph::cabinetDone])}}),
      closeUp("s20", {FrameIf{"ac_mc", 3, flag(ph[Ph::airVentDone])}}),
      closeUp("s21", std::move(s21)),
      closeUp("s22", std::move(s22), "s21"),
      Scene{.label = "end", .kind = SceneKind::Plain, .steps = {Do{[this] { nav().runEnd(); }}}},
  };
}

void level1::startOnce() {
  itemUse().prepare();  // hides the backdrop `panel_mc`, arms the items' presses
  if (auto placeholder = child("invent_mc")) placeholder->visible = false;
  if (!ini) {
    strip().recordHomes();
    ini = true;
  }
  for (int K = 1; K <= kItems; ++K) {
    auto item = strip().item(K);
    if (!item) continue;
    item->on(rt::EventType::Over, "zoomin", [this](const rt::Event& e) { zoomin(e); });
    // Mended: pointer-out is wired with pointer-over, or an item stays at 1.1.
    item->on(rt::EventType::Out, "zoomout", [this](const rt::Event& e) { zoomout(e); });
  }
}

void level1::prfun() {
  // The door of the scene shown; on "pg1" that is the overview's view, which
  // the restore list sends to the same frame. No door shown: nothing to move.
  if (auto door = clip("door_mc")) door->gotoAndStop(2);
}

// --- the strip and its own pager rules ---------------------------------------------------

rooms::StripRow level1::stripRow() {
  std::vector<bool*> taken(kItems + 1, nullptr);
  for (int K = 1; K <= kItems; ++K) taken[static_cast<std::size_t>(K)] = &n[K];
  // The next button follows slot 6, in the slot search and in every compaction pass.
  auto slot6Empty = [this] {
    if (strip().slotTaken(6)) return;
    strip().nextOff();
    m2 = true;
  };
  auto slot6Taken = [this] {
    if (!strip().slotTaken(6)) return;
    m2 = false;
    if (!m1) strip().nextOn();
  };
  return {
      .strip = "inventory",
      .slots = kSlots,
      .markers = 20,
      .items = kItems,
      .slotItemField = "objectId",
      .itemSlotField = "refid",
      .taken = taken,
      .compactAfterPickup = false,
      .passes = kSlots,
      .range = kSlots,
      .rules = rooms::PassRules::Own,
      .pager =
          rooms::PagerRow{
              .lastPage = 3,
              .checkout = rooms::Checkout::None,
              .forwardSlots = 20,
              .backFrom = kSlots,
              .looks = rooms::PagerLooks::None,
              // kept: forward always turns the next button off, so only pages 0 and 1 exist
              .forwardLooks =
                  [this](int) {
                    strip().setPrev(true, 0);
                    strip().nextOff();
                    m1 = true;
                  },
              // kept: the back press parks nothing and leaves markers 16-20 where they are
              .backLooks =
                  [this](int) {
                    strip().setPrev(false, 0.58);
                    if (m2)
                      strip().nextOff();
                    else
                      strip().nextOn();
                    m1 = false;
                  },
          },
      .offAlpha = 0.58,
      .offAlphaDeep = 0.58,
      .onPassSearch =
          [slot6Empty](int j) {
            if (j) slot6Empty();
          },
      .onPassEnd = slot6Taken,
      .onSearchTaken = [slot6Empty](int) { slot6Empty(); },
      .onSearchFound =
          [this, slot6Taken](int k) {
            space = k;
            slot6Taken();
          },
  };
}

// --- selection flags, release requests, the item panel ------------------------------------

rooms::UseRow level1::useRow() {
  return {
      .selectKey = "inventobjfun",
      .selAlpha = 0.4,
      .itemGlow = glowVarh,
      .prevGlow = glowvar,
      .glowRange = kItems,
      .prevLook = rooms::PrevLook::KeepPrevWhite,  // kept: the white glow stays for the level
      .afterSelect =
          [this](int K) {
            objvarfunc();
            h[K] = true;  // `h12` stays set once the panel has opened
          },
      .deselectAfterUse = false,  // kept: nothing clears the selection
      .backdrop = "panel_mc",
      .panels = {rooms::PanelSpec{
          .item = 12,
          .panel = "panel1_mc",
          .closeButton = "close1",
          .closeEvent = rt::EventType::Press,
          .closeKey = "close1func",
          .inSec = 0,  // put in place at once
          .hideOnClose = true,
          .closeSteps = [this] { closeSteps(); },
      }},
      .panelOpen = &panel,
      .clearSelOnOpen = false,  // item 12 stays the selected item while its panel is open
      .clearSelOnClose = false,
      .clearLooksOnClose = false,
  };
}

void level1::objvarfunc() {
  for (int K = 1; K <= 18; ++K)
    if (K != 12) h[K] = false;
}

void level1::zoomin(const rt::Event& e) {
  if (auto item = e.currentTarget) item->scaleX = item->scaleY = 1.1;
}

void level1::zoomout(const rt::Event& e) {
  if (auto item = e.currentTarget) item->scaleX = item->scaleY = 1;
  if (auto name = child("name_txt")) name->visible = false;
}

void level1::moveinventory() {
  for (int K = 1; K <= kItems; ++K) {
    if (!mi[K] || (K == 1 && !mi1m)) continue;
    // Mended: a request for an item that has left the strip would empty the
    // slot that compaction gave to another item.
    if (strip().holds(K))
      strip().release(K);
    else
      rt::log("level1: release of item " + std::to_string(K) + " asked again; it has left the strip");
    mi[K] = false;  // item 1: `mi1m` stays set
  }
}

void level1::closeSteps() {
  auto box = find("panel1_mc.box");
  auto item = strip().holds(12) ? strip().item(12) : nullptr;
  if (!ph[Ph::boxLockSolved] && h[12]) {
    if (item) item->visible = true;  // kept: still drawn as selected
    if (auto* lock = dynamic_cast<rooms::LockClip<level1>*>(box.get())) lock->lock().reset();
  }
  if (ph[Ph::boxLockSolved] && item) {
    item->visible = true;
    if (auto open = std::dynamic_pointer_cast<rt::Clip>(item)) open->gotoAndStop(3);
  }
  if (n[13]) {
    mi[12] = true;
    moveinventory();
  }
}

// --- names the shell, the clips and the tests use -------------------------------------

void level1::publish() {
  n.publish(*this, "n");
  h.publish(*this, "h");
  mi.publish(*this, "mi");
  ph.publish(*this, "ph");
  rooms::publish(*this, {
                            {"mi1m", mi1m},
                            {"gamestart", gamestart},
                            {"ini", ini},
                            {"panel", panel},
                            {"m1", m1},
                            {"m2", m2},
                            {"space", space},
                            {"scount1", strip().page},
                            {"scount2", strip().shift},
                            {"scount3", strip().backShift},
                            {"initfunction1", [this] { nav().startRoutine(); }},
                            {"fun1", [this] { nav().wireHotspots(); }},
                            {"back1func", [this] { nav().backNow(); }},
                            {"finalfun", [this] { finalfun(); }},
                            {"prfun", [this] { prfun(); }},
                            {"tweeningFunc1", [this] { nav().endChain(); }},
                            {"finalTweeingFn12", [this] { nav().endChainMiddle(); }},
                            {"finish1stLevel", [this] { nav().endChainFinish(); }},
                            {"moveinventory", [this] { moveinventory(); }},
                            {"move_inv", [this] { strip().compact(); }},
                            {"objvarfunc", [this] { objvarfunc(); }},
                            rooms::Name::child("puzzle_mc"),
                            rooms::Name::child("back_btn"),
                        });
}

void registerClasses(rt::Registry& registry) {
  registry.add<level1>("level1");
  registerFittings(registry);
  registerPuzzles(registry);
  registerJigsaw(registry);
}

}  // namespace room1
