// The scene plan that both the window and the drawing check read: texts fitted
// to their box, ink picked on the colour under the text, tags clear of the
// controls they hold, and nothing drawn from instance or class names.
#include <gtest/gtest.h>

#include <memory>

#include "app/desktop/screenshot.h"
#include "app/desktop/text_cache.h"
#include "app/desktop/text_fit.h"
#include "render_fixture.h"
#include "runtime/runtime.h"

namespace {

// Members are built in the order they are declared: the renderer needs the surface, the font cache
// the renderer, and the fitter the font, so they must not be reordered. The software renderer
// draws into memory and needs no window.
struct FitTest : ::testing::Test {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<desk::TextCache> font = std::make_unique<desk::TextCache>(sdl, desk::defaultFontPath());
  desk::TextFitter fitter{*font};
  // Release runs backwards. Left to its own destructor, the font cache would go only after
  // TearDown had destroyed the renderer it was made on.
  void TearDown() override {
    font.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

TEST_F(FitTest, WrapsThenShrinksToTheFloorThenCuts) {
  if (!font->hasFont()) GTEST_SKIP() << "no font";
  const std::string phrase = "a small brass key with a red ribbon";
  struct Case {
    const char* what;
    std::string text;
    int w, h;
    bool wraps, shrinks, cut, empty;
  } cases[] = {
      {"fits as it is", "key", 200, 40, false, false, false, false},
      {"wraps at its spaces", phrase, 150, 200, true, false, false, false},
      {"shrinks when wrapped lines are too many", phrase, 150, 50, true, true, false, false},
      {"is cut at the floor", phrase + " " + phrase + " " + phrase, 90, 26, true, true, true, false},
      {"keeps its own line breaks", "6 9\n7 4", 200, 200, true, false, false, false},
      {"draws nothing where one line cannot stand", phrase, 200, 6, false, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The size starts at 20 and may shrink to the floor of 10.
    const desk::FittedText f = fitter.fit(c.text, c.w, c.h, 20, 10);
    EXPECT_EQ(f.empty(), c.empty);
    // An empty result has no lines to measure. The row whose box is 6 high, less than the floor
    // size, is therefore checked for emptiness only, and its other flags are not read.
    if (f.empty()) continue;
    // More than one line counts as wrapped, whether the break falls at a space or comes from a
    // newline in the text.
    EXPECT_EQ(f.lines.size() > 1, c.wraps);
    EXPECT_EQ(f.px < 20, c.shrinks);
    EXPECT_GE(f.px, 10);
    EXPECT_EQ(f.cut, c.cut);
    if (c.cut) {
      // The three bytes are the UTF-8 form of the single ellipsis character.
      EXPECT_NE(f.lines.back().find("\xE2\x80\xA6"), std::string::npos) << "ends in an ellipsis";
    }
    EXPECT_LE(f.width, c.w);
    EXPECT_LE(f.height(), c.h);
    // Each line is measured again with the font at the chosen size, apart from the width the
    // fitter reports.
    for (const auto& l : f.lines) EXPECT_LE(font->width(l, f.px), c.w) << l;
  }
}

// Order and place matter here: `hotspot` comes after `paper` and lies inside it, so it is drawn
// over it, and the jar takes the shelf's top left corner, where a tag could collide with it.
// `tile_mc` has a fill but no caption.
constexpr const char* kLayout = R"({"classes": {
  "Shelf": {"bounds": [0, 0, 300, 200], "look": {"fill": "#223344", "caption": "shelf"}, "children": [
    {"name": "jar_mc", "x": 0, "y": 0, "hand": true, "bounds": [0, 0, 120, 60], "look": {"fill": "#eeeeee", "caption": "jar"}}
  ]},
  "Board": {"frames": 1, "children": [
    {"name": "white", "x": 10, "y": 10, "bounds": [0, 0, 100, 50], "look": {"fill": "#ffffff", "caption": "white"}},
    {"name": "grey", "x": 120, "y": 10, "bounds": [0, 0, 100, 50], "look": {"fill": "#777777", "caption": "grey"}},
    {"name": "yellow", "x": 230, "y": 10, "bounds": [0, 0, 100, 50], "look": {"fill": "#ffee00", "caption": "yellow"}},
    {"name": "navy", "x": 340, "y": 10, "bounds": [0, 0, 100, 50], "look": {"fill": "#101060", "caption": "navy"}},
    {"name": "paper", "x": 450, "y": 0, "bounds": [0, 0, 300, 200], "look": {"fill": "#d8d0c0"}},
    {"name": "hotspot", "x": 460, "y": 10, "alpha": 0.5, "hand": true, "bounds": [0, 0, 150, 100], "look": {"fill": "#b0c8b0", "caption": "basin"}},
    {"name": "tile_mc", "x": 10, "y": 100, "bounds": [0, 0, 100, 50], "look": {"fill": "#808080"}},
    {"name": "shelf", "class": "Shelf", "x": 10, "y": 300}
  ]}
}})";

struct PlanTest : ::testing::Test {
  apptest::Fixture f{kLayout};
  // Refers into `f`, so `f` must stay declared before it.
  rt::Runtime& runtime = f.runtime;
  // Finds the first text that matches exactly, or null. The pointer leads into the plan's own
  // list, so the plan must outlive it.
  const desk::PlannedText* text(const desk::ScenePlan& p, const std::string& t) {
    for (auto& x : p.texts)
      if (x.text == t) return &x;
    return nullptr;
  }
};

TEST_F(PlanTest, InkReadsOnTheColourUnderTheText) {
  const desk::ScenePlan plan = desk::planOffscreen(*runtime.stage, 1100, 650);
  for (const char* t : {"white", "grey", "yellow", "navy", "basin"}) {
    auto* p = text(plan, t);
    // Ends the test when a caption is missing; the lines after the loop rely on this and
    // dereference without a check.
    ASSERT_TRUE(p) << t;
    // The grey box is the tight case: by the WCAG formula white on #777777 gives about 4.48 and
    // black about 4.69, so only black passes.
    EXPECT_GE(desk::contrastRatio(p->ink, p->under), 4.5) << t;
  }
  EXPECT_EQ(text(plan, "navy")->ink.r, 255) << "white on a dark fill";
  EXPECT_EQ(text(plan, "yellow")->ink.r, 0) << "black on a light fill";
  // Half of green 200 over 208 gives 204, which neither the fill nor the paper has by itself.
  const desk::Rgba halfOverPaper = desk::mix({0xb0, 0xc8, 0xb0, 255}, 0.5, {0xd8, 0xd0, 0xc0, 255});
  EXPECT_EQ(text(plan, "basin")->under.g, halfOverPaper.g) << "a translucent fill is seen over what lies under it";
}

TEST_F(PlanTest, NoNameIsDrawnAndATagKeepsClearOfTheControlsItHolds) {
  const desk::ScenePlan plan = desk::planOffscreen(*runtime.stage, 1100, 650);
  for (auto& t : plan.texts) {
    EXPECT_NE(t.text, "tile_mc");
    EXPECT_NE(t.text, "Board");
  }
  auto* tag = text(plan, "shelf");
  auto* jar = text(plan, "jar");
  ASSERT_TRUE(tag && jar);
  EXPECT_TRUE(tag->strip);
  // The shelf stands at (10, 300) and the jar at (0, 0) within it, hence this box.
  const SDL_FRect jarBox{10, 300, 120, 60};  // at 1100 by 650 a stage unit is a pixel
  // Two boxes overlap when, on both axes, each begins before the other ends; the test wants that
  // to be false.
  EXPECT_FALSE(tag->rect.x < jarBox.x + jarBox.w && jarBox.x < tag->rect.x + tag->rect.w &&
               tag->rect.y < jarBox.y + jarBox.h && jarBox.y < tag->rect.y + tag->rect.h)
      << "the tag leaves the pressable jar free";
  EXPECT_GE(tag->rect.x, 10);
  EXPECT_LE(tag->rect.x + tag->rect.w, 310) << "inside its container";
}

// A shade over the whole output (a blocker's veil) is folded into the colours
// under it rather than blended over every pixel: the picture is the same.
TEST_F(PlanTest, AVeilOverEverythingShowsAsABlendWouldWithoutOne) {
  auto veil = std::make_shared<rt::DisplayObject>();
  veil->bounds = {0, 0, 1100, 650};
  veil->look.fill = 0x000000;
  veil->alpha = 0.4;
  // Added after the board, the veil is on top of it and comes last among the plan's boxes, which
  // is why `back()` finds it.
  runtime.stage->addChild(veil);
  const desk::ScenePlan plan = desk::planOffscreen(*runtime.stage, 1100, 650);
  EXPECT_TRUE(plan.boxes.back().folded);
  const desk::Image img = desk::renderOffscreen(*runtime.stage, 1100, 650);
  const desk::Rgba black{0, 0, 0, 255};
  struct Case {
    const char* what;
    int x, y;
    desk::Rgba under;
  } cases[] = {
      {"the stage's background", 1050, 600, desk::kBackground},
      {"a white box, off its caption", 14, 14, {255, 255, 255, 255}},
      {"a translucent box over paper", 605, 105, desk::mix({0xb0, 0xc8, 0xb0, 255}, 0.5, {0xd8, 0xd0, 0xc0, 255})},
  };
  for (const auto& c : cases) {
    // The expected colour is an ordinary blend of black at 0.4: the white box should come out at
    // 255 * 0.6 = 153 in each channel. The margin of 2 leaves room for rounding, as the
    // translucent box is mixed twice.
    const desk::Rgba want = desk::mix(black, 0.4, c.under), got = img.at(c.x, c.y);
    EXPECT_NEAR(got.r, want.r, 2) << c.what;
    EXPECT_NEAR(got.g, want.g, 2) << c.what;
    EXPECT_NEAR(got.b, want.b, 2) << c.what;
  }
  EXPECT_GE(desk::contrastRatio(text(plan, "white")->ink, text(plan, "white")->under), 4.5) << "texts stand over the veil";
}

}  // namespace
