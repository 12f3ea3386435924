/*
 * Judges the pictures the game draws: each is planned offscreen at one fixed size, and its texts
 * are tested for placement, contrast, overlap, leaked names and wording. planFaults holds the
 * rules, pictureFaults feeds it a stage and the names found there, and a Collector keeps one entry
 * per distinct picture fault while a Harness is driven through script lines. For rooms, a first
 * full play finds where the road enters and last stands in a room; fresh games are then replayed
 * to those two points, because stepping through a room's frames disturbs the game being played.
 */
#include "tests/harness/drawing.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/desktop/screenshot.h"
#include "runtime/clip.h"

namespace harness {

namespace {

// The window size the rules are stated for.
constexpr int kWidth = 1280, kHeight = 800;
// The test is strict, so a text at exactly this ratio passes.
constexpr double kContrast = 4.5;

// Needs a whole identifier that also holds a digit, an underscore or a lower-to-upper step.
// "play_btn" and "closeOp" qualify, "options" does not, so a caption that is an ordinary word may
// match an instance name without being a fault.
bool identifierLike(const std::string& s) {
  static const std::regex ident("[A-Za-z_][A-Za-z0-9_]*");
  static const std::regex marked(".*([0-9_]|[a-z][A-Z]).*");
  return std::regex_match(s, ident) && std::regex_match(s, marked);
}

// Hidden children are walked too, so their names also count as leaks if a text shows them.
void namesBelow(const rt::DisplayObject& o, std::set<std::string>& out) {
  for (const std::string* n : {&o.name, &o.className()})
    if (identifierLike(*n)) out.insert(*n);
  if (!o.isClip()) return;
  for (auto& c : static_cast<const rt::Clip&>(o).children()) namesBelow(*c, out);
}

std::string who(const desk::PlannedText& t) {
  return "\"" + t.text + "\" (" + (t.ownerName.empty() ? "a nameless " + t.ownerClass : t.ownerName) + ")";
}

bool overlapping(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x + 0.5f < b.x + b.w && b.x + 0.5f < a.x + a.w && a.y + 0.5f < b.y + b.h && b.y + 0.5f < a.y + a.h;
}

bool inside(const SDL_FRect& in, const SDL_FRect& out) {
  return in.x + 0.5f >= out.x && in.y + 0.5f >= out.y && in.x + in.w <= out.x + out.w + 0.5f &&
         in.y + in.h <= out.y + out.h + 0.5f;
}

// The lowest contrast of the text's ink over the colours under its corners and centre.
double worstContrast(const desk::ScenePlan& plan, const desk::PlannedText& t) {
  const desk::Rgba ink = desk::mix(t.ink, t.alpha, t.under);
  // A text with a strip has a single colour behind it, so there is nothing to sample.
  if (t.strip) return desk::contrastRatio(ink, t.under);
  const SDL_FRect& r = t.rect;
  // The corner spots sit one pixel in, so they read what lies under the text and not its
  // neighbour.
  const SDL_FPoint spots[] = {{r.x + r.w / 2, r.y + r.h / 2}, {r.x + 1, r.y + 1}, {r.x + r.w - 1, r.y + 1},
                              {r.x + 1, r.y + r.h - 1}, {r.x + r.w - 1, r.y + r.h - 1}};
  // Black on white gives 21, the top of the contrast scale, so starting there hides no lower
  // result.
  double worst = 21;
  // Translucent ink takes on the colour beneath it, so it is mixed anew for each spot.
  for (const auto& p : spots) worst = std::min(worst, desk::contrastRatio(desk::mix(t.ink, t.alpha, plan.colourAt(p.x, p.y)), plan.colourAt(p.x, p.y)));
  return worst;
}

// One text can break several rules. The first verb list counts only at the start: "Use the key" is
// caught, "the key in use" is not. Scene labels are matched in lower case only, so "bg2" is caught
// and "BG2" is not.
std::vector<std::string> wordingOf(const std::string& text) {
  static const struct {
    std::regex pattern;
    const char* why;
  } rules[] = {
      {std::regex(R"(^(take|use|press|click|go to|pick up|drag|turn|put)\b|\b(tap|press|click) to\b)", std::regex::icase),
       "says what to do"},
      {std::regex(R"(\b(s|bg|pg)[0-9]+\b)"), "names a scene by its label"},
      {std::regex(R"(\bitem [0-9]+\b)", std::regex::icase), "names an item by its number"},
  };
  std::vector<std::string> out;
  for (const auto& r : rules)
    if (std::regex_search(text, r.pattern)) out.push_back(r.why);
  return out;
}

// Adds each fault once, with the first place it was seen.
struct Collector {
  DrawingFaults faults;
  // Keyed by the fault without its place, which is added only on output.
  std::set<std::string> seen;
  void add(const DrawingFaults& more, const std::string& where) {
    for (auto [from, to] : {std::pair{&more.drawing, &faults.drawing}, std::pair{&more.layout, &faults.layout},
                            std::pair{&more.wording, &faults.wording}})
      for (const auto& f : *from)
        if (seen.insert(f).second) to->push_back(where + ": " + f);
  }
  // The empty place keeps a fault's wording the same from picture to picture; with a place inside
  // it, each repeat would look new.
  void check(Harness& h, const std::string& where) { add(pictureFaults(*h.runtime().stage, ""), where); }
};

std::shared_ptr<rt::Clip> roomOf(Harness& h) { return std::dynamic_pointer_cast<rt::Clip>(h.find("room")); }

// Every frame of the room, as the room's own scripts set it up on entry.
void tourRoom(Harness& h, const std::string& when, Collector& c) {
  auto room = roomOf(h);
  if (!room) return;
  // Frames count from 1. The held pointer keeps the old room alive, so comparing it with the room
  // found after each jump is sound even when the frame's script removed it.
  for (int f = 1; f <= room->totalFrames(); ++f) {
    room->gotoAndStop(f);
    if (roomOf(h) != room) break;  // a frame that ends the room
    c.check(h, when + ", frame " + std::to_string(f) + " (" + room->currentLabel() + ")");
  }
}

// A failed step is recorded and the tour goes on. It bypasses the seen set, so repeated failures
// are each listed.
void run(Harness& h, Collector& c, const std::string& line, const std::string& where) {
  if (auto o = h.run(line); !o) c.faults.drawing.push_back(where + ": could not " + line + ": " + o.message);
}

}  // namespace

std::vector<std::string> scriptLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// count is a number of lines, not an index. Outcomes are dropped here because the pass through
// roadOf has already reported them.
std::unique_ptr<Harness> playedTo(const std::vector<std::string>& lines, std::size_t count) {
  auto h = std::make_unique<Harness>();
  h->startGame();
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) h->run(lines[i]);
  return h;
}

bool inRoom(Harness& h) {
  auto room = roomOf(h);
  auto options = h.find("options");
  if (!room || room->numChildren() == 0 || !room->onStage() || !options || !options->visible) return false;
  // A room can be visible itself yet sit under a hidden parent, so the whole chain is checked.
  for (std::shared_ptr<rt::DisplayObject> o = room; o; o = o->parentPtr())
    if (!o->visible) return false;  // a room left behind, kept hidden
  return true;
}

// Positions are line counts, so 0 means no room was entered and the values fit playedTo directly:
// a room first seen after index 4 gives first = 5, which replays indexes 0 to 4. The callback runs
// for lines outside rooms as well.
Road roadOf(const std::vector<std::string>& lines, const LineSeen& seen) {
  Road road;
  Harness h;
  h.startGame();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Outcome o = h.run(lines[i]);
    if (seen) seen(h, i, o);
    if (!inRoom(h)) continue;
    if (!road.first) road.first = i + 1;
    road.last = i + 1;
  }
  return road;
}

DrawingFaults pictureFaults(const rt::Stage& stage, const std::string& where) {
  std::set<std::string> names;
  for (auto& c : stage.children()) namesBelow(*c, names);
  return planFaults(desk::planOffscreen(stage, kWidth, kHeight), names, where);
}

DrawingFaults planFaults(const desk::ScenePlan& plan, const std::set<std::string>& names, const std::string& where) {
  const std::string at = where.empty() ? "" : where + ": ";
  DrawingFaults out;
  for (const auto& u : plan.unplaced)
    out.layout.push_back(at + "\"" + u.text + "\" (" + (u.ownerName.empty() ? u.ownerClass : u.ownerName) + "): " + u.why);
  for (std::size_t i = 0; i < plan.texts.size(); ++i) {
    const auto& t = plan.texts[i];
    if (!inside(t.rect, t.ownerBox)) out.drawing.push_back(at + who(t) + " runs outside its box");
    // The printed value is rounded to two decimals, so a ratio of 4.496 fails yet reads 4.50.
    if (const double c = worstContrast(plan, t); c < kContrast) {
      std::ostringstream s;
      s.precision(2);
      s << at << who(t) << " has a contrast of " << std::fixed << c << " to 1";
      out.drawing.push_back(s.str());
    }
    // Only a text equal to the name counts, not one that contains it.
    if (names.count(t.text)) out.drawing.push_back(at + who(t) + " is an instance or class name");
    // Starting at i + 1 reports each pair once and never sets a text against itself.
    for (std::size_t j = i + 1; j < plan.texts.size(); ++j)
      if (overlapping(t.rect, plan.texts[j].rect)) out.drawing.push_back(at + who(t) + " overlaps " + who(plan.texts[j]));
    for (const auto& why : wordingOf(t.text)) out.wording.push_back(at + who(t) + " " + why);
  }
  return out;
}

DrawingFaults roomDrawingFaults(const std::string& walkthroughPath) {
  const auto lines = scriptLines(walkthroughPath);
  Collector c;
  // A script that cannot be opened also ends here, since scriptLines then returns nothing.
  if (lines.empty()) {
    c.faults.drawing.push_back(walkthroughPath + ": no lines to play");
    return c.faults;
  }
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
  const std::string name = walkthroughPath.substr(walkthroughPath.find_last_of('/') + 1);
  // Along the road, the picture after every line.
  const Road road = roadOf(lines, [&](Harness& h, std::size_t i, const Outcome& o) {
    const std::string where = name + ":" + std::to_string(i + 1);
    if (!o) c.faults.drawing.push_back(where + ": could not " + lines[i] + ": " + o.message);
    c.check(h, where);
  });
  const std::size_t first = road.first, last = road.last;
  if (!first) {
    c.faults.drawing.push_back(name + ": the walkthrough never enters a room");
    return c.faults;
  }
  {
    // The options panel is checked and closed before the tour, whose frame jumps may end the room.
    auto h = playedTo(lines, first);
    run(*h, c, "click options", name + " at the start");
    run(*h, c, "wait 600", name + " at the start");
    c.check(*h, name + " at the start, the options panel open");
    run(*h, c, "click optionsPanel.closeOp", name + " at the start");
    run(*h, c, "wait 600", name + " at the start");
    tourRoom(*h, name + " at the start", c);
  }
  {
    auto h = playedTo(lines, last);
    tourRoom(*h, name + " at the end of the road", c);
  }
  return c.faults;
}

// One game serves all the pages, so order matters: each dialog has to be closed again before the
// next page's steps can reach their controls.
DrawingFaults shellDrawingFaults() {
  Collector c;
  Harness h;
  h.startGame();
  auto withDialog = [&](const std::string& page) {
    c.check(h, page);
    run(h, c, "key back", page);
    run(h, c, "wait 100", page);
    c.check(h, page + ", the exit dialog open");
    run(h, c, "press gamesClose_mc.no_btn", page);
    run(h, c, "wait 800", page);
  };
  run(h, c, "wait 4500", "preloader");
  withDialog("play page");
  run(h, c, "press play_btn", "play page");
  withDialog("level-select page");
  run(h, c, "press prevlevel", "level-select page");
  run(h, c, "wait 500", "level-select page");
  c.check(h, "the carousel mid-slide");
  run(h, c, "wait 600", "level-select page");
  // These pages are reached by a direct jump, without playing a level.
  for (const char* page : {"scorepage", "escapepage"}) {
    h.main()->gotoAndStop(page);
    withDialog(page);
  }
  return c.faults;
}

}  // namespace harness
