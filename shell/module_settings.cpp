#include "shell/module_settings.h"

#include <map>

namespace shell {

namespace {

// SHA-256 of each level's module, kept with the app.
// Placeholders: all zero until the published modules' digests are filled in.
constexpr std::array<rt::Digest, 10> kDigests = {{
    {},  // level10
    {},  // level11
    {},  // level12
    {},  // level13
    {},  // level14
    {},  // level15
    {},  // level16
    {},  // level17
    {},  // level18
    {},  // level19
}};

std::optional<std::string>& hostOverride() {
  static std::optional<std::string> host;
  return host;
}

std::map<int, rt::Digest>& digestOverrides() {
  static std::map<int, rt::Digest> digests;
  return digests;
}

}  // namespace

URLList makeURLArray() {
  const std::string host = hostOverride().value_or(levelHost);
  URLList urls;
  for (int n = kFirstModuleLevel; n <= 19; ++n)
    urls[static_cast<std::size_t>(n)] = host + levelPath + "level" + std::to_string(n);
  return urls;
}

std::optional<rt::Digest> levelDigest(int level) {
  if (level < kFirstModuleLevel || level > 19) return std::nullopt;
  auto& over = digestOverrides();
  if (auto it = over.find(level); it != over.end()) return it->second;
  return kDigests[static_cast<std::size_t>(level - kFirstModuleLevel)];
}

namespace testing {

void replaceLevelHost(std::optional<std::string> host) { hostOverride() = std::move(host); }

void replaceLevelDigest(int level, std::optional<rt::Digest> digest) {
  if (digest)
    digestOverrides()[level] = *digest;
  else
    digestOverrides().erase(level);
}

}  // namespace testing

}  // namespace shell
