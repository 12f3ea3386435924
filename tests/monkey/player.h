// The random player: from one seed, a fresh game played into a room and then
// random events as a careless player makes them, with every invariant checked
// after every line. What it played is a walkthrough script, so a seed that
// breaks something hands over a script that replays the fault.
//
// Two modes:
//  - Play: random events from the room's first scene on: presses, clicks and
//    drags of shown objects that take input (aimed at their centre, so the hit
//    test decides what takes them), raw pointer downs, moves and ups, the back
//    key, the app sent away and back, waits of 0 to 2 s, the options panel
//    opened and closed, the level left through the menu or the level select and
//    entered again.
//  - Walk: the room's walkthrough, its commands in order with harmless events
//    put between them, then random play for the rest of the events. On odd
//    seeds they move time: waits, the app away and back, the options panel
//    opened and closed, the back key's dialog answered no; on even seeds they
//    take none (the app away and back at once, a pointer move, a wait of 0), so
//    puzzles played against the clock still come out and the room is played
//    to its end. The walkthrough's own expectations are not checked: a wait or
//    a pause put in moves its timers and clocks, so they would fail without a
//    fault; the invariants are checked instead. A command that finds nothing
//    to act on any more is skipped and counted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/harness.h"

namespace monkey {

enum class Mode { Play, Walk };

struct Run {
  int room = 1;
  uint32_t seed = 1;
  int events = 1000;  // random events, each one to a few script lines
  Mode mode = Mode::Play;
  // The least time between two touches of the monkey's own, as a finger needs
  // (0: as fast as the harness takes them). A walkthrough's commands keep their
  // own pace.
  int paceMs = 50;
  std::vector<std::string> walkthrough{};  // the room's script lines, for Mode::Walk
};

// An extra check after every line, for tests of the player itself: a fault, or "".
using ExtraCheck = std::function<std::string(harness::Harness&)>;

struct Result {
  std::string fault;                // empty when everything held
  std::vector<std::string> script;  // what was played, as a walkthrough script
  int events = 0;                   // random events made
  std::vector<std::string> missed;  // walkthrough commands that found nothing to act on, and why
  double playedMs = 0;              // virtual time played
};

// Plays one seed on a fresh game.
Result play(const Run& run, const ExtraCheck& extra = {});

// The lines played so far by the seed being played (none between seeds): the
// last word of a process that a sanitizer ends.
const std::vector<std::string>* scriptInPlay();

struct Replayed {
  std::string fault;                // an invariant that broke, the game's exception, or a line that failed
  int line = 0;                     // 1-based; 0 when nothing went wrong
  std::vector<std::string> played;  // the lines that ran as asked, up to the fault
};

// Plays script lines on a fresh game, checking the invariants after each.
// `lenient`: a command that fails is skipped instead of ending the replay.
Replayed replay(const std::vector<std::string>& lines, bool lenient = false, const ExtraCheck& extra = {});

// How long cutting a script down may take: replays, and seconds of real time.
struct ShrinkBudget {
  int trials = 300;
  double seconds = 30;
};

// A shorter script that breaks the same invariant (the fault's words before its colon):
// runs of lines are cut out while the fault stays, within the budget; every
// line of the script returned runs as asked.
std::vector<std::string> shrink(const std::vector<std::string>& script, const std::string& fault,
                                const ShrinkBudget& budget = {}, const ExtraCheck& extra = {});

}  // namespace monkey
