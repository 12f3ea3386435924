// The digests kept with the app are those of the published module files: a
// module edited without its digest would never be shown.
#include <gtest/gtest.h>

#include "runtime/platform/sha256_openssl.h"
#include "shell/module_settings.h"
#include "tests/modules/level_files.h"

namespace {

TEST(KeptDigests, MatchThePublishedModules) {
  for (int level = 10; level <= 19; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    auto bytes = testing_support::levelFileBytes(level);
    ASSERT_FALSE(bytes.empty()) << testing_support::levelFilePath(level);
    auto kept = shell::levelDigest(level);
    ASSERT_TRUE(kept);
    EXPECT_EQ(rt::platform::OpenSslSha256().digest(bytes), *kept);
  }
}

TEST(KeptDigests, TheAddressesAreOnTheLevelServer) {
  auto urls = shell::makeURLArray();
  for (int level = 10; level <= 19; ++level)
    EXPECT_EQ(urls[static_cast<std::size_t>(level)],
              std::string(shell::levelHost) + "/games/halvisto/level" + std::to_string(level));
}

// The host set at start-up takes only a scheme, a host and a port: anything
// that could bend the addresses (a path, a query, a user, an escape, another
// scheme) is refused and the host in use stays.
TEST(LevelHostSetting, TakesOnlyAnHttpOrHttpsHostAndPort) {
  struct Case {
    const char* host;
    bool taken;
  } cases[] = {
      {"http://127.0.0.1:8123", true},
      {"https://levels.example.org", true},
      {"http://localhost:65535/", true},
      {"http://[::1]:8000", true},
      {"ftp://127.0.0.1", false},
      {"127.0.0.1:8000", false},
      {"http://127.0.0.1:8000/other/path", false},
      {"http://127.0.0.1:8000?x=1", false},
      {"http://user@127.0.0.1", false},
      {"http://evil.example%2f..", false},
      {"http://127.0.0.1:0", false},
      {"http://127.0.0.1:99999", false},
      {"http://-bad-.example", false},
      {"http://", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    ASSERT_TRUE(shell::useLevelHost("http://before.example:1"));
    std::string why;
    EXPECT_EQ(shell::useLevelHost(c.host, &why), c.taken);
    if (c.taken) {
      std::string expected = c.host;
      if (expected.back() == '/') expected.pop_back();
      EXPECT_EQ(shell::levelHostInUse(), expected);
      EXPECT_EQ(shell::makeURLArray()[12], expected + "/games/halvisto/level12");
    } else {
      EXPECT_FALSE(why.empty());
      EXPECT_EQ(shell::levelHostInUse(), "http://before.example:1") << "a refused host changes nothing";
    }
  }
  ASSERT_TRUE(shell::useLevelHost(shell::levelHost));
}

}  // namespace
