// The harness's commands on its fixture board: where pointer commands land,
// what they refuse, and how time moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#ifdef HARNESS_WITH_RENDER
#include "app/desktop/screenshot.h"
#endif

#include "tests/harness/board.h"

using harness::Harness;

namespace {
// Reads a number held on the board's main clip, such as its count of presses. The lookup result is
// dereferenced unchecked, so `name` must be a member the main clip has.
double field(Harness& h, const std::string& name) { return *h.main()->members().get(name); }
}  // namespace

TEST(Pointer, APressLandsAtTheCentreAndGoesThroughTheHitTest) {
  Harness h;
  board::start(h);
  ASSERT_TRUE(h.press("btn"));
  EXPECT_EQ(field(h, "presses"), 1);
  EXPECT_EQ(h.runtime().stage->pointer().x, 120);
  EXPECT_EQ(h.runtime().stage->pointer().y, 120);

  // Strict play is off by default, so a press that the cover takes still counts as a successful
  // command; only the unchanged count shows that the button never got it.
  h.find("cover")->visible = true;
  ASSERT_TRUE(h.press("btn")) << "the command itself goes through";
  EXPECT_EQ(field(h, "presses"), 1) << "the cover on top took the press";
}

// Once the banner advert shows, nothing under it can be pressed, as on a phone;
// a script that aims there names the banner.
TEST(Pointer, RefusesPointsUnderTheBannerAdvert) {
  Harness h;
  board::start(h);
  // Ten units above the bottom edge lies within the height of the 90 high banner shown below, so
  // the same point is accepted before the banner and refused after it.
  const double bottom = h.runtime().stage->stageHeight() - 10;
  ASSERT_TRUE(h.down(550, bottom)) << "no banner yet";
  ASSERT_TRUE(h.up(550, bottom));
  h.ads().showBanner(728, 90);
  auto o = h.down(550, bottom);
  EXPECT_FALSE(o);
  EXPECT_NE(o.message.find("under the advert banner"), std::string::npos) << o.message;
  EXPECT_TRUE(h.down(20, bottom)) << "beside the banner";
  EXPECT_TRUE(h.up(20, bottom));
  // The piece itself can be pressed here; the refusal comes from the release point, which a drag
  // checks as well.
  EXPECT_FALSE(h.drag("piece", 550, bottom)) << "a drop point under it";
}

TEST(Pointer, AimsAtThePartOnTheStageAndRefusesWhatIsOffIt) {
  // One command on a fresh board and the refusal it should meet. The text is looked for as a part
  // of the message, so a case may leave out the box or other details.
  struct Case {
    const char* what;
    std::function<harness::Outcome(Harness&)> command;
    const char* refusal;  // empty: accepted
  };
  const Case cases[] = {
      {"wholly off the stage", [](Harness& h) { return h.press("far"); },
       "far is off the stage (its box is 40 by 40 at (2000, 100))"},
      {"a drop point off the stage", [](Harness& h) { return h.drag("piece", 1200, 10); },
       "the point (1200, 10) is off the stage"},
      {"a target off the stage", [](Harness& h) { return h.dragTo("piece", "far"); }, "far is off the stage"},
      {"a raw point off the stage", [](Harness& h) { return h.down(-1, 5); }, "the point (-1, 5) is off the stage"},
      {"a missing object", [](Harness& h) { return h.click("scene.nothing"); }, "there is no nothing in scene"},
      {"no area", [](Harness& h) { return h.press("score_txt"); }, "score_txt has no area to aim at"},
      {"partly on the stage", [](Harness& h) { return h.press("edge"); }, ""},
  };
  for (auto& c : cases) {
    // A new board for each case, so that a drag or a pointer left down by one command cannot
    // change what the next one meets.
    Harness h;
    board::start(h);
    auto o = c.command(h);
    // An empty string literal starts with its terminating zero, so this is false for the cases
    // that should be accepted.
    if (*c.refusal) {
      EXPECT_FALSE(o) << c.what;
      EXPECT_NE(o.message.find(c.refusal), std::string::npos) << c.what << ": " << o.message;
    } else {
      EXPECT_TRUE(o) << c.what << ": " << o.message;
    }
  }
  Harness h;
  board::start(h);
  auto at = h.pointAt("edge");
  ASSERT_TRUE(at);
  // Only x from 0 to 10 of the box is on the stage, so the aim is (0 + 10) / 2 = 5 and not the
  // centre of the whole box.
  EXPECT_EQ(at->x, 5) << "the centre of the visible part, 0 to 10";
}

// A click on a fresh board gives one over, one press and one click. The release that follows aims
// at the same point, so no second over is counted.
TEST(Pointer, MovesFirstSoOverFiresAndAClickIsDownAndUp) {
  Harness h;
  board::start(h);
  ASSERT_TRUE(h.click("btn"));
  EXPECT_EQ(field(h, "overs"), 1);
  EXPECT_EQ(field(h, "presses"), 1);
  EXPECT_EQ(field(h, "clicks"), 1);
  ASSERT_TRUE(h.release("btn"));
  EXPECT_EQ(field(h, "overs"), 1) << "the pointer was already there";
}

TEST(Pointer, DragCarriesThePieceToAPointOrATarget) {
  Harness h;
  board::start(h);
  ASSERT_TRUE(h.drag("piece", 700, 200));
  // The piece's own position ends equal to the release point, so these checks cover the path of
  // the drag and its end together.
  EXPECT_EQ(h.find("piece")->x, 700);
  EXPECT_EQ(h.find("piece")->y, 200);
  // The stage must hold no dragged object after the release, or the piece would go on following
  // the pointer in the next command.
  EXPECT_EQ(h.runtime().stage->dragged(), nullptr);
  ASSERT_TRUE(h.dragTo("piece", "slot"));
  EXPECT_EQ(h.find("piece")->x, 620);
  EXPECT_EQ(h.find("piece")->y, 420);
}

// Pressing the button queues a 0 ms step that sets `late`. Reading the field directly runs
// nothing, so it is still 0; the script's `expect` first runs what is due and then sees 1, with
// the clock still at 0.
TEST(Time, CommandsRunWhatIsDueFirstAndOnlyWaitAndFramesMoveTheClock) {
  Harness h;
  board::start(h);
  ASSERT_TRUE(h.press("btn"));
  EXPECT_EQ(field(h, "late"), 0) << "the 0 ms step waits for the next turn";
  ASSERT_TRUE(h.run("expect shell late 1"));
  EXPECT_EQ(h.runtime().scheduler.now(), 0);
  ASSERT_TRUE(h.wait(100));
  // The scheduler counts in microseconds, so 100 ms reads as 100000. Three frames fall in that
  // time, and two more make 5.
  EXPECT_EQ(h.runtime().scheduler.now(), 100000);
  EXPECT_EQ(h.runtime().scheduler.framesRun(), 3);
  ASSERT_TRUE(h.frames(2));
  EXPECT_EQ(h.runtime().scheduler.framesRun(), 5);
  // The limits are tried just past an hour: 3600001 ms here, and below 108001 frames, which at 3
  // frames per 100 ms is also slightly over an hour. NaN needs its own case because every ordered
  // comparison with it is false.
  for (double ms : {-1.0, 3600001.0, std::nan("")}) EXPECT_FALSE(h.wait(ms)) << ms;
  EXPECT_FALSE(h.frames(-1));
  EXPECT_FALSE(h.frames(108001));
  EXPECT_EQ(h.runtime().scheduler.framesRun(), 5) << "a refused command does nothing";
}

TEST(Paths, ResolveFromTheMainClipTheRoomAndClasses) {
  Harness h;
  board::start(h);
  struct Case {
    const char* path;
    // One column serves both results: a class name when the path resolves, otherwise the exact
    // reason that `find` writes to `why`.
    const char* found;  // class of what is found, or the reason for none
  };
  const Case cases[] = {
      {"btn", "Btn"},
      {"room.lamp", "Btn"},
      {"room.@Dial", "Dial"},
      {"@Btn", "Btn"},
      {"scene.@Dial", "Dial"},
      {"room.@Nothing", "there is no @Nothing in room"},
      {"room.lamp.bulb", "there is no bulb in room.lamp"},
      {"score_txt.x", "score_txt is not a clip"},
      {"btn..x", "an empty name in btn..x"},
  };
  for (auto& c : cases) {
    std::string why;
    auto o = h.find(c.path, &why);
    EXPECT_EQ(o ? o->className() : why, c.found) << c.path;
  }
  // Compares the pointers, not the class names, so a different `Btn` on the board would not pass.
  EXPECT_EQ(h.find("@Btn"), h.find("btn")) << "the first child of the class";
}

TEST(Lifecycle, KeysAndActivationReachTheStage) {
  Harness h;
  board::start(h);
  ASSERT_TRUE(h.run("key back"));
  ASSERT_TRUE(h.run("deactivate"));
  ASSERT_TRUE(h.run("deactivate"));
  ASSERT_TRUE(h.run("activate"));
  EXPECT_EQ(field(h, "backs"), 1);
  // Two deactivations and one activation leave -1, which fits a count that goes down and up by
  // one; had the repeated deactivation been dropped, the sum would be 0.
  EXPECT_EQ(field(h, "actives"), -1);
}

TEST(Store, IsAFileStoreInAFreshFolderThatGoesWithTheHarness) {
  std::string folder;
  {
    // The inner block ends this harness, and with it the folder, before the checks below look for
    // the folder on disk.
    Harness h;
    board::start(h);
    folder = h.storeFolder();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    h.store().open("Wendrel");
    // Nothing is stored under this key until the button is clicked, so the 1 found later comes
    // from that click.
    EXPECT_FALSE(h.store().get("clicks"));
    ASSERT_TRUE(h.click("btn"));
    // The flush has to come before the folder is checked, since that check is about files on disk
    // and not about values held in memory.
    EXPECT_TRUE(h.store().flush());
    EXPECT_TRUE(h.run("expect store clicks 1"));
    EXPECT_FALSE(std::filesystem::is_empty(folder));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
  Harness other;
  EXPECT_NE(other.storeFolder(), folder);
}

// Strict play: a press that a cover would take fails and names the cover, unless
// the script says the cover takes it; a log line fails the command after it, once.
TEST(Strict, APressACoverWouldTakeFailsUnlessTheScriptSaysSo) {
  // One script line on a board with the cover shown or hidden. `under` is checked with strict play
  // on or off, while a plain press onto a cover is refused only in strict play.
  struct Case {
    const char* line;
    bool covered, strict;
    const char* refusal;  // empty: accepted
    int presses;          // that reached the button
  };
  const Case cases[] = {
      {"press btn", false, true, "", 1},
      {"press btn", true, false, "", 0},
      {"press btn", true, true, "btn: the press would land on cover", 0},
      {"click btn", true, true, "btn: the press would land on cover", 0},
      {"press btn under cover", true, true, "", 0},
      {"click btn under cover", true, false, "", 0},
      {"press btn under cover", false, true, "btn: the press would land on btn, not on cover", 0},
      {"press btn under nothing", true, true, "there is no nothing in the main clip", 0},
      {"dragto piece slot", false, true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h;
    board::start(h);
    h.setStrict(c.strict);
    h.find("cover")->visible = c.covered;
    auto o = h.run(c.line);
    // The whole message is compared; an accepted line leaves it empty, which matches the empty
    // refusal.
    EXPECT_EQ(o.message, c.refusal);
    EXPECT_EQ(field(h, "presses"), c.presses);
  }
}

TEST(Strict, ALogLineFailsTheCommandThatWroteItOnce) {
  Harness h;
  board::start(h);
  h.setStrict(true);
  // Written outside any command, so the next script line reports it although `wait 10` itself logs
  // nothing.
  rt::log("written between commands");
  auto o = h.run("wait 10");
  EXPECT_FALSE(o);
  EXPECT_EQ(o.message, "logged 1 line, the first: written between commands");
  EXPECT_TRUE(h.run("wait 10")) << "counted as seen";
  // The timer fires at 5 ms, inside the 10 ms wait. Both lines are counted in one failure, but
  // only the first is quoted.
  rt::setTimeout(5, [] { rt::log("a timer's"); rt::log("and its second"); });
  EXPECT_EQ(h.run("wait 10").message, "logged 2 lines, the first: a timer's");
  rt::log("seen by turning strict play off");
  h.setStrict(false);
  h.setStrict(true);
  EXPECT_TRUE(h.checkNoNewLogLines());
}

// The way to every level as a player takes it, strictly: each press lands on
// what it aims at, and the shell plays the level asked for. (The way's last
// line, the wait in which the shell builds the room, is left out: a room not
// built yet is logged as missing.)
TEST(Game, TheWayToEachLevelEndsOnItsPlayingPage) {
  if (!Harness::hasGame()) GTEST_SKIP() << "built without the shell";
  for (int level = 1; level <= 19; ++level) {
    SCOPED_TRACE(level);
    Harness h;
    h.setStrict(true);
    h.startGame();
    harness::Lines way = harness::wayToLevel(level);
    // Checks that the line about to be removed is the wait for the room, so a change in
    // `wayToLevel` cannot make the test drop a press unnoticed.
    ASSERT_EQ(way.back(), "wait 10");
    way.pop_back();
    auto o = h.play(way);
    ASSERT_TRUE(o) << o.message;
    EXPECT_EQ(field(h, "lev"), level);
  }
  // Here the full way is played through the `level` command, including the last wait, so the room
  // has to exist afterwards. The two levels lie on either side of the carousel's home step.
  for (int level : {1, 8}) {
    Harness h;
    h.setStrict(true);
    h.startGame();
    EXPECT_TRUE(h.run("level " + std::to_string(level)));
    EXPECT_TRUE(h.find("room")) << "room " << level << " is built";
  }
  Harness h;
  h.startGame();
  // The range is checked before any press, so the answer is the usage text and not a failure
  // somewhere along the way.
  EXPECT_EQ(h.run("level 20").message, "usage: level N (a level, 1 to 19)");
}

TEST(Game, StartsOnThePreloaderFrameWhenBuiltWithTheGame) {
  if (!Harness::hasGame()) GTEST_SKIP() << "built without the shell";
  Harness h;
  h.startGame();
  EXPECT_EQ(h.main()->currentFrame(), 1);
  // Starting the game must not move the clock, because the waits in `wayToLevel` are counted from
  // time 0.
  EXPECT_EQ(h.runtime().scheduler.now(), 0);
}

#ifdef HARNESS_WITH_RENDER
// A script's `shot` draws the stage as the desktop does, offscreen, into a PNG:
// the board's button shows in its colour where it stands.
TEST(Screenshot, DrawsTheStageAsTheDesktopDoes) {
  Harness h;
  board::start(h);
  const std::string png = (std::filesystem::path(h.storeFolder()) / "board.png").string();
  ASSERT_TRUE(h.run("shot " + png));
  ASSERT_TRUE(std::filesystem::exists(png));
  std::ifstream in(png, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file begins with one non-text byte followed by the letters PNG, hence the three
  // characters from offset 1.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  // The pixels come from a second offscreen drawing of the same stage, not from the file, so the
  // file itself is checked only by its signature.
  const desk::Image img = desk::renderOffscreen(*h.runtime().stage);
  ASSERT_FALSE(img.empty());
  EXPECT_NE(img.at(120, 120), img.at(1090, 640)) << "the button (in the middle, at 120, 120) is drawn";
  EXPECT_FALSE(h.run("shot /no/such/folder/x.png")) << "an unwritable path is refused";
}
#endif
