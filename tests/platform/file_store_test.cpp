// The desktop progress store on a real folder: what it keeps, what it refuses
// to lose, and what a write cut short leaves behind.
#include "runtime/platform/file_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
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

TEST(FileStore, GarbledFilesAreKeptAsideAndTheStoreStartsEmpty) {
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

// Every descriptor in use: the soft limit lowered to what is open, then the rest filled.
class DescriptorsUsedUp {
 public:
  bool start() {
    if (getrlimit(RLIMIT_NOFILE, &old_) != 0) return false;
    lowered_ = true;
    rlimit low = old_;
    low.rlim_cur = std::min<rlim_t>(old_.rlim_cur, 64);
    if (setrlimit(RLIMIT_NOFILE, &low) != 0) return false;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fds_.push_back(fd);
    return errno == EMFILE;
  }
  void lift() {
    for (int fd : fds_) ::close(fd);
    fds_.clear();
    if (lowered_) setrlimit(RLIMIT_NOFILE, &old_);
    lowered_ = false;
  }
  ~DescriptorsUsedUp() { lift(); }

 private:
  rlimit old_{};
  bool lowered_ = false;
  std::vector<int> fds_;
};

// The file's read permission taken away. Root reads whatever the bits say, so
// as root the store's reads run as "nobody" meanwhile, in a folder anyone may
// write: as a player's own account would, with the file's bits against it.
class NoPermission {
 public:
  bool start(const TempFolder& dir, std::string& skip) {
    std::filesystem::permissions(dir.file("Wendrel.json"), std::filesystem::perms::none);
    if (geteuid() != 0) return true;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    if (seteuid(65534) != 0) {
      skip = "running as root and cannot act as another user (seteuid: " + std::string(std::strerror(errno)) +
             "), so no permission bit stops a read here";
      return false;
    }
    dropped_ = true;
    return true;
  }
  void lift(const TempFolder& dir) {
    if (dropped_ && seteuid(0) == 0) dropped_ = false;
    std::filesystem::permissions(dir.file("Wendrel.json"), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write);
  }
  ~NoPermission() {
    if (dropped_) (void)seteuid(0);
  }

 private:
  bool dropped_ = false;
};

struct ReadCase {
  const char* what;
  const char* onDisk;  // the file before the run; null for none
  // Makes the fault after the file is in place; none for faults that are the file itself.
  std::function<bool(const TempFolder&, std::string& skip)> start;
  std::function<void(const TempFolder&)> lift;
  bool keptAside;       // the file is moved aside at open
  bool firstWriteLands; // the write while the fault holds reaches the disk
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadFailure : public ::testing::TestWithParam<ReadCase> {};

constexpr const char* kGoodProgress = R"({"selectCnt": 19, "timeCount1": 75, "gameScore1": 66666})";

// What is on disk after a write, while the fault holds and once it is lifted:
// good progress that could not be read is never replaced, and is merged with
// this run's values once it reads.
TEST_P(ReadFailure, GoodProgressThatCannotBeReadIsNeverReplaced) {
  const ReadCase& c = GetParam();
  TempFolder dir;
  if (c.onDisk) dir.write("Wendrel.json", c.onDisk);
  LogCapture log;
  std::string skip;
  if (c.start && !c.start(dir, skip)) {
    if (c.lift) c.lift(dir);
    GTEST_SKIP() << skip;
  }
  FileStore store(dir.path());
  store.open("Wendrel");
  EXPECT_FALSE(store.get("timeCount1"));  // the run starts on its own values
  store.set("timeCount2", 30);
  const bool firstWrite = store.flush();
  if (c.lift) c.lift(dir);
  EXPECT_EQ(firstWrite, c.firstWriteLands);
  EXPECT_EQ(dir.filesStartingWith("Wendrel.json.bad-").size(), c.keptAside ? 1u : 0u);
  if (!c.firstWriteLands) {
    EXPECT_TRUE(log.has("cannot be read"));
    EXPECT_TRUE(log.has("nothing written over it"));
    if (c.onDisk) {
      EXPECT_EQ(dir.read("Wendrel.json"), c.onDisk);  // byte for byte
    }
  }

  store.set("gameScore2", 100);
  ASSERT_TRUE(store.flush());
  auto onDisk = nlohmann::json::parse(dir.read("Wendrel.json"));
  EXPECT_EQ(onDisk["timeCount2"], 30);
  EXPECT_EQ(onDisk["gameScore2"], 100);
  const bool goodProgress = c.onDisk == kGoodProgress;
  EXPECT_EQ(onDisk.contains("timeCount1"), goodProgress) << onDisk.dump();
  if (goodProgress) {
    EXPECT_EQ(onDisk["timeCount1"], 75);
    EXPECT_EQ(store.get("gameScore1"), 66666);  // the run now has the stored values too
    EXPECT_TRUE(log.has("can be read again"));
  }
  EXPECT_EQ(dir.filesStartingWith("Wendrel.json.tmp").size(), 0u);
}

DescriptorsUsedUp descriptors;
NoPermission permission;

INSTANTIATE_TEST_SUITE_P(
    FileStore, ReadFailure,
    ::testing::Values(
        ReadCase{.what = "no permission, then permission back",
                 .onDisk = kGoodProgress,
                 .start = [](const TempFolder& d, std::string& skip) { return permission.start(d, skip); },
                 .lift = [](const TempFolder& d) { permission.lift(d); },
                 .keptAside = false,
                 .firstWriteLands = false},
        ReadCase{.what = "every descriptor in use, then freed",
                 .onDisk = kGoodProgress,
                 .start = [](const TempFolder&, std::string& skip) {
#if defined(__SANITIZE_ADDRESS__)
                   // The sanitizers check each object through a pipe of their own, which needs
                   // descriptors too; the plain build runs this row.
                   skip = "under the sanitizers no descriptor can be left unused for their own checks";
                   return false;
#else
                   skip = "the descriptor limit cannot be lowered here";
                   return descriptors.start();
#endif
                 },
                 .lift = [](const TempFolder&) { descriptors.lift(); },
                 .keptAside = false,
                 .firstWriteLands = false},
        ReadCase{.what = "a folder where the file should be, then gone",
                 .onDisk = nullptr,
                 .start = [](const TempFolder& d, std::string&) {
                   return std::filesystem::create_directory(d.file("Wendrel.json"));
                 },
                 .lift = [](const TempFolder& d) { std::filesystem::remove(d.file("Wendrel.json")); },
                 .keptAside = false,
                 .firstWriteLands = false},
        ReadCase{.what = "garbled", .onDisk = "{\"selectCnt\": 19, \"time", .start = {}, .lift = {},
                 .keptAside = true, .firstWriteLands = true},
        ReadCase{.what = "missing", .onDisk = nullptr, .start = {}, .lift = {}, .keptAside = false,
                 .firstWriteLands = true}),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
      std::string name;
      for (const char* p = info.param.what; *p && *p != ','; ++p) name += std::isalnum(*p) ? *p : '_';
      return name;
    });

TEST(FileStore, AStoreThatIsALinkIsWrittenThroughToItsTarget) {
  TempFolder dir;
  std::filesystem::create_directory(dir.file("saves"));
  dir.write("saves/progress.json", kGoodProgress);
  std::filesystem::create_symlink("saves/progress.json", dir.file("Wendrel.json"));
  {
    FileStore store(dir.path());
    store.open("Wendrel");
    EXPECT_EQ(store.get("timeCount1"), 75);
    store.set("timeCount2", 30);
    ASSERT_TRUE(store.flush());
  }
  ASSERT_TRUE(std::filesystem::is_symlink(dir.file("Wendrel.json")));
  EXPECT_EQ(std::filesystem::read_symlink(dir.file("Wendrel.json")), "saves/progress.json");
  auto onDisk = nlohmann::json::parse(dir.read("saves/progress.json"));
  EXPECT_EQ(onDisk["timeCount1"], 75);
  EXPECT_EQ(onDisk["timeCount2"], 30);
  EXPECT_EQ(dir.filesStartingWith("Wendrel.json").size(), 1u);  // the link, and no temporary beside it
  EXPECT_FALSE(dir.exists("saves/progress.json.tmp"));

  // A garbled target is kept aside beside itself; the link points at the new progress.
  dir.write("saves/progress.json", "{");
  FileStore store(dir.path());
  store.open("Wendrel");
  store.set("timeCount3", 5);
  ASSERT_TRUE(store.flush());
  ASSERT_TRUE(std::filesystem::is_symlink(dir.file("Wendrel.json")));
  EXPECT_EQ(nlohmann::json::parse(dir.read("Wendrel.json"))["timeCount3"], 5);
  int aside = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.file("saves")))
    aside += e.path().filename().string().rfind("progress.json.bad-", 0) == 0;
  EXPECT_EQ(aside, 1);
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
