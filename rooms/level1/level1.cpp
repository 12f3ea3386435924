// Room 1, the bathroom: the room clip `level1` with its rows for the room
// families (scenes and navigation, strip and pager, selection and the item
// panel) and the scene table. See level1.h for the way through and the quirks
// kept on purpose.
#include "rooms/level1/level1.h"

#include "rooms/common/cond.h"
#include "rooms/level1/clips.h"
#include "runtime/log.h"
#include "runtime/registry.h"

namespace room1 {

namespace {

using rooms::Do;
using rooms::flag;
using rooms::FrameIf;
using rooms::HideIf;
using rooms::Scene;
using rooms::SceneKind;
using rooms::Step;
using rooms::Wire;

constexpr int kSlots = 15;
constexpr int kItems = 17;

std::vector<std::string> hotspotTable() {
  std::vector<std::string> t{""};
  for (int k = 1; k <= 16; ++k) t.push_back("s" + std::to_string(k));
  for (const char* s : {"s18", "s20", "s21", "s19"}) t.push_back(s);
  return t;
}

}  // namespace

level1::level1()
    : rt::Clip("level1"),
      bg1array(hotspotTable()),
      strip_(*this, rowB()),
      use_(*this, strip_, rowC()),
      nav_(*this, rowA()) {
  publish();
}

// --- row A: scenes, start and end --------------------------------------------------

rooms::RowA level1::rowA() {
  rooms::RowA a;
  a.level = 1;
  a.overview = "pg1";
  a.scenes = scenes();
  a.hotspots = 20;
  a.hotspotKey = "startfun1";
  a.hotspotTable = bg1array;
  a.backButton = "back_btn";
  a.backEvent = rt::EventType::Click;
  a.backKey = "back_fun";
  a.backDelayMs = 100;  // kept: each click pops 100 ms later, on its own timer
  a.announce = true;    // pgappFunc
  a.wirePager = [this] { strip_.wirePager(); };
  a.startWhen = rooms::StartWhen::FirstStep;
  a.startGuard = &gamestart;
  a.hideOphideEveryCall = false;  // kept: only the first start routine hides `ophide`
  a.startOnce = [this] { startOnce(); };
  a.endOrder = rooms::EndOrder::ShellCallsFirst;
  a.callsIncFunc = true;
  a.incBeforeScore = true;  // kept: the first finish stores the seconds, not the score
  a.endPage = "levelpage";
  // Mended: without this a back click on "end" returns to "pg1", and the door
  // restored there ends the level a second time.
  a.onEnd = [this] { showBack(false); };
  // Mended: a click made just before the end scene pops after it and would
  // leave "end" for the overview, where the door can end the level again. On
  // "end" the pop takes a label "end" put there for it, and showing the scene
  // already shown changes nothing.
  a.beforeBackPop = [this] {
    if (currentLabel() == "end") nav_.backArray.push_back("end");
  };
  return a;
}

std::vector<Scene> level1::scenes() {
  auto addfunWire = [this](const std::string& path) {
    return Wire{path, rt::EventType::Press, "addfun", pickupHandler()};
  };
  auto link = [](const std::string& path, rt::Handler fn) {
    return Wire{path, rt::EventType::Press, path + "fun", std::move(fn)};
  };
  auto closeUp = [](const std::string& label, std::vector<Step> steps, std::string back = "pg1") {
    return Scene{label, SceneKind::CloseUp, back, std::move(steps)};
  };
  auto entryFlag = [this](int k) { return Do{[this, k] { ph[k] = true; }}; };
  // Sockets `p1`..`p5` of a socket panel or its copy, filled one by one until all are.
  auto sockets = [this](const std::string& holder, std::vector<Step>& steps) {
    steps.push_back(FrameIf{holder, 2, flag(ph[25])});
    steps.push_back(Do{[this, holder] {
      if (ph[25]) return;  // the sockets are gone with frame 1
      for (int k = 1; k <= 5; ++k) {
        auto socket = std::dynamic_pointer_cast<rt::Clip>(find(holder + ".p" + std::to_string(k)));
        if (socket && ph[static_cast<std::size_t>(19 + k)]) socket->gotoAndStop(2);
      }
    }});
  };
  // The door: its lock once every ring is in, else each ring in place drawn at alpha 1.
  auto door = [this](std::vector<Step>& steps) {
    steps.push_back(FrameIf{"door_mc", 2, flag(ph[31])});
    steps.push_back(Do{[this] {
      if (ph[31]) return;
      for (int k = 1; k <= 5; ++k) {
        if (!ph[25 + k]) continue;
        if (auto ring = find("door_mc.r_mc.s" + std::to_string(k))) ring->alpha = 1;
      }
    }});
  };

  std::vector<Step> pg1{addfunWire("object3"),
                        HideIf{"object3", flag(n[3])},
                        HideIf{"sobj9_mc", flag(n[2])},
                        HideIf{"object5", flag(n[5])},
                        HideIf{"object9", flag(n[9])},
                        FrameIf{"color_mc", 2, flag(ph[4])},
                        FrameIf{"shower_mc", 4, flag(ph[7])},
                        FrameIf{"mirror_mc", 3, flag(ph[14])},
                        FrameIf{"ac_mc", 3, flag(ph[16])}};
  sockets("puzzl_mc", pg1);
  pg1.push_back(FrameIf{"chair_mc", 3, flag(ph[15])});
  pg1.push_back(FrameIf{"bottle_mc", 2, flag(ph[12])});
  door(pg1);
  for (Step s : std::vector<Step>{FrameIf{"vash_mc", 4, flag(ph[1])}, FrameIf{"pipe_mc", 4, flag(ph[9])},
                                  FrameIf{"pipe_mc.mirror1", 2, flag(ph[6])},
                                  FrameIf{"lock_mc.lock2_mc", 3, flag(ph[13])},
                                  FrameIf{"lock_mc.lock1_mc", 5, flag(ph[17])}, FrameIf{"bascut_mc", 3, flag(ph[10])},
                                  FrameIf{"tile_mc.tile1_mc", 7, flag(ph[2])}})
    pg1.push_back(std::move(s));

  std::vector<Step> s16{link("hits1", [this](const rt::Event& e) { hits1fun(e); })};
  sockets("puze", s16);
  std::vector<Step> s17;
  sockets("puzzle_mc", s17);
  std::vector<Step> s21{link("hitu", [this](const rt::Event& e) { hitufun(e); })};
  door(s21);
  std::vector<Step> s22;
  door(s22);

  return {
      Scene{"pg1", SceneKind::Overview, std::nullopt, std::move(pg1)},
      closeUp("s1", {FrameIf{"vash_mc", 4, flag(ph[1])}}),
      closeUp("s2", {FrameIf{"tile_mc.tile1_mc", 7, flag(ph[2])}}),
      closeUp("s3", {entryFlag(3)}),
      closeUp("s4", {FrameIf{"pipe_mc", 2, flag(ph[4])}}),
      closeUp("s5", {FrameIf{"shower_mc", 4, flag(ph[7])}}),
      closeUp("s6", {FrameIf{"pipe_mc", 4, flag(ph[9])}, FrameIf{"pipe_mc.mirror1_mc", 2, flag(ph[6])}}),
      closeUp("s7", {FrameIf{"bascut_mc", 3, flag(ph[10])}}),
      closeUp("s8", {entryFlag(11)}),
      closeUp("s9", {FrameIf{"bottle_mc", 2, flag(ph[12])}}),
      closeUp("s10", {FrameIf{"drah_mc", 3, flag(ph[13])}}),
      closeUp("s11", {addfunWire("object2"), HideIf{"object2", flag(n[2])},
                      link("hitmk", [this](const rt::Event& e) { hitmkfun(e); }),
                      FrameIf{"vase.vase1", 4, flag(ph[1])}}),
      closeUp("s12", {FrameIf{"mirror_mc", 3, flag(ph[14])}}),
      closeUp("s13", {addfunWire("object9"), HideIf{"object9", flag(n[9])}, FrameIf{"chair_mc", 3, flag(ph[15])}}),
      closeUp("s14", {entryFlag(5)}),
      closeUp("s15", {FrameIf{"mirror1", 2, flag(ph[6])}}),
      closeUp("s16", std::move(s16)),
      closeUp("s17", std::move(s17), "s16"),
      closeUp("s18", {addfunWire("object5"), HideIf{"object5", flag(n[5])}}),
      closeUp("s19", {FrameIf{"lock_mc.lock2_mc", 3, flag(ph[13])}, FrameIf{"lock_mc.lock1_mc", 5, flag(ph[17])}}),
      closeUp("s20", {FrameIf{"ac_mc", 3, flag(ph[16])}}),
      closeUp("s21", std::move(s21)),
      closeUp("s22", std::move(s22), "s21"),
      Scene{"end", SceneKind::Plain, std::nullopt, {Do{[this] { nav_.runEnd(); }}}},
  };
}

void level1::startOnce() {
  use_.prepare();  // hides the backdrop `panel_mc`, arms the items' presses
  if (auto placeholder = child("invent_mc")) placeholder->visible = false;
  if (!ini) {
    strip_.recordHomes();
    ini = true;
  }
  for (int K = 1; K <= kItems; ++K) {
    auto item = strip_.item(K);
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

void level1::showBack(bool shown) {
  if (auto back = child("back_btn")) back->visible = shown;
}

rt::Handler level1::pickupHandler() {
  return [this](const rt::Event& e) { addfun(e); };
}

// --- row B: the strip and its own pager rules ---------------------------------------

rooms::RowB level1::rowB() {
  rooms::RowB b;
  b.strip = "inventory";
  b.slots = kSlots;
  b.markers = 20;
  b.items = kItems;
  b.slotItemField = "objectId";
  b.itemSlotField = "refid";
  b.taken.assign(kItems + 1, nullptr);
  for (int K = 1; K <= kItems; ++K) b.taken[static_cast<std::size_t>(K)] = &n[static_cast<std::size_t>(K)];
  b.compactAfterPickup = false;
  b.passes = kSlots;
  b.range = kSlots;
  b.rules = rooms::PassRules::Own;
  b.offAlpha = 0.58;
  b.offAlphaDeep = 0.58;

  rooms::PagerRow p;
  p.limit = 3;
  p.checkout = rooms::Checkout::None;
  p.forwardSlots = 20;
  p.backFrom = kSlots;
  p.looks = rooms::PagerLooks::None;
  // kept: the back press parks nothing and leaves markers 16-20 where they are
  // kept: forward always turns the next button off, so only pages 0 and 1 exist
  p.forwardLooks = [this](int) {
    strip_.setPrev(true, 0);
    strip_.nextOff();
    m1 = true;
  };
  p.backLooks = [this](int) {
    strip_.setPrev(false, 0.58);
    if (m2)
      strip_.nextOff();
    else
      strip_.nextOn();
    m1 = false;
  };
  b.pager = p;

  // The next button follows slot 6, in the slot search and in every compaction pass.
  auto slot6Empty = [this] {
    if (strip_.slotTaken(6)) return;
    strip_.nextOff();
    m2 = true;
  };
  auto slot6Taken = [this] {
    if (!strip_.slotTaken(6)) return;
    m2 = false;
    if (!m1) strip_.nextOn();
  };
  b.onSearchTaken = [slot6Empty](int) { slot6Empty(); };
  b.onSearchFound = [this, slot6Taken](int k) {
    space = k;
    slot6Taken();
  };
  b.onPassSearch = [slot6Empty](int j) {
    if (j) slot6Empty();
  };
  b.onPassEnd = slot6Taken;
  return b;
}

// --- row C: selection flags, release requests, the item panel ---------------------------

rooms::RowC level1::rowC() {
  rooms::RowC c;
  c.selectKey = "inventobjfun";
  c.selAlpha = 0.4;
  c.itemGlow = glowVarh;
  c.prevGlow = glowvar;
  c.prevLook = rooms::PrevLook::KeepPrevWhite;  // kept: the white glow stays for the level
  c.glowRange = kItems;
  c.afterSelect = [this](int K) {
    objvarfunc();
    h[static_cast<std::size_t>(K)] = true;  // `h12` stays set once the panel has opened
  };
  c.deselectAfterUse = false;  // kept: nothing clears the selection
  c.backdrop = "panel_mc";
  rooms::PanelSpec box;
  box.item = 12;
  box.panel = "panel1_mc";
  box.closeButton = "close1";
  box.closeEvent = rt::EventType::Press;
  box.closeKey = "close1func";
  box.inSec = 0;  // put in place at once
  box.hideOnClose = true;
  box.closeSteps = [this] { closeSteps(); };
  c.panels.push_back(box);
  c.panelOpen = &panel;
  c.clearSelOnOpen = false;  // item 12 stays the selected item while its panel is open
  c.clearSelOnClose = false;
  c.clearLooksOnClose = false;
  return c;
}

void level1::objvarfunc() {
  for (int k = 1; k <= 18; ++k)
    if (k != 12) h[static_cast<std::size_t>(k)] = false;
}

void level1::zoomin(const rt::Event& e) {
  mc = e.currentTarget;
  if (!mc) return;
  mc->scaleX = mc->scaleY = 1.1;
}

void level1::zoomout(const rt::Event& e) {
  if (auto item = e.currentTarget) item->scaleX = item->scaleY = 1;
  if (auto name = child("name_txt")) name->visible = false;
}

void level1::moveinventory() {
  for (int K = 1; K <= kItems; ++K) {
    auto k = static_cast<std::size_t>(K);
    if (!mi[k] || (K == 1 && !mi1m)) continue;
    // Mended: a request for an item that has left the strip would empty the
    // slot that compaction gave to another item.
    if (strip_.holds(K))
      strip_.release(K);
    else
      rt::log("level1: release of item " + std::to_string(K) + " asked again; it has left the strip");
    mi[k] = false;  // item 1: `mi1m` stays set
  }
}

void level1::closeSteps() {
  auto box = find("panel1_mc.box");
  auto item = strip_.holds(12) ? strip_.item(12) : nullptr;
  if (!ph[18] && h[12]) {
    if (item) item->visible = true;  // kept: still drawn as selected
    if (box) resetBoxLock(*box);
  }
  if (ph[18] && item) {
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
  auto family = [this](const std::string& prefix, auto& flags) {
    for (std::size_t k = 1; k < flags.size(); ++k) members().field(prefix + std::to_string(k), &flags[k]);
  };
  family("n", n);
  family("h", h);
  family("mi", mi);
  family("ph", ph);
  members().field("mi1m", &mi1m);
  members().field("gamestart", &gamestart);
  members().field("ini", &ini);
  members().field("panel", &panel);
  members().field("m1", &m1);
  members().field("m2", &m2);
  members().field("space", &space);
  members().field("scount1", &strip_.scount1);
  members().field("scount2", &strip_.scount2);
  members().field("scount3", &strip_.scount3);
  members().method("finalfun", [this] { finalfun(); });
  members().method("prfun", [this] { prfun(); });
  members().method("moveinventory", [this] { moveinventory(); });
  members().method("move_inv", [this] { move_inv(); });
  members().method("initfunction1", [this] { initfunction1(); });
  members().method("back1func", [this] { back1func(); });
  members().method("tweeningFunc1", [this] { tweeningFunc1(); });
  members().method("finalTweeingFn12", [this] { finalTweeingFn12(); });
  members().method("finish1stLevel", [this] { finish1stLevel(); });
  members().ref("puzzle_mc", [this] { return child("puzzle_mc"); });
  members().ref("back_btn", [this] { return child("back_btn"); });
}

void registerClasses(rt::Registry& registry) {
  registry.add<level1>("level1");
  registerFittings(registry);
  registerPuzzles(registry);
  registerJigsaw(registry);
}

}  // namespace room1
