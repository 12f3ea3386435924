// monkey --room N [--room M ...] [--seeds S] [--first-seed K] [--events E] [--pace MS] [--walk] [--print]
//        [--out DIR]
//   plays S seeds (K, K + 1, ...) of E random events in each room; a touch
//   comes at least MS (50) after the one before, as a finger's; --walk plays
//   the room's walkthrough with harmless events between its commands first;
//   --print shows every seed's script.
//   A seed that breaks an invariant prints its events, cut down to what still
//   breaks it, as a walkthrough script, and writes it to DIR (default: here).
// monkey --replay FILE...
//   plays scripts on a fresh game, checking the invariants after every line.
// Exits non-zero when anything broke.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/monkey/player.h"

#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

struct Options {
  std::vector<int> rooms;
  int seeds = 1;
  uint32_t firstSeed = 1;
  int events = 1000;
  int paceMs = 50;
  bool walk = false;
  bool print = false;  // every seed's script, not only a failing one's
  std::string out = ".";
  std::vector<std::string> replays;
};

int usage() {
  std::fprintf(stderr,
               "usage: monkey --room N [--room M ...] [--seeds S] [--first-seed K] [--events E] [--pace MS] "
               "[--walk] [--print] [--out DIR]\n       monkey --replay FILE...\n");
  return 2;
}

bool readLines(const std::string& path, std::vector<std::string>* lines) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) lines->push_back(line);
  return true;
}

std::string walkthroughOf(int room) {
  return std::string(MONKEY_WALKTHROUGHS_DIR) + "/level" + std::to_string(room) + ".txt";
}

void writeScript(const std::string& path, const std::vector<std::string>& script, const std::string& fault) {
  std::ofstream out(path);
  for (auto& l : script) out << l << "\n";
  out << "# breaks here: " << fault << "\n";
}

void printScript(const std::vector<std::string>& script) {
  for (auto& l : script) std::fprintf(stderr, "  %s\n", l.c_str());
}

#ifdef MONKEY_SANITIZED
// A sanitizer ends the process at the fault; the seed's events so far replay it.
void lastWord() {
  const auto* script = monkey::scriptInPlay();
  if (!script) return;
  std::fprintf(stderr, "monkey: the sanitizer stopped this seed; its events so far, as a walkthrough script:\n");
  printScript(*script);
}
#endif

bool playSeed(const Options& opt, int room, uint32_t seed) {
  monkey::Run run;
  run.room = room;
  run.seed = seed;
  run.events = opt.events;
  run.paceMs = opt.paceMs;
  run.mode = opt.walk ? monkey::Mode::Walk : monkey::Mode::Play;
  if (opt.walk && !readLines(walkthroughOf(room), &run.walkthrough)) {
    std::fprintf(stderr, "FAIL room %d: no walkthrough at %s\n", room, walkthroughOf(room).c_str());
    return false;
  }
  const monkey::Result r = monkey::play(run);
  if (r.fault.empty()) {
    std::printf("ok   room %d seed %u%s: %d events, %.0f s of play, %zu lines", room, seed, opt.walk ? " (walk)" : "",
                r.events, r.playedMs / 1000, r.script.size());
    if (opt.walk) std::printf(", %zu walkthrough commands found nothing to act on", r.missed.size());
    std::printf("\n");
    if (opt.print) {
      for (auto& l : r.script) std::printf("  %s\n", l.c_str());
      for (auto& l : r.missed) std::printf("  missed: %s\n", l.c_str());
    }
    return true;
  }
  std::fprintf(stderr, "FAIL room %d seed %u%s after %d events: %s\n", room, seed, opt.walk ? " (walk)" : "",
               r.events, r.fault.c_str());
  const std::string base = opt.out + "/monkey-room" + std::to_string(room) + "-seed" + std::to_string(seed);
  writeScript(base + "-whole.txt", r.script, r.fault);
  // The cut script may break the same invariant in other words (another slot, another item).
  std::vector<std::string> script = monkey::shrink(r.script, r.fault);
  const std::string cutFault = monkey::replay(script).fault;
  writeScript(base + ".txt", script, cutFault.empty() ? r.fault : cutFault);
  script.push_back("# breaks here: " + (cutFault.empty() ? r.fault : cutFault));
  std::fprintf(stderr,
               "  the events, cut to %zu of %zu lines, as a walkthrough script (%s.txt, the whole in %s-whole.txt;\n"
               "  replay either with monkey --replay FILE):\n",
               script.size(), r.script.size(), base.c_str(), base.c_str());
  printScript(script);
  return false;
}

bool replayFile(const std::string& path) {
  std::vector<std::string> lines;
  if (!readLines(path, &lines)) {
    std::fprintf(stderr, "FAIL %s: cannot be read\n", path.c_str());
    return false;
  }
  const monkey::Replayed r = monkey::replay(lines);
  if (r.fault.empty()) {
    std::printf("ok   %s: every invariant held on every line\n", path.c_str());
    return true;
  }
  std::fprintf(stderr, "FAIL %s:%d: %s\n", path.c_str(), r.line, r.fault.c_str());
  return false;
}

bool parse(int argc, char** argv, Options* opt) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](long lo, long hi, long* v) {
      if (i + 1 >= args.size()) return false;
      char* end = nullptr;
      *v = std::strtol(args[++i].c_str(), &end, 10);
      return *end == '\0' && *v >= lo && *v <= hi;
    };
    long v = 0;
    if (a == "--room" && value(1, 19, &v)) {
      opt->rooms.push_back(static_cast<int>(v));
    } else if (a == "--seeds" && value(1, 1000000, &v)) {
      opt->seeds = static_cast<int>(v);
    } else if (a == "--first-seed" && value(0, 4000000000L, &v)) {
      opt->firstSeed = static_cast<uint32_t>(v);
    } else if (a == "--events" && value(0, 100000000, &v)) {
      opt->events = static_cast<int>(v);
    } else if (a == "--pace" && value(0, 10000, &v)) {
      opt->paceMs = static_cast<int>(v);
    } else if (a == "--walk") {
      opt->walk = true;
    } else if (a == "--print") {
      opt->print = true;
    } else if (a == "--out" && i + 1 < args.size()) {
      opt->out = args[++i];
    } else if (a == "--replay") {
      opt->replays.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      return !opt->replays.empty();
    } else {
      return false;
    }
  }
  return !opt->rooms.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, &opt)) return usage();
#ifdef MONKEY_SANITIZED
  __sanitizer_set_death_callback(lastWord);
#endif
  int failed = 0, played = 0;
  if (!opt.replays.empty()) {
    for (auto& path : opt.replays) failed += replayFile(path) ? 0 : 1;
    return failed ? 1 : 0;
  }
  const auto started = std::chrono::steady_clock::now();
  for (int room : opt.rooms)
    for (int s = 0; s < opt.seeds; ++s, ++played) failed += playSeed(opt, room, opt.firstSeed + s) ? 0 : 1;
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d passed, %d failed\n", played - failed, failed);
  std::printf("(%.1f s)\n", secs);
  return failed ? 1 : 0;
}
