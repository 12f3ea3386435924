// Scenes, navigation, start routine and end chain of a room (its SceneRow). The
// room (rooms::Room) owns one; its names are the row's keys (`hitfun`, `backfun`)
// or the room's published methods (`{"startGame", [this] { nav().startRoutine(); }}`).
//
// A scene's table is data: its entries run in order on every entry, so when two
// touch the same clip the later one wins; an entry naming a clip the scene lacks
// is skipped with a log line. Wiring is by key, so re-entering never doubles a
// handler.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rooms/common/cond.h"
#include "runtime/clip.h"
#include "runtime/event.h"

namespace rooms {

// Scene-table entries. Paths are dot-separated instance names below the room.
struct Wire {  // hand cursor and a handler under its key
  std::string path{};
  rt::EventType event = rt::EventType::Press;
  std::string key{};
  rt::Handler fn{};
  bool hand = true;
};
struct HideIf {  // hide while the condition holds
  std::string path{};
  Cond cond{};
  // The clip stands only on the frame of its parent that the same flags call for
  // (a pickup on an open cupboard's frame): looked up only while the condition holds.
  bool whenHeld = false;
};
struct FrameIf {  // move a clip to a frame while the condition holds
  std::string path{};
  int frame = 1;
  Cond cond{};
  bool whenHeld = false;  // as HideIf's
};
struct Link {  // a scene link: hand cursor, a press shows `to`; hidden while `hiddenIf` holds
  std::string path{};
  std::string to{};
  Cond hiddenIf = Cond([] { return false; });
  std::string key{};  // "": `<last name of path>fun`
};
struct Offer {  // a pickup of item `item`: the strip's pickup handler, hidden once taken
  std::string path{};
  int item = 0;
};
struct UseTarget {  // a use target: the room's use handler under its key
  std::string path{};
};
struct Do {  // an odd step
  std::function<void()> fn{};
};
using Step = std::variant<Wire, HideIf, FrameIf, Link, Offer, UseTarget, Do>;

enum class SceneKind {
  CloseUp,   // push the back target, wire the back button, the steps
  Overview,  // start routine, pager, hotspots, extras, the steps
  Plain,     // stop and the steps only (a start card, an end scene)
};

struct Scene {
  std::string label{};
  SceneKind kind = SceneKind::CloseUp;
  std::optional<std::string> backTarget{};  // pushed on every entry
  std::vector<Step> steps{};
  int frame = 0;  // 0: the label's frame
};

enum class BackWiring { ByCloseUps, ByOverview };
enum class StartWhen { FirstStep, Timer };
enum class EndOrder { ShellCallsFirst, ChainFirst };

class InventoryStrip;
class ItemUse;

struct SceneRow {
  int level = 0;  // room timer `tId<level>` on `timerFunc<level>`, `scoreFunc<level>`
  InventoryStrip* strip = nullptr;  // the room's strip, for Offer steps (rooms::Room sets it)
  ItemUse* use = nullptr;           // the room's item use, for UseTarget steps (rooms::Room sets it)
  std::string overview = "bg1";
  std::vector<Scene> scenes{};

  // Hotspots `hit1`..`hit<hotspots>` on the overview.
  int hotspots = 0;
  std::string hotspotPrefix = "hit";
  rt::EventType hotspotEvent = rt::EventType::Press;
  std::string hotspotKey = "hitfun";
  std::vector<std::string> hotspotTable{};  // element 0 ""; "" = no scene
  bool hotspotsTakeInputWithChildren = false;

  // Back stack and button.
  std::string backButton = "backbtn";
  rt::EventType backEvent = rt::EventType::Press;
  std::string backKey = "backfun";
  int backDelayMs = 0;  // each press starts its own delay
  BackWiring backWiring = BackWiring::ByCloseUps;
  std::function<void()> beforeBackPop{};

  // Announce: hides the back button on the overview and shows it elsewhere.
  bool announce = false;
  std::function<void(const std::string& label)> onAnnounce{};  // room extras

  // Overview entry.
  std::function<void()> wirePager{};       // usually strip.wirePager()
  std::function<void()> overviewExtras{};  // after the hotspots, before the steps

  // Start routine.
  StartWhen startWhen = StartWhen::Timer;
  int startDelayMs = 0;
  bool* startGuard = nullptr;  // the room's once-guard; null: one of the family's own
  bool startsTimer = true;
  bool hideOphideEveryCall = true;  // else only inside the once-guard
  std::function<void()> startEveryCall{};
  std::function<void()> startOnce{};  // after the room timer has started

  // Input blocker ("" = none).
  std::string blocker{};

  // End.
  EndOrder endOrder = EndOrder::ChainFirst;
  bool callsIncFunc = true;
  bool incBeforeScore = false;
  std::string endPage = "levelpage";
  int endStepMs = 200;
  std::function<void()> onEnd{};  // room extras at the start of runEnd (rooms 4, 5 hide strip, pager, back)
};

class SceneNav {
 public:
  // Installs the frame scripts of the row's scenes on `room`; call it at the end
  // of the room's constructor.
  SceneNav(rt::Clip& room, SceneRow row);
  SceneNav(const SceneNav&) = delete;
  SceneNav& operator=(const SceneNav&) = delete;

  const SceneRow& row() const { return row_; }

  // Moves the room to a label and stops there.
  void showScene(const std::string& label);
  // A handler that shows a fixed label (for links that are no scene-table step).
  rt::Handler link(const std::string& label);

  // Hotspot press: the number after the prefix picks the table's label.
  void hotspot(const rt::Event& e);
  // Back press: [delay]; [beforeBackPop]; pop and show; empty does nothing.
  void back(const rt::Event& e);
  void backNow();
  // Takes the top label off the stack without moving (room 4's tap); "" when empty.
  std::string popBackLabel();
  std::vector<std::string> backArray;  // the back stack

  void announce(const std::string& label);

  // Arms the overview's hotspots: hand cursor and the hotspot handler (idempotent).
  void wireHotspots();

  // Start routine: every-call steps, then once: room timer, startOnce.
  void startRoutine();
  bool started() const { return startGuard_ ? *startGuard_ : ownGuard_; }

  void blocker(bool shown);

  // End: the row's order of shell calls and chain; the chain's steps can also be
  // run one by one by rooms whose end is their own.
  void runEnd();
  void shellEndCalls();
  void endChain();        // tweeningFuncN: 200 ms to endChainMiddle
  void endChainMiddle();  // finalTweeingFnN: 200 ms to endChainFinish
  void endChainFinish();  // finishNthLevel: the end page, only while this room is played

  // Applies one scene's steps (for tests and rooms that re-apply a table).
  void applySteps(const std::vector<Step>& steps);
  // Scene-table paths that named no clip so far (the layout and the table disagree).
  int missedPaths() const { return missed_; }

 private:
  void enter(std::size_t scene);
  void enterOverview(const Scene& s);
  void enterCloseUp(const Scene& s);
  void wireBack();
  void startTimer();
  std::shared_ptr<rt::DisplayObject> at(const std::string& path, const char* what);
  static void press(rt::DisplayObject& obj, const std::string& key, rt::Handler fn);
  static std::shared_ptr<rt::DisplayObject> missingFamily(const std::string& path, const char* family);

  rt::Clip& room_;
  SceneRow row_;
  bool ownGuard_ = false;
  bool* startGuard_ = nullptr;
  int missed_ = 0;
};

// The vocabulary of a scene table, for `using namespace rooms::steps;` in a room's file.
namespace steps {
using rooms::above;
using rooms::all;
using rooms::any;
using rooms::Do;
using rooms::flag;
using rooms::FrameIf;
using rooms::HideIf;
using rooms::Link;
using rooms::Offer;
using rooms::Scene;
using rooms::SceneKind;
using rooms::Step;
using rooms::UseTarget;
using rooms::Wire;
}  // namespace steps

}  // namespace rooms
