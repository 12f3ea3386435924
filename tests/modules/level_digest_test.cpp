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

}  // namespace
