// The plain main of the module fuzz target, where libFuzzer is not at hand:
//   module_fuzz PATH...             plays each file, or each file in a folder
//                                   (a crash file from libFuzzer replays so)
//   module_fuzz --accepted FILE...  each must be accepted
//   module_fuzz --refused DIR...    each file named in DIR/reasons.txt
//                                   ("file  part of the refusal") must be
//                                   refused for that reason, and every .json
//                                   file in DIR must be named there
// Exits non-zero when a file is not as asked; a fault in the target aborts.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/module_fuzz.h"

namespace {

namespace fs = std::filesystem;

bool play(const fs::path& file, fuzz::Verdict* v) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "FAIL %s: cannot be read\n", file.c_str());
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bytes = ss.str();
  *v = fuzz::playModule(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return true;
}

std::vector<fs::path> filesOf(const fs::path& p) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (fs::is_directory(p, ec)) {
    for (auto& e : fs::directory_iterator(p, ec))
      if (e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
  } else {
    out.push_back(p);
  }
  return out;
}

bool accepted(const fs::path& file) {
  fuzz::Verdict v;
  if (!play(file, &v)) return false;
  if (v.accepted) {
    std::printf("ok   %s: accepted and played\n", file.c_str());
    return true;
  }
  std::fprintf(stderr, "FAIL %s: refused: %s\n", file.c_str(), v.why.c_str());
  return false;
}

// Every listed file refused for its reason, and no .json file left unlisted.
int refusedIn(const fs::path& dir) {
  std::ifstream list(dir / "reasons.txt");
  if (!list) {
    std::fprintf(stderr, "FAIL %s: no reasons.txt\n", dir.c_str());
    return 1;
  }
  int failed = 0;
  std::set<std::string> listed;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t gap = line.find_first_of(" \t");
    const std::string name = line.substr(0, gap);
    const std::string reason = gap == std::string::npos ? "" : line.substr(line.find_first_not_of(" \t", gap));
    listed.insert(name);
    fuzz::Verdict v;
    if (!play(dir / name, &v)) {
      ++failed;
    } else if (v.accepted) {
      std::fprintf(stderr, "FAIL %s: accepted; expected a refusal for \"%s\"\n", name.c_str(), reason.c_str());
      ++failed;
    } else if (v.why.find(reason) == std::string::npos) {
      std::fprintf(stderr, "FAIL %s: refused for \"%s\"; expected \"%s\"\n", name.c_str(), v.why.c_str(),
                   reason.c_str());
      ++failed;
    } else {
      std::printf("ok   %s: refused: %s\n", name.c_str(), v.why.c_str());
    }
  }
  for (auto& f : filesOf(dir))
    if (f.extension() == ".json" && !listed.count(f.filename().string())) {
      std::fprintf(stderr, "FAIL %s: not named in reasons.txt\n", f.c_str());
      ++failed;
    }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fprintf(stderr, "usage: module_fuzz [--accepted|--refused] PATH...\n");
    return 2;
  }
  std::string mode;
  if (args[0] == "--accepted" || args[0] == "--refused") {
    mode = args[0];
    args.erase(args.begin());
  }
  int failed = 0, played = 0;
  for (auto& a : args) {
    if (mode == "--refused") {
      failed += refusedIn(a);
      ++played;
      continue;
    }
    for (auto& f : filesOf(a)) {
      ++played;
      fuzz::Verdict v;
      if (mode == "--accepted")
        failed += accepted(f) ? 0 : 1;
      else if (play(f, &v))
        std::printf("ok   %s: %s\n", f.c_str(), v.accepted ? "accepted and played" : ("refused: " + v.why).c_str());
      else
        ++failed;
    }
  }
  if (played == 0) {
    std::fprintf(stderr, "module_fuzz: no files\n");
    return 2;
  }
  return failed ? 1 : 0;
}
