// Room 5's room class: its rows on the pair's mechanic ("gamepg"), with the
// strip's two fixed pages and its pager rules, the two item panels and their
// closing rules, its scene table with every control and restore list in order,
// and the use handlers of the room's own fittings.
//
// The way through, in short: salts, box, screwdriver, hook -> bottle lock ->
// rope -> salts in the bath -> colour lock -> the drained bath's key -> the box
// opened in its panel gives the tin -> the tin opened in its panel gives the
// crank -> hook, crank and rope on the window -> level-select page.
#include "rooms/level5/level5.h"

#include "rooms/common/cond.h"
#include "rooms/common/gamepg.h"
#include "rooms/common/publish.h"

namespace room5 {

using namespace rooms::steps;
using rooms::gamepg::dialFaces;
using rooms::gamepg::handler;
using rooms::gamepg::join;
using rooms::gamepg::takes;

namespace {

// `gotoZoomShotFunc1`'s chain.
const std::vector<std::string> kHotspots = {"",      "flowerpg", "waterpg",  "bucketpg", "dresspg",
                                            "mobpg", "drawpg",   "windowpg", "towelpg",  "yellowpg"};

}  // namespace

level5::level5() : rooms::Room("level5"), colour_(*this, colourRow()), bottle_(*this, bottleRow()) {
  build(stripRow(), useRow(), sceneRow());  // last: every field the rows point at exists
  publish();
}

rooms::SceneRow level5::sceneRow() {
  auto a = rooms::gamepg::sceneRow(*this, 5, gameStart, scenes(), kHotspots, [this] {
    strip().recordHomes();
    itemUse().prepare();  // also hides the panel backdrop `wholepanel`
  });
  a.wirePager = [this] { strip().wirePager(); };
  return a;
}

// The names the shell, the walkthroughs and the tests read the room by.
void level5::publish() {
  rooms::publish(*this, {{"a1", a1},
                         {"q1", q1},
                         {"q3", q3},
                         {"d4", d4},
                         {"c2", c2},
                         {"q4", q4},
                         {"q5", q5},
                         {"open1", open1},
                         {"open2", open2},
                         {"q6", q6},
                         {"a6", a6},
                         {"a7", a7},
                         {"a4", a4},
                         {"q8", q8},
                         {"a8", a8},
                         {"a10", a10},
                         {"a9", a9},
                         {"q9", q9},
                         {"q10", q10},
                         {"f3", f3},
                         {"f4", f4},
                         {"panelvar1", panelvar1},
                         {"gameStart", gameStart}});
  temp.publish(*this, "temp");
  rooms::gamepg::publishMechanic(*this);
}

void level5::hide(const std::string& name) { rooms::gamepg::hide(*this, name); }

void level5::itemFrame(int K, int f) {
  if (auto it = std::dynamic_pointer_cast<rt::Clip>(strip().item(K))) it->gotoAndStop(f);
}

// --- the strip: two fixed pages ------------------------------------------------------------

rooms::StripRow level5::stripRow() {
  auto b = rooms::gamepg::stripRow(10, 10, rooms::gamepg::takenFlags(temp));
  // kept: the pager's looks follow slot 6 inside the passes, and every
  // compaction ends with slot 6 empty, so the covers always take the presses
  b.rules = rooms::PassRules::Own;
  b.onPassSearch = [this](int j) {
    if (j && j < 10 && !strip().slotTaken(6)) pager(false);
  };
  b.onPassMove = [this](int) {
    if (strip().slotTaken(6)) pager(true);
  };
  b.pager = rooms::PagerRow{.lastPage = 1,
                            .checkout = rooms::Checkout::None,
                            .forwardSlots = 10,
                            .backFrom = 10,
                            .parking = {-0.45, -706},
                            .looks = rooms::PagerLooks::None};
  return b;
}

void level5::pager(bool enabled) {
  strip().setNext(enabled, 0.58);
  strip().setPrev(enabled, 0.58);
}

// --- selection and the two item panels ------------------------------------------------------

rooms::UseRow level5::useRow() {
  auto c = rooms::gamepg::useRow();
  c.panelOpen = &panelvar1;
  c.panels = {
      rooms::PanelSpec{.item = 3,
                       .panel = "panel",
                       .closeButton = "close1_mc",
                       .closeKey = "close1func",
                       .closeSteps = [this] { closePanel1(); }},
      rooms::PanelSpec{
          .item = 5, .panel = "panel2", .closeButton = "close2_mc", .closeKey = "close2func", .closeSteps = [this] {
            closePanel2();
          }}};
  return c;
}

// The box's panel: in order, so the later rule wins.
void level5::closePanel1() {
  if (q8 && !temp[5] && !f3) {
    itemFrame(3, 4);  // the box, opened
    itemUse().showAgain(3);
  }
  if (temp[5] && !f3) itemUse().releaseOnce(3, f3);
  if (!temp[5]) itemUse().showAgain(3);
}

// The tin's panel: in order, so the later rule wins.
void level5::closePanel2() {
  if (q9 && !temp[6] && !f4) {
    itemFrame(5, 2);
    itemUse().showAgain(5);
  }
  if (q10 && !temp[6] && !f4) {
    itemFrame(5, 3);
    itemUse().showAgain(5);
  }
  if (temp[6] && !f4) itemUse().releaseOnce(5, f4);
  if (!temp[6]) itemUse().showAgain(5);
}

// --- scenes -------------------------------------------------------------------------------

// Every entry of a close-up pushes "gamepg" first and wires the back button.
// The later entry wins.
std::vector<Scene> level5::scenes() {
  const auto set = [](bool& f) { return Do{[&f] { f = true; }}; };
  const rooms::Cond drained([this] { return c2 != 0; });
  return {
      {"gamepg", SceneKind::Overview, std::nullopt,
       join(std::vector<rooms::Step>{FrameIf{"water", 4, flag(q1)}, HideIf{"flower", flag(temp[1])},
                                     FrameIf{"water", 8, drained}, HideIf{"drs_mc.thing4", flag(temp[4])},
                                     FrameIf{"basket", 3, flag(q4)}, FrameIf{"draw_mc.draw1", 2, flag(open2)},
                                     HideIf{.path = "draw_mc.draw1.thing7", .cond = flag(temp[7]), .whenHeld = true},
                                     HideIf{.path = "basket.thing8", .cond = flag(temp[8]), .whenHeld = true},
                                     HideIf{"thing3", flag(temp[3])}, FrameIf{"windowhit", 2, flag(q6)}},
            dialFaces("bott.b", {2, 4, 1, 3}, flag(open1)),
            std::vector<rooms::Step>{HideIf{"hit9", flag(open2)}, FrameIf{"mirror", 2, flag(temp[4])}})},
      {"mobpg", SceneKind::CloseUp, "gamepg", {set(q5)}},
      {"flowerpg", SceneKind::CloseUp, "gamepg", {Offer{"thing1", 1}}},
      {"waterpg",
       SceneKind::CloseUp,
       "gamepg",
       {FrameIf{"bath", 4, flag(q1) && !drained},
        Wire{.path = "bath", .key = "waterfn1", .fn = handler(*this, &level5::waterfn1)},
        FrameIf{"bath", 5, flag(q3) && !drained},  // it plays its last stage from there
        FrameIf{"bath", 8, drained}, Link{.path = "hitf", .to = "bottonpg", .hiddenIf = flag(d4), .key = "htfn"}}},
      {"bottonpg", SceneKind::CloseUp, "gamepg", {Do{[this] { colour_.arm(); }}}},
      {"bucketpg", SceneKind::CloseUp, "gamepg", {Offer{"thing3", 3}}},
      {"dresspg", SceneKind::CloseUp, "gamepg", {Offer{"thing4", 4}}},
      {"towelpg",
       SceneKind::CloseUp,
       "gamepg",
       {Wire{.path = "basket", .key = "basfn", .fn = handler(*this, &level5::basfn)}, FrameIf{"basket", 3, flag(q4)}}},
      {"windowpg",
       SceneKind::CloseUp,
       "gamepg",
       {Wire{.path = "windowhit", .key = "windwfn", .fn = handler(*this, &level5::windwfn)},
        FrameIf{"windowhit", 2, flag(q6)}}},
      {"yellowpg", SceneKind::CloseUp, "gamepg", {Do{[this] { bottle_.arm(); }}}},
      {"drawpg", SceneKind::CloseUp, "gamepg", {FrameIf{"draw_mc.draw1", 2, any(open1, open2)}}},
  };
}

// --- use handlers ----------------------------------------------------------------------------

void level5::waterfn1() {
  if (!takes(itemUse(), 1, a1)) return;
  strip().release(1);
  rooms::gamepg::goTo(*this, "bath", 2);
}

void level5::basfn() {
  q4 = true;
  rooms::gamepg::goTo(*this, "basket", 3);
}

void level5::windwfn() {
  if (!takes(itemUse(), 8, q6)) return;
  strip().release(8);
  rooms::gamepg::goTo(*this, "windowhit", 2);
}

void level5::endTrigger() {
  nav().runEnd();  // strip, pager, back and options hidden; incFunc, scoreFunc5; 400 ms to "levelpage"
}

void registerClasses(rt::Registry& registry) {
  registry.add<level5>("level5");
  registerFittings(registry);
}

}  // namespace room5
