// The random player itself: its invariants catch each fault planted by hand,
// a seed plays the same every time, a failing seed's script (cut down) replays
// its fault line for line, and the way in reaches a level from anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "runtime/runtime.h"
#include "tests/harness/script.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/player.h"
#include "tests/monkey/way_in.h"

namespace {

using harness::Harness;

// The failure is not fatal, so the test plays on. The outcome is handed back so that this can
// serve as the runner `enterLevel` asks for.
harness::Outcome runOrFail(Harness& h, const std::string& line) {
  auto o = h.run(line);
  if (!o) ADD_FAILURE() << line << ": " << o.message;
  return o;
}

// A fresh game in room 8 with item 1 picked up into slot 1.
void intoRoom8(Harness& h) {
  // The planted faults build on this state: pos1 and obj1 name each other, and obj1 is shown. A
  // failed ASSERT here leaves only this helper, not the test that called it.
  h.startGame();
  ASSERT_TRUE(monkey::enterLevel(h, 8, [&](const std::string& l) { return runOrFail(h, l); }));
  for (const char* l : {"press room.hit1", "press room.basket.bascket1", "press room.basket.object1"})
    runOrFail(h, l);
}

// No lines give an empty string, which is how the tests below say that nothing broke.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (auto& l : lines) all += l + "\n";
  return all;
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// check reads it.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

struct Planted {
  const char* name;
  std::function<void(Harness&)> plant;
  const char* seen;  // a part of the fault it must report
};

class PlantedFault : public ::testing::TestWithParam<Planted> {};

// Each fault is planted in a game that has just passed the same checks, so what is reported
// afterwards comes from the planting.
TEST_P(PlantedFault, IsReported) {
  Harness h;
  intoRoom8(h);
  monkey::Invariants invariants(h);
  // This call also gives the clocks their baseline. Without it the two clock faults would go
  // unreported, since a count seen for the first time is compared with nothing.
  EXPECT_EQ(joined(invariants.check()), "") << "before planting";
  GetParam().plant(h);
  // Searches for a part of the text because one planting may break several rules at once.
  EXPECT_NE(joined(invariants.check()).find(GetParam().seen), std::string::npos) << joined(invariants.check());
}

auto strip(Harness& h, const std::string& name) { return h.find("room.inventory." + name); }

INSTANTIATE_TEST_SUITE_P(
    Invariants, PlantedFault,
    ::testing::Values(
        Planted{"ItemNamingAnotherSlot", [](Harness& h) { strip(h, "obj1")->vars["refid"] = 2; },
                "pos1 names obj1, but obj1 names slot 2"},
        Planted{"ItemInTwoSlots",
                [](Harness& h) {
                  // obj1 still names slot 1, so this yields two lines: pos2's mismatch with obj1,
                  // and obj1 sitting in both slots.
                  strip(h, "pos2")->vars["free"] = 1;
                  strip(h, "pos2")->vars["objId"] = 1;
                },
                "obj1 sits in several slots: pos1 pos2"},
        Planted{"TakenSlotWithoutItem", [](Harness& h) { strip(h, "pos3")->vars["free"] = 1; },
                "pos3 is taken but names no item"},
        Planted{"TwoItemsOnOnePlace",
                [](Harness& h) {
                  // Only place and visibility change; the vars that tie slots to items stay
                  // consistent, leaving the fault to the check on places.
                  auto moved = strip(h, "obj3");
                  moved->x = strip(h, "pos1")->x;
                  moved->y = strip(h, "pos1")->y;
                  // Hidden items are left out of that check, so the moved one must be shown.
                  moved->visible = true;
                },
                "shown items share the slot place"},
        Planted{"StoreGarbled",
                [](Harness& h) { writeFile(h.storeFolder() + "/Wendrel.json", "{\"selectCnt\": 19,"); },
                "Wendrel.json does not parse"},
        Planted{"StoreNotAnObject", [](Harness& h) { writeFile(h.storeFolder() + "/Wendrel.json", "[1, 2]"); },
                "Wendrel.json does not hold an object"},
        Planted{"TemporaryFileLeft", [](Harness& h) { writeFile(h.storeFolder() + "/Wendrel.json.tmp", "{}"); },
                "Wendrel.json.tmp lies beside the store"},
        Planted{"SecondClock",
                [](Harness& h) {
                  h.wait(500);  // half a second out of step with the room's own
                  // A weak pointer keeps the interval from holding the main clip alive.
                  std::weak_ptr<rt::Clip> main = h.main();
                  rt::setInterval(1000, [main] {
                    if (auto m = main.lock()) m->members().call("timerFunc8");
                  });
                  // 5.5 s have now passed since the first check, which allows 6 counts. The five
                  // planted calls come on top of the room's own clock and go beyond that.
                  h.wait(5000);
                },
                "faster than once a second"},
        Planted{"ClockOfAnotherLevel", [](Harness& h) { h.main()->members().call("timerFunc1"); },
                "level 1's clock counted while level 8 is played"}),
    [](const ::testing::TestParamInfo<Planted>& info) { return std::string(info.param.name); });

TEST(MonkeyPlay, ASeedPlaysTheSameEveryTimeAndKeepsEveryInvariant) {
  const monkey::Run run{.room = 8, .seed = 7, .events = 400};
  const monkey::Result a = monkey::play(run), b = monkey::play(run);
  EXPECT_EQ(a.fault, "");
  // All the events asked for were played, so the equal scripts below are not just two runs cut
  // short.
  EXPECT_EQ(a.events, 400);
  EXPECT_EQ(joined(a.script), joined(b.script));
  monkey::Run other = run;
  // A different seed must give a different script; otherwise the equality above would hold even if
  // the seed were ignored.
  other.seed = 8;
  EXPECT_NE(joined(monkey::play(other).script), joined(a.script));
  // What it played is a walkthrough script that plays through as it stands.
  EXPECT_EQ(monkey::replay(a.script).fault, "");
}

// Plays the recorded script on a fresh game and reads the game's own clock around each touch, so
// real running time has no part in it.
TEST(MonkeyPlay, ItsTouchesComeAtAFingersPace) {
  const monkey::Run run{.room = 7, .seed = 1, .events = 300};
  const monkey::Result r = monkey::play(run);
  ASSERT_EQ(r.fault, "");
  Harness h;
  h.startGame();
  // Empty until the first touch, which has no earlier one to be measured from.
  std::optional<rt::TimeUs> last;
  int touches = 0;
  for (auto& line : r.script) {
    const std::string verb = line.substr(0, line.find(' '));
    const bool touch = verb == "press" || verb == "click" || verb == "drag" || verb == "dragto" || verb == "down";
    const rt::TimeUs now = h.runtime().scheduler.now();
    if (touch && last) {
      // The scheduler counts in microseconds, so this is 50 ms, from the end of one touch to the
      // start of the next.
      EXPECT_GE(now - *last, 50 * 1000) << line;
      ++touches;
    }
    ASSERT_TRUE(h.run(line)) << line;
    // Read after the line has run, so any time the command itself takes is not counted as part of
    // the pause.
    if (touch) last = h.runtime().scheduler.now();
  }
  // Guards against a script with hardly any touches, which would pass the loop without proving
  // much.
  EXPECT_GT(touches, 100);
}

TEST(MonkeyPlay, AFailingSeedHandsOverAShortScriptThatReplaysItsFault) {
  // A fault of our own making: the options panel opened in room 8.
  const monkey::ExtraCheck panelOpen = [](Harness& h) -> std::string {
    // An empty string means nothing is wrong; any other text becomes the fault that ends the run.
    return h.main()->members().get("optionsVar").value_or(0) != 0 ? "planted: the options panel is open" : "";
  };
  const monkey::Run run{.room = 8, .seed = 3, .events = 3000};
  const monkey::Result r = monkey::play(run, panelOpen);
  ASSERT_EQ(r.fault, "planted: the options panel is open");
  // The run must stop at the fault, not play out its 3000 events.
  EXPECT_LT(r.events, 3000);

  const monkey::Replayed whole = monkey::replay(r.script, /*lenient=*/false, panelOpen);
  EXPECT_EQ(whole.fault, r.fault);
  // The fault shows on the very last line, so the script ends with the event that caused it and
  // holds nothing after.
  EXPECT_EQ(whole.line, static_cast<int>(r.script.size()));

  const std::vector<std::string> cut = monkey::shrink(r.script, r.fault, {}, panelOpen);
  EXPECT_LE(cut.size(), 10u) << joined(cut);  // the way in and the click
  const monkey::Replayed again = monkey::replay(cut, /*lenient=*/false, panelOpen);
  EXPECT_EQ(again.fault, r.fault);
  EXPECT_EQ(again.line, static_cast<int>(cut.size())) << "every line before the last runs as asked";
  // The click that opens the panel has to survive the cutting, since it is what causes the fault.
  EXPECT_NE(std::find(cut.begin(), cut.end(), "click options"), cut.end()) << joined(cut);

  // The walkthrough program plays it without a failed line.
  Harness h;
  h.startGame();
  std::istringstream script(joined(cut));
  auto failure = harness::runScript(h, script);
  EXPECT_FALSE(failure) << (failure ? failure->message : "");
  // The extra check plays no part in this run, so the panel's state is read directly to show that
  // the script really opened it.
  EXPECT_EQ(h.main()->members().get("optionsVar"), 1.0);
}

TEST(MonkeyWalk, TheWalkthroughWithHarmlessEventsStillFinishesTheRoom) {
  std::ifstream in(std::string(MONKEY_WALKTHROUGHS_DIR) + "/level8.txt");
  std::vector<std::string> walkthrough;
  for (std::string l; std::getline(in, l);) walkthrough.push_back(l);
  // A walkthrough file that cannot be read also leaves the list empty, and the test stops here.
  ASSERT_FALSE(walkthrough.empty());
  for (uint32_t seed : {1u, 2u}) {  // events that move time, events that take none
    SCOPED_TRACE(seed);
    bool scored = false;
    const monkey::Run run{.room = 8, .seed = seed, .events = 60, .mode = monkey::Mode::Walk, .walkthrough = walkthrough};
    const monkey::Result r = monkey::play(run, [&](Harness& h) -> std::string {
      // Once seen, the score stays noted whatever later events do. The check only watches and
      // returns no fault of its own.
      scored = scored || h.store().get("gameScore8").has_value();
      return "";
    });
    EXPECT_EQ(r.fault, "");
    EXPECT_TRUE(scored) << "the room was never finished";
  }
}

struct Start {
  const char* name;
  std::vector<std::string> lines;  // from a fresh game
};

class WayIn : public ::testing::TestWithParam<Start> {};

TEST_P(WayIn, ReachesTheLevelFromWhereverTheGameStands) {
  // The lowest, a middle and the highest level, each on a fresh game so that one way in cannot
  // help the next.
  for (int level : {1, 8, 19}) {
    Harness h;
    h.startGame();
    // These lines must work for the start to be the one named, so a failure counts against the
    // test. Inside `enterLevel` the plain outcome is passed back for it to act on.
    for (auto& l : GetParam().lines) runOrFail(h, l);
    std::vector<std::string> taken;
    EXPECT_TRUE(monkey::enterLevel(h, level, [&](const std::string& l) {
      // Kept only for the failure message, to show which way was tried.
      taken.push_back(l);
      return h.run(l);
    })) << level << ":\n" << joined(taken);
    EXPECT_EQ(h.main()->currentLabel(), "addlevel");
    EXPECT_EQ(h.main()->members().get("lev"), level);
  }
}

// The starts range from a game with no command given to one with a panel open in level 10, which
// is none of the levels aimed at. The last one presses nextlevel and waits for nothing, so the way
// in begins straight after that press.
INSTANTIATE_TEST_SUITE_P(
    Monkey, WayIn,
    ::testing::Values(Start{"Preloader", {}},
                      Start{"ExitDialog", {"wait 4500", "key back"}},
                      Start{"OptionsOpenInAnotherLevel",
                            {"wait 4500", "press play_btn", "press coml.comlevel.levl10", "wait 10", "click options"}},
                      Start{"CarouselSliding", {"wait 4500", "press play_btn", "press nextlevel"}}),
    [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
