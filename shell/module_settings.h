// Where the level modules of levels 10 to 19 come from, and the SHA-256 digest
// kept with the app for each: a module is loaded only when its bytes match.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/services.h"

namespace shell {

inline constexpr int kFirstModuleLevel = 10;

// The level server.
inline constexpr const char* levelHost = "https://levels.halvisto.example";
inline constexpr const char* levelPath = "/games/halvisto/";

// Index N holds level N's address (N 10..19); the other entries are empty.
using URLList = std::array<std::string, 20>;
// The addresses on the level server in use (the host above unless the app was
// started with another, or a test replaced it): host + "/games/halvisto/" +
// "level10" ... "level19".
URLList makeURLArray();

// The level server for this run, set once at start-up (the app's --level-host
// option or its ESCAPE_LEVEL_HOST variable): "http://" or "https://", a host
// name, IPv4 or bracketed IPv6 address, an optional port, and nothing else (no
// path, query, user or escape), so no setting can bend the addresses. False,
// with the reason in `why` and the host in use kept, when it is anything else.
// The digests kept with the app stay the check of what any server sends.
bool useLevelHost(const std::string& host, std::string* why = nullptr);
// The host the addresses are made from now.
std::string levelHostInUse();

// The digest kept for level N's module; none outside 10..19.
std::optional<rt::Digest> levelDigest(int level);

// Test seam: tests serve modules from a local server and fixtures of their own.
// A main clip built afterwards takes the replaced host; a replaced digest holds
// from the next check. Nothing in the app calls these.
namespace testing {
void replaceLevelHost(std::optional<std::string> host);
void replaceLevelDigest(int level, std::optional<rt::Digest> digest);
}  // namespace testing

}  // namespace shell
