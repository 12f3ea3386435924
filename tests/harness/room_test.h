// A GoogleTest fixture for a room's edge cases: a fresh game in the harness,
// script lines played as a player would, and the current room as its class.
// A suite derives from RoomTest<itsRoom> and says how a player gets in.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/harness/controls.h"
#include "tests/harness/harness.h"

namespace harness {

using Lines = std::vector<std::string>;

inline Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Presses on `lock`'s dials (`<dial>1`, `<dial>2`, ...) that bring each from
// face 1 to its face in `answer`.
inline Lines turnTo(const std::string& lock, const std::string& dial, const std::vector<int>& answer) {
  Lines out;
  for (std::size_t k = 0; k < answer.size(); ++k)
    for (int f = 1; f < answer[k]; ++f) out.push_back("press " + lock + "." + dial + std::to_string(k + 1));
  return out;
}

template <class Room>
class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Harness::hasGame()) GTEST_SKIP() << "built without the game";
    ASSERT_TRUE(enterRoom());
  }

  // The lines that lead from a fresh game's preloader into the room.
  virtual Lines wayIn() const = 0;

  // A fresh game, played into the room.
  bool enterRoom() {
    h_.reset();
    h_ = std::make_unique<Harness>();
    h_->startGame();
    return play(wayIn());
  }

  // Runs script lines; the first unmet one fails the test and stops the rest.
  bool play(const Lines& lines) {
    for (const std::string& line : lines) {
      auto o = h_->run(line);
      if (!o) {
        ADD_FAILURE() << line << ": " << o.message;
        return false;
      }
    }
    return true;
  }

  Room& room() {
    auto r = std::dynamic_pointer_cast<Room>(h_->find("room"));
    if (!r) throw std::runtime_error("the current room is not of the suite's class");
    return *r;
  }
  double shell(const std::string& field) { return h_->main()->members().get(field).value_or(-1); }
  int adRequests() { return h_->ads().count("interstitial-load") + h_->ads().count("interstitial-show"); }
  // Every control now pressable has a caption and lies clear of the banner and
  // the options button; those below `reach` take a press at their centre, but
  // for `exempt`, which a cover may lie over on purpose.
  void expectPlayableControls(const std::string& where, const std::string& reach,
                              const std::vector<std::string>& exempt) {
    SCOPED_TRACE(where);
    for (const std::string& fault : controlFaults(*h_, room(), reach, exempt)) ADD_FAILURE() << fault;
  }
  bool logged(const std::string& part) {
    for (auto& line : h_->logLines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<Harness> h_;
};

}  // namespace harness
