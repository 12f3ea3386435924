// Level modules under a stand-in shell: a valid module plays its steps on the
// virtual clock; every kind of bad module is refused as a whole.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

#include "shell/modules/module_clip.h"
#include "shell/modules/module_loader.h"
#include "tests/modules/fake_shell.h"
#include "tests/modules/scene_mover.h"
#include "tests/platform/temp_folder.h"

namespace {

using nlohmann::json;
using testing_support::LogCapture;
using testing_support::ShellWorld;

// A small room: a door that opens after 500 ms, an end button that scores and
// shows the "won" frame, which sends the shell to the level-select page.
json validModule() {
  // Other tests edit a copy of this document by position: `children[0]` of `m_room` must stay the
  // door and `children[0]` of `m_panel` the lid. The button has no span, so it is there on all
  // three frames, while the door is gone on frame 3.
  return json::parse(R"({"format": 1, "root": "m_room",
    "classes": {
      "m_room": {"frames": 3, "labels": {"start": 1, "won": 3},
        "children": [
          {"name": "door", "class": "m_door", "span": [1, 2], "x": 100, "y": 100},
          {"name": "end_btn", "x": 400, "y": 300, "bounds": [0, 0, 100, 50]},
          {"name": "hint", "text": "find the key"},
          {"name": "panel", "class": "m_panel", "x": 700, "y": 100}
        ]},
      "m_door": {"frames": 2, "labels": {"open": 2}, "bounds": [0, 0, 80, 160]},
      "m_panel": {"children": [{"name": "lid", "bounds": [0, 0, 50, 50]}]}
    },
    "scripts": {
      "1": [{"hideShell": "ophide"}, {"hide": "hint"}, {"hide": "panel.lid"},
            {"wait": 500, "then": [{"gotoAndStop": "door", "frame": "open"}]},
            {"on": "click", "of": "end_btn", "do": [{"call": "scoreFunc10"}, {"gotoAndStop": "", "frame": "won"}]}],
      "3": [{"call": "incFunc"}, {"hideShell": "options"}, {"wait": 200, "then": [{"page": "levelpage"}]}]
    }})");
}

rt::Bytes bytesOf(const std::string& s) { return rt::Bytes(s.begin(), s.end()); }
// A `std::string` argument matches the overload above exactly and passes through as raw bytes.
// Turned into a `json` value first, it would be dumped as a quoted JSON string and no longer be
// the document.
rt::Bytes bytesOf(const json& j) { return bytesOf(j.dump()); }

// Goes through the stage with a point rather than calling a handler, so the button's position and
// bounds take part in the test. Down and up share the point because a click needs both on the same
// target.
void click(rt::Stage& stage, double x, double y) {
  stage.pointerDown(x, y);
  stage.pointerUp(x, y);
}

TEST(LevelModule, PlaysItsStepsUnderTheShell) {
  ShellWorld w;
  modules::LevelModuleLoader loader;
  std::string error;
  auto module = std::dynamic_pointer_cast<rt::Clip>(loader.load(bytesOf(validModule()), &error));
  ASSERT_TRUE(module) << error;
  // Loading and placing are separate steps: no script may run until the caller adds the module to
  // the container.
  EXPECT_FALSE(module->onStage());
  w.container()->addChild(module);  // the frame-1 steps run as it is placed

  EXPECT_FALSE(w.shell->child("ophide")->visible);
  EXPECT_FALSE(module->child("hint")->visible);
  EXPECT_FALSE(module->find("panel.lid")->visible);
  // The layout never asks for button mode; the `on` step of frame 1 turns it on for the clip it
  // listens to.
  EXPECT_TRUE(module->child("end_btn")->buttonMode);
  auto door = module->clip("door");
  // Stops 1 ms short of the 500 ms wait, then crosses it, so a wait that fires early fails as
  // surely as one that fires late.
  w.runtime.scheduler.advanceMs(499);
  EXPECT_EQ(door->currentFrame(), 1);
  w.runtime.scheduler.advanceMs(1);
  EXPECT_EQ(door->currentFrame(), 2);

  // The button covers x 400 to 500 and y 300 to 350 on the stage, so this point is its centre.
  click(*w.runtime.stage, 450, 325);
  // The second call comes from frame 3: going to "won" runs that frame's steps inside the same
  // click, after the score call and before the click returns.
  EXPECT_EQ(w.shell->calls, (std::vector<std::string>{"scoreFunc10", "incFunc"}));
  EXPECT_EQ(module->currentLabel(), "won");
  EXPECT_FALSE(w.shell->child("options")->visible);

  // The 200 ms wait began at the click, when frame 3 was entered, so it is counted from there and
  // not from the 500 ms already spent.
  w.runtime.scheduler.advanceMs(199);
  EXPECT_EQ(w.shell->currentLabel(), "addlevel");
  w.runtime.scheduler.advanceMs(1);
  EXPECT_EQ(w.shell->currentLabel(), "levelpage");
}

TEST(LevelModule, EnteringAFrameAgainWiresNoSecondHandler) {
  ShellWorld w;
  modules::LevelModuleLoader loader;
  auto module = std::dynamic_pointer_cast<rt::Clip>(loader.load(bytesOf(validModule()), nullptr));
  ASSERT_TRUE(module);
  w.container()->addChild(module);
  module->gotoAndStop(2);
  module->gotoAndStop(1);  // frame 1's steps run again
  module->gotoAndStop(2);  // so the click does not land on "won"'s steps
  click(*w.runtime.stage, 450, 325);
  // Counts one name instead of comparing the whole list, since the click also goes to "won", whose
  // steps record `incFunc`. A second handler would make this 2.
  EXPECT_EQ(std::count(w.shell->calls.begin(), w.shell->calls.end(), "scoreFunc10"), 1);
}

TEST(LevelModule, StepsDueAfterTheModuleLeftTheStageDoNothing) {
  ShellWorld w;
  json doc = validModule();
  doc["scripts"]["1"] = json::parse(R"([{"wait": 300, "then": [{"call": "interAdFun"}, {"page": "escapepage"}]}])");
  modules::LevelModuleLoader loader;
  auto module = loader.load(bytesOf(doc), nullptr);
  ASSERT_TRUE(module);
  w.container()->addChild(module);
  // Uses 100 of the 300 ms, so the wait is still pending when the module leaves the stage. The
  // 1000 ms after that take the clock well past its due time.
  w.runtime.scheduler.advanceMs(100);
  w.shell->gotoAndStop("levelpage");  // the player left: the container goes, and the module with it
  w.runtime.scheduler.advanceMs(1000);
  EXPECT_TRUE(w.shell->calls.empty());
  EXPECT_EQ(w.shell->currentLabel(), "levelpage");
}

TEST(LevelModule, FramesThatSendTheModuleToEachOtherStop) {
  ShellWorld w;
  json doc = validModule();
  // Replaces both scripts of the valid module, so the two moves are the only steps: frame 1 goes
  // to 2, whose steps go back to 1, each entry nested in the one before.
  doc["scripts"] = json::parse(R"({"1": [{"gotoAndStop": "", "frame": 2}], "2": [{"gotoAndStop": "", "frame": 1}]})");
  modules::LevelModuleLoader loader;
  auto module = loader.load(bytesOf(doc), nullptr);
  ASSERT_TRUE(module);
  // Capture starts before the module is placed, because placing it runs the steps that log the
  // message.
  LogCapture log;
  w.container()->addChild(module);  // would recurse without end
  EXPECT_TRUE(log.has("deep"));
}

// A root of three frames whose scripts each send it to the other two, by
// `verb` steps repeated `times` over (each wrapped in a wait of 1 ms when `waits`).
json framesSendingEachOther(int times, bool waits) {
  json doc = validModule();
  // Drops the valid module's own scripts; only the moves built below may count toward the work or
  // the waits.
  doc["scripts"] = json::object();
  for (int f = 1; f <= 3; ++f) {
    json list = json::array();
    for (int i = 0; i < times; ++i) {
      for (int to = 1; to <= 3; ++to) {
        if (to == f) continue;
        json move = {{"gotoAndStop", ""}, {"frame", to}};
        // Either form adds one top-level step, so a frame gets two steps for each repetition:
        // `times` of 50 gives 100. In the waiting form the move runs from the scheduler, outside
        // the frame entry that started it.
        list.push_back(waits ? json{{"wait", 1}, {"then", json::array({move})}} : move);
      }
    }
    doc["scripts"][std::to_string(f)] = list;
  }
  return doc;
}

// A limit on nesting alone would not end this soon: with 100 moves a frame, two levels already
// make 10,000 moves. The work of the whole turn has to be bounded as well.
TEST(LevelModule, FramesThatMoveEachOtherOverAndOverStopWithinATurn) {
  ShellWorld w;
  auto module = modules::LevelModuleLoader().load(bytesOf(framesSendingEachOther(50, false)), nullptr);
  ASSERT_TRUE(module);
  LogCapture log;
  w.container()->addChild(module);  // without a bound: 100 moves a frame, 16 frames deep
  EXPECT_TRUE(log.has("stopped: more than"));
}

// The world is declared before the module, so it is built first and destroyed last, and the module
// never outlives its runtime. The constructor can only use `EXPECT_TRUE`, as a fatal assertion
// cannot return from a constructor; each test therefore asserts `module` before using it.
struct Placed {
  ShellWorld w;
  std::shared_ptr<modules::ModuleClip> module;
  explicit Placed(const json& doc) {
    std::string error;
    module = std::dynamic_pointer_cast<modules::ModuleClip>(modules::LevelModuleLoader().load(bytesOf(doc), &error));
    EXPECT_TRUE(module) << error;
    if (module) w.container()->addChild(module);
  }
  // A running count of objects made, not of those alive. A tap that moves the scene out and back
  // may end with as many as it began, so the tests compare this count before and after.
  uint64_t objects() const { return w.runtime.objects.total(); }
};

// Each tap or turn would build and let go about four million objects (seconds
// of a frozen game thread); past the work of one turn the module is stopped as
// a whole, and the shell around it goes on.
TEST(LevelModule, AModuleCostingTooMuchInOneTurnIsStoppedAsAWhole) {
  constexpr uint64_t kBound = modules::ModuleClip::kWorkPerTurn + 10000;  // one move of the scene past it
  struct Case {
    const char* shape;
    bool inWait;
  };
  for (auto c : {Case{"a tap moving the scene 1,980 times", false}, Case{"the moves in a wait that restarts", true}}) {
    SCOPED_TRACE(c.shape);
    // Run to the end, 1,980 moves of a scene of 1,990 would make about 3.9 million objects.
    Placed p(testing_support::sceneMover(1990, 1980, c.inWait));
    ASSERT_TRUE(p.module);
    LogCapture log;
    // Read after the module is placed, so that building the scene the first time is not charged to
    // the tap or the wait.
    const uint64_t before = p.objects();
    if (c.inWait)
      p.w.runtime.scheduler.advanceMs(20);  // used to never finish: each of up to 256 waits ran 1,980 moves
    else
      click(*p.w.runtime.stage, 20, 20);
    EXPECT_LT(p.objects() - before, kBound);
    EXPECT_TRUE(p.module->stopped());
    EXPECT_TRUE(log.has("stopped: more than"));

    // Stopped for good: the next tap and the next waits cost nothing.
    const uint64_t after = p.objects();
    click(*p.w.runtime.stage, 20, 20);
    p.w.runtime.scheduler.advanceMs(1000);
    EXPECT_EQ(p.objects(), after);
    EXPECT_FALSE(p.module->isPlaying());
    // The shell is still the shell: its pages and buttons answer.
    p.w.shell->gotoAndStop("levelpage");
    // The module leaves with its container, as "levelpage" is a frame without `cont_mc`; a stopped
    // module must not hold on to the stage.
    EXPECT_FALSE(p.module->onStage());
    EXPECT_TRUE(p.w.shell->frameOf("addlevel"));
  }
}

TEST(LevelModule, TapsMovingAFullSceneAFewFramesRunUntouched) {
  Placed p(testing_support::sceneMover(1990, 12, false));  // six times in and out: about 24,000 objects a tap
  ASSERT_TRUE(p.module);
  LogCapture log;
  // Twenty taps come to at least 477,600 objects with no clock advance between them. The module
  // must come through them all, so a tap within the bound may not count against later ones.
  for (int tap = 0; tap < 20; ++tap) {
    const uint64_t before = p.objects();
    click(*p.w.runtime.stage, 20, 20);
    // 12 moves of 1,990 objects are 23,880. A stopped module makes none, so this would fail at the
    // very tap that stopped it.
    EXPECT_GE(p.objects() - before, 12u * 1990);  // every move was made
  }
  EXPECT_FALSE(p.module->stopped());
  EXPECT_FALSE(log.has("stopped"));
}

TEST(LevelModule, WaitsThatStartMoreWaitsAreCapped) {
  ShellWorld w;
  // With one repetition each frame starts two waits, and each wait enters a frame that starts two
  // more: 2 pending once placed, 4 after 1 ms, 8 after 2 ms. Here the growth is spread over many
  // turns, so the number of pending waits needs a limit of its own.
  auto module = modules::LevelModuleLoader().load(bytesOf(framesSendingEachOther(1, true)), nullptr);
  ASSERT_TRUE(module);
  LogCapture log;
  w.container()->addChild(module);
  w.runtime.scheduler.advanceMs(200);  // each move starts two waits, each wait a move
  // The count covers the whole scheduler, not just this module, so the limit here is deliberately
  // loose.
  EXPECT_LE(w.runtime.scheduler.pendingTimers(), 300u);
  EXPECT_TRUE(log.has("waits pending"));
}

TEST(LevelModule, EachLoadHasClassesOfItsOwnAndNoAppClassIsShadowed) {
  ShellWorld w;
  // Keeps the address of the app's own definition, to show below that two loads neither replaced
  // nor moved it.
  const rt::ClipDef* shellDef = w.runtime.layout.find("FakeMain");
  modules::LevelModuleLoader loader;
  auto first = loader.load(bytesOf(validModule()), nullptr);
  auto second = loader.load(bytesOf(validModule()), nullptr);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->className(), second->className());
  EXPECT_NE(first->className(), "m_room");
  EXPECT_EQ(first->name, "m_room");  // its instance name stays the module's own
  EXPECT_FALSE(w.runtime.layout.find("m_room"));
  EXPECT_EQ(w.runtime.layout.find("FakeMain"), shellDef);
  w.container()->addChild(first);
  // Both copies stand in the container together, which needs their classes to live side by side in
  // one layout.
  w.container()->addChild(second);
  EXPECT_EQ(w.container()->numChildren(), 2);
}

// One fault and its message: `change` breaks a fresh valid module in a single place, and `says` is
// a part of the error that must come back, so a refusal for some other reason does not pass.
struct Refusal {
  const char* what;
  std::function<void(json&)> change;
  const char* says;
};

// Replaces the steps of frame 1 only. Frame 3 keeps its valid steps, so the fault under test is
// the only one in the document.
void steps(json& doc, const char* stepsJson) { doc["scripts"]["1"] = json::parse(stepsJson); }

TEST(LevelModule, RefusesABadModuleAsAWhole) {
  // The large numbers are picked to look valid if cut short. 4294967298 is 2^32 + 2, which in 32
  // bits becomes 2, a frame the door has; 4294967297 becomes 1 in the same way, and
  // 18446744073709551617 is 2^64 + 1, a wait of 1 ms in 64 bits. They must be refused before any
  // narrowing.
  const Refusal cases[] = {
      {"unknown top-level key", [](json& d) { d["code"] = "x86"; }, "unknown key \"code\""},
      {"other format", [](json& d) { d["format"] = 2; }, "format"},
      {"no root", [](json& d) { d.erase("root"); }, "/root"},
      {"root not a class of the module", [](json& d) { d["root"] = "FakeMain"; }, "/root"},
      {"redefines an app class", [](json& d) { d["classes"]["FakeMain"] = json::object(); }, "already has a class"},
      {"places an app class",
       [](json& d) { d["classes"]["m_panel"]["children"][0]["class"] = "FakeMain"; }, "not a class of this module"},
      {"class name that is no name", [](json& d) { d["classes"]["../x"] = json::object(); }, "letters, digits"},
      {"layout fault", [](json& d) { d["classes"]["m_door"]["frames"] = "two"; }, "whole number"},
      {"start past the class's frames",
       [](json& d) { d["classes"]["m_room"]["children"][0]["start"] = 3; }, "only 2 frames"},
      {"class places itself", [](json& d) { d["classes"]["m_panel"]["children"][0]["class"] = "m_room"; },
       "places itself"},
      {"unknown step", [](json& d) { steps(d, R"([{"eval": "rm -rf"}])"); }, "unknown step"},
      {"unknown key in a step", [](json& d) { steps(d, R"([{"show": "hint", "also": 1}])"); }, "unknown key"},
      {"member not offered", [](json& d) { steps(d, R"([{"call": "final_refresh"}])"); }, "not offered"},
      {"a built-in room's score call", [](json& d) { steps(d, R"([{"call": "scoreFunc9"}])"); }, "not offered"},
      {"score call past 19", [](json& d) { steps(d, R"([{"call": "scoreFunc20"}])"); }, "not offered"},
      {"page not offered", [](json& d) { steps(d, R"([{"page": "addlevel"}])"); }, "not a page"},
      {"shell clip not offered", [](json& d) { steps(d, R"([{"hideShell": "stopPanel"}])"); }, "not offered"},
      {"unknown instance", [](json& d) { steps(d, R"([{"show": "key"}])"); }, "unknown instance \"key\""},
      {"path into a text field", [](json& d) { steps(d, R"([{"show": "hint.x"}])"); }, "holds no instances"},
      {"path into the shell", [](json& d) { steps(d, R"([{"hide": "cont_mc"}])"); }, "unknown instance"},
      {"frame past the end", [](json& d) { steps(d, R"([{"gotoAndStop": "door", "frame": 3}])"); }, "/0/frame"},
      {"frame wrapping to 2", [](json& d) { steps(d, R"([{"gotoAndStop": "door", "frame": 4294967298}])"); },
       "/scripts/1/0/frame: expected a whole frame number in 1..2"},
      {"frame below 0", [](json& d) { steps(d, R"([{"gotoAndPlay": "door", "frame": -1}])"); }, "/0/frame"},
      {"frame not whole", [](json& d) { steps(d, R"([{"gotoAndStop": "door", "frame": 1.5}])"); }, "/0/frame"},
      {"wait past 2^64 ms", [](json& d) { steps(d, R"([{"wait": 18446744073709551617}])"); }, "/0/wait"},
      {"class frames wrapping to 1", [](json& d) { d["classes"]["m_door"]["frames"] = 4294967297u; },
       "/classes/m_door/frames: expected a whole number"},
      {"x past any stage", [](json& d) { d["classes"]["m_room"]["children"][0]["x"] = 1e300; },
       "/classes/m_room/children/0/x: expected a number"},
      {"unknown label", [](json& d) { steps(d, R"([{"gotoAndPlay": "door", "frame": "shut"}])"); },
       "unknown label"},
      {"frames of a text field", [](json& d) { steps(d, R"([{"gotoAndStop": "hint", "frame": 1}])"); },
       "text field"},
      {"wait of 0 ms", [](json& d) { steps(d, R"([{"wait": 0}])"); }, "ms"},
      {"event not offered", [](json& d) { steps(d, R"([{"on": "over", "of": "end_btn"}])"); }, "press"},
      {"bad step inside a handler",
       [](json& d) { steps(d, R"([{"on": "click", "of": "end_btn", "do": [{"call": "exit"}]}])"); }, "/do/0"},
      {"script of a frame the root lacks", [](json& d) { d["scripts"]["4"] = json::array(); }, "1..3"},
      {"script key that is no frame", [](json& d) { d["scripts"]["01"] = json::array(); }, "1..3"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so that classes left by one case can neither clash with the next
    // nor change its count.
    ShellWorld w;
    json doc = validModule();
    c.change(doc);
    modules::LevelModuleLoader loader;
    LogCapture log;
    std::string error;
    // Counted just before the load, so the comparison below sees even a single class registered
    // before the fault was found.
    const std::size_t classesBefore = w.runtime.layout.size();
    EXPECT_FALSE(loader.load(bytesOf(doc), &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_TRUE(log.has("level module refused"));
    EXPECT_EQ(w.runtime.layout.size(), classesBefore);  // nothing of it was kept
  }
}

TEST(LevelModule, RefusesBytesThatAreNoModuleDocument) {
  // The literal is split after `\x7f` because E is a hex digit and would be read as part of the
  // escape. Cutting the valid document at 120 bytes leaves its objects open.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"truncated", validModule().dump().substr(0, 120)},
      {"not JSON", "\x7f" "ELF\x02\x01\x01"},
      {"not an object", "[1, 2]"},
      {"bad UTF-8", "{\"format\": 1, \"root\": \"\xff\"}"},
  };
  for (auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    ShellWorld w;
    LogCapture log;
    std::string error;
    EXPECT_FALSE(modules::LevelModuleLoader().load(bytesOf(bytes), &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(LevelModule, ANumberNoDoubleHoldsIsRefusedAtItsPlace) {
  ShellWorld w;
  LogCapture log;
  std::string error;
  // Written as text, since 1e400 is beyond the largest double (about 1.8e308) and the JSON library
  // would throw while parsing it here.
  const std::string doc = R"({"format": 1, "root": "a", "classes": {"a": {"children": [{"name": "b"}, {"x": 1e400}]}}})";
  EXPECT_FALSE(modules::LevelModuleLoader().load(bytesOf(doc), &error));
  // `rfind` from position 0 tests that the error starts with this path. Index 1 is the second
  // child, so the place is that of the number itself and not of the list.
  EXPECT_EQ(error.rfind("/classes/a/children/1/x: not valid JSON", 0), 0u) << error;
}

// Documents at and just past each bound.
json manyShows(int n) {
  json doc = validModule();
  json list = json::array();
  for (int i = 0; i < n; ++i) list.push_back({{"show", "hint"}});
  // Replaces all scripts, frame 3's too, so the document holds exactly `n` steps.
  doc["scripts"] = {{"1", list}};
  return doc;
}
json nestedWaits(int depth) {
  json inner = json::array({{{"show", "hint"}}});
  // Starts at 1 because the lone `show` is already one level. A depth of 3 gives a wait holding a
  // wait holding the `show`.
  for (int i = 1; i < depth; ++i) inner = json::array({{{"wait", 10}, {"then", inner}}});
  json doc = validModule();
  doc["scripts"] = {{"1", inner}};
  return doc;
}
json chainOfClips(int depth) {
  json doc = validModule();
  for (int i = 0; i < depth; ++i) {
    json def = json::object();
    // The last class gets no child, as it would name a class that is not defined. For a depth of
    // 3, `m_c0` holds `m_c1`, which holds `m_c2`.
    if (i + 1 < depth) def["children"] = json::array({{{"name", "c"}, {"class", "m_c" + std::to_string(i + 1)}}});
    doc["classes"]["m_c" + std::to_string(i)] = def;
  }
  // The chain hangs under the root, so `depth` counts the clips below `m_room` and not the root
  // itself.
  doc["classes"]["m_room"]["children"].push_back({{"name", "chain"}, {"class", "m_c0"}});
  return doc;
}
json fanOut(int width, int levels) {  // width^levels objects from a few lines
  json doc = validModule();
  for (int i = 0; i < levels; ++i) {
    json kids = json::array();
    for (int k = 0; k < width; ++k) kids.push_back({{"name", "k"}, {"class", "m_f" + std::to_string(i + 1)}});
    // The list built for the last level is dropped, because its entries name a class that is never
    // defined. Each class is written once however often it is placed, which keeps the document
    // small while the tree multiplies.
    doc["classes"]["m_f" + std::to_string(i)] = i + 1 < levels ? json{{"children", kids}} : json::object();
  }
  doc["classes"]["m_room"]["children"].push_back({{"name", "fan"}, {"class", "m_f0"}});
  return doc;
}
// Takes two frames or more: the door's "open" label stands on frame 2, and fewer would bring in a
// second fault.
json withFrames(int frames) {
  json doc = validModule();
  doc["classes"]["m_door"]["frames"] = frames;
  return doc;
}
json manyClasses(int n) {
  json doc = validModule();
  // Counting starts at the classes already there, so `n` is the total. With the three of the valid
  // module, 5 adds `m_x3` and `m_x4`.
  for (int i = static_cast<int>(doc["classes"].size()); i < n; ++i) doc["classes"]["m_x" + std::to_string(i)] = json::object();
  return doc;
}
std::string deepJson(int depth) {
  json doc = validModule();
  std::string s = doc.dump();
  // Built as text because the library's `dump` recurses once for each level, which at such depths
  // could exhaust the test's own stack.
  std::string deep = std::string(depth, '[') + std::string(depth, ']');
  return s.substr(0, s.size() - 1) + ", \"x\": " + deep + "}";  // rejected before the unknown key is seen
}
std::string sized(std::size_t bytes) {
  json doc = validModule();
  doc["classes"]["m_door"]["look"] = {{"caption", ""}};
  // Measured with the empty caption in place, so its key and quotes are already counted. Each 'a'
  // then adds exactly one byte, as it needs no escape: from a base of 900, a size of 1000 takes
  // 100 letters. `bytes` must not be below the base, or the unsigned difference wraps.
  const std::size_t base = doc.dump().size();
  doc["classes"]["m_door"]["look"]["caption"] = std::string(bytes - base, 'a');
  return doc.dump();
}

TEST(LevelModule, BoundsHoldAtTheirLimit) {
  // The sizes are taken from the default bounds, so the cases follow when a bound is changed. The
  // pairs at the bound and one past it catch a comparison that is off by one.
  const modules::Bounds b;
  struct Case {
    const char* what;
    std::string bytes;
    bool accepted;
  };
  const Case cases[] = {
      {"steps at the bound", manyShows(b.maxSteps).dump(), true},
      {"one step more", manyShows(b.maxSteps + 1).dump(), false},
      {"steps nested to the bound", nestedWaits(b.maxStepDepth).dump(), true},
      {"one level deeper", nestedWaits(b.maxStepDepth + 1).dump(), false},
      {"clips nested to the bound", chainOfClips(b.maxClassDepth).dump(), true},
      {"one clip deeper", chainOfClips(b.maxClassDepth + 1).dump(), false},
      {"a few lines that would build 111110 objects", fanOut(10, 5).dump(), false},
      {"frames at the bound", withFrames(b.maxFrames).dump(), true},
      {"one frame more", withFrames(b.maxFrames + 1).dump(), false},
      {"classes at the bound", manyClasses(b.maxClasses).dump(), true},
      {"one class more", manyClasses(b.maxClasses + 1).dump(), false},
      {"document at the bound", sized(b.maxBytes), true},
      {"one byte more", sized(b.maxBytes + 1), false},
      {"JSON nested too deep", deepJson(100000), false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShellWorld w;
    LogCapture log;
    std::string error;
    auto module = modules::LevelModuleLoader().load(bytesOf(c.bytes), &error);
    EXPECT_EQ(module != nullptr, c.accepted) << error;
    if (module) w.container()->addChild(module);  // and it builds
  }
}

}  // namespace
