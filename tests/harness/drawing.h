// What the player reads, checked on the plan the desktop's drawing code makes
// of the stage (the same fitting and placing as the window, at 1280 by 800):
// every drawn text stands inside its object's box, no two texts overlap, every
// text's ink meets a contrast of 4.5 to 1 on the colour under it, no drawn text
// is an instance or class name. A caption that found no room in its box is a
// fault of the layout, listed apart.
//
// The wording rules are a separate list too: a caption says what a thing is, never
// what to do ("take ...", "use ...", "to s1", "go to ...") and names an item by
// what it is, never "item 3".
//
// A room runs both with one call on its walkthrough script:
// roomDrawingFaults("tests/walkthroughs/level8.txt") plays it, checks the
// picture after every line, and visits every frame of the room at the start
// (with the options panel open too) and at the end of its road.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/scene_plan.h"
#include "runtime/stage.h"
#include "tests/harness/harness.h"

namespace harness {

struct DrawingFaults {
  std::vector<std::string> drawing;  // outside its box, overlap, contrast, names
  std::vector<std::string> layout;   // a word with no room in its box: the layout must give it some
  std::vector<std::string> wording;  // instructions and placeholder names
  bool empty() const { return drawing.empty() && layout.empty() && wording.empty(); }
};

// The faults of the picture the stage shows now; `where` starts each line.
DrawingFaults pictureFaults(const rt::Stage& stage, const std::string& where);
// The same on a plan, against the instance and class names of its stage.
DrawingFaults planFaults(const desk::ScenePlan& plan, const std::set<std::string>& names, const std::string& where);

// The faults of a room along its walkthrough and in every one of its scenes
// at both ends of the road, each listed once, with where it was first seen.
DrawingFaults roomDrawingFaults(const std::string& walkthroughPath);

// The faults of the shell's pages, the carousel mid-slide, the options panel
// and the exit dialog over them.
DrawingFaults shellDrawingFaults();

// --- the road a walkthrough takes, for the check and the scene benchmark -------
std::vector<std::string> scriptLines(const std::string& path);
// A fresh game played through the first `count` lines.
std::unique_ptr<Harness> playedTo(const std::vector<std::string>& lines, std::size_t count);
// Whether a room is being played: the shell's room is built, shown on the
// stage, and the shell shows its options button.
bool inRoom(Harness& h);
// Lines played when the room has started (the first line after which inRoom
// holds) and the last line after which it still does; 0 when it never does.
struct Road {
  std::size_t first = 0, last = 0;
};
// `seen`, when given, runs after each line (index from 0) with its outcome.
using LineSeen = std::function<void(Harness&, std::size_t, const Outcome&)>;
Road roadOf(const std::vector<std::string>& lines, const LineSeen& seen = {});

}  // namespace harness
