/*
 * Builds a small test room by filling one settings row for each of its three helpers: scene
 * navigation, the inventory strip and item use. The rows mostly hold pointers to the room's flags
 * and lambdas that capture the room, so a press handled by one helper can change a flag or call
 * another helper later. Those lambdas must not run while the rows are being filled, since the
 * helpers they call may not be constructed yet. A test's tweak is applied at the end of each row
 * and so has the last word over the defaults.
 */
#include "fixture.h"

using namespace rooms;

namespace fixture {

// Members are built in the order the header declares them: the flags, then nav, strip and use. The
// flags must stay ahead of nav because rowA already takes their addresses, and strip ahead of use
// because use is handed the strip.
FixRoom::FixRoom(Tweaks t)
    : rt::Clip("fixroom"), nav(*this, rowA(t)), strip(*this, rowB(t)), use(*this, strip, rowC(t)) {}

SceneRow FixRoom::rowA(const Tweaks& t) {
  SceneRow a;
  a.level = 8;
  a.overview = "bg1";
  auto pickup = [this](const std::string& name) {
    return Wire{name, rt::EventType::Press, "addfun", [this](const rt::Event& e) { strip.pickup(e); }};
  };
  // Close-ups form chains under the overview: s3 names s5 and s16 names s15, and both of those
  // name bg1. The scene names must match the frame labels of "fixroom" in the layout.
  a.scenes = {
      {"bg1",
       SceneKind::Overview,
       std::nullopt,
       {FrameIf{"cupboard1", 2, flag(opennumber)}, FrameIf{"cupboard1", 3, all(n[3], n[4], n[5])},
        HideIf{"coins2", flag(n[2])}}},
      {"s1",
       SceneKind::CloseUp,
       "bg1",
       {pickup("object3"), HideIf{"object3", flag(n[3])}, pickup("object4"), HideIf{"object4", flag(n[4])},
        pickup("object5"), HideIf{"object5", flag(n[5])}, pickup("object1"), HideIf{"object1", flag(n[1])},
        pickup("object7"), HideIf{"object7", flag(n[7])}, pickup("object8"), HideIf{"object8", flag(n[8])}}},
      {"s3", SceneKind::CloseUp, "s5", {}},
      {"s5",
       SceneKind::CloseUp,
       "bg1",
       {Wire{"hita1", rt::EventType::Press, "hita1fun",
             [this](const rt::Event&) {
               ++hita1Presses;
               nav.showScene("s3");
             }},
        HideIf{"hita1", flag(opennumber)}, FrameIf{"cupboard1", 2, flag(opennumber)},
        FrameIf{"cupboard1", 3, all(n[3], n[4], n[5])}}},
      {"s4",
       SceneKind::CloseUp,
       "bg1",
       {Wire{"hitobj1", rt::EventType::Press, "hitfunction", [this](const rt::Event& e) { use.use(e); }},
        FrameIf{"pink1", 2, flag(use1)}, HideIf{"hitobj1", flag(use1)},
        Wire{"hitobj2", rt::EventType::Press, "hitfunction", [this](const rt::Event& e) { use.use(e); }},
        HideIf{"hitobj2", flag(use2)}}},
      {"s15", SceneKind::CloseUp, "bg1", {}},
      {"s16", SceneKind::CloseUp, "s15", {}},
      {"end", SceneKind::Plain, std::nullopt, {Do{[this] { nav.runEnd(); }}}},
  };
  // The hotspot number indexes the table directly, so four hotspots need five entries: 1 leads to
  // s1, 2 to s5 and 3 to s4.
  a.hotspots = 4;
  a.hotspotTable = {"", "s1", "s5", "s4", ""};
  a.wirePager = [this] { strip.wirePager(); };
  // Even with a delay of 0 the start goes through the scheduler, which is why World::start calls
  // runDue after adding the room. A test can raise the delay to act before the start.
  a.startWhen = StartWhen::Timer;
  a.startDelayMs = 0;
  a.startGuard = &gameStart;
  a.startEveryCall = [this] { ++startCalls; };
  // Counted apart from startEveryCall, so a test can tell whether the one-time part has run yet.
  // The strip's homes are recorded here, and paging puts the slots back on them.
  a.startOnce = [this] {
    ++onceCalls;
    use.prepare();
    strip.recordHomes();
  };
  a.blocker = "stop_mc";
  a.endOrder = EndOrder::ChainFirst;
  if (t.a) t.a(a);
  return a;
}

StripRow FixRoom::rowB(const Tweaks& t) {
  StripRow b;
  b.items = t.items;
  // Item numbers index this list directly. With n holding 17 flags, entries 1 to 16 point at n[1]
  // to n[16] and entry 0 stays null.
  b.taken.assign(n.size(), nullptr);
  for (std::size_t k = 1; k < n.size(); ++k) b.taken[k] = &n[k];
  b.checkoutSlot = 5;
  b.pager = PagerRow{};  // L = 4, checkout after the raise, flags inVar2/inVar3/inVar5, N = M = 30
  if (t.b) t.b(b);
  return b;
}

UseRow FixRoom::rowC(const Tweaks& t) {
  UseRow c;
  const rt::Glow white{0xFFFFFF, 7, 7, 7, 7, 7};
  c.itemGlow = white;
  c.slotGlow = white;
  c.glowRange = 9;
  // Item 5 belongs to hitobj1 and item 3 to hitobj2. Each action releases its own item, so the
  // number passed to release must match the pair's first number.
  c.pairs = {
      {5,
       1,
       0,
       {},
       [this] {
         // The flag keeps the result for later entries into s4, through that scene's FrameIf and
         // HideIf rows; the next two lines change the clips already on show.
         use1 = true;
         clip("pink1")->gotoAndStop(2);
         child("hitobj1")->visible = false;
         use.release(5);
         use.ad();
       }},
      {3,
       2,
       0,
       {},
       [this] {
         use2 = true;
         child("hitobj2")->visible = false;
         use.release(3);
       }},
  };
  c.oneShots = {{flag(opennumber), &fr1, 1}};
  c.panelOpen = &panelvar1;
  PanelSpec p1;
  p1.item = 1;
  p1.panel = "panel1_mc";
  p1.closeButton = "close1";
  p1.closeKey = "close1func";
  // The x is that of panel1_mc in the layout, but the y is 1304.5 instead of -445.5, so the
  // opening starts below the 650-high play area rather than above it.
  p1.openStart = rt::Point{507.85, 1304.5};
  p1.closeSteps = [this] {
    // The frame changes only when ph2 is set and the item really is a Clip, as the cast gives null
    // otherwise. The item is shown again in either case.
    if (auto item1 = std::dynamic_pointer_cast<rt::Clip>(strip.item(1)); item1 && ph2) item1->gotoAndStop(2);
    use.showAgain(1);
  };
  c.panels = {p1};
  if (t.c) t.c(c);
  return c;
}

}  // namespace fixture
