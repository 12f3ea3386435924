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

#include <array>

#include "rooms/common/clip_timer.h"
#include "rooms/common/cond.h"
#include "runtime/log.h"
#include "runtime/names.h"

namespace room8 {

using rooms::all;
using rooms::flag;
using rooms::FrameIf;
using rooms::HideIf;
using rooms::Scene;
using rooms::SceneKind;
using rooms::Wire;

namespace {

// The white selection glow on the item and on its slot.
const rt::Glow kSelectGlow{0xFFFFFF, 7, 7, 7, 7, 7};
// Panels open from below the screen.
constexpr rt::Point kPanelStart{507.85, 1304.5};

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
    {5, 1, &level8::use1, "pink1", false, true},
    {3, 2, &level8::use2, "red1", false, false},
    {4, 3, &level8::use3, "yellow1", false, false},
    {6, 4, &level8::use4, "passion", true, true},      // the flower's animation
    {9, 5, &level8::use5, "escapeway", true, true},    // the keyhole, then the end
};

// Coin targets 6..9 of panel 3, their use flags and the once-guards of the close.
constexpr bool level8::*kCoinUsed[] = {&level8::use6, &level8::use7, &level8::use8, &level8::use9};
constexpr bool level8::*kCoinShown[] = {&level8::pl1, &level8::pl2, &level8::pl3, &level8::pl4};
constexpr bool level8::*kCoinTaken[] = {&level8::k2, &level8::k3, &level8::k4, &level8::k5};  // coins2..5

struct NamedFlag {
  const char* name;
  bool level8::*field;
};
constexpr NamedFlag kFlags[] = {
    {"n1", &level8::n1},       {"n3", &level8::n3},           {"n4", &level8::n4},
    {"n5", &level8::n5},       {"n6", &level8::n6},           {"n7", &level8::n7},
    {"n8", &level8::n8},       {"n9", &level8::n9},           {"k2", &level8::k2},
    {"k3", &level8::k3},       {"k4", &level8::k4},           {"k5", &level8::k5},
    {"ggvar", &level8::ggvar}, {"ph1", &level8::ph1},         {"ph2", &level8::ph2},
    {"ph3", &level8::ph3},     {"use1", &level8::use1},       {"use2", &level8::use2},
    {"use3", &level8::use3},   {"use4", &level8::use4},       {"use5", &level8::use5},
    {"use6", &level8::use6},   {"use7", &level8::use7},       {"use8", &level8::use8},
    {"use9", &level8::use9},   {"opennumber", &level8::opennumber}, {"openlevel", &level8::openlevel},
    {"openman", &level8::openman}, {"opencolors", &level8::opencolors}, {"openpaper", &level8::openpaper},
    {"fr1", &level8::fr1},     {"fr2", &level8::fr2},         {"a9", &level8::a9},
    {"pl1", &level8::pl1},     {"pl2", &level8::pl2},         {"pl3", &level8::pl3},
    {"pl4", &level8::pl4},     {"pl5", &level8::pl5},         {"gameStart", &level8::gameStart},
    {"panelvar1", &level8::panelvar1}, {"fix", &level8::fix},
};

Wire press(std::string path, std::string key, rt::Handler fn) {
  return Wire{std::move(path), rt::EventType::Press, std::move(key), std::move(fn)};
}

}  // namespace

level8::level8() : Clip("level8"), strip_(*this, rowB()), use_(*this, strip_, rowC()), nav_(*this, rowA()) {
  publish();
}

rt::Handler level8::handler(void (level8::*method)(const rt::Event&)) {
  return [this, method](const rt::Event& e) { (this->*method)(e); };
}

rt::Handler level8::link(const std::string& label) {
  return [this, label](const rt::Event&) { showScene(label); };
}

// Flags by name, for scripts and tools that read the room through its members.
void level8::publish() {
  for (const NamedFlag& f : kFlags) members().field(f.name, &(this->*f.field));
  members().field("ggcout", &ggcout);
}

// --- row A: scenes, start and end ------------------------------------------------------

rooms::SceneRow level8::rowA() {
  rooms::SceneRow a;
  a.level = 8;
  a.overview = "bg1";
  a.scenes = scenes();
  a.hotspots = 7;
  a.hotspotTable = {"", "s1", "s5", "s4", "s43", "s8", "s15", "s18"};  // `zoomarr`
  a.wirePager = [this] { strip_.wirePager(); };
  a.startWhen = rooms::StartWhen::Timer;
  a.startDelayMs = 0;
  a.startGuard = &gameStart;
  a.startOnce = [this] { startOnce(); };
  a.blocker = "stop_mc";
  a.endOrder = rooms::EndOrder::ChainFirst;  // `tweeningFunc8`, options, `scoreFunc8`, `incFunc`
  a.endPage = "levelpage";
  return a;
}

// Once per room object, after the room timer has started. The pager keeps the
// look the layout gives it.
void level8::startOnce() {
  use_.prepare();        // glows of items and slots 1..9, `panel_stop`, no selection, items armed
  strip_.recordHomes();  // slots 1..30: homes into `homeX`/`homeY`, emptied
}

// The scene table: every entry runs in order on each entry of its scene, so the
// later entry wins (a cupboard goes to 2 when opened, then to 3 when emptied).
std::vector<Scene> level8::scenes() {
  const auto pick = handler(&level8::addfun);
  const auto coin = handler(&level8::addfun1);
  const auto use = handler(&level8::hitfunction);
  return {
      // The coins, item 7 and the cupboards here are display copies: nothing on
      // the overview is picked up or used.
      {"bg1", SceneKind::Overview, std::nullopt,
       {HideIf{"coins2", flag(k2)}, HideIf{"coins3", flag(k3)}, HideIf{"coins4", flag(k4)},
        HideIf{"object7", flag(n7)}, FrameIf{"passion", 5, flag(use4)}, FrameIf{"pink1", 2, flag(use1)},
        FrameIf{"red1", 2, flag(use2)}, FrameIf{"yellow1", 2, flag(use3)},
        FrameIf{"cupboard1", 2, flag(opennumber)}, FrameIf{"cupboard1", 3, all(n3, n4, n5)},
        FrameIf{"cupboard2", 2, flag(openlevel)}, FrameIf{"cupboard2", 3, all(n6, k5)},
        FrameIf{"shoes1", 2, flag(opencolors)}, FrameIf{"cupboard3", 2, flag(openpaper)},
        FrameIf{"cupboard3", 3, flag(n8)}, FrameIf{"escapeway", 6, flag(use5)}}},
      {"s1", SceneKind::CloseUp, "bg1", {press("coins2", "addfun1", coin), HideIf{"coins2", flag(k2)}}},
      {"s3", SceneKind::CloseUp, "s5", {}},  // the number lock
      {"s4", SceneKind::CloseUp, "bg1",
       {press("hitobj1", "hitfunction", use), FrameIf{"pink1", 2, flag(use1)}, HideIf{"hitobj1", flag(use1)},
        press("hitobj2", "hitfunction", use), FrameIf{"red1", 2, flag(use2)}, HideIf{"hitobj2", flag(use2)},
        press("hitobj3", "hitfunction", use), FrameIf{"yellow1", 2, flag(use3)}, HideIf{"hitobj3", flag(use3)}}},
      {"s5", SceneKind::CloseUp, "bg1",
       {press("hita1", "hita1fun", link("s3")), HideIf{"hita1", flag(opennumber)},
        FrameIf{"cupboard1", 2, flag(opennumber)}, FrameIf{"cupboard1", 3, all(n3, n4, n5)},
        press("hita2", "hita2fun", link("s6")), HideIf{"hita2", flag(openlevel)},
        FrameIf{"cupboard2", 2, flag(openlevel)}, FrameIf{"cupboard2", 3, all(n6, k5)},
        press("hita3", "hita3fun", link("s13")), HideIf{"hita3", flag(openpaper)},
        FrameIf{"cupboard3", 2, flag(openpaper)}, FrameIf{"cupboard3", 3, flag(n8)}}},
      {"s6", SceneKind::CloseUp, "s5", {}},  // the symbol lock
      {"s43", SceneKind::CloseUp, "bg1",
       {press("coins3", "addfun1", coin), HideIf{"coins3", flag(k3)}, press("hita4", "hita4fun", link("s10")),
        FrameIf{"shoes1", 2, flag(opencolors)}, press("hitobj4", "hitfunction", use),
        FrameIf{"passion", 5, flag(use4)}, HideIf{"hitobj4", flag(use4)}}},
      {"s7", SceneKind::CloseUp, "s43", {FrameIf{"passion", 5, flag(use4)}}},
      {"s8", SceneKind::CloseUp, "bg1", {press("object7", "addfun", pick), HideIf{"object7", flag(n7)}}},
      {"s10", SceneKind::CloseUp, "s43",
       {press("hita5", "hita5fun", link("s11")), HideIf{"hita5", flag(opencolors)},
        FrameIf{"shoes1", 2, flag(opencolors)}}},
      {"s11", SceneKind::CloseUp, "s10", {}},  // the shoe lock
      {"s13", SceneKind::CloseUp, "s5", {}},   // the colour grid
      {"s15", SceneKind::CloseUp, "bg1",
       {press("hita8", "hita8fun", link("s16")), FrameIf{"escapeway", 6, flag(use5)}, HideIf{"hita8", flag(use5)},
        HideIf{"object7", flag(n7)}, FrameIf{"pink1", 2, flag(use1)}, FrameIf{"red1", 2, flag(use2)},
        FrameIf{"yellow1", 2, flag(use3)}, HideIf{"coins4", flag(k4)}, FrameIf{"shoes1", 2, flag(opencolors)}}},
      {"s16", SceneKind::CloseUp, "s15",
       {press("hitobj5", "hitfunction", use), FrameIf{"escapeway", 5, flag(use5)}, HideIf{"hitobj5", flag(use5)}}},
      {"s18", SceneKind::CloseUp, "bg1", {press("coins4", "addfun1", coin), HideIf{"coins4", flag(k4)}}},
      {"s19", SceneKind::CloseUp, "s10", {}},
  };
}

// --- row B: the strip --------------------------------------------------------------------

rooms::StripRow level8::rowB() {
  rooms::StripRow b;  // `inventory`, `pos1..30`, `obj1..9`, `objId`/`refid`, pickups "object"
  b.slots = 30;
  b.items = 9;
  b.taken = {nullptr, &n1, nullptr, &n3, &n4, &n5, &n6, &n7, &n8, &n9};  // item 2 is the coins
  b.storageGuard = rooms::StorageGuard{2, &ggcout, 1};  // only the first coin places the coin item
  b.passes = 30;
  b.range = 30;
  b.rules = rooms::PassRules::Family;
  b.ruleSlot = 6;
  b.checkoutSlot = 5;
  b.pager = rooms::PagerRow{};  // L 4, checkout after the raise, flags 2/3/5, N = M = 30
  return b;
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
  strip_.store(2);
  strip_.compact();
}

void level8::showCoins() {
  auto coins = std::dynamic_pointer_cast<rt::Clip>(strip_.item(2));
  auto text = coins ? coins->text("coin_txt") : nullptr;
  if (!text) {
    rt::log("level8: no coin counter `coin_txt`");
    return;
  }
  text->text = std::to_string(ggcout);
}

void level8::itemFrame(int K, int frame) {
  if (auto item = std::dynamic_pointer_cast<rt::Clip>(strip_.item(K))) item->gotoAndStop(frame);
}

// --- row C: selection, uses, releases and panels ------------------------------------------

rooms::UseRow level8::rowC() {
  rooms::UseRow c;
  c.itemGlow = kSelectGlow;
  c.slotGlow = kSelectGlow;
  c.glowRange = 9;
  c.prevLook = rooms::PrevLook::ClearGlows;
  for (const Fitting& f : kFittings) {
    c.pairs.push_back({f.item, f.target, 0, {}, [this, &f] {
                         fix = true;
                         this->*f.done = true;
                         if (f.blocks) blocker(true);
                         if (auto fitting = clip(f.clip)) fitting->gotoAndStop(2);
                         if (auto target = child("hitobj" + std::to_string(f.target))) target->visible = false;
                         use_.release(f.item);
                         if (f.ad) use_.ad();
                       }});
  }
  for (int t = 6; t <= 9; ++t) c.pairs.push_back({2, t, 0, flag(ggvar), [this, t] { coinIn(t); }});
  c.oneShots = {{flag(opennumber), &fr1, 1}, {flag(opencolors), &fr2, 7}};  // `freefun1`, `freefun2`
  c.panelOpen = &panelvar1;
  const std::array<std::function<void()>, 3> closes = {[this] { closePanel1(); }, [this] { closePanel2(); },
                                                       [this] { closePanel3(); }};
  const int items[] = {1, 7, 8};
  for (int n = 1; n <= 3; ++n) {
    rooms::PanelSpec p;
    p.item = items[n - 1];
    p.panel = "panel" + std::to_string(n) + "_mc";
    p.closeButton = "close" + std::to_string(n);
    p.closeEvent = rt::EventType::Click;
    p.closeKey = "close" + std::to_string(n) + "func";
    p.openStart = kPanelStart;
    p.closeSteps = closes[static_cast<std::size_t>(n - 1)];
    c.panels.push_back(std::move(p));
  }
  return c;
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
  if (ggcout == 0) use_.release(2);
}

void level8::coinCheck() {
  if (!(use6 && use7 && use8 && use9)) return;
  if (auto box = std::dynamic_pointer_cast<rt::Clip>(find("panel3_mc.pinkbox"))) box->gotoAndStop(2);
  use_.ad();
}

// Panel 1: the note; once the clue is read the note shows it.
void level8::closePanel1() {
  if (ph2) itemFrame(1, 2);
  use_.showAgain(1);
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
  use_.showAgain(7);
}

// Panel 3: the pink box; the item copies the box's coins, then its opening.
void level8::closePanel3() {
  for (int c = 1; c <= 4; ++c) {
    if (!(this->*kCoinUsed[c - 1]) || this->*kCoinShown[c - 1]) continue;
    this->*kCoinShown[c - 1] = true;
    const std::string s = "s" + std::to_string(c);
    if (auto item = std::dynamic_pointer_cast<rt::Clip>(strip_.item(8)))
      if (auto slot = item->clip(s)) slot->gotoAndStop(2);
    if (auto slot = std::dynamic_pointer_cast<rt::Clip>(find("panel3_mc.pinkbox." + s))) slot->gotoAndStop(2);
  }
  if (use6 && use7 && use8 && use9 && !pl5) {
    pl5 = true;
    itemFrame(8, 2);
    if (auto box = std::dynamic_pointer_cast<rt::Clip>(find("panel3_mc.pinkbox"))) box->gotoAndStop(2);
  }
  if (!n9)
    use_.showAgain(8);
  else
    use_.releaseOnce(8, a9);
}

void registerClasses(rt::Registry& registry) {
  registry.add<level8>("level8");
  registerFittings(registry);
  registerPuzzles(registry);
}

}  // namespace room8
