/*
 * Turns lines of text into calls on the harness and reports the first that fails. A script is read
 * line by line by `runScript`, which hands each to `Harness::run`; there it is split into words,
 * looked up in a table of commands and passed to the matching harness method. `expect` and the
 * `under` form of a press are handled before the table. The `level` command goes through the same
 * route again, since it plays a list of lines from `wayToLevel`.
 */
#include "tests/harness/script.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace harness {

namespace {

std::optional<double> number(const std::string& s) {
  // Without this, `strtod` would stop at the start of an empty text, which is also its end, and
  // the text would pass as 0.
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The whole word must be used up, so "12px" is refused and "1e3" gives 1000. Infinity, NaN and
  // values too large for a double are refused as well.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> whole(const std::string& s) {
  auto v = number(s);
  // The bound of 4e9 lies below the largest 32-bit unsigned value, 4294967295, so a seed that is
  // not negative fits its type. Negative numbers pass here, and each command checks the sign
  // itself.
  if (!v || *v != std::floor(*v) || std::fabs(*v) > 4e9) return std::nullopt;
  return static_cast<int64_t>(*v);
}

using Words = std::vector<std::string>;

// The shell's level-select page as a player meets it: the preloader holds for
// 100 frames and 1 s more; the carousel opens on its home step, which shows
// levels 11 and 10; each step towards level 1 (`prevlevel`) or level 19
// (`nextlevel`) slides for 1 s, and step s shows levels 19 - 2s and 18 - 2s.
constexpr int kPreloaderMs = 4500;
constexpr int kHomeStep = 4;
constexpr int kSlideMs = 1000;
// The carousel arithmetic and the `level` command both use this, but the usage text of `level`
// spells out 19 by hand and has to change with it.
constexpr int kLastLevel = 19;
// The shell builds the room this long after the playing page shows.
constexpr int kRoomBuiltMs = 10;

// A table entry. `args` is an exact count, checked before `run` is called, which lets the handlers
// index their words without checking the size.
struct Command {
  std::size_t args;   // words after the command's name
  const char* usage;  // shown when the words do not fit
  std::function<Outcome(Harness&, const Words&)> run;
};

// Runs `fn` with the numbers of words [1..] that it needs, or gives the usage.
template <class F>
std::function<Outcome(Harness&, const Words&)> withPoint(F fn, std::size_t at, const char* usage) {
  // `at` is the index of the x word, and y follows it. For `drag PATH X Y` it is 2, since word 0
  // is the command and word 1 the path.
  return [fn, at, usage](Harness& h, const Words& w) {
    auto x = number(w[at]), y = number(w[at + 1]);
    if (!x || !y) return Outcome::fail(std::string("usage: ") + usage);
    return fn(h, w, *x, *y);
  };
}

const std::map<std::string, Command>& commands() {
  // Built on the first call and kept, so the iterators from separate calls to `commands()` in
  // `runLine` belong to the same map.
  static const std::map<std::string, Command> table = {
      {"seed", {1, "seed N", [](Harness& h, const Words& w) {
                  auto n = whole(w[1]);
                  if (!n || *n < 0) return Outcome::fail("usage: seed N (a whole number, 0 or more)");
                  return h.seed(static_cast<uint32_t>(*n));
                }}},
      {"wait", {1, "wait MS", [](Harness& h, const Words& w) {
                  auto ms = number(w[1]);
                  if (!ms) return Outcome::fail("usage: wait MS");
                  return h.wait(*ms);
                }}},
      {"frames", {1, "frames N", [](Harness& h, const Words& w) {
                    auto n = whole(w[1]);
                    if (!n || *n < 0) return Outcome::fail("usage: frames N (a whole number, 0 or more)");
                    return h.frames(static_cast<int>(*n));
                  }}},
      {"level", {1, "level N", [](Harness& h, const Words& w) {
                   auto n = whole(w[1]);
                   if (!n || *n < 1 || *n > kLastLevel) return Outcome::fail("usage: level N (a level, 1 to 19)");
                   // Each inner line goes through `run`, so strict play checks the log after every
                   // step of the way and a failure names the step.
                   return h.play(wayToLevel(static_cast<int>(*n)));
                 }}},
      {"press", {1, "press PATH [under COVER]", [](Harness& h, const Words& w) { return h.press(w[1]); }}},
      {"release", {1, "release PATH", [](Harness& h, const Words& w) { return h.release(w[1]); }}},
      {"click", {1, "click PATH [under COVER]", [](Harness& h, const Words& w) { return h.click(w[1]); }}},
      {"drag", {3, "drag PATH X Y", withPoint([](Harness& h, const Words& w, double x, double y) {
                  return h.drag(w[1], x, y);
                }, 2, "drag PATH X Y")}},
      {"dragto", {2, "dragto PATH TARGET", [](Harness& h, const Words& w) { return h.dragTo(w[1], w[2]); }}},
      {"down", {2, "down X Y", withPoint([](Harness& h, const Words&, double x, double y) { return h.down(x, y); },
                                         1, "down X Y")}},
      {"move", {2, "move X Y", withPoint([](Harness& h, const Words&, double x, double y) { return h.move(x, y); },
                                         1, "move X Y")}},
      {"up", {2, "up X Y", withPoint([](Harness& h, const Words&, double x, double y) { return h.up(x, y); }, 1,
                                     "up X Y")}},
      {"key", {1, "key back", [](Harness& h, const Words& w) {
                 if (w[1] != "back") return Outcome::fail("usage: key back");
                 return h.keyBack();
               }}},
      {"deactivate", {0, "deactivate", [](Harness& h, const Words&) { return h.deactivate(); }}},
      {"activate", {0, "activate", [](Harness& h, const Words&) { return h.activate(); }}},
      {"shot", {1, "shot FILE.png", [](Harness& h, const Words& w) { return h.screenshot(w[1]); }}},
  };
  return table;
}

}  // namespace

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Lines wayToLevel(int level) {
  if (level < 1 || level > kLastLevel) throw std::out_of_range("wayToLevel: no level " + std::to_string(level));
  // Integer division puts two levels on a step: 11 and 10 both give 4, level 8 gives 11 / 2 = 5,
  // level 19 gives 0 and level 1 gives 9.
  const int step = (kLastLevel - level) / 2;
  const std::string wait = "wait " + std::to_string(kSlideMs);
  Lines way{"wait " + std::to_string(kPreloaderMs), "expect page playPage", "press play_btn", "expect page levelpage",
            "expect shell cc " + std::to_string(kHomeStep)};
  // At most one of these loops runs. Level 1 takes five `prevlevel` presses, from 4 to 9, level 19
  // takes four `nextlevel` presses, and levels 10 and 11 take none. The wait after each press lets
  // the slide end before the next.
  for (int s = kHomeStep; s < step; ++s) way = way + Lines{"press prevlevel", wait};
  for (int s = kHomeStep; s > step; --s) way = way + Lines{"press nextlevel", wait};
  // The wait for the room must stay the last line: a harness test removes it to stop before the
  // room is built.
  return way + Lines{"press coml.comlevel.levl" + std::to_string(level), "expect page addlevel",
                     "wait " + std::to_string(kRoomBuiltMs)};
}

bool splitLine(const std::string& line, std::vector<std::string>* words, std::string* why) {
  words->clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Reached only between words or right after an unquoted one, so `press btn#note` gives "press"
    // and "btn".
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char q = line[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        // A backslash makes the next character literal, whichever it is, so an escaped quote does
        // not end the text. A backslash at the very end of the line is kept, and the text then
        // counts as unclosed.
        if (q == '\\' && i < line.size()) q = line[i++];
        word += q;
      }
      if (!closed) {
        if (why) *why = "a quoted text is not closed";
        return false;
      }
    } else {
      // A quote inside an unquoted word is an ordinary character; it opens a quoted text only at
      // the start of a word.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
        word += line[i++];
    }
    // An empty pair of quotes also arrives here and counts as a word of its own.
    words->push_back(std::move(word));
  }
  return true;
}

Outcome Harness::run(const std::string& line) {
  Outcome o = runLine(line);
  // A line that failed keeps its own message, and its log lines stay unchecked. Blank lines and
  // comments succeed, so they trigger the check too.
  if (o && strict_) o = checkNoNewLogLines();
  return o;
}

Outcome Harness::play(const Lines& lines) {
  for (const std::string& line : lines)
    if (auto o = run(line); !o) return Outcome::fail(line + ": " + o.message);
  return {};
}

Outcome Harness::runLine(const std::string& line) {
  Words w;
  std::string why;
  if (!splitLine(line, &w, &why)) return Outcome::fail(why);
  if (w.empty()) return {};
  if (w[0] == "expect") {
    // Steps already due, such as a 0 ms timer set by the last press, run before the state is read;
    // the clock does not move.
    runtime_->scheduler.runDue();
    return expect(Words(w.begin() + 1, w.end()));
  }
  // `press PATH under COVER`: a press that the cover over PATH takes on purpose.
  if ((w[0] == "press" || w[0] == "click") && w.size() == 4 && w[2] == "under")
    return pressUnder(w[1], w[3], w[0] == "click");
  auto it = commands().find(w[0]);
  if (it == commands().end()) return Outcome::fail("unknown command \"" + w[0] + "\"");
  // The name is one of the words, hence the 1 added. A four-word press whose third word is not
  // `under` also ends here, with the usage text.
  if (w.size() != it->second.args + 1) return Outcome::fail(std::string("usage: ") + it->second.usage);
  return it->second.run(*this, w);
}

// Plays the stream up to its first failure and returns nothing when all lines pass, as an empty
// script does. Blank and comment lines are counted, so the number matches the line in the file.
std::optional<ScriptFailure> runScript(Harness& h, std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    Outcome o;
    try {
      o = h.run(line);
    } catch (const std::exception& e) {
      o = Outcome::fail(std::string("the game threw: ") + e.what());
    }
    if (!o) return ScriptFailure{number, o.message};
  }
  return std::nullopt;
}

}  // namespace harness
