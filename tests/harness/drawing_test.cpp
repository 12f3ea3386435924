// The drawing check on the shell's pages and on every built room: each room
// with a walkthrough script in tests/walkthroughs/ runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "tests/harness/drawing.h"

namespace {

// Rooms whose captions still wait to be rewritten as words for the player:
// their wording faults are listed, not failed on.
const std::set<std::string> kAwaitingCaptions = {"level1.txt", "level8.txt"};

void expectNone(const std::vector<std::string>& faults, const char* what) {
  for (const auto& f : faults) ADD_FAILURE() << what << ": " << f;
}

// The check finds what a player could not read: a name drawn as a word, a
// caption faded on a ground like its ink, words that play the room.
TEST(Drawing, FindsWhatAPlayerCannotRead) {
  harness::Harness h;
  h.startFixture(R"({"classes": {"Page": {"frames": 1, "children": [
    {"name": "ground", "bounds": [0, 0, 1100, 650], "look": {"fill": "#808080"}},
    {"name": "tile_mc", "x": 20, "y": 20, "bounds": [0, 0, 200, 80], "look": {"fill": "#334455", "caption": "tile_mc"}},
    {"name": "faded", "x": 20, "y": 200, "alpha": 0.1, "bounds": [0, 0, 200, 80], "look": {"fill": "#808080", "caption": "old lamp"}},
    {"name": "pickup", "x": 20, "y": 400, "bounds": [0, 0, 200, 80], "look": {"fill": "#e08040", "caption": "take item 3"}},
    {"name": "vase", "x": 400, "y": 20, "bounds": [0, 0, 200, 80], "look": {"fill": "#e08040", "caption": "vase"}}
  ]}}})", "Page");
  const auto faults = harness::pictureFaults(*h.runtime().stage, "page");
  auto has = [](const std::vector<std::string>& list, const std::string& part) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has(faults.drawing, "\"tile_mc\" (tile_mc) is an instance or class name"));
  EXPECT_TRUE(has(faults.drawing, "\"old lamp\" (faded) has a contrast of"));
  EXPECT_TRUE(has(faults.wording, "\"take item 3\" (pickup) says what to do"));
  EXPECT_TRUE(has(faults.wording, "\"take item 3\" (pickup) names an item by its number"));
  EXPECT_FALSE(has(faults.drawing, "vase") || has(faults.wording, "vase")) << "a plain word reads well";
  EXPECT_EQ(faults.drawing.size(), 2u);
}

TEST(Drawing, ShellPagesAndDialogsReadWell) {
  if (!harness::Harness::hasGame()) GTEST_SKIP() << "built without the game";
  const auto faults = harness::shellDrawingFaults();
  expectNone(faults.drawing, "drawing");
  expectNone(faults.wording, "wording");
}

class RoomDrawing : public ::testing::TestWithParam<std::string> {};

TEST_P(RoomDrawing, EveryScreenReadsWell) {
  if (!harness::Harness::hasGame()) GTEST_SKIP() << "built without the game";
  const std::string script = std::string(WALKTHROUGH_DIR) + "/" + GetParam();
  const auto faults = harness::roomDrawingFaults(script);
  expectNone(faults.drawing, "drawing");
  if (!kAwaitingCaptions.count(GetParam())) {
    expectNone(faults.wording, "wording");
    return;
  }
  for (const auto& f : faults.wording) std::printf("awaiting new captions: %s\n", f.c_str());
  if (faults.wording.empty()) std::printf("%s meets the wording rules now: take it off kAwaitingCaptions\n", GetParam().c_str());
}

std::vector<std::string> roomScripts() {
  std::vector<std::string> out;
  const std::regex room("level[0-9]+\\.txt");
  for (const auto& e : std::filesystem::directory_iterator(WALKTHROUGH_DIR))
    if (std::regex_match(e.path().filename().string(), room)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomDrawing, ::testing::ValuesIn(roomScripts()),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
