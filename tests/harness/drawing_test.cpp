// The drawing check on the shell's pages and on every built room: each room
// with a walkthrough script in tests/walkthroughs/ runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "app/desktop/screenshot.h"
#include "tests/harness/drawing.h"

namespace {

// Rooms whose layouts still wait for new captions (words for the player, room
// for every word): their wording and layout faults are listed, not failed on.
const std::set<std::string> kAwaitingCaptions = {"level5.txt"};

void expectNone(const std::vector<std::string>& faults, const char* what) {
  for (const auto& f : faults) ADD_FAILURE() << what << ": " << f;
}

// The check finds what a player could not read: a name drawn as a word, words
// that play the room; and on a plan spoiled by hand, ink like its ground, a
// text out of its box, two texts on one place.
TEST(Drawing, FindsWhatAPlayerCannotRead) {
  harness::Harness h;
  h.startFixture(R"({"classes": {"Page": {"frames": 1, "children": [
    {"name": "ground", "bounds": [0, 0, 1100, 650], "look": {"fill": "#808080"}},
    {"name": "tile_mc", "x": 20, "y": 20, "bounds": [0, 0, 200, 80], "look": {"fill": "#334455", "caption": "tile_mc"}},
    {"name": "lamp", "x": 20, "y": 200, "bounds": [0, 0, 200, 80], "look": {"fill": "#808080", "caption": "old lamp"}},
    {"name": "pickup", "x": 20, "y": 400, "bounds": [0, 0, 200, 80], "look": {"fill": "#e08040", "caption": "take item 3"}},
    {"name": "vase", "x": 400, "y": 20, "bounds": [0, 0, 200, 80], "look": {"fill": "#e08040", "caption": "vase"}}
  ]}}})", "Page");
  auto has = [](const std::vector<std::string>& list, const std::string& part) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
  };
  const auto faults = harness::pictureFaults(*h.runtime().stage, "page");
  EXPECT_TRUE(has(faults.drawing, "\"tile_mc\" (tile_mc) is an instance or class name"));
  EXPECT_TRUE(has(faults.wording, "\"take item 3\" (pickup) says what to do"));
  EXPECT_TRUE(has(faults.wording, "\"take item 3\" (pickup) names an item by its number"));
  EXPECT_FALSE(has(faults.drawing, "vase") || has(faults.wording, "vase")) << "a plain word reads well";
  EXPECT_EQ(faults.drawing.size(), 1u);

  desk::ScenePlan plan = desk::planOffscreen(*h.runtime().stage, 1280, 800);
  auto text = [&](const std::string& t) -> desk::PlannedText& {
    return *std::find_if(plan.texts.begin(), plan.texts.end(), [&](auto& x) { return x.text == t; });
  };
  text("old lamp").ink = {120, 120, 120, 255};
  text("vase").rect.x += 300;
  text("take item 3").rect = text("tile_mc").rect;
  const auto spoiled = harness::planFaults(plan, {}, "");
  EXPECT_TRUE(has(spoiled.drawing, "\"old lamp\" (lamp) has a contrast of 1.1"));
  EXPECT_TRUE(has(spoiled.drawing, "\"vase\" (vase) runs outside its box"));
  EXPECT_TRUE(has(spoiled.drawing, "\"tile_mc\" (tile_mc) overlaps \"take item 3\" (pickup)"));
}

TEST(Drawing, ShellPagesAndDialogsReadWell) {
  if (!harness::Harness::hasGame()) GTEST_SKIP() << "built without the game";
  const auto faults = harness::shellDrawingFaults();
  expectNone(faults.drawing, "drawing");
  expectNone(faults.layout, "layout");
  expectNone(faults.wording, "wording");
}

class RoomDrawing : public ::testing::TestWithParam<std::string> {};

TEST_P(RoomDrawing, EveryScreenReadsWell) {
  if (!harness::Harness::hasGame()) GTEST_SKIP() << "built without the game";
  const std::string script = std::string(WALKTHROUGH_DIR) + "/" + GetParam();
  const auto faults = harness::roomDrawingFaults(script);
  expectNone(faults.drawing, "drawing");
  if (!kAwaitingCaptions.count(GetParam())) {
    expectNone(faults.layout, "layout");
    expectNone(faults.wording, "wording");
    return;
  }
  for (const auto* list : {&faults.layout, &faults.wording})
    for (const auto& f : *list) std::printf("awaiting new captions: %s\n", f.c_str());
  if (faults.layout.empty() && faults.wording.empty())
    std::printf("%s meets the layout and wording rules now: take it off kAwaitingCaptions\n", GetParam().c_str());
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
