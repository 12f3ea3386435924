// The drawn ad stand-in: the banner's place, the cover that takes every press
// until it is tapped, and readiness only after the load's delay.
#include <gtest/gtest.h>

#include "app/desktop/desktop_ads.h"
#include "runtime/runtime.h"

namespace {

class DesktopAdsTest : public ::testing::Test {
 protected:
  DesktopAdsTest() {
    game = std::make_shared<rt::Clip>();
    button = std::make_shared<rt::DisplayObject>();
    button->bounds = {500, 300, 100, 50};
    button->on(rt::EventType::Press, "count", [this](const rt::Event&) { ++presses; });
    game->addChild(button);
    runtime.stage->on(rt::EventType::Press, "count", [this](const rt::Event&) { ++stagePresses; });
    runtime.services.ads = ads;
  }
  void tap(double x, double y) {
    runtime.stage->pointerDown(x, y);
    runtime.stage->pointerUp(x, y);
  }
  void loadAndWait() {
    ads->loadInterstitial();
    runtime.scheduler.advanceMs(kDelay + 1);
  }

  static constexpr double kDelay = 800;
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  std::shared_ptr<desk::DesktopAds> ads = std::make_shared<desk::DesktopAds>(kDelay);
  std::shared_ptr<rt::Clip> game;
  std::shared_ptr<rt::DisplayObject> button;
  int presses = 0;
  int stagePresses = 0;
};

TEST_F(DesktopAdsTest, ReadyOnlyAfterTheLoadDelay) {
  EXPECT_FALSE(ads->interstitialReady());
  ads->loadInterstitial();
  ads->loadVideo();
  runtime.scheduler.advanceMs(kDelay - 1);
  EXPECT_FALSE(ads->interstitialReady());
  EXPECT_FALSE(ads->videoReady());
  runtime.scheduler.advanceMs(2);
  EXPECT_TRUE(ads->interstitialReady());
  EXPECT_TRUE(ads->videoReady());
  ads->showVideo();  // a shown advert is used up
  EXPECT_FALSE(ads->videoReady());
  EXPECT_TRUE(ads->interstitialReady());
}

TEST_F(DesktopAdsTest, ShowWithNoneLoadedShowsNothing) {
  runtime.stage->addChild(game);
  ads->showInterstitial();
  EXPECT_FALSE(ads->covering());
  tap(550, 320);
  EXPECT_EQ(presses, 1);
}

TEST_F(DesktopAdsTest, CoverSwallowsPressesUntilTappedThenGoes) {
  ads->showBanner(728, 90);  // asked for before the game's main clip is on the stage
  runtime.stage->addChild(game);
  loadAndWait();
  ads->showInterstitial();  // the cover goes on top of what the game put up
  ASSERT_TRUE(ads->covering());
  EXPECT_EQ(runtime.stage->getChildAt(runtime.stage->numChildren() - 1), ads->layer());

  runtime.stage->pointerDown(550, 320);  // meant for the button under the cover
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(stagePresses, 0);
  EXPECT_TRUE(ads->covering());
  runtime.stage->pointerUp(550, 320);  // the tap ends: the advert closes
  EXPECT_FALSE(ads->covering());

  tap(550, 320);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(stagePresses, 1);
}

TEST_F(DesktopAdsTest, BannerSitsBottomCentreAndTakesNoInput) {
  ads->showBanner(728, 90);
  runtime.stage->addChild(game);
  runtime.scheduler.runFrames(1);
  auto b = ads->banner()->globalBounds();
  EXPECT_DOUBLE_EQ(b.x, (1100 - 728) / 2.0);
  EXPECT_DOUBLE_EQ(b.y, 650 - 90);
  EXPECT_DOUBLE_EQ(b.w, 728);
  EXPECT_DOUBLE_EQ(b.h, 90);
  auto under = std::make_shared<rt::DisplayObject>();
  under->bounds = {500, 600, 100, 40};
  int underPresses = 0;
  under->on(rt::EventType::Press, "count", [&](const rt::Event&) { ++underPresses; });
  game->addChild(under);
  tap(550, 620);
  EXPECT_EQ(underPresses, 1);
}

// The game puts pages up above the adverts; the app lifts the layer back
// before each picture and input, with no listener on every display frame.
TEST_F(DesktopAdsTest, TheLayerGoesBackOnTopWithoutAFrameListener) {
  ads->showBanner(728, 90);
  EXPECT_FALSE(runtime.stage->hasHandlers(rt::EventType::EnterFrame));
  runtime.stage->addChild(game);
  EXPECT_NE(runtime.stage->getChildAt(runtime.stage->numChildren() - 1), ads->layer());
  ads->raiseLayer();
  EXPECT_EQ(runtime.stage->getChildAt(runtime.stage->numChildren() - 1), ads->layer());
}

}  // namespace
