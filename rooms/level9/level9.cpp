// Room 9's room class: its rows for the room families (scenes, strip, item use),
// its scene table with every control and restore list in order, the four uses
// and the close steps of the five item panels.
//
// The way through, in short: painting -> number lock -> lever -> light switch ->
// letter lock -> scroll -> ring -> bulb; card -> tile swap -> note -> book
// cupboard lock -> book -> drawer lock -> brass key -> keys box; keys box lock ->
// exit key -> keyhole -> final page (see level9.h).
//
// Quirks kept on purpose (level9.h lists them all): "s18" backs to "bg1"; every
// close of panel 5 before the keys box's lock is solved shuts the box again.
#include "rooms/level9/level9.h"

#include <iterator>

#include "rooms/common/cond.h"
#include "rooms/common/publish.h"
#include "runtime/log.h"

namespace room9 {

using namespace rooms::steps;

namespace {

// The white selection glow on the item and on its slot.
const rt::Glow kSelectGlow{0xFFFFFF, 7, 7, 7, 7, 7};

// The four uses: the use sets its flag, [shows the blocker while the fitting's
// animation runs,] moves the fitting's clips, hides the target, releases the
// item and asks for an advert.
struct Move {
  const char* path;
  int frame;
};
struct FittingUse {
  int item;
  int target;
  bool blocks;
  Move moves[2];
};
constexpr FittingUse kUses[] = {
    {.item = 1, .target = 1, .blocks = false, .moves = {{"switchon", 2}, {}}},                   // the light switch
    {.item = 2, .target = 2, .blocks = true, .moves = {{"boxcupboard", 2}, {}}},                 // the key animation
    {.item = 9, .target = 3, .blocks = true, .moves = {{"escapeway", 2}, {}}},                   // the keyhole, then the end
    {.item = 8, .target = 4, .blocks = true, .moves = {{"lights", 1}, {"lights.lights1", 2}}},  // the bulb
};

// The clue panels 1 to 4: item, and the flag that shows its read frame.
struct CluePanel {
  int item;
  Ph clue;
};
constexpr CluePanel kCluePanels[] = {
    {4, Ph::cardRead}, {5, Ph::noteRead}, {6, Ph::bookOpened}, {7, Ph::scrollRead}};

std::vector<rooms::Step> join(std::vector<rooms::Step> a, std::vector<rooms::Step> b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  return a;
}

}  // namespace

level9::level9() : rooms::Room("level9") {
  build(stripRow(), useRow(), sceneRow());
  publish();
}

// Flags and the members others call, by name.
void level9::publish() {
  n.publish(*this, "n");
  ph.publish(*this, "ph");
  use.publish(*this, "use");
  rooms::publish(*this, {
                            {"opennumber", opennumber},
                            {"openletter", openletter},
                            {"openbook", openbook},
                            {"opencupboard", opencupboard},
                            {"openshadow", openshadow},
                            {"opendevil", opendevil},
                            {"opengap", opengap},
                            {"fr1", fr1},
                            {"fr2", fr2},
                            {"fr3", fr3},
                            {"fr41", fr41},
                            {"a9", a9},
                            {"gameStart", gameStart},
                            {"panelvar1", panelvar1},
                            {"fix", fix},
                            {"str1", str1},
                            {"startGame", [this] { nav().startRoutine(); }},
                            {"tweeningFunc9", [this] { nav().endChain(); }},
                            {"finalTweeingFn33", [this] { nav().endChainMiddle(); }},
                            {"finish2ndLevel", [this] { nav().endChainFinish(); }},
                            {"move_inv", [this] { strip().compact(); }},
                            {"checkout", [this] { strip().checkout(); }},
                            {"fillnull", [this] { itemUse().clearLooks(); }},
                            // both branches of `stagefix` look the same here
                            {"stagefix", [this] { itemUse().deselect(); }},
                            {"freefun1", [this] { itemUse().oneShot(1); }},
                            {"freefun2", [this] { itemUse().oneShot(2); }},
                            {"freefun3", [this] { itemUse().oneShot(3); }},
                            {"freefun4", [this] { itemUse().oneShot(4); }},
                            rooms::Name::child("backbtn"),
                            rooms::Name::child("stop_mc"),
                            rooms::Name::child("panel5_mc"),
                        });
}

// --- scenes, start and end ---------------------------------------------------------------

rooms::SceneRow level9::sceneRow() {
  return {
      .level = 9,
      .overview = "bg1",
      .scenes = scenes(),
      .hotspots = 10,
      .hotspotTable = {"", "s1", "s2", "s4", "s4", "s43", "s43", "s7", "s10", "s21", "s16"},  // `zoomarr`
      .wirePager = [this] { strip().wirePager(); },
      // The darkness lies over the hotspots, which take the presses through it.
      .overviewExtras =
          [this] {
            if (auto dark = child("dark")) dark->mouseEnabled = dark->mouseChildren = false;
          },
      .startWhen = rooms::StartWhen::Timer,
      .startDelayMs = 0,
      .startGuard = &gameStart,
      .startOnce =
          [this] {
            itemUse().prepare();    // glows of items and slots 1..9, `panel_stop`, no selection, items armed
            strip().recordHomes();  // slots 1..30: homes recorded, emptied
          },
      .blocker = "stop_mc",
      .endOrder = rooms::EndOrder::ChainFirst,  // `tweeningFunc9`, options, `scoreFunc9`
      .callsIncFunc = false,                    // kept: the score reaches the store only with a later level's update
      .endPage = "escapepage",
  };
}

// The scene table: every entry runs in order on each entry of its scene, each
// restore entry right after the control it concerns.
std::vector<Scene> level9::scenes() {
  auto closeUp = [](std::string label, std::string back, std::vector<rooms::Step> steps) {
    return Scene{.label = std::move(label), .kind = SceneKind::CloseUp, .backTarget = std::move(back), .steps = std::move(steps)};
  };
  auto lit = [this](std::vector<rooms::Step> steps) {  // the switch, the glass and the tube light
    steps.push_back(FrameIf{"switchon", 2, flag(use[1])});
    steps.push_back(FrameIf{"switchon", 3, flag(ph[Ph::switchOn])});
    steps.push_back(FrameIf{"glass", 2, flag(ph[Ph::switchOn])});
    steps.push_back(FrameIf{"tubelight", 2, flag(ph[Ph::switchOn])});
    return steps;
  };
  return {
      // Everything on the overview is a picture; its hotspots take the presses.
      Scene{.label = "bg1",
            .kind = SceneKind::Overview,
            .steps = join(lit({HideIf{"dark", flag(ph[Ph::roomLit])}, FrameIf{"swichcup1", 2, flag(opennumber)},
                               FrameIf{"boxcupboard", 6, flag(use[2])}}),
                          {FrameIf{"pat", 2, flag(ph[Ph::roomLit])}, FrameIf{"bookcupboard", 2, flag(openbook)},
                         FrameIf{"alamary1", 2, flag(openletter)}, FrameIf{"clueswap", 2, flag(opendevil)},
                         HideIf{"object4", flag(n[4])}, FrameIf{"lights", 3, flag(use[4])},
                           FrameIf{"lights", 4, flag(ph[Ph::roomLit])}, FrameIf{"escapeway", 6, flag(use[3])}})},
      closeUp("s1", "bg1", {Do{[this] { ph[Ph::paintingSeen] = true; }}}),  // kept: again on every entry
      closeUp("s2", "bg1",
              {Link{.path = "hita1", .to = "s3", .hiddenIf = flag(opennumber)}, FrameIf{"swichcup1", 2, flag(opennumber)},
               Link{.path = "hita4", .to = "s18", .hiddenIf = flag(use[2])}, FrameIf{"boxcupboard", 6, flag(use[2])}}),
      closeUp("s3", "s2", {}),  // the number lock
      closeUp("s4", "bg1",
              {Link{.path = "hita2", .to = "s5", .hiddenIf = flag(ph[Ph::switchOn])}, FrameIf{"switchon", 2, flag(use[1])},
               FrameIf{"switchon", 3, flag(ph[Ph::switchOn])}, FrameIf{"glass", 2, flag(ph[Ph::switchOn])},
               FrameIf{"tubelight", 2, flag(ph[Ph::switchOn])}, FrameIf{"alamary1", 2, flag(openletter)}}),
      // kept: the switch's frame 3 once `ph2` can never run, "s5" is not entered again
      closeUp("s5", "s4",
              {UseTarget{"hitobj1"}, HideIf{"hitobj1", flag(use[1])}, FrameIf{"switchon", 2, flag(use[1])},
               FrameIf{"switchon", 3, flag(ph[Ph::switchOn])}}),
      closeUp("s6", "s43", {}),  // the letter lock
      closeUp("s43", "bg1",
              join(lit({Link{.path = "hita3", .to = "s6", .hiddenIf = flag(openletter)},
                        FrameIf{"alamary1", 2, flag(openletter)}, Offer{"object4", 4}}),
                   {FrameIf{"bookcupboard", 2, flag(openbook)}, FrameIf{"boxcupboard", 6, flag(use[2])},
                    FrameIf{"swichcup1", 2, flag(opennumber)}})),
      closeUp("s7", "bg1",
              {Link{.path = "hita5", .to = "s9", .hiddenIf = flag(opendevil)}, FrameIf{"clueswap", 2, flag(opendevil)}}),
      closeUp("s8", "s43",
              {FrameIf{"alamary1", 2, flag(openletter)}, FrameIf{"switchon", 2, flag(use[1])},
               FrameIf{"switchon", 3, flag(ph[Ph::switchOn])}}),
      closeUp("s9", "s7", {}),  // the tile swap
      closeUp("s10", "bg1",
              {Link{.path = "hita6", .to = "s11", .hiddenIf = flag(openbook)}, FrameIf{"bookcupboard", 2, flag(openbook)},
               FrameIf{"boxcupboard", 6, flag(use[2])}}),
      closeUp("s11", "s10", {}),  // the book cupboard's lock
      closeUp("s13", "s43", {FrameIf{"alamary1", 2, flag(openletter)}, FrameIf{"bookcupboard", 2, flag(openbook)}}),
      closeUp("s14", "s13", {}),  // the drawer lock
      closeUp("s15", "s23", {}),  // the ring of tiles
      closeUp("s16", "bg1",
              {UseTarget{"hitobj4"}, HideIf{"hitobj4", flag(use[4])}, FrameIf{"lights", 1, flag(use[4])},
               FrameIf{"lights.lights1", 3, flag(use[4])}, FrameIf{"lights", 1, flag(ph[Ph::roomLit])},
               FrameIf{"lights.lights1", 4, flag(ph[Ph::roomLit])}}),
      closeUp("s17", "s16", {}),
      // kept: backs to the overview, not to "s2"; the key animation's frame 5 can never run again
      closeUp("s18", "bg1",
              {UseTarget{"hitobj2"}, HideIf{"hitobj2", flag(use[2])}, FrameIf{"boxcupboard", 5, flag(use[2])}}),
      closeUp("s21", "bg1",
              {Link{.path = "hitb", .to = "s22", .hiddenIf = flag(use[3])}, FrameIf{"escapeway", 6, flag(use[3])}}),
      closeUp("s22", "s21",
              {UseTarget{"hitobj3"}, HideIf{"hitobj3", flag(use[3])}, FrameIf{"escapeway", 5, flag(use[3])}}),
      closeUp("s23", "s43", {FrameIf{"alamary1", 2, flag(openletter)}}),
  };
}

// --- the strip ----------------------------------------------------------------------------

rooms::StripRow level9::stripRow() {
  // `inventory`, `pos1..30`, `obj1..9`, `objId`/`refid`, pickups "object" on `addfun`; no storage guard:
  // the coin counter it would read does not exist here
  return {
      .slots = 30,
      .items = 9,
      .taken = {nullptr, &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], &n[9]},
      .passes = 30,
      .range = 30,
      .rules = rooms::PassRules::Family,
      .ruleSlot = 6,
      .checkoutSlot = 5,
      .pager = rooms::PagerRow{},  // last page 4, checkout after the raise, N = M = 30
  };
}

void level9::itemFrame(int K, int frame) {
  if (auto item = std::dynamic_pointer_cast<rt::Clip>(strip().item(K))) item->gotoAndStop(frame);
}

// --- selection, uses, releases and panels -------------------------------------------------

rooms::UseRow level9::useRow() {
  std::vector<rooms::UsePair> pairs;
  for (const FittingUse& u : kUses) {
    pairs.push_back({.item = u.item, .target = u.target, .steps = [this, &u] {
                       fix = true;
                       use[u.target] = true;
                       if (u.blocks) nav().blocker(true);
                       for (const Move& m : u.moves)
                         if (m.path)
                           if (auto c = std::dynamic_pointer_cast<rt::Clip>(find(m.path))) c->gotoAndStop(m.frame);
                       if (auto target = child("hitobj" + std::to_string(u.target))) target->visible = false;
                       itemUse().release(u.item);
                       itemUse().ad();
                     }});
  }
  std::vector<rooms::PanelSpec> panels;
  for (int k = 1; k <= 4; ++k) {
    const CluePanel& c = kCluePanels[k - 1];
    panels.push_back(rooms::numberedPanel(k, c.item, [this, &c] { closeCluePanel(c.item, ph[c.clue]); }));
  }
  panels.push_back(rooms::numberedPanel(5, 3, [this] { closePanel5(); }));
  return {
      .itemGlow = kSelectGlow,
      .slotGlow = kSelectGlow,
      .glowRange = 9,
      .prevLook = rooms::PrevLook::ClearGlows,
      .lastTarget = &str1,
      .pairs = std::move(pairs),
      .oneShots = {{.cond = flag(opendevil), .guard = &fr1, .item = 4},     // `freefun1`
                   {.cond = flag(openbook), .guard = &fr2, .item = 5},      // `freefun2`
                   {.cond = flag(opencupboard), .guard = &fr3, .item = 6},  // `freefun3`
                   {.guard = &fr41, .item = 7}},                            // `freefun4`: kept, only its guard
      .panels = std::move(panels),
      .panelOpen = &panelvar1,
  };
}

// Panels 1 to 4: once its clue is read the item shows it. A follow-up may have
// released the item while its panel was open: it then stays hidden.
void level9::closeCluePanel(int K, bool clueRead) {
  if (clueRead) itemFrame(K, 2);
  itemUse().showAgain(K);
}

// Panel 5: the keys box.
void level9::closePanel5() {
  auto box = std::dynamic_pointer_cast<rt::Clip>(find("panel5_mc.keysbox"));
  // kept: the box shuts again, and its lock starts over on the next opening
  if (ph[Ph::lidOpened]) {
    itemFrame(3, 1);
    if (box) box->gotoAndStop(1);
  }
  if (openshadow) {
    itemFrame(3, 2);
    if (box) box->gotoAndStop(3);
  }
  if (!n[9])
    itemUse().showAgain(3);
  else
    itemUse().releaseOnce(3, a9);
}

void registerClasses(rt::Registry& registry) {
  registry.add<level9>("level9");
  registerFittings(registry);
  registerPuzzles(registry);
}

}  // namespace room9
