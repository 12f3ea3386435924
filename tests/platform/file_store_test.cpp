// The desktop progress store on a real folder: what it keeps, what it refuses
// to lose, and what a write cut short leaves behind.
#include "runtime/platform/file_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/platform/temp_folder.h"

namespace {

using rt::platform::FileStore;
using testing_support::LogCapture;
using testing_support::TempFolder;

TEST(FileStore, KeepsWhatWasSetAcrossOpens) {
  TempFolder dir;
  {
    FileStore store(dir.path());
    store.open("Wendrel");
    EXPECT_FALSE(store.get("selectCnt"));  // fresh install
    store.set("selectCnt", 19);
    store.set("timeCount1", 75);
    store.set("gameScore1", 66666);
    store.set("share", 0.25);
    LogCapture log;
    store.set("gameScore2", std::numeric_limits<double>::infinity());  // refused, the file stays valid
    EXPECT_TRUE(log.has("not a finite number"));
    ASSERT_TRUE(store.flush());
  }
  EXPECT_EQ(dir.filesStartingWith("Wendrel"), std::vector<std::string>{"Wendrel.json"});  // no temporary left
  auto onDisk = nlohmann::json::parse(dir.read("Wendrel.json"));
  EXPECT_TRUE(onDisk["timeCount1"].is_number_integer());  // "75", not "75.0"

  FileStore again(dir.path() + "/");  // as SDL gives the folder
  again.open("Wendrel");
  EXPECT_EQ(again.path(), dir.file("Wendrel.json"));
  EXPECT_EQ(again.get("selectCnt"), 19);
  EXPECT_EQ(again.get("timeCount1"), 75);
  EXPECT_EQ(again.get("gameScore1"), 66666);
  EXPECT_EQ(again.get("share"), 0.25);
  EXPECT_FALSE(again.get("gameScore2"));
}

TEST(FileStore, ValuesOfTheWrongTypeReadAbsentButAreWrittenBack) {
  TempFolder dir;
  dir.write("Wendrel.json",
            R"({"selectCnt": "20", "gameScore1": true, "timeCount1": 75, "note": [1, {"a": null}], "x": null})");
  FileStore store(dir.path());
  store.open("Wendrel");
  EXPECT_FALSE(store.get("selectCnt"));
  EXPECT_FALSE(store.get("gameScore1"));
  EXPECT_FALSE(store.get("x"));
  EXPECT_EQ(store.get("timeCount1"), 75);
  store.set("timeCount2", 30);
  ASSERT_TRUE(store.flush());

  auto onDisk = nlohmann::json::parse(dir.read("Wendrel.json"));
  EXPECT_EQ(onDisk["selectCnt"], "20");
  EXPECT_EQ(onDisk["gameScore1"], true);
  EXPECT_EQ(onDisk["note"], nlohmann::json::parse(R"([1, {"a": null}])"));
  EXPECT_TRUE(onDisk["x"].is_null());
  EXPECT_EQ(onDisk["timeCount2"], 30);
}

struct BadFile {
  const char* what;
  const char* bytes;
};

TEST(FileStore, UnreadableFilesAreKeptAsideAndTheStoreStartsEmpty) {
  const BadFile cases[] = {
      {"empty", ""},
      {"truncated", R"({"selectCnt": 20, "gameScore1": 12)"},
      {"garbled", "\x01\xff\xfe garbage \x7f"},
      {"not an object", "[19, 20]"},
      {"a bare number", "42"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    dir.write("Wendrel.json", c.bytes);
    LogCapture log;
    FileStore store(dir.path());
    store.open("Wendrel");
    EXPECT_FALSE(store.get("selectCnt"));
    EXPECT_TRUE(log.has("kept aside"));

    auto aside = dir.filesStartingWith("Wendrel.json.bad-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(dir.read(aside[0]), c.bytes);  // byte for byte, for whoever wants to look at it
    EXPECT_FALSE(dir.exists("Wendrel.json"));

    store.set("selectCnt", 19);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(dir.read(aside[0]), c.bytes);  // the new file never overwrites the kept one
    FileStore again(dir.path());
    again.open("Wendrel");
    EXPECT_EQ(again.get("selectCnt"), 19);
  }
}

TEST(FileStore, TwoBadFilesInOneSecondAreBothKept) {
  TempFolder dir;
  LogCapture log;
  for (const char* bytes : {"{", "}"}) {
    dir.write("Wendrel.json", bytes);
    FileStore store(dir.path());
    store.open("Wendrel");
  }
  EXPECT_EQ(dir.filesStartingWith("Wendrel.json.bad-").size(), 2u);
}

// Opens a store with the old progress, then, in a child process, writes far
// more than `fileSizeLimit` bytes of new progress. The kernel kills the child
// (SIGXFSZ) in the middle of writing when the limit is below the new file.
int flushInChild(const std::string& folder, rlim_t fileSizeLimit) {
  pid_t pid = fork();
  if (pid == 0) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit limit{fileSizeLimit, fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    rt::setLogSink([](const std::string&) {});
    FileStore store(folder);
    store.open("Wendrel");
    for (int i = 1; i <= 2000; ++i) store.set("timeCount" + std::to_string(i), 1000 + i);
    _exit(store.flush() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(FileStore, AWriteKilledMidwayLeavesTheOldOrTheNewProgress) {
  TempFolder dir;
  {
    FileStore store(dir.path());
    store.open("Wendrel");
    store.set("timeCount1", 75);
    ASSERT_TRUE(store.flush());
  }
  const std::string old = dir.read("Wendrel.json");

  int status = flushInChild(dir.path(), 512);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
  EXPECT_EQ(dir.read("Wendrel.json"), old);  // the old progress, untouched
  ASSERT_TRUE(dir.exists("Wendrel.json.tmp"));
  EXPECT_GE(dir.read("Wendrel.json.tmp").size(), 1u);  // the torn write went only there

  {
    LogCapture log;
    FileStore store(dir.path());
    store.open("Wendrel");
    EXPECT_EQ(store.get("timeCount1"), 75);
    EXPECT_TRUE(log.lines.empty());  // a leftover temporary is no fault
  }

  status = flushInChild(dir.path(), RLIM_INFINITY);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  FileStore store(dir.path());
  store.open("Wendrel");
  EXPECT_EQ(store.get("timeCount1"), 1001);  // the new progress, whole
  EXPECT_EQ(store.get("timeCount2000"), 3000);
  EXPECT_FALSE(dir.exists("Wendrel.json.tmp"));
}

TEST(FileStore, AFolderThatCannotBeWrittenFailsTheFlush) {
  TempFolder dir;
  dir.write("plain-file", "x");
  struct Case {
    const char* what;
    std::string folder;
  };
  const Case cases[] = {
      {"a file where the folder should be", dir.file("plain-file")},
      {"a folder below a file", dir.file("plain-file/sub")},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    FileStore store(c.folder);
    store.open("Wendrel");
    store.set("selectCnt", 20);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(log.lines.empty());
  }
  if (geteuid() != 0) {  // root writes anywhere
    std::filesystem::create_directory(dir.file("locked"));
    std::filesystem::permissions(dir.file("locked"), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
    FileStore store(dir.file("locked"));
    store.open("Wendrel");
    store.set("selectCnt", 20);
    EXPECT_FALSE(store.flush());
  }
}

TEST(FileStore, FlushWithoutAUsableNameFails) {
  TempFolder dir;
  LogCapture log;
  FileStore unopened(dir.path());
  EXPECT_FALSE(unopened.flush());
  FileStore escaping(dir.path());
  escaping.open("../Wendrel");
  EXPECT_FALSE(escaping.flush());
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/../Wendrel.json"));
  EXPECT_GE(log.lines.size(), 2u);
}

}  // namespace
