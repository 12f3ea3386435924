// Levels 10 to 19: the download, the digest check, the module loader and the
// module's clock, with a stand-in loader (the real format has its own tests).
#include "runtime/platform/sha256_openssl.h"
#include "shell/module_settings.h"
#include "tests/shell/shell_world.h"

namespace shelltest {
namespace {

// Builds a plain clip for any bytes it is given, unless told to refuse.
class StandInLoader : public rt::ModuleLoader {
 public:
  // Counts the call before it decides to refuse, so a refused module still shows as one load,
  // which is what the LoaderRefuses case expects.
  std::shared_ptr<rt::DisplayObject> load(const rt::Bytes& bytes, std::string* error) override {
    ++loads;
    if (refuse) {
      *error = "not a level module";
      return nullptr;
    }
    auto module = std::make_shared<rt::Clip>();
    // The bytes become the clip's name, so a test can tell from the name which body was turned
    // into a module.
    module->name = std::string(bytes.begin(), bytes.end());
    return module;
  }
  int loads = 0;
  bool refuse = false;
};

// Holds its own reference to the loader, so `loads` can still be read after a test has reset the
// runtime's module service.
struct ModuleWorld : ShellWorld {
  std::shared_ptr<StandInLoader> loader = std::make_shared<StandInLoader>();

  ModuleWorld() { runtime.services.modules = loader; }
  ~ModuleWorld() {
    // Replaced digests are set through a free function and belong to no world, so they are dropped
    // here for levels 10 to 19; otherwise one test's digest would still be in force in the next.
    for (int n = 10; n <= 19; ++n) shell::testing::replaceLevelDigest(n, std::nullopt);
  }
  // The server answers level n with `body`, and the app keeps `body`'s digest.
  void serve(int level, const std::string& body, bool keepDigest = true) {
    rt::Bytes bytes(body.begin(), body.end());
    // The answer is filed under the address in `URLArray`, so `main` must exist: call serve() only
    // after the world has been started.
    http().answers[main->URLArray[static_cast<std::size_t>(level)]] = {true, bytes, ""};
    if (keepDigest) shell::testing::replaceLevelDigest(level, rt::platform::OpenSslSha256().digest(bytes));
  }
  // The last child is drawn on top. Gives null when the container is absent or empty, which the
  // refusal tests rely on.
  std::shared_ptr<rt::DisplayObject> topOfContainer() {
    auto c = clipAt("cont_mc");
    return c && c->numChildren() ? c->getChildAt(c->numChildren() - 1) : nullptr;
  }
};

TEST(ModuleLevel, AddressesAreOnTheLevelServerPath) {
  ModuleWorld w;
  w.start();
  EXPECT_EQ(w.main->URLArray[10], std::string(shell::levelHost) + "/games/halvisto/level10");
  EXPECT_EQ(w.main->URLArray[19], std::string(shell::levelHost) + "/games/halvisto/level19");
  EXPECT_TRUE(w.main->URLArray[9].empty());
}

TEST(ModuleLevel, AMatchingModuleIsShownAndTimedAndLeavesBgClipAlone) {
  ModuleWorld w;
  w.startToPlayPage();
  w.startLevel(2);
  auto room2 = w.room();
  w.leaveThroughPanel("levelSelectBtn");
  w.serve(12, "module twelve");
  // startLevel() itself waits 10 ms, so with this delay the loader is still showing when it
  // returns, and the next 100 ms bring the answer.
  w.http().delayMs = 100;
  w.startLevel(12);
  EXPECT_TRUE(w.shown("loader_mc"));
  w.wait(100);
  // Level 2 was played first and asked for nothing; the single request is level 12's.
  EXPECT_EQ(w.http().requests.size(), 1u);
  EXPECT_FALSE(w.shown("loader_mc"));
  auto module = w.topOfContainer();
  ASSERT_TRUE(module);
  EXPECT_EQ(module->name, "module twelve");
  EXPECT_EQ(w.main->ldr, module);
  EXPECT_EQ(w.main->bgClip, room2);
  w.runtime.stage->deactivate();  // levels 11 to 19 count in the background
  w.wait(3000);
  EXPECT_EQ(w.field("timeCount12"), 3);
  w.runtime.stage->activate();
  w.press("options");
  w.wait(2000);
  // timerFunc counts levels 11 to 19 even while `optionsVar` is set, so a count that stays at 3
  // means that opening the panel stopped the clock itself.
  EXPECT_EQ(w.field("timeCount12"), 3);
  w.press("optionsPanel.walk_mc");
  EXPECT_EQ(w.browser().opened.back(), shell::linkAddress("walkthrough12"));
  w.press("optionsPanel.closeOp");
  w.wait(1000);
  EXPECT_EQ(w.field("timeCount12"), 4);
  // Its score call runs the progress update first.
  w.main->members().call("scoreFunc12");
  EXPECT_EQ(w.store().values["timeCount12"], 4);
  EXPECT_EQ(w.field("gameScore12"), 5000000 / 4);
  // Left behind, the module reaches nothing; the room played before it stays
  // reachable, hidden.
  w.leaveThroughPanel("menuBtn");
  EXPECT_FALSE(module->onStage());
  EXPECT_TRUE(room2->onStage());
  EXPECT_FALSE(w.shown("keptLevels"));
}

// The counterpart of level 12 above: the same 3000 ms in the background add nothing here, and
// counting resumes on activation without a new start.
TEST(ModuleLevel, LevelTenSkipsItsTicksInTheBackground) {
  ModuleWorld w;
  w.startToPlayPage();
  w.serve(10, "ten");
  w.startLevel(10);
  w.sched().runDue();
  w.runtime.stage->deactivate();
  w.wait(3000);
  EXPECT_EQ(w.field("timeCount10"), 0);
  w.runtime.stage->activate();
  w.wait(2000);
  EXPECT_EQ(w.field("timeCount10"), 2);
}

// `arrange` runs on the play page, before the level is started; `logged` is a fragment that some
// log line must contain.
struct RefusedCase {
  const char* name;
  void (*arrange)(ModuleWorld&);
  const char* logged;
};

const RefusedCase kRefused[] = {
    {"OneByteChanged",
     [](ModuleWorld& w) {
       // The first call keeps the digest of the good body; the second swaps only the answer, so
       // the two differ by one letter's case.
       w.serve(14, "module fourteen");
       w.serve(14, "module fourteeN", /*keepDigest=*/false);
     },
     "do not match the kept digest"},
    {"NotTheKeptModule", [](ModuleWorld& w) { w.serve(14, "module", /*keepDigest=*/false); },
     "do not match the kept digest"},
    {"DownloadFails", [](ModuleWorld& w) { w.http().answers.clear(); }, "failed (no answer for"},
    {"LoaderRefuses",
     [](ModuleWorld& w) {
       // The digest is kept for this body, so the download passes the check and the refusal comes
       // from the loader.
       w.serve(14, "garbage");
       w.loader->refuse = true;
     },
     "module refused (not a level module)"},
    {"NoLoader",
     [](ModuleWorld& w) {
       w.serve(14, "module");
       w.runtime.services.modules.reset();
     },
     "no module loader"},
    {"NoHttp", [](ModuleWorld& w) { w.runtime.services.http.reset(); }, "no HTTP service"},
};

class ModuleRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ModuleRefused, NothingIsLoadedAndTheLoaderStays) {
  ModuleWorld w;
  w.startToPlayPage();
  GetParam().arrange(w);
  // This is the one case that gets as far as the loader; the others must stop before it, with
  // `loads` still 0.
  const bool loaderMayRun = std::string(GetParam().name) == "LoaderRefuses";
  w.startLevel(14);
  // Long enough for five ticks, so a clock started by mistake would show in `timeCount14`.
  w.wait(5000);
  EXPECT_TRUE(w.shown("loader_mc"));
  EXPECT_FALSE(w.topOfContainer());
  EXPECT_FALSE(w.main->ldr);
  EXPECT_EQ(w.loader->loads, loaderMayRun ? 1 : 0);
  EXPECT_EQ(w.field("timeCount14"), 0);
  EXPECT_TRUE(w.logged(GetParam().logged));
  w.press("options");  // the way out still works
  w.press("optionsPanel.menuBtn");
  EXPECT_EQ(w.main->currentLabel(), "playPage");
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModuleLevel, EveryStartFetchesAnew) {
  ModuleWorld w;
  w.startToPlayPage();
  w.serve(12, "twelve");
  w.startLevel(12);
  w.sched().runDue();
  // Holding the first module keeps it alive, so the second cannot land at the same address and
  // make the comparison below meaningless.
  auto first = w.main->ldr;
  w.leaveThroughPanel("levelSelectBtn");
  w.startLevel(12);
  w.sched().runDue();
  EXPECT_EQ(w.http().requests.size(), 2u);
  EXPECT_EQ(w.loader->loads, 2);
  EXPECT_NE(w.main->ldr, first);
  EXPECT_EQ(w.topOfContainer(), w.main->ldr);
}

TEST(ModuleLevel, AModuleArrivingAfterThePlayerLeftIsNeverShownNorTimed) {
  ModuleWorld w;
  w.startToPlayPage();
  w.serve(15, "fifteen");
  // The answer is still on its way when the player leaves: only the 10 ms inside startLevel() have
  // passed by then.
  w.http().delayMs = 3000;
  w.startLevel(15);
  w.leaveThroughPanel("levelSelectBtn");
  w.startLevel(3);
  w.wait(3000);
  EXPECT_TRUE(w.main->ldr);  // loaded and added to the container it was asked for
  EXPECT_FALSE(w.main->ldr->onStage());
  EXPECT_EQ(w.topOfContainer(), w.main->bgClip);
  w.wait(5000);
  EXPECT_EQ(w.field("timeCount15"), 0);
  // Eight seconds are waited after level 3 starts; the bound of 7 leaves one tick of slack, while
  // level 15 must have none.
  EXPECT_GE(w.field("timeCount3"), 7);
}

}  // namespace
}  // namespace shelltest
