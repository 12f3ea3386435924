// Levels 10 to 19 end to end: the whole game on the headless harness, the real
// HTTP client against a level server on 127.0.0.1, the real SHA-256 check and
// module loader. Real downloads need real time, so the tests pump the game's
// turns until the answer is in, within a wall-clock bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <fstream>
#include <sstream>

#include "runtime/platform/curl_http.h"
#include "runtime/platform/sha256_openssl.h"
#include "shell/module_settings.h"
#include "shell/modules/module_loader.h"
#include "tests/harness/harness.h"
#include "tests/modules/level_files.h"
#include "tests/modules/scene_mover.h"
#include "tests/platform/local_server.h"
#include "tests/platform/pump.h"

namespace {

using namespace std::chrono_literals;
using rt::platform::CurlHttp;
using testing_support::LocalServer;
using testing_support::pumpUntil;

std::string path(int level) { return "/games/halvisto/level" + std::to_string(level); }

std::string fileText(int level) {
  auto b = testing_support::levelFileBytes(level);
  return std::string(b.begin(), b.end());
}

class ModuleLevels : public ::testing::Test {
 protected:
  void TearDown() override {
    h.reset();
    shell::testing::replaceLevelHost(std::nullopt);
    for (int n = 10; n <= 19; ++n) shell::testing::replaceLevelDigest(n, std::nullopt);
  }

  // A fresh game up to the level-select page, taking its modules from `host`.
  // None: the host the app was set to at start-up.
  void start(const std::optional<std::string>& host, std::chrono::milliseconds total = 700ms,
             std::chrono::seconds lowSpeedPeriod = CurlHttp::Limits{}.lowSpeedPeriod) {
    h.reset();  // the old game's runtime goes before the new one is installed
    h = std::make_unique<harness::Harness>();
    shell::testing::replaceLevelHost(host);  // the main clip reads it when it is built
    CurlHttp::Limits limits;
    limits.connect = 1000ms;
    limits.total = total;
    limits.lowSpeedPeriod = lowSpeedPeriod;
    h->runtime().services.http = std::make_shared<CurlHttp>(limits);
    h->runtime().services.modules = std::make_shared<modules::LevelModuleLoader>();
    h->startGame();
    ok(h->wait(4500));  // the preloader holds for 100 frames and 1 s more
    ok(h->press("play_btn"));
    EXPECT_EQ(page(), "levelpage");
  }
  // From the carousel step shown, up to the step of `level`, and its button.
  void choose(int level, int fromStep = 4) {
    const int step = (19 - level) / 2;  // step c shows levels 19 - 2c and 18 - 2c
    for (int c = fromStep; c > step; --c) {
      ok(h->press("nextlevel"));
      ok(h->wait(1000));  // each step slides for 1 s
    }
    ok(h->press("coml.comlevel.levl" + std::to_string(level)));
    EXPECT_EQ(page(), "addlevel");
    ok(h->wait(10));  // the level start runs 10 ms after the playing page
  }
  // The options panel: open it, let it slide in, press one of its buttons.
  void optionsPanel(const std::string& button) {
    ok(h->click("options"));
    ok(h->wait(500));
    ok(h->click("optionsPanel." + button));
  }
  bool moduleShown(int level) {
    const std::string name = "cont_mc.lvl" + std::to_string(level) + "_room";
    return pumpUntil(h->runtime(), [&] { return h->find(name) != nullptr; }, 5s);
  }
  bool logged(const std::string& part) {
    return pumpUntil(h->runtime(), [&] { return hasLog(part); }, 5s);
  }
  bool hasLog(const std::string& part) const {
    auto& lines = h->logLines();
    return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
  }
  void ok(const harness::Outcome& o) { EXPECT_TRUE(o.ok) << o.message; }
  std::string page() { return h->main()->currentLabel(); }
  double member(const std::string& name) { return h->main()->members().get(name).value_or(-1); }
  bool shown(const std::string& p) {
    auto o = h->find(p);
    return o && o->visible;
  }
  std::shared_ptr<rt::Clip> container() { return h->main()->clip("cont_mc"); }
  // A download that went wrong leaves the playing page as it was.
  void expectNothingLoaded(int level) {
    EXPECT_EQ(page(), "addlevel");
    EXPECT_TRUE(shown("loader_mc"));
    EXPECT_EQ(container()->numChildren(), 0);
    EXPECT_FALSE(h->main()->members().getRef("ldr"));
    const double seconds = member("timeCount" + std::to_string(level));
    ok(h->wait(3000));
    EXPECT_EQ(member("timeCount" + std::to_string(level)), seconds);  // no clock was started
  }

  LocalServer server;  // outlives the games and their downloads
  std::unique_ptr<harness::Harness> h;
};

TEST_F(ModuleLevels, Level10IsDownloadedCheckedShownTimedAndEndedThroughItsOwnButton) {
  server.serve(path(10), fileText(10));
  start(server.host());
  auto bgClip = h->main()->members().getRef("bgClip");
  choose(10);
  EXPECT_TRUE(shown("loader_mc"));  // while the download runs
  ASSERT_TRUE(moduleShown(10));
  EXPECT_EQ(server.requests(path(10)), 1);
  EXPECT_FALSE(shown("loader_mc"));
  auto module = h->find("cont_mc.lvl10_room");
  EXPECT_EQ(container()->getChildAt(container()->numChildren() - 1), module);  // the topmost child
  EXPECT_EQ(h->main()->members().getRef("ldr"), module);
  EXPECT_EQ(h->main()->members().getRef("bgClip"), bgClip);  // a module leaves bgClip as it was
  EXPECT_FALSE(shown("ophide"));

  // Its clock counts...
  ok(h->wait(3000));
  EXPECT_EQ(member("timeCount10"), 3);
  // ...stops while the options panel is open...
  ok(h->click("options"));
  ok(h->wait(2000));
  EXPECT_EQ(member("timeCount10"), 3);
  ok(h->click("optionsPanel.closeOp"));
  ok(h->wait(1000));
  EXPECT_EQ(member("timeCount10"), 4);
  // ...and skips while the app is in the background, as level 10 does.
  ok(h->deactivate());
  ok(h->wait(2000));
  EXPECT_EQ(member("timeCount10"), 4);
  ok(h->activate());
  ok(h->wait(1000));
  EXPECT_EQ(member("timeCount10"), 5);

  // Played to its end: the key, the door, the way out.
  ok(h->press("cont_mc.lvl10_room.key"));
  ok(h->click("cont_mc.lvl10_room.door"));
  ok(h->wait(300));
  ok(h->click("cont_mc.lvl10_room.end_btn"));
  EXPECT_FALSE(shown("options"));
  ok(h->wait(200));
  EXPECT_EQ(page(), "levelpage");
  EXPECT_EQ(member("timeCount10"), 5);
  EXPECT_EQ(member("gameScore10"), 1000000);  // five million / 5 s
  // The score call ran the progress update first: the seconds are stored, the
  // score waits for the next update.
  EXPECT_EQ(h->store().get("timeCount10"), 5);
  EXPECT_FALSE(h->store().get("gameScore10"));
  EXPECT_EQ(h->store().get("selectCnt"), 19);
  std::ifstream file(h->storeFolder() + "/Wendrel.json");
  std::stringstream onDisk;
  onDisk << file.rdbuf();
  EXPECT_NE(onDisk.str().find("\"timeCount10\": 5"), std::string::npos) << onDisk.str();
}

TEST_F(ModuleLevels, OneByteChangedIsNeverShown) {
  std::string bytes = fileText(10);
  bytes[bytes.find("scoreFunc10")] = 'S';  // still a module, but not the published one
  server.serve(path(10), bytes);
  start(server.host());
  const std::size_t classes = h->runtime().layout.size();
  choose(10);
  ASSERT_TRUE(logged("do not match the kept digest"));
  expectNothingLoaded(10);
  EXPECT_EQ(h->runtime().layout.size(), classes);  // never parsed
}

TEST_F(ModuleLevels, ADownloadThatGoesWrongLoadsNothing) {
  testing_support::SilentPort silent;
  const std::string refused = R"({"format": 1, "root": "x", "classes": {"x": {}}, "scripts": {"1": [{"call": "exit"}]}})";
  struct Case {
    const char* what;
    std::function<std::string()> setUp;  // readies the server, gives its address
    const char* says;
  };
  const Case cases[] = {
      {"server down", [] { return testing_support::closedPortHost(); }, "failed"},
      {"never answers", [&] { return silent.host(); }, "timed out"},
      {"body past 16 MiB",
       [&] {
         server.serve(path(10), std::string((16u << 20) + 1, ' '));
         return server.host();
       },
       "larger than 16777216 bytes"},
      {"valid by its digest, refused by the parser",
       [&] {
         server.serve(path(10), refused);
         shell::testing::replaceLevelDigest(10, rt::platform::OpenSslSha256().digest(rt::Bytes(refused.begin(), refused.end())));
         return server.host();
       },
       "\"exit\" is not offered to modules"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.setUp());
    choose(10);
    ASSERT_TRUE(logged(c.says));
    expectNothingLoaded(10);
  }
}

// A module that would freeze the game thread for seconds a turn is stopped as
// a whole; the level page around it still opens its options panel and lets the
// player leave.
TEST_F(ModuleLevels, AModuleStoppedForItsCostLeavesTheShellLive) {
  for (bool inWait : {false, true}) {
    SCOPED_TRACE(inWait ? "moves in a wait that restarts" : "a tap moving the scene 1,980 times");
    const std::string bytes = testing_support::sceneMover(1990, 1980, inWait).dump();
    server.serve(path(10), bytes);
    shell::testing::replaceLevelDigest(10, rt::platform::OpenSslSha256().digest(rt::Bytes(bytes.begin(), bytes.end())));
    start(server.host());
    choose(10);
    ASSERT_TRUE(pumpUntil(h->runtime(), [&] { return h->find("cont_mc.scene") != nullptr; }, 5s));
    if (!inWait) ok(h->click("cont_mc.scene.btn"));
    ok(h->wait(20));
    EXPECT_TRUE(hasLog("level 10: level module scene")) << "the log line names the level";
    EXPECT_TRUE(hasLog("stopped: more than"));
    optionsPanel("levelSelectBtn");
    EXPECT_EQ(page(), "levelpage");
  }
}

// With a minute allowed in all, a server that trickles or points elsewhere
// still ends the download at once; the level page keeps its loader.
TEST_F(ModuleLevels, ATrickleOrARedirectElsewhereFailsFastAndLeavesTheLoaderUp) {
  const std::string elsewhere = "/mirror/level10";
  server.serve(elsewhere, fileText(10));  // the published module: shown, if the redirect were followed
  const std::string port = std::to_string(server.port());
  struct Case {
    const char* what;
    std::function<void()> serve;
    const char* says;
  };
  const Case cases[] = {
      {"trickling body", [&] { server.serveTrickle(path(10), 10, 100); }, "too slow"},
      {"redirect to another host", [&] { server.serveRedirect(path(10), "http://localhost:" + port + elsewhere); },
       "redirect to http://localhost:" },
      {"redirect to another scheme",
       [&] { server.serveRedirect(path(10), "https://127.0.0.1:" + port + elsewhere); }, "redirect to https://"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.serve();
    start(server.host(), 60s, 1s);  // below the floor for 1 s, not 5, and a download is dropped
    choose(10);
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(logged(c.says));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 4s);
    EXPECT_TRUE(hasLog("level 10: download of " + server.url(path(10)) + " failed"));
    expectNothingLoaded(10);
  }
  EXPECT_EQ(server.requests(elsewhere), 0);
}

TEST_F(ModuleLevels, TheOptionsPanelWorksWhileADownloadHangs) {
  testing_support::SilentPort silent;
  start(silent.host(), 60s);
  choose(10);
  ok(h->click("options"));
  ok(h->wait(500));
  EXPECT_EQ(member("optionsVar"), 1);
  EXPECT_NEAR(h->find("optionsPanel")->y, 323.95, 0.01);  // slid in
  ok(h->click("optionsPanel.levelSelectBtn"));
  EXPECT_EQ(page(), "levelpage");
}

TEST_F(ModuleLevels, Level12ChosenTwiceIsDownloadedTwiceAndEachStartGetsItsOwnLoader) {
  server.serve(path(12), fileText(12));
  start(server.host());
  choose(12);
  ASSERT_TRUE(moduleShown(12));
  auto first = h->main()->members().getRef("ldr");
  optionsPanel("levelSelectBtn");
  EXPECT_EQ(page(), "levelpage");
  choose(12, 3);  // the carousel stays at the step it showed
  ASSERT_TRUE(moduleShown(12));
  auto second = h->main()->members().getRef("ldr");
  EXPECT_EQ(server.requests(path(12)), 2);  // nothing is cached
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_NE(first->className(), second->className());
  EXPECT_EQ(container()->getChildAt(container()->numChildren() - 1), second);
}

TEST_F(ModuleLevels, AModuleArrivingAfterThePlayerLeftIsAddedButNeitherShownNorTimed) {
  server.serve(path(10), fileText(10), 200, 1500);  // answers after 1.5 s, long after the player left
  start(server.host(), 5s);
  choose(10);
  optionsPanel("menuBtn");
  EXPECT_EQ(page(), "playPage");
  ASSERT_TRUE(logged("arrived after"));
  ASSERT_TRUE(h->main()->members().getRef("ldr"));
  EXPECT_FALSE(h->main()->members().getRef("ldr")->onStage());
  const double seconds = member("timeCount10");
  ok(h->wait(3000));
  EXPECT_EQ(member("timeCount10"), seconds);
  EXPECT_EQ(page(), "playPage");
}

TEST_F(ModuleLevels, Levels11To19CountWhileTheAppIsInTheBackground) {
  for (int level = 11; level <= 19; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    server.serve(path(level), fileText(level));
    start(server.host());
    choose(level);
    ASSERT_TRUE(moduleShown(level));  // the published module passes the kept digest
    const std::string seconds = "timeCount" + std::to_string(level);
    ok(h->deactivate());
    ok(h->wait(3000));
    EXPECT_EQ(member(seconds), 3);
    ok(h->activate());
    for (int other = 10; other <= 19; ++other) {
      if (other == level) continue;
      EXPECT_EQ(member("timeCount" + std::to_string(other)), 0);  // no other clock runs
    }
  }
}

// The folder scripts/play.sh serves (run by the served_levels test under
// scripts/serve_levels.sh, which names it in ESCAPE_LEVEL_HOST): the host goes
// through the app's start-up setting, and the first and last levels arrive,
// pass their kept digests and are shown.
TEST_F(ModuleLevels, TheFolderPlayShServesGivesEveryLevel) {
  const char* served = std::getenv("ESCAPE_LEVEL_HOST");
  if (!served) GTEST_SKIP() << "run by the served_levels test, which serves the folder";
  std::string why;
  ASSERT_TRUE(shell::useLevelHost(served, &why)) << why;
  for (int level : {10, 19}) {
    SCOPED_TRACE("level " + std::to_string(level));
    start(std::nullopt, 3000ms);
    choose(level);
    EXPECT_TRUE(moduleShown(level));
  }
  shell::useLevelHost(shell::levelHost);
}

}  // namespace
