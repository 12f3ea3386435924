// walkthrough FILE...: runs each script in a fresh game at virtual time 0 on the
// preloader frame; stops a script at its first unmet expectation and says where
// and what was seen; exits non-zero when any script failed.
//
// walkthrough --strict FILE... plays them strictly (see tests/harness/harness.h):
// a press that another object would take, or any log line, fails the script.
//
// walkthrough --fixture LAYOUT.json CLASS FILE... runs the scripts on a root of
// CLASS from that layout instead of the game (the harness's own tests).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness/script.h"

namespace {

// Log lines shown under a failed script, the latest last.
constexpr std::size_t kLogTail = 15;

struct Fixture {
  std::string layout;
  std::string rootClass;
};

bool readFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  *text = ss.str();
  return true;
}

void printLogTail(const harness::Harness& h) {
  auto& lines = h.logLines();
  if (lines.empty()) return;
  std::fprintf(stderr, "  last log lines:\n");
  for (std::size_t i = lines.size() > kLogTail ? lines.size() - kLogTail : 0; i < lines.size(); ++i)
    std::fprintf(stderr, "    %s\n", lines[i].c_str());
}

bool runOne(const std::string& path, const Fixture* fixture, bool strict) {
  std::string text;
  if (!readFile(path, &text)) {
    std::fprintf(stderr, "FAIL %s: cannot be read\n", path.c_str());
    return false;
  }
  harness::Harness h;
  h.setStrict(strict);  // before the start, so that its log lines count too
  try {
    if (fixture)
      h.startFixture(fixture->layout, fixture->rootClass);
    else
      h.startGame();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "FAIL %s: the game did not start: %s\n", path.c_str(), e.what());
    return false;
  }
  std::istringstream script(text);
  if (auto failure = harness::runScript(h, script)) {
    std::fprintf(stderr, "FAIL %s:%d: %s\n", path.c_str(), failure->line, failure->message.c_str());
    printLogTail(h);
    return false;
  }
  std::printf("ok   %s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Fixture fixture;
  bool useFixture = false;
  bool strict = false;
  if (!args.empty() && args[0] == "--strict") {
    strict = true;
    args.erase(args.begin());
  }
  if (!args.empty() && args[0] == "--fixture") {
    if (args.size() < 3 || !readFile(args[1], &fixture.layout)) {
      std::fprintf(stderr, "walkthrough: --fixture needs a readable layout file and a class\n");
      return 2;
    }
    fixture.rootClass = args[2];
    useFixture = true;
    args.erase(args.begin(), args.begin() + 3);
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: walkthrough [--strict] [--fixture LAYOUT.json CLASS] FILE...\n");
    return 2;
  }
  int failed = 0;
  for (auto& path : args)
    if (!runOne(path, useFixture ? &fixture : nullptr, strict)) ++failed;
  if (failed) std::fprintf(stderr, "%d of %zu walkthrough scripts failed\n", failed, args.size());
  return failed ? 1 : 0;
}
