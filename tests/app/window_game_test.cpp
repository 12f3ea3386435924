// The game in a real SDL window (under Xvfb in CI): from the preloader to the
// play page, then to the level-select page by real mouse events through SDL's
// queue, with a screenshot of each page that shows its elements and texts, and
// the desktop advert covering the page until a tap.
// Skips when no window system can be reached.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "app/desktop/app.h"
#include "app/desktop/desktop_ads.h"
#include "app/desktop/renderer.h"
#include "app/game/game.h"
#include "runtime/headless/recording.h"

namespace {

bool windowSystemReachable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return driver != "offscreen" && driver != "dummy";
}

std::string pngPath(const std::string& name) {
  auto dir = std::filesystem::path(::testing::TempDir()) / "app_window";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

class WindowGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!windowSystemReachable()) GTEST_SKIP() << "no display to open a window on";
    // SDL's own renderer: GL drivers loaded and unloaded in a test leave leak reports behind.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    desk::AppOptions o;  // full screen, as the game starts
    o.start = [](rt::Runtime& r) {
      game::install(r);
      return game::startMain(r);
    };
    o.progressInFile = false;  // never the player's own progress
    o.adjustServices = [this](rt::Services& s) { s.browser = browser; };
    app = std::make_unique<desk::App>(std::move(o));
  }

  // Display frames on the test's clock, handling the window's events between them.
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) {
      app->pumpEvents();
      app->update(now += 33334);
    }
  }
  void click(const std::string& path) {
    auto target = app->mainClip()->find(path);
    ASSERT_TRUE(target) << path;
    const rt::Point p = app->toWindow(target->globalBounds().center());
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(app->window());
        e.motion.x = static_cast<int>(p.x), e.motion.y = static_cast<int>(p.y);
      } else {
        e.button.windowID = SDL_GetWindowID(app->window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(p.x), e.button.y = static_cast<int>(p.y);
      }
      SDL_PushEvent(&e);
    }
    runFrames(2);
  }

  // The element is drawn in its colour over a good share of its box, and its
  // caption or text puts other pixels inside the box.
  void expectShown(const desk::Image& img, const std::string& path) {
    auto obj = app->mainClip()->find(path);
    ASSERT_TRUE(obj) << path;
    const desk::Rgba fill = obj->look.fill ? desk::Rgba{uint8_t(*obj->look.fill >> 16), uint8_t(*obj->look.fill >> 8),
                                                        uint8_t(*obj->look.fill), 255}
                                           : desk::Renderer::defaultFill(*obj);
    const rt::Rect b = obj->globalBounds();
    const double sx = img.width / 1100.0, sy = img.height / 650.0;
    int inFill = 0, ink = 0, all = 0;
    for (int y = int((b.y + 3) * sy); y < int((b.y + b.h - 3) * sy); ++y)
      for (int x = int((b.x + 3) * sx); x < int((b.x + b.w - 3) * sx); ++x) {
        const desk::Rgba c = img.at(x, y);
        const int d = std::abs(c.r - fill.r) + std::abs(c.g - fill.g) + std::abs(c.b - fill.b);
        ++all;
        inFill += d < 12;
        ink += d > 150;
      }
    EXPECT_GT(inFill, all / 3) << path << " is drawn in its colour";
    EXPECT_GT(ink, 30) << path << " shows its caption";
  }

  std::shared_ptr<rt::headless::RecordingBrowser> browser = std::make_shared<rt::headless::RecordingBrowser>();
  std::unique_ptr<desk::App> app;
  rt::TimeUs now = 0;
};

TEST_F(WindowGameTest, PlayPageThenLevelSelectByRealPointerEvents) {
  // The preloader holds the first page for 100 display frames and 1000 ms.
  for (int i = 0; i < 200 && app->mainClip()->currentLabel() != "playPage"; ++i) runFrames(1);
  ASSERT_EQ(app->mainClip()->currentLabel(), "playPage");
  runFrames(3);
  desk::Image play = app->screenshot();
  ASSERT_FALSE(play.empty());
  EXPECT_TRUE(desk::writePng(play, pngPath("play_page.png")));
  for (const char* e : {"play_btn", "Rate_mc"}) expectShown(play, e);

  click("play_btn");
  ASSERT_EQ(app->mainClip()->currentLabel(), "levelpage");
  runFrames(40);  // any carousel slide settles
  desk::Image levels = app->screenshot();
  EXPECT_TRUE(desk::writePng(levels, pngPath("level_page.png")));
  for (const char* e : {"nextlevel", "prevlevel", "more_btn", "coml.comlevel.levl10", "coml.comlevel.levl11"})
    expectShown(levels, e);

  // An advert shown over the page takes the next tap and goes; the page stays.
  auto& ads = *app->runtime().services.ads;
  ads.loadInterstitial();
  runFrames(90);
  ASSERT_TRUE(ads.interstitialReady());
  ads.showInterstitial();
  runFrames(2);
  desk::Image advert = app->screenshot();
  EXPECT_TRUE(desk::writePng(advert, pngPath("advert_cover.png")));
  const desk::Rgba centre = advert.at(advert.width / 4, advert.height / 4);
  EXPECT_LT(centre.r + centre.g + centre.b, 120) << "the dark cover hides the page";
  auto* desktopAds = dynamic_cast<desk::DesktopAds*>(&ads);
  ASSERT_TRUE(desktopAds && desktopAds->covering());
  click("nextlevel");  // lands on the cover
  EXPECT_FALSE(desktopAds->covering());
  EXPECT_EQ(app->mainClip()->currentLabel(), "levelpage");
  runFrames(40);
  expectShown(app->screenshot(), "nextlevel");
}

}  // namespace
