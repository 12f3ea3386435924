// Room 8's room class: its rows for the room families (scenes, strip, item use),
// its scene table with every control and restore list in order, the coins, the
// use pairs and the close steps of the three item panels.
//
// The way through, in short: note (item 1) and its clue -> number lock -> items
// 3, 4, 5 on the stands -> symbol lock -> item 6 on the flower pot -> the green box
// in item 7's panel and its lock -> shoe lock -> colour grid -> the four coins in
// item 8's pink box -> the key in the keyhole -> level-select page.
//
// Quirks kept on purpose (see level8.h for the whole list): every coin placed
// runs its own 300 ms box check; every close of panel 2 shuts the green box until
// `openman`; opening a panel leaves the glow on until the close.
#include "rooms/level8/level8.h"

#include "rooms/common/clip_timer.h"
#include "rooms/common/cond.h"
#include "rooms/common/publish.h"
#include "runtime/log.h"
#include "runtime/names.h"

namespace room8 {

using namespace rooms::steps;

namespace {

// The white selection glow on the item and on its slot.
const rt::Glow kSelectGlow{0xFFFFFF, 7, 7, 7, 7, 7};

// The fittings that one item changes: the use sets the flag, [shows the blocker
// while the fitting's animation runs,] moves the clip to frame 2, hides the
// target, releases the item and [asks for an advert].
struct Fitting {
  int item;
  int target;
  bool level8::*done;
  const char* clip;
  bool blocks;
  bool ad;
};
constexpr Fitting kFittings[] = {
    {.item = 5, .target = 1, .done = &level8::use1, .clip = "pink1", .blocks = false, .ad = true},
    {.item = 3, .target = 2, .done = &level8::use2, .clip = "red1", .blocks = false, .ad = false},
    {.item = 4, .target = 3, .done = &level8::use3, .clip = "yellow1", .blocks = false, .ad = false},
    {.item = 6, .target = 4, .done = &level8::use4, .clip = "passion", .blocks = true, .ad = true},    // the flower's animation
    {.item = 9, .target = 5, .done = &level8::use5, .clip = "escapeway", .blocks = true, .ad = true},  // the keyhole, then the end
};

// Coin targets 6..9 of panel 3, their use flags and the once-guards of the close.
constexpr bool level8::*kCoinUsed[] = {&level8::use6, &level8::use7, &level8::use8, &level8::use9};
constexpr bool level8::*kCoinShown[] = {&level8::pl1, &level8::pl2, &level8::pl3, &level8::pl4};
constexpr bool level8::*kCoinTaken[] = {&level8::k2, &level8::k3, &level8::k4, &level8::k5};  // coins2..5

Wire coin(level8& room, std::string path) {
  return Wire{std::move(path), rt::EventType::Press, "addfun1", [&room](const rt::Event& e) { room.addfun1(e); }};
}

}  // namespace

level8::level8() : rooms::Room("level8") {
  build(stripRow(), useRow(), sceneRow());
  publish();
}

// Flags and the members others call, by name.
void level8::publish() {
  rooms::publish(*this, {
                            {"n1", n1},
                            {"n3", n3},
                            {"n4", n4},
                            {"n5", n5},
                            {"n6", n6},
                            {"n7", n7},
                            {"n8", n8},
                            {"n9", n9},
                            {"k2", k2},
                            {"k3", k3},
                            {"k4", k4},
                            {"k5", k5},
                            {"ggcout", ggcout},
                            {"ggvar", ggvar},
                            {"ph1", ph1},
                            {"ph2", ph2},
                            {"ph3", ph3},
                            {"use1", use1},
                            {"use2", use2},
                            {"use3", use3},
                            {"use4", use4},
                            {"use5", use5},
                            {"use6", use6},
                            {"use7", use7},
                            {"use8", use8},
                            {"use9", use9},
                            {"opennumber", opennumber},
                            {"openlevel", openlevel},
                            {"openman", openman},
                            {"opencolors", opencolors},
                            {"openpaper", openpaper},
                            {"fr1", fr1},
                            {"fr2", fr2},
                            {"a9", a9},
                            {"pl1", pl1},
                            {"pl2", pl2},
                            {"pl3", pl3},
                            {"pl4", pl4},
                            {"pl5", pl5},
                            {"gameStart", gameStart},
                            {"panelvar1", panelvar1},
                            {"fix", fix},
                            {"startGame", [this] { nav().startRoutine(); }},
                            {"tweeningFunc8", [this] { nav().endChain(); }},
                            {"finalTweeingFn33", [this] { nav().endChainMiddle(); }},
                            {"finish2ndLevel", [this] { nav().endChainFinish(); }},
                            {"move_inv", [this] { strip().compact(); }},
                            {"checkout", [this] { strip().checkout(); }},
                            {"fillnull", [this] { itemUse().clearLooks(); }},
                            // both branches of `stagefix` look the same here
                            {"stagefix", [this] { itemUse().deselect(); }},
                            {"freefun1", [this] { itemUse().oneShot(1); }},
                            {"freefun2", [this] { itemUse().oneShot(2); }},
                        });
}

// --- scenes, start and end ---------------------------------------------------------------

rooms::SceneRow level8::sceneRow() {
  return {
      .level = 8,
      .overview = "bg1",
      .scenes = scenes(),
      .hotspots = 7,
      .hotspotTable = {"", "s1", "s5", "s4", "s43", "s8", "s15", "s18"},  // `zoomarr`
      .wirePager = [this] { strip().wirePager(); },
      .startWhen = rooms::StartWhen::Timer,
      .startDelayMs = 0,
      .startGuard = &gameStart,
      .startOnce = [this] { startOnce(); },
      .blocker = "stop_mc",
      .endOrder = rooms::EndOrder::ChainFirst,  // `tweeningFunc8`, options, `scoreFunc8`, `incFunc`
      .endPage = "levelpage",
  };
}

// Once per room object, after the room timer has started. The pager keeps the
// look the layout gives it.
void level8::startOnce() {
  itemUse().prepare();        // glows of items and slots 1..9, `panel_stop`, no selection, items armed
  strip().recordHomes();  // slots 1..30: homes recorded, emptied
}

// The scene table: every entry runs in order on each entry of its scene, so the
// later entry wins (a cupboard goes to 2 when opened, then to 3 when emptied).
std::vector<Scene> level8::scenes() {
  auto closeUp = [](std::string label, std::string back, std::vector<rooms::Step> steps) {
    return Scene{.label = std::move(label), .kind = SceneKind::CloseUp, .backTarget = std::move(back), .steps = std::move(steps)};
  };
  return {
      // The coins, item 7 and the cupboards here are display copies: nothing on
      // the overview is picked up or used.
      Scene{.label = "bg1",
            .kind = SceneKind::Overview,
            .steps = {HideIf{"coins2", flag(k2)}, HideIf{"coins3", flag(k3)}, HideIf{"coins4", flag(k4)},
                      HideIf{"object7", flag(n7)}, FrameIf{"passion", 5, flag(use4)}, FrameIf{"pink1", 2, flag(use1)},
                      FrameIf{"red1", 2, flag(use2)}, FrameIf{"yellow1", 2, flag(use3)},
                      FrameIf{"cupboard1", 2, flag(opennumber)}, FrameIf{"cupboard1", 3, all(n3, n4, n5)},
                      FrameIf{"cupboard2", 2, flag(openlevel)}, FrameIf{"cupboard2", 3, all(n6, k5)},
                      FrameIf{"shoes1", 2, flag(opencolors)}, FrameIf{"cupboard3", 2, flag(openpaper)},
                      FrameIf{"cupboard3", 3, flag(n8)}, FrameIf{"escapeway", 6, flag(use5)}}},
      closeUp("s1", "bg1", {coin(*this, "coins2"), HideIf{"coins2", flag(k2)}}),
      closeUp("s3", "s5", {}),  // the number lock
      closeUp("s4", "bg1",
              {UseTarget{"hitobj1"}, FrameIf{"pink1", 2, flag(use1)}, HideIf{"hitobj1", flag(use1)}, UseTarget{"hitobj2"},
               FrameIf{"red1", 2, flag(use2)}, HideIf{"hitobj2", flag(use2)}, UseTarget{"hitobj3"},
               FrameIf{"yellow1", 2, flag(use3)}, HideIf{"hitobj3", flag(use3)}}),
      closeUp("s5", "bg1",
              {Link{.path = "hita1", .to = "s3", .hiddenIf = flag(opennumber)},
               FrameIf{"cupboard1", 2, flag(opennumber)}, FrameIf{"cupboard1", 3, all(n3, n4, n5)},
               Link{.path = "hita2", .to = "s6", .hiddenIf = flag(openlevel)}, FrameIf{"cupboard2", 2, flag(openlevel)},
               FrameIf{"cupboard2", 3, all(n6, k5)}, Link{.path = "hita3", .to = "s13", .hiddenIf = flag(openpaper)},
               FrameIf{"cupboard3", 2, flag(openpaper)}, FrameIf{"cupboard3", 3, flag(n8)}}),
      closeUp("s6", "s5", {}),  // the symbol lock
      closeUp("s43", "bg1",
              {coin(*this, "coins3"), HideIf{"coins3", flag(k3)}, Link{.path = "hita4", .to = "s10"},
               FrameIf{"shoes1", 2, flag(opencolors)}, UseTarget{"hitobj4"}, FrameIf{"passion", 5, flag(use4)},
               HideIf{"hitobj4", flag(use4)}}),
      closeUp("s7", "s43", {FrameIf{"passion", 5, flag(use4)}}),
      closeUp("s8", "bg1", {Offer{"object7", 7}}),
      closeUp("s10", "s43",
              {Link{.path = "hita5", .to = "s11", .hiddenIf = flag(opencolors)}, FrameIf{"shoes1", 2, flag(opencolors)}}),
      closeUp("s11", "s10", {}),  // the shoe lock
      closeUp("s13", "s5", {}),   // the colour grid
      closeUp("s15", "bg1",
              {Link{.path = "hita8", .to = "s16", .hiddenIf = flag(use5)}, FrameIf{"escapeway", 6, flag(use5)},
               HideIf{"object7", flag(n7)}, FrameIf{"pink1", 2, flag(use1)}, FrameIf{"red1", 2, flag(use2)},
               FrameIf{"yellow1", 2, flag(use3)}, HideIf{"coins4", flag(k4)}, FrameIf{"shoes1", 2, flag(opencolors)}}),
      closeUp("s16", "s15", {UseTarget{"hitobj5"}, FrameIf{"escapeway", 5, flag(use5)}, HideIf{"hitobj5", flag(use5)}}),
      closeUp("s18", "bg1", {coin(*this, "coins4"), HideIf{"coins4", flag(k4)}}),
      closeUp("s19", "s10", {}),
  };
}

// --- the strip ----------------------------------------------------------------------------

rooms::StripRow level8::stripRow() {
  // `inventory`, `pos1..30`, `obj1..9`, `objId`/`refid`, pickups "object" on `addfun`
  return {
      .slots = 30,
      .items = 9,
      .taken = {nullptr, &n1, nullptr, &n3, &n4, &n5, &n6, &n7, &n8, &n9},  // item 2 is the coins
      .storageGuard = rooms::StorageGuard{.item = 2, .counter = &ggcout, .above = 1},  // only the first coin places it
      .passes = 30,
      .range = 30,
      .rules = rooms::PassRules::Family,
      .ruleSlot = 6,
      .checkoutSlot = 5,
      .pager = rooms::PagerRow{},  // last page 4, checkout after the raise, N = M = 30
  };
}

// Coin pickup (`addfun1`): one item stands for every coin held, with a counter.
void level8::addfun1(const rt::Event& e) {
  auto coin = e.currentTarget;
  if (!coin) return;
  coin->visible = false;
  auto K = rt::numberAfter("coins", coin->name);
  if (!K || *K < 2 || *K > 5) {
    rt::log("level8: \"" + coin->name + "\" is no coin of this room");
    return;
  }
  ++ggcout;
  this->*kCoinTaken[*K - 2] = true;
  if (ggcout == 4) ggvar = true;
  showCoins();
  strip().store(2);
  strip().compact();
}

void level8::showCoins() {
  auto coins = std::dynamic_pointer_cast<rt::Clip>(strip().item(2));
  auto text = coins ? coins->text("coin_txt") : nullptr;
  if (!text) {
    rt::log("level8: no coin counter `coin_txt`");
    return;
  }
  text->text = std::to_string(ggcout);
}

void level8::itemFrame(int K, int frame) {
  if (auto item = std::dynamic_pointer_cast<rt::Clip>(strip().item(K))) item->gotoAndStop(frame);
}

// --- selection, uses, releases and panels -------------------------------------------------

rooms::UseRow level8::useRow() {
  std::vector<rooms::UsePair> pairs;
  for (const Fitting& f : kFittings) {
    pairs.push_back({.item = f.item, .target = f.target, .steps = [this, &f] {
                       fix = true;
                       this->*f.done = true;
                       if (f.blocks) nav().blocker(true);
                       if (auto fitting = clip(f.clip)) fitting->gotoAndStop(2);
                       if (auto target = child("hitobj" + std::to_string(f.target))) target->visible = false;
                       itemUse().release(f.item);
                       if (f.ad) itemUse().ad();
                     }});
  }
  for (int t = 6; t <= 9; ++t) pairs.push_back({.item = 2, .target = t, .extra = flag(ggvar), .steps = [this, t] { coinIn(t); }});
  return {
      .itemGlow = kSelectGlow,
      .slotGlow = kSelectGlow,
      .glowRange = 9,
      .prevLook = rooms::PrevLook::ClearGlows,
      .pairs = std::move(pairs),
      .oneShots = {{.cond = flag(opennumber), .guard = &fr1, .item = 1},    // `freefun1`
                   {.cond = flag(opencolors), .guard = &fr2, .item = 7}},  // `freefun2`
      .panels = {rooms::numberedPanel(1, 1, [this] { closePanel1(); }),
                 rooms::numberedPanel(2, 7, [this] { closePanel2(); }),
                 rooms::numberedPanel(3, 8, [this] { closePanel3(); })},
      .panelOpen = &panelvar1,
  };
}

// A coin into slot `target` - 5 of the pink box.
void level8::coinIn(int target) {
  const int c = target - 5;
  fix = true;
  this->*kCoinUsed[c - 1] = true;
  --ggcout;
  if (auto slot = std::dynamic_pointer_cast<rt::Clip>(find("panel3_mc.pinkbox.s" + std::to_string(c))))
    slot->gotoAndStop(2);
  if (auto t = find("panel3_mc.hitobj" + std::to_string(target))) t->visible = false;
  showCoins();
  // kept: each placement sets its own check, so coins placed less than 300 ms
  // apart open the box and ask for the advert more than once
  rooms::after(*this, 300, rooms::Timer::Always, [this] { coinCheck(); });
  if (ggcout == 0) itemUse().release(2);
}

void level8::coinCheck() {
  if (!(use6 && use7 && use8 && use9)) return;
  if (auto box = std::dynamic_pointer_cast<rt::Clip>(find("panel3_mc.pinkbox"))) box->gotoAndStop(2);
  itemUse().ad();
}

// Panel 1: the note; once the clue is read the note shows it.
void level8::closePanel1() {
  if (ph2) itemFrame(1, 2);
  itemUse().showAgain(1);
}

// Panel 2: the green box.
void level8::closePanel2() {
  auto box = std::dynamic_pointer_cast<rt::Clip>(find("panel2_mc.greenbox"));
  // kept: the box closes again, and its lock starts over on the next opening
  if (ph3) {
    itemFrame(7, 1);
    if (box) box->gotoAndStop(1);
  }
  if (openman) {
    itemFrame(7, 2);
    if (box) box->gotoAndStop(3);
  }
  itemUse().showAgain(7);
}

// Panel 3: the pink box; the item copies the box's coins, then its opening.
void level8::closePanel3() {
  for (int c = 1; c <= 4; ++c) {
    if (!(this->*kCoinUsed[c - 1]) || this->*kCoinShown[c - 1]) continue;
    this->*kCoinShown[c - 1] = true;
    const std::string s = "s" + std::to_string(c);
    if (auto item = std::dynamic_pointer_cast<rt::Clip>(strip().item(8)))
      if (auto slot = item->clip(s)) slot->gotoAndStop(2);
    if (auto slot = std::dynamic_pointer_cast<rt::Clip>(find("panel3_mc.pinkbox." + s))) slot->gotoAndStop(2);
  }
  if (use6 && use7 && use8 && use9 && !pl5) {
    pl5 = true;
    itemFrame(8, 2);
    if (auto box = std::dynamic_pointer_cast<rt::Clip>(find("panel3_mc.pinkbox"))) box->gotoAndStop(2);
  }
  if (!n9)
    itemUse().showAgain(8);
  else
    itemUse().releaseOnce(8, a9);
}

void registerClasses(rt::Registry& registry) {
  registry.add<level8>("level8");
  registerFittings(registry);
  registerPuzzles(registry);
}

}  // namespace room8
