// Start-up, the preloader, the play page, the carousel and the level start.
#include "tests/shell/shell_world.h"

namespace shelltest {
namespace {

TEST(StartUp, FreshInstallOpensEveryLevelAndAsksForTheBanner) {
  ShellWorld w;
  w.start();
  EXPECT_EQ(w.main->currentFrame(), 1);
  EXPECT_EQ(w.store().opened, std::vector<std::string>{"Wendrel"});
  EXPECT_EQ(w.field("selectCnt"), 19);
  EXPECT_EQ(w.field("lev"), 10);
  // With nothing stored beforehand, every level must still have a readable score and time of 0.
  for (int n = 1; n <= 19; ++n) {
    EXPECT_EQ(w.field("gameScore" + std::to_string(n)), 0);
    EXPECT_EQ(w.field("timeCount" + std::to_string(n)), 0);
  }
  EXPECT_EQ(w.ads().count("banner"), 1);
  EXPECT_EQ(w.ads().bannerWidth, 728);
  EXPECT_EQ(w.ads().bannerHeight, 90);
  EXPECT_EQ(w.ads().ids, (std::vector<std::string>{shell::appID, shell::bannerID, shell::fullID, shell::videoID}));
  EXPECT_GE(w.app().keepAwakeCalls, 2);  // the stage's and the application's
  EXPECT_FALSE(w.shown("stopPanel"));
  ASSERT_TRUE(w.main->bgClip);  // an empty clip until the first level start
}

TEST(StartUp, ThePreloaderHoldsHundredFramesAndASecondHoweverFastTheFileLoads) {
  ShellWorld w;
  w.start();
  w.sched().runFrames(99);
  auto preloader = w.at("preloader");
  ASSERT_TRUE(preloader);
  // The counter rises by one with each display frame. The hundredth sets loadingVar, and only from
  // then does the second counted below begin, so a fast load cannot shorten either part.
  EXPECT_EQ(preloader->members().get("loadedval"), 99);
  EXPECT_EQ(preloader->members().get("loadingVar"), 0);
  w.sched().runFrames(1);
  EXPECT_EQ(preloader->members().get("loadingVar"), 1);
  w.wait(999);
  EXPECT_EQ(w.main->currentFrame(), 1);
  w.wait(1);  // frame 2, and on to the play page with the next display frame
  w.sched().runFrames(1);
  EXPECT_EQ(w.main->currentLabel(), "playPage");
  EXPECT_FALSE(w.main->isPlaying());
  // Further frames show that the main clip has stopped on the play page and does not play on into
  // the next one.
  w.sched().runFrames(5);
  EXPECT_EQ(w.main->currentLabel(), "playPage");
}

TEST(StartUp, TheHandOverCounterWaitsForTheLoadedShare) {
  ShellWorld w;
  w.app().loaded = 0.404;  // rounds to 40
  w.start();
  // Far more frames than the counter needs: it must stop at the loaded share, 40, and not run on
  // to 100.
  w.sched().runFrames(200);
  auto preloader = w.at("preloader");
  EXPECT_EQ(preloader->members().get("txtPerct"), 40);
  EXPECT_EQ(preloader->members().get("loadedval"), 40);
  w.app().loaded = 0.995;  // rounds to 100
  // From 40 the counter needs 60 more frames, so after 59 it reads 99 and the next frame completes
  // it. The one-second wait follows as in a quick load.
  w.sched().runFrames(59);
  EXPECT_EQ(preloader->members().get("loadedval"), 99);
  w.sched().runFrames(1);
  w.wait(1000);
  w.sched().runFrames(1);
  EXPECT_EQ(w.main->currentLabel(), "playPage");
}

TEST(PlayPage, StartsTheMusicAndThePlayButtonLeadsToTheHomeStep) {
  ShellWorld w;
  w.startToPlayPage();
  EXPECT_TRUE(w.sound().playing);
  EXPECT_EQ(w.sound().calls.back(), "loop bgSound");
  w.press("Rate_mc");
  ASSERT_EQ(w.browser().opened.size(), 1u);
  EXPECT_EQ(w.browser().opened[0], shell::linkAddress("storePage"));
  w.press("linkButton");
  EXPECT_EQ(w.browser().opened.back(), shell::linkAddress("socialPage"));
  w.press("play_btn");
  EXPECT_EQ(w.main->currentLabel(), "levelpage");
  EXPECT_EQ(w.main->cc, 4);
  // The strip stands at -1000 times the step in cc, so the home step 4 puts it at -4000.
  EXPECT_EQ(w.clipAt("coml.comlevel")->x, -4000);
  EXPECT_TRUE(w.shown("nextlevel"));
  EXPECT_TRUE(w.shown("prevlevel"));
  // Frame 2 marks a level that is open and frame 1 one that is not; a fresh install has all 19
  // open.
  for (int n = 1; n <= 19; ++n) EXPECT_EQ(w.clipAt("coml.comlevel.levl" + std::to_string(n))->currentFrame(), 2);
}

TEST(Carousel, StepsToBothEndsAndHidesTheButtonThere) {
  ShellWorld w;
  w.startToPlayPage();
  w.press("play_btn");
  auto strip = w.clipAt("coml.comlevel");
  // nextlevel lowers cc and prevlevel raises it, within 0 to 9, so nextlevel vanishes at 0 and
  // prevlevel at 9.
  w.press("nextlevel");
  EXPECT_EQ(w.main->cc, 3);
  EXPECT_TRUE(w.shown("stopPanel"));  // the slide takes every press
  w.press("nextlevel");               // lands on the blocker
  EXPECT_EQ(w.main->cc, 3);
  w.wait(1000);
  EXPECT_EQ(strip->x, -3000);
  EXPECT_FALSE(w.shown("stopPanel"));
  // Waits out the slide after each press, because the blocker would swallow a press made while the
  // strip still moves.
  auto stepTo = [&](int c, const char* button) {
    w.press(button);
    w.wait(1000);
    EXPECT_EQ(w.main->cc, c);
    EXPECT_EQ(strip->x, -1000 * c);
  };
  for (int c = 2; c >= 0; --c) stepTo(c, "nextlevel");
  EXPECT_FALSE(w.shown("nextlevel"));
  EXPECT_TRUE(w.shown("prevlevel"));
  for (int c = 1; c <= 9; ++c) stepTo(c, "prevlevel");
  EXPECT_FALSE(w.shown("prevlevel"));
  EXPECT_TRUE(w.shown("nextlevel"));
}

TEST(Carousel, ReturnsWhereThePlayerLeftItUnlessThePlayButtonAsksForHome) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(1);  // step 9
  // Leaves the room for the level page, which comes up only after the 400 ms waited next. The
  // carousel must then stand at step 9, where level 1 was chosen, and not at the home step.
  w.room()->end("levelpage");
  w.wait(400);
  ASSERT_EQ(w.main->currentLabel(), "levelpage");
  EXPECT_EQ(w.main->cc, 9);
  EXPECT_EQ(w.clipAt("coml.comlevel")->x, -9000);
  EXPECT_FALSE(w.shown("prevlevel"));
  EXPECT_TRUE(w.shown("nextlevel"));
  w.main->gotoAndStop("playPage");
  // The play button resets the step even though the carousel was last left at 9. prevlevel, hidden
  // at that end, has to come back with it.
  w.press("play_btn");
  EXPECT_EQ(w.main->cc, 4);
  EXPECT_EQ(w.clipAt("coml.comlevel")->x, -4000);
  EXPECT_TRUE(w.shown("prevlevel"));
}

TEST(Carousel, OnlyTheOpenLevelButtonsTakePresses) {
  ShellWorld w;
  // Stored before start-up so that only levels 1 and 2 open; a fresh store would open all 19.
  w.store().values["selectCnt"] = 2;
  w.startToPlayPage();
  w.press("play_btn");
  // Walks from the home step 4 up to 9, one full slide at a time.
  while (w.main->cc < 9) {
    w.press("prevlevel");
    w.wait(1000);
  }
  EXPECT_EQ(w.clipAt("coml.comlevel.levl1")->currentFrame(), 2);
  EXPECT_EQ(w.clipAt("coml.comlevel.levl3")->currentFrame(), 1);
  w.press("prevlevel");  // hidden at step 9: nothing happens
  EXPECT_EQ(w.main->cc, 9);
  w.press("nextlevel");
  w.wait(1000);
  // The closed level is pressed first, since a press that works leaves the page. Both buttons are
  // pressed on step 8, so the different outcome comes from the level being open and not from where
  // the strip stands.
  w.press("coml.comlevel.levl3");
  EXPECT_EQ(w.main->currentLabel(), "levelpage");
  w.press("coml.comlevel.levl2");
  EXPECT_EQ(w.main->currentLabel(), "addlevel");
  EXPECT_EQ(w.main->lev, 2);
}

TEST(LevelStart, EveryStartBuildsANewRoomOnTopOfTheContainer) {
  ShellWorld w;
  w.startToPlayPage();
  w.press("play_btn");
  w.press("coml.comlevel.levl10");  // home step shows 10 and 11
  EXPECT_EQ(w.main->lev, 10);
  w.main->gotoAndStop("levelpage");
  w.startLevel(3, false);
  // The test moves the clock itself here to catch the moment before the room exists: none at 9 ms,
  // one at 10.
  w.wait(9);
  EXPECT_FALSE(w.room());  // the room comes 10 ms after the page
  w.wait(1);
  auto first = w.room();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->level(), 3);
  auto container = w.clipAt("cont_mc");
  // The last child index is the top of the drawing order, so the room covers whatever else the
  // container holds.
  EXPECT_EQ(container->getChildAt(container->numChildren() - 1), first);
  EXPECT_FALSE(w.shown("loader_mc"));
  EXPECT_FALSE(w.shown("ophide"));
  EXPECT_TRUE(w.shown("options"));

  w.leaveThroughPanel("levelSelectBtn");
  w.startLevel(3);
  auto second = w.room();
  ASSERT_TRUE(second);
  // first is still held by this test, so the new room cannot be given its address and the
  // comparison proves that a second object was built.
  EXPECT_NE(first, second);
  EXPECT_EQ(w.main->members().getRef("bgClip"), second);
  EXPECT_EQ(w.main->members().getRef("playedRoom"), second);
  // Looked up again because the page was left and entered in between, and the earlier pointer may
  // belong to the page as it was then.
  container = w.clipAt("cont_mc");
  EXPECT_FALSE(container->contains(first.get()));
  EXPECT_FALSE(w.shown("keptLevels"));  // the left room is kept hidden
  EXPECT_TRUE(w.clipAt("keptLevels")->contains(first.get()));
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

TEST(EndPages, RoomSevenEndsOnTheScorePageWithItsScore) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(7);
  // The score is 5000000 divided by the seconds played, with the fraction dropped: 7 seconds give
  // 714285.
  w.wait(7000);
  w.room()->end("scorepage", /*incFirst=*/false);
  EXPECT_EQ(w.main->currentLabel(), "addlevel");  // the page moves 400 ms later
  w.wait(400);
  ASSERT_EQ(w.main->currentLabel(), "scorepage");
  EXPECT_EQ(w.textAt("levelscore_txt"), "714285");
  EXPECT_EQ(w.ads().count("video-load"), 1);
  w.press("more_btn");
  EXPECT_EQ(w.browser().opened.back(), shell::linkAddress("makerPage"));
  w.press("Rate_mc");
  EXPECT_EQ(w.browser().opened.back(), shell::linkAddress("storePage"));
  w.press("nextbtnn");
  EXPECT_EQ(w.main->currentLabel(), "levelpage");
}

TEST(EndPages, TheFinalPageOpensTheStorePageOnEveryEntry) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(9);
  w.wait(3000);
  w.room()->end("escapepage", /*incFirst=*/false);
  w.wait(400);
  ASSERT_EQ(w.main->currentLabel(), "escapepage");
  // No button has been pressed yet, so the single opened address comes from entering the page.
  EXPECT_EQ(w.browser().opened, std::vector<std::string>{shell::linkAddress("storePage")});
  EXPECT_EQ(w.textAt("totaltime_mc"), "00:03");
  // The same rule as on the score page: 3 seconds give 1666666, and the time reads 00:03.
  EXPECT_EQ(w.textAt("totalscore_mc"), std::to_string(5000000 / 3));
  w.wait(200);
  w.press("Again_btn");
  // Entering the page again must open the store page a second time, which brings the list to two.
  w.main->gotoAndStop("escapepage");
  EXPECT_EQ(w.browser().opened.size(), 2u);
  EXPECT_EQ(w.ads().count("video-show"), 1);  // the second request shows the loaded video
}

}  // namespace
}  // namespace shelltest
