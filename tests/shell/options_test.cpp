// The options panel, music and mute, the exit dialog, the app's lifecycle, and
// the mends around leaving the playing page.
#include <functional>
#include <set>
#include <string>

#include "tests/shell/shell_world.h"

namespace shelltest {
namespace {

constexpr double kPanelOpenY = 323.95;
constexpr double kPanelClosedY = -496.05;

TEST(OptionsPanel, PausesTheClockWhileOpenAndRestartsItOnClose) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(3);
  w.wait(5000);
  EXPECT_EQ(w.field("timeCount3"), 5);
  EXPECT_EQ(w.at("optionsPanel")->y, kPanelClosedY);
  w.press("options");
  EXPECT_EQ(w.field("optionsVar"), 1);
  EXPECT_TRUE(w.shown("stopPanel"));
  EXPECT_EQ(w.ads().count("interstitial-load"), 1);  // the first request only loads one
  w.wait(500);
  EXPECT_EQ(w.at("optionsPanel")->y, kPanelOpenY);
  EXPECT_EQ(w.at("optionsPanel")->x, 543.75);
  w.press("options");  // under the blocker now
  EXPECT_EQ(w.ads().count("interstitial-load"), 1);
  w.wait(3000);
  EXPECT_EQ(w.field("timeCount3"), 5);
  w.press("optionsPanel.closeOp");
  EXPECT_EQ(w.field("optionsVar"), 0);
  EXPECT_FALSE(w.shown("stopPanel"));
  w.wait(500);
  EXPECT_EQ(w.at("optionsPanel")->y, kPanelClosedY);
  w.wait(1500);
  EXPECT_EQ(w.field("timeCount3"), 7);
  // The second opening shows the interstitial that has loaded meanwhile.
  w.press("options");
  EXPECT_EQ(w.ads().count("interstitial-show"), 1);
}

TEST(OptionsPanel, WalkthroughOpensTheVideoOfTheLevelPlayed) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(7);
  w.press("options");
  w.wait(500);
  w.press("optionsPanel.walk_mc");
  ASSERT_FALSE(w.browser().opened.empty());
  EXPECT_EQ(w.browser().opened.back(), shell::linkAddress("walkthrough7"));
}

TEST(OptionsPanel, EveryLevelHasAWalkthroughOfItsOwn) {
  const char* const videos[] = {
      shell::walkthrough1,  shell::walkthrough2,  shell::walkthrough3,  shell::walkthrough4,  shell::walkthrough5,
      shell::walkthrough6,  shell::walkthrough7,  shell::walkthrough8,  shell::walkthrough9,  shell::walkthrough10,
      shell::walkthrough11, shell::walkthrough12, shell::walkthrough13, shell::walkthrough14, shell::walkthrough15,
      shell::walkthrough16, shell::walkthrough17, shell::walkthrough18, shell::walkthrough19};
  ShellWorld w;
  w.start();
  std::set<std::string> seen;
  for (int lev = 1; lev <= 19; ++lev) {
    w.main->lev = lev;
    w.main->walkFun();
    ASSERT_EQ(w.browser().opened.size(), static_cast<std::size_t>(lev));
    EXPECT_EQ(w.browser().opened.back(), videos[lev - 1]) << "level " << lev;
    seen.insert(w.browser().opened.back());
  }
  EXPECT_EQ(seen.size(), 19u);
  for (int lev : {0, 20}) {
    w.main->lev = lev;
    w.main->walkFun();  // no page for a level outside 1 to 19
  }
  EXPECT_EQ(w.browser().opened.size(), 19u);
}

struct ExitCase {
  const char* button;
  const char* page;
  bool musicStopped;
};

class OptionsExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(OptionsExit, LeavesTheClockStoppedAndTheNextLevelCounts) {
  const ExitCase& c = GetParam();
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(2);
  w.wait(4000);
  w.press("options");
  w.wait(500);
  w.press(std::string("optionsPanel.") + c.button);
  EXPECT_EQ(w.main->currentLabel(), c.page);
  EXPECT_EQ(w.field("optionsVar"), 0);
  EXPECT_FALSE(w.shown("stopPanel"));
  if (c.musicStopped) {
    EXPECT_TRUE(w.sound().playing);  // the play page starts it again
  }
  w.wait(5000);
  EXPECT_EQ(w.field("timeCount2"), 4);
  w.startLevel(5);
  EXPECT_EQ(w.at("optionsPanel")->y, kPanelClosedY);  // the panel stands closed on every entry
  w.wait(3000);
  EXPECT_EQ(w.field("timeCount5"), 3);
  EXPECT_EQ(w.field("timeCount2"), 4);
}

INSTANTIATE_TEST_SUITE_P(Exits, OptionsExit,
                         ::testing::Values(ExitCase{"menuBtn", "playPage", true},
                                           ExitCase{"levelSelectBtn", "levelpage", false}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(Sound, MutingInThePanelShowsOnThePlayPageToggle) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(4);
  w.press("options");
  w.wait(500);
  EXPECT_EQ(w.clipAt("optionsPanel.sound")->currentFrame(), 1);
  w.press("optionsPanel.sound");
  EXPECT_EQ(w.clipAt("optionsPanel.sound")->currentFrame(), 2);
  EXPECT_FALSE(w.sound().playing);
  EXPECT_EQ(w.field("soundVar"), 1);
  EXPECT_EQ(w.field("pauseSoundVar"), 1);
  w.press("optionsPanel.menuBtn");
  EXPECT_FALSE(w.sound().playing);  // muted: the play page starts no music
  EXPECT_EQ(w.clipAt("sound1")->currentFrame(), 2);
  w.press("sound1");
  EXPECT_TRUE(w.sound().playing);
  EXPECT_EQ(w.clipAt("sound1")->currentFrame(), 1);
  EXPECT_EQ(w.field("soundVar"), 0);
}

TEST(ExitDialog, BackKeyShowsItNoFadesItAwayYesExits) {
  ShellWorld w;
  w.startToPlayPage();
  EXPECT_TRUE(w.backKey());  // the default action is suppressed
  auto dialog = w.at("gamesClose_mc");
  EXPECT_TRUE(dialog->visible);
  EXPECT_EQ(dialog->x, 549.7);
  EXPECT_EQ(dialog->y, 323.1);
  EXPECT_TRUE(w.shown("stopPanel"));
  w.press("play_btn");  // taken by the blocker
  EXPECT_EQ(w.main->currentLabel(), "playPage");
  w.press("gamesClose_mc.no_btn");
  EXPECT_FALSE(w.shown("stopPanel"));
  w.wait(699);
  EXPECT_TRUE(dialog->visible);
  w.wait(1);
  EXPECT_FALSE(dialog->visible);
  EXPECT_EQ(dialog->y, 1500);
  EXPECT_EQ(w.runtime.stage->keyDown(rt::Key::Other), false);

  w.backKey();
  EXPECT_TRUE(dialog->visible);
  EXPECT_EQ(dialog->alpha, 1);
  w.press("gamesClose_mc.yes_btn");
  EXPECT_FALSE(w.sound().playing);
  EXPECT_EQ(w.app().exitCalls, 1);
}

TEST(ExitDialog, ABackKeyDuringTheFadeKeepsTheDialog) {
  ShellWorld w;
  w.startToPlayPage();
  w.backKey();
  w.press("gamesClose_mc.no_btn");
  w.wait(300);
  w.backKey();
  w.wait(1000);
  auto dialog = w.at("gamesClose_mc");
  EXPECT_TRUE(dialog->visible);
  EXPECT_EQ(dialog->alpha, 1);
  EXPECT_EQ(dialog->y, 323.1);
}

// While the exit dialog shows, the blocker takes every press beside it, even
// when a slide ends or an end chain moves the page under it; no gives back the
// blocker that the open options panel still needs.
struct DialogCase {
  const char* name;
  std::function<void(ShellWorld&)> reach;  // ends with the dialog shown
  const char* beside;                      // a control the dialog leaves uncovered, or one it covers
  std::function<bool(ShellWorld&)> unchanged;
  bool blockerAfterNo;
};

const DialogCase kDialogCases[] = {
    {"SlideEndsUnderTheDialog",
     [](ShellWorld& w) {
       w.press("play_btn");
       w.press("nextlevel");
       w.backKey();
       w.wait(1000);  // the slide ends
     },
     "nextlevel", [](ShellWorld& w) { return w.main->cc == 3; }, false},
    {"EndChainToTheLevelPageUnderTheDialog",
     [](ShellWorld& w) {
       w.startLevel(1);
       w.room()->end("levelpage");
       w.backKey();
       w.wait(400);
       ASSERT_EQ(w.main->currentLabel(), "levelpage");
     },
     "nextlevel", [](ShellWorld& w) { return w.main->cc == 9; }, false},
    {"OptionsPanelUnderTheDialog",
     [](ShellWorld& w) {
       w.startLevel(1);
       w.press("options");
       w.wait(500);
       w.backKey();
     },
     "optionsPanel.closeOp", [](ShellWorld& w) { return w.main->optionsVar; }, true},
};

class DialogBlocker : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogBlocker, TakesEveryPressBesideTheDialog) {
  const DialogCase& c = GetParam();
  ShellWorld w;
  w.startToPlayPage();
  c.reach(w);
  ASSERT_TRUE(w.shown("gamesClose_mc"));
  EXPECT_TRUE(w.shown("stopPanel"));
  w.press(c.beside);
  EXPECT_TRUE(c.unchanged(w));
  w.press("gamesClose_mc.no_btn");
  EXPECT_EQ(w.shown("stopPanel"), c.blockerAfterNo);
  EXPECT_TRUE(c.unchanged(w));
}

INSTANTIATE_TEST_SUITE_P(ExitDialog, DialogBlocker, ::testing::ValuesIn(kDialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExitDialog, NoOverTheOpenPanelLeavesTheRoomBlockedUntilClose) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(1);
  w.wait(2000);
  w.press("options");
  w.wait(500);
  w.backKey();
  w.press("gamesClose_mc.no_btn");
  w.wait(3000);
  EXPECT_EQ(w.field("timeCount1"), 2);  // still paused
  w.press("optionsPanel.closeOp");
  EXPECT_FALSE(w.shown("stopPanel"));
  EXPECT_FALSE(w.main->optionsVar);
  w.wait(1000);
  EXPECT_EQ(w.field("timeCount1"), 3);
}

TEST(Lifecycle, BackgroundStopsMusicAndTheCountOfLevelsOneToTen) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(2);
  w.wait(2000);
  w.runtime.stage->deactivate();
  EXPECT_FALSE(w.sound().playing);
  EXPECT_EQ(w.field("gamePauseVar"), 1);
  w.wait(5000);
  EXPECT_EQ(w.field("timeCount2"), 2);
  w.runtime.stage->activate();
  EXPECT_TRUE(w.sound().playing);
  w.wait(3000);
  EXPECT_EQ(w.field("timeCount2"), 5);
}

TEST(Lifecycle, TheFinalPageStopsListeningUntilThePlayPage) {
  ShellWorld w;
  w.startToPlayPage();
  w.main->gotoAndStop("escapepage");
  w.runtime.stage->deactivate();
  EXPECT_EQ(w.field("gamePauseVar"), 0);
  EXPECT_TRUE(w.sound().playing);
  w.press("Again_btn");
  w.runtime.stage->deactivate();
  EXPECT_EQ(w.field("gamePauseVar"), 1);
}

// --- mends ---------------------------------------------------------------------------

// The end chain runs while the panel is open (the options button was pressed
// just before the end trigger hid it), and close is pressed after the score call.
TEST(Mends, AnEndChainUnderTheOpenPanelLeavesNoFlagAndNoClockBehind) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(8);
  w.wait(3000);
  w.press("options");
  w.room()->end("levelpage", /*incFirst=*/false);
  w.wait(100);
  w.press("optionsPanel.closeOp");  // starts a clock for level 8 after its score call
  w.wait(300);
  ASSERT_EQ(w.main->currentLabel(), "levelpage");
  EXPECT_EQ(w.field("optionsVar"), 0);
  EXPECT_FALSE(w.shown("stopPanel"));
  const double seconds8 = w.field("timeCount8");
  w.startLevel(1);
  w.wait(4000);
  EXPECT_EQ(w.field("timeCount1"), 4);  // no tick skipped
  EXPECT_EQ(w.field("timeCount8"), seconds8);
}

// Room 7's end chain leaves for the score page while the options panel is open
// (its blocker must go) or while the exit dialog shows (its blocker must stay).
struct BlockerCase {
  const char* name;
  bool exitDialog;
};

class EndChainBlocker : public ::testing::TestWithParam<BlockerCase> {};

TEST_P(EndChainBlocker, OnlyTheExitDialogKeepsTheBlockerOnTheScorePage) {
  const bool dialog = GetParam().exitDialog;
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(7);
  if (!dialog) w.press("options");
  w.room()->end("scorepage", /*incFirst=*/false);
  if (dialog) w.backKey();
  w.wait(400);
  ASSERT_EQ(w.main->currentLabel(), "scorepage");
  EXPECT_EQ(w.shown("stopPanel"), dialog);
  w.press("nextbtnn");
  EXPECT_EQ(w.main->currentLabel(), dialog ? "scorepage" : "levelpage");
}

INSTANTIATE_TEST_SUITE_P(Mends, EndChainBlocker,
                         ::testing::Values(BlockerCase{"OptionsPanelOpen", false}, BlockerCase{"ExitDialogShown", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mends, AClockStartedBeforeTheRoomsOwnStopsOnceTheRoomStoresItsOwn) {
  ShellWorld w;
  w.startToPlayPage();
  w.main->lev = 4;
  w.main->gotoAndStop("addlevel");
  w.press("options");  // before the room exists
  w.press("optionsPanel.closeOp");
  const int shellClock = w.main->clocks[4].tId;
  w.wait(500);
  w.wait(10);  // the room starts its own clock
  EXPECT_NE(w.main->clocks[4].tId, shellClock);
  w.wait(10000);
  EXPECT_EQ(w.field("timeCount4"), 10);  // one clock, not two
}

TEST(Mends, TheCloseButtonNeverLeavesTwoClocksForALevel) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(9);
  w.main->closeOptionsPanel();  // a second start while the room's clock runs
  w.main->closeOptionsPanel();
  w.wait(5000);
  EXPECT_EQ(w.field("timeCount9"), 5);
}

TEST(Mends, AnAbandonedRoomsEndChainDoesNotMoveThePage) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(5);
  w.wait(2000);
  auto abandoned = w.room();
  w.press("options");
  w.wait(500);
  w.press("optionsPanel.menuBtn");
  abandoned->end("levelpage");
  w.wait(400);
  EXPECT_EQ(w.main->currentLabel(), "playPage");
  EXPECT_EQ(w.field("gameScore5"), 2500000);  // its score call and update still ran
  EXPECT_EQ(w.store().values["timeCount5"], 2);
  w.startLevel(3);
  abandoned->end("levelpage");
  w.wait(400);
  EXPECT_EQ(w.main->currentLabel(), "addlevel");
  EXPECT_EQ(w.main->members().getRef("playedRoom"), w.room());
}

// The room left behind is still `bgClip` while a module level is played: its
// end chain must not take that playing page for its own.
TEST(Mends, AnAbandonedRoomsEndChainSparesAModuleLevel) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(3);
  auto abandoned = w.room();
  w.press("options");
  abandoned->end("levelpage");  // the options button was pressed just before the end trigger
  w.press("optionsPanel.levelSelectBtn");
  // Level 12 chosen as its button would (the carousel's slides outlast the end chain).
  w.main->lev = 12;
  w.main->gotoAndStop("addlevel");
  w.wait(400);
  EXPECT_EQ(w.main->currentLabel(), "addlevel");
  EXPECT_EQ(w.main->bgClip, abandoned);
  EXPECT_NE(w.main->members().getRef("playedRoom"), abandoned);
}

}  // namespace
}  // namespace shelltest
