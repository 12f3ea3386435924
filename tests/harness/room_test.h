// A GoogleTest fixture for a room's suite: a fresh game in the harness, played
// strictly (tests/harness/harness.h) into the room as a player would, the
// current room as its class, and the checks every room's suite shares. A suite
// derives from RoomTest<itsRoom> and names its level:
//
//   class Room8 : public harness::RoomTest<room8::level8> {
//     int level() const override { return 8; }
//   };
//   TEST_F(Room8, EveryControlIsPlayable) { expectPlayableScenes("at the start"); }
//
// The room class offers nav() (its rooms::SceneNav). A test that plays a case
// which logs on purpose counts its lines with loggedBy(); any other log line, or
// a press that would land on another object, fails the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/harness/controls.h"
#include "tests/harness/harness.h"
#include "tests/harness/script.h"
#ifdef HARNESS_WITH_RENDER
#include "tests/harness/drawing.h"
#endif

namespace harness {

// Presses on `lock`'s dials (`<dial>1`, `<dial>2`, ...) that bring each from
// face 1 to its face in `answer`.
inline Lines turnTo(const std::string& lock, const std::string& dial, const std::vector<int>& answer) {
  Lines out;
  for (std::size_t k = 0; k < answer.size(); ++k)
    for (int f = 1; f < answer[k]; ++f) out.push_back("press " + lock + "." + dial + std::to_string(k + 1));
  return out;
}

// What a suite tells the shared checks about its room.
struct RoomChecks {
  // Controls a cover lies over on purpose (a disabled pager button under its cover).
  std::vector<std::string> coverable{};
  // Scene labels the scene check does not enter (one that ends the level).
  std::vector<std::string> unvisited{};
  // How long a scene settles before its controls are checked (its locks arm).
  int settleMs = 300;
};

// A way to a scene, after the flags a case sets, and the scene shown after
// each press of the back button (`backPress`, e.g. "press room.backbtn").
template <typename Room>
struct BackTrip {
  const char* name;
  std::function<void(Room&)> flags;
  Lines way;
  std::vector<const char*> backs;
};

template <class Room>
class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Harness::hasGame()) GTEST_SKIP() << "built without the game";
    ASSERT_TRUE(enterRoom());
  }
  void TearDown() override {
    if (!h_) return;
    if (auto o = h_->checkNoNewLogLines(); !o) ADD_FAILURE() << o.message;
  }

  // The room's level: its level button, its walkthrough tests/walkthroughs/level<N>.txt.
  virtual int level() const = 0;
  // The lines that lead from a fresh game's preloader into the room.
  virtual Lines wayIn() const { return wayToLevel(level()); }
  virtual RoomChecks checks() const { return {}; }

  // A fresh game, played strictly into the room.
  bool enterRoom() {
    h_.reset();
    h_ = std::make_unique<Harness>();
    h_->setStrict(true);
    h_->startGame();
    return play(wayIn());
  }

  // Runs script lines; the first unmet one fails the test and stops the rest.
  bool play(const Lines& lines) {
    auto o = h_->play(lines);
    if (!o) ADD_FAILURE() << o.message;
    return bool(o);
  }
  // Lines of a case that logs on purpose, played with strict play off: how many
  // log lines they wrote; -1 when a line failed.
  int loggedBy(const Lines& lines) {
    const std::size_t before = h_->logLines().size();
    h_->setStrict(false);
    const bool ok = play(lines);
    h_->setStrict(true);
    return ok ? static_cast<int>(h_->logLines().size() - before) : -1;
  }

  Room& room() {
    auto r = std::dynamic_pointer_cast<Room>(h_->find("room"));
    if (!r) throw std::runtime_error("the current room is not of the suite's class");
    return *r;
  }
  void expectBackTargets(std::span<const BackTrip<Room>> cases, const std::string& backPress) {
    for (const BackTrip<Room>& c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_TRUE(enterRoom());
      if (c.flags) c.flags(room());
      ASSERT_TRUE(play(c.way));
      for (const char* label : c.backs) ASSERT_TRUE(play({backPress, std::string("expect room label ") + label}));
    }
  }

  // The overview entered four times through `awayAndBack`, each time with the
  // blocker `stop_mc` and the shell's `ophide` shown: every start routine hides
  // both, and only the first starts the room clock, which then counts once a second.
  void expectOneClockOverOverviewEntries(const Lines& awayAndBack) {
    const std::string n = std::to_string(level());
    const double id = shell("tId" + n);
    const double t0 = shell("timeCount" + n);
    for (int k = 0; k < 4; ++k) {
      ASSERT_TRUE(play(awayAndBack));
      room().child("stop_mc")->visible = true;
      h_->main()->child("ophide")->visible = true;
      ASSERT_TRUE(play({"wait 0", "expect room.stop_mc hidden", "expect ophide hidden"}));
    }
    EXPECT_EQ(shell("tId" + n), id) << "a second room timer was started";
    ASSERT_TRUE(play({"wait 3000"}));
    EXPECT_EQ(shell("timeCount" + n), t0 + 3);
  }

  double shell(const std::string& field) { return h_->main()->members().get(field).value_or(-1); }
  int adRequests() { return h_->ads().count("interstitial-load") + h_->ads().count("interstitial-show"); }

  // --- the checks every room shares ----------------------------------------------------

  // Every control now pressable has a caption and lies clear of the banner and
  // the options button; those below `reach` take a press at their centre, but
  // for the suite's coverable ones.
  void expectPlayableControls(const std::string& where, const std::string& reach = "room") {
    SCOPED_TRACE(where);
    for (const std::string& fault : controlFaults(*h_, room(), reach, checks().coverable)) ADD_FAILURE() << fault;
  }

  // Enters every scene of the room's scene table (but the unvisited), lets it
  // settle and checks its controls; then back to the overview. Every path the
  // tables named was found.
  void expectPlayableScenes(const std::string& pass) {
    forEveryScene(pass, [this](const std::string& where) { expectPlayableControls(where); });
    EXPECT_EQ(room().nav().missedPaths(), 0) << pass << ": a scene table names a clip its scene lacks";
  }

  // Nothing drawn on the stage now shows an instance or class name: the
  // drawing check's rule, on the plan the desktop would draw (a state the
  // walkthrough never reaches: a flag set by hand, a panel, a tube's frame).
  void expectWordsOnly(const std::string& where) {
#ifdef HARNESS_WITH_RENDER
    for (const std::string& fault : namesDrawn(*h_->runtime().stage, where)) ADD_FAILURE() << fault;
#else
    (void)where;
#endif
  }
  // The same in every scene of the table, each settled as for its controls.
  void expectWordsInEveryScene(const std::string& pass) {
    forEveryScene(pass, [this](const std::string& where) { expectWordsOnly(where); });
  }

  // Shows every scene of the table but the unvisited, lets it settle (the
  // suite's settleMs unless given) and runs `check` with where it stands; then
  // back to the overview.
  template <class Check>
  void forEveryScene(const std::string& pass, Check check, int settleMs = -1) {
    const RoomChecks c = checks();
    const int settle = settleMs < 0 ? c.settleMs : settleMs;
    for (const auto& s : room().nav().row().scenes) {
      if (std::find(c.unvisited.begin(), c.unvisited.end(), s.label) != c.unvisited.end()) continue;
      room().nav().showScene(s.label);
      ASSERT_TRUE(play({"wait " + std::to_string(settle)})) << pass << " " << s.label;
      check(pass + " " + s.label);
    }
    room().nav().showScene(room().nav().row().overview);
  }

  // The room's walkthrough in a fresh game, strictly, line by line; then every
  // path the scene tables named was found.
  void playWalkthrough() {
    h_.reset();
    h_ = std::make_unique<Harness>();
    h_->setStrict(true);
    h_->startGame();
    const std::string path = std::string(GAME_SOURCE_DIR) + "/tests/walkthroughs/level" + std::to_string(level()) + ".txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path << " not found";
    if (auto failure = runScript(*h_, in)) FAIL() << path << ":" << failure->line << ": " << failure->message;
    EXPECT_EQ(room().nav().missedPaths(), 0);
  }

  std::unique_ptr<Harness> h_;
};

}  // namespace harness
