// Level scores and time texts, and the progress store's rules.
#include <cmath>
#include <limits>

#include "shell/level_clock.h"
#include "shell/progress.h"
#include "tests/shell/shell_world.h"

namespace shelltest {
namespace {

// One row of the table: the seconds played, the score they must give and the two halves of the
// time text. Seconds stay below 60 and are padded to two digits; minutes are padded too but may
// grow longer, as 6000 seconds give "100" and "00".
struct ScoreCase {
  int seconds;
  int score;
  const char* min;
  const char* sec;
};

// Score = 50000 / seconds * 100 cut once, after the multiplication.
const ScoreCase kScores[] = {
    {0, 0, "00", "00"},
    {1, 5000000, "00", "01"},
    {3, 1666666, "00", "03"},
    {7, 714285, "00", "07"},  // cutting 50000 / 7 first would give 714200
    {59, 84745, "00", "59"},
    {60, 83333, "01", "00"},
    {125, 40000, "02", "05"},
    {6000, 833, "100", "00"},  // 100 minutes
    {50000, 100, "833", "20"},
    {5000000, 1, "83333", "20"},
    {5000001, 0, "83333", "21"},  // above five million
    {std::numeric_limits<int>::max(), 0, "35791394", "07"},
};

class ScoreTable : public ::testing::TestWithParam<ScoreCase> {};

// Calls the two functions directly, without a shell. Zero seconds must score 0 instead of dividing
// by zero. The largest int checks the far end: 35791394 minutes are 2147483640 seconds, which
// leaves 7.
TEST_P(ScoreTable, ScoreAndTimeTexts) {
  const ScoreCase& c = GetParam();
  EXPECT_EQ(shell::scoreFor(c.seconds), c.score);
  const shell::TimeText t = shell::timeText(c.seconds);
  EXPECT_EQ(t.min, c.min);
  EXPECT_EQ(t.sec, c.sec);
}

// Test names are built from the seconds, so no two rows may share a value.
INSTANTIATE_TEST_SUITE_P(Seconds, ScoreTable, ::testing::ValuesIn(kScores),
                         [](const auto& info) { return "s" + std::to_string(info.param.seconds); });

TEST(RoomTimer, TicksWriteTheTextsAndTheScoreCallStopsTheClock) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(2);
  w.wait(60000);
  EXPECT_EQ(w.main->clocks[2].timeCount, 60);
  EXPECT_EQ(w.main->clocks[2].min, "01");
  EXPECT_EQ(w.main->clocks[2].sec, "00");
  // Called by name through the members, as a room does it. 5000000 / 60 is 83333.33, cut to 83333.
  w.main->members().call("scoreFunc2");
  EXPECT_EQ(w.field("gameScore2"), 83333);
  w.wait(5000);
  // A clock still running would have reached 65 by now.
  EXPECT_EQ(w.field("timeCount2"), 60);
  // A second score call without a clock scores the seconds it has.
  w.main->members().call("scoreFunc2");
  EXPECT_EQ(w.field("gameScore2"), 83333);
}

// Calls the tick directly, once under each pause flag, so no clock is involved. Levels 1 and 10
// skip both ticks and stay at 0; levels 11 and 19 count both and reach 2.
TEST(RoomTimer, PausedTicksSkipOnlyForLevelsOneToTen) {
  ShellWorld w;
  w.start();
  w.main->gamePauseVar = true;
  for (int n : {1, 10, 11, 19}) w.main->timerFunc(n);
  w.main->gamePauseVar = false;
  w.main->optionsVar = true;
  for (int n : {1, 10, 11, 19}) w.main->timerFunc(n);
  EXPECT_EQ(w.main->clocks[1].timeCount, 0);
  EXPECT_EQ(w.main->clocks[10].timeCount, 0);
  EXPECT_EQ(w.main->clocks[11].timeCount, 2);
  EXPECT_EQ(w.main->clocks[19].timeCount, 2);
}

TEST(Totals, SumEveryLevelAndShowOnTheFinalPage) {
  ShellWorld w;
  w.startToPlayPage();
  w.main->totalScrCalculation();
  EXPECT_EQ(w.main->overallScore, 0);
  EXPECT_EQ(w.main->overallTime, 0);
  // Times and scores are put on partly different levels to show that each total sums its own
  // field: 100 + 25 seconds make 125, or "02:05", and 50000 + 7 make 50007.
  w.main->clocks[3].timeCount = 100;
  w.main->clocks[19].timeCount = 25;
  w.main->clocks[3].gameScore = 50000;
  w.main->clocks[12].gameScore = 7;
  // No explicit calculation follows; entering the final page must work out the totals and fill the
  // text fields.
  w.main->gotoAndStop("escapepage");
  EXPECT_EQ(w.textAt("totaltime_mc"), "02:05");
  EXPECT_EQ(w.textAt("totalscore_mc"), "50007");
  EXPECT_EQ(w.main->mint, "02");
  EXPECT_EQ(w.main->sec, "05");
  EXPECT_EQ(w.field("totalscr_mc"), 50007);
}

// --- progress store ------------------------------------------------------------------

std::map<std::string, double> stored(ShellWorld& w) { return w.store().values; }

TEST(ProgressStore, FreshInstallRoomOneAfter75Seconds) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(1);
  w.wait(75000);
  // With `incFirst` the update runs before the score call, so the score is still 0 when progress
  // is stored. Only the seconds and `selectCnt` reach the store, and values at zero leave no key.
  w.room()->end("levelpage", /*incFirst=*/true);
  EXPECT_EQ(stored(w), (std::map<std::string, double>{{"selectCnt", 19}, {"timeCount1", 75}}));
  EXPECT_EQ(w.store().flushes, 1);
  EXPECT_EQ(w.field("gameScore1"), 5000000 / 75);
  // A different level is chosen on purpose: the update stores the progress of other levels too, so
  // level 1's 66666 points are written now.
  w.main->lev = 4;
  w.main->incFunc();  // the next update of any level stores the score
  EXPECT_EQ(w.store().values["gameScore1"], 5000000 / 75);
}

TEST(ProgressStore, RoomSixKeepsItsFirstScoreAndSecondsOnAReplay) {
  ShellWorld w;
  w.startToPlayPage();
  w.startLevel(6);
  w.wait(200000);
  // Here the score call comes first, so 5000000 / 200 = 25000 is stored by the same update.
  w.room()->end("levelpage", /*incFirst=*/false);
  EXPECT_EQ(stored(w), (std::map<std::string, double>{
                           {"selectCnt", 19}, {"gameScore6", 25000}, {"timeCount6", 200}}));
  // Lets the room's delayed page move happen; startLevel() needs the level page.
  w.wait(400);
  w.startLevel(6);
  w.wait(150000);  // 350 accumulated seconds
  w.main->scoreFunc(6);
  EXPECT_EQ(w.field("gameScore6"), 5000000 / 350);
  // Until this update the replay's 14285 points stand in memory; the stored score and seconds then
  // replace the values in memory.
  w.main->incFunc();
  EXPECT_EQ(w.field("gameScore6"), 25000);
  EXPECT_EQ(w.field("timeCount6"), 200);
  EXPECT_EQ(stored(w)["gameScore6"], 25000);
}

TEST(ProgressStore, LevelNineteenRaisesSelectCntToTwentyOnce) {
  ShellWorld w;
  w.start();
  w.main->lev = 19;
  w.main->incFunc();
  EXPECT_EQ(w.field("selectCnt"), 20);
  EXPECT_EQ(stored(w)["selectCnt"], 20);
  // 7 differs from the 20 in memory, so both a read and a write of the key by the next update
  // would show.
  w.store().values["selectCnt"] = 7;  // from now on the step is skipped
  w.main->incFunc();
  EXPECT_EQ(w.field("selectCnt"), 20);
  EXPECT_EQ(stored(w)["selectCnt"], 7);
}

TEST(ProgressStore, StartUpLoadsWhatIsStored) {
  ShellWorld w;
  // Filled before start(), because the stored progress is loaded during start-up.
  w.store().values = {{"selectCnt", 20}, {"gameScore4", 1234}, {"timeCount4", 99}, {"timeCount19", 5}};
  w.start();
  EXPECT_EQ(w.field("selectCnt"), 20);
  EXPECT_EQ(w.field("gameScore4"), 1234);
  EXPECT_EQ(w.field("timeCount4"), 99);
  EXPECT_EQ(w.field("timeCount19"), 5);
  EXPECT_EQ(w.field("gameScore5"), 0);
}

// Keys missing from the store must not reset the values in memory to 0, and the button must not
// write anything either.
TEST(ProgressStore, AgainButtonOnAnEmptyStoreChangesNothing) {
  ShellWorld w;
  w.startToPlayPage();
  w.main->clocks[2].gameScore = 500;
  w.main->clocks[2].timeCount = 10000;
  w.main->gotoAndStop("escapepage");
  w.press("Again_btn");
  EXPECT_EQ(w.main->currentLabel(), "playPage");
  EXPECT_EQ(w.field("gameScore2"), 500);
  EXPECT_EQ(w.field("timeCount2"), 10000);
  EXPECT_TRUE(stored(w).empty());
}

TEST(ProgressStore, AgainButtonReloadsStoredScoresAndTimesButNotSelectCnt) {
  ShellWorld w;
  w.startToPlayPage();
  // Filled after start-up, so only the button can bring these values into memory. `selectCnt`
  // keeps its 19 although the store says 3.
  w.store().values = {{"selectCnt", 3}, {"gameScore2", 40}, {"timeCount2", 125000}};
  w.main->clocks[2].gameScore = 500;
  w.main->clocks[2].timeCount = 10000;
  w.main->gotoAndStop("escapepage");
  w.press("Again_btn");
  EXPECT_EQ(w.field("gameScore2"), 40);
  EXPECT_EQ(w.field("timeCount2"), 125000);
  EXPECT_EQ(w.field("selectCnt"), 19);
}

// Values that are not numbers of the key's type read as absent and never crash.
TEST(ProgressStore, GarbledValuesReadAsAbsent) {
  ShellWorld w;
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  // Each kind of bad value is covered: not a number, infinite, fractional, negative, and whole but
  // beyond the int range, as 4e9 and 1e12 are.
  w.store().values = {{"selectCnt", nan},       {"gameScore1", inf},        {"gameScore2", 75.5},
                      {"gameScore3", -40},      {"timeCount1", 1e12},       {"timeCount2", -inf},
                      {"timeCount3", 30},       {"gameScore4", 4e9}};
  w.start();
  EXPECT_EQ(w.field("selectCnt"), 19);
  for (int n : {1, 2, 3, 4}) EXPECT_EQ(w.field("gameScore" + std::to_string(n)), 0) << n;
  EXPECT_EQ(w.field("timeCount1"), 0);
  EXPECT_EQ(w.field("timeCount2"), 0);
  EXPECT_EQ(w.field("timeCount3"), 30);  // the readable value is kept
  EXPECT_TRUE(w.logged("\"gameScore2\" holds 75.5"));

  // The update treats them as absent too: the value in memory is stored.
  w.main->clocks[2].gameScore = 900;
  w.main->lev = 2;
  w.main->incFunc();
  EXPECT_EQ(w.store().values["gameScore2"], 900);
  EXPECT_EQ(w.store().values["timeCount3"], 30);
  EXPECT_EQ(w.field("gameScore2"), 900);
  EXPECT_EQ(w.store().values["selectCnt"], 19);
  // Only level 3's 30 seconds count; the unreadable times add nothing.
  w.main->totalScrCalculation();
  EXPECT_EQ(w.main->overallTime, 30);
}

// Each time fits an int, but 19 times 2000000000 is 38000000000, far above 2147483647, so the
// total must stop at the largest int.
TEST(ProgressStore, HugeStoredTimesDoNotOverflowTheTotals) {
  ShellWorld w;
  for (int n = 1; n <= 19; ++n) w.store().values["timeCount" + std::to_string(n)] = 2000000000;
  w.start();
  w.main->gotoAndStop("escapepage");
  EXPECT_EQ(w.main->overallTime, std::numeric_limits<int>::max());
}

// A store that cannot write: the game goes on with the progress in memory.
class FailingStore : public rt::headless::MemoryStore {
 public:
  // Still counts the attempt, but reports failure; the values written before it stay in the
  // inherited map.
  bool flush() override {
    ++flushes;
    return false;
  }
};

TEST(ProgressStore, AFailedWriteIsLoggedAndPlayGoesOn) {
  ShellWorld w;
  // Must be swapped in before start(), so that the whole run uses the failing store.
  w.runtime.services.store = std::make_shared<FailingStore>();
  w.start();
  w.main->clocks[5].timeCount = 12;
  w.main->lev = 5;
  w.main->incFunc();
  EXPECT_TRUE(w.logged("write failed"));
  EXPECT_EQ(w.field("timeCount5"), 12);
}

TEST(ProgressStore, NoStoreAtAllStartsAsAFreshInstall) {
  ShellWorld w;
  // From here on store() must not be called, since it dereferences this pointer. Start-up, the
  // update and the final refresh all have to cope with the null service.
  w.runtime.services.store.reset();
  w.start();
  w.main->incFunc();
  w.main->final_refresh();
  EXPECT_EQ(w.field("selectCnt"), 19);
  EXPECT_TRUE(w.logged("progress store: none"));
}

}  // namespace
}  // namespace shelltest
