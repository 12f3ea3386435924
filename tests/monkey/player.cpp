#include "tests/monkey/player.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>

#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/way_in.h"

namespace monkey {

namespace {

// A fault found: unwinds from wherever the player was, compound events included.
struct Fault {
  std::string what;
};

// What broke after a line, every fault in one text; empty when everything held.
std::string faultsNow(Invariants& inv, harness::Harness& h, const ExtraCheck& extra) {
  auto faults = inv.check();
  if (extra)
    if (std::string f = extra(h); !f.empty()) faults.push_back(f);
  std::string all;
  for (auto& f : faults) all += (all.empty() ? "" : "; ") + f;
  return all;
}

// Runs one line; the exception the game threw, as a fault.
harness::Outcome runGuarded(harness::Harness& h, const std::string& line, std::string* thrown) {
  try {
    return h.run(line);
  } catch (const std::exception& e) {
    *thrown = std::string("the game threw: ") + e.what();
  } catch (...) {
    *thrown = "the game threw something that is not an exception";
  }
  return harness::Outcome::fail(*thrown);
}

std::string coords(rt::Point p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g %.10g", p.x, p.y);
  return buf;
}

// The command of a walkthrough line without its comment.
std::string commandOf(const std::string& line) {
  std::vector<std::string> words;
  if (!harness::splitLine(line, &words, nullptr) || words.empty()) return "";
  if (line.find('"') != std::string::npos) return line;
  std::string cut = line.substr(0, line.find('#'));
  while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\t' || cut.back() == '\r')) cut.pop_back();
  return cut;
}

class Player {
 public:
  Player(harness::Harness& h, const Run& run, const ExtraCheck& extra)
      : h_(h), run_(run), extra_(extra), invariants_(h), rng_(run.seed) {}

  void start() {
    const std::string mode = run_.mode == Mode::Walk ? "its walkthrough with harmless events between" : "at random";
    result.script.push_back("# monkey: room " + std::to_string(run_.room) + ", seed " + std::to_string(run_.seed) +
                            ", " + mode);
    // A walkthrough plays on the game's own first seed, which its solutions assume.
    if (run_.mode == Mode::Play) line("seed " + std::to_string(run_.seed));
  }

  void playAtRandom() {
    // A fresh game takes the harness's way in, one line; later ones start from anywhere.
    if (page() != "addlevel" && h_.runtime().scheduler.now() == 0) line("level " + std::to_string(run_.room));
    if (!enter()) throw Fault{"the monkey could not get into level " + std::to_string(run_.room)};
    while (result.events < run_.events) randomEvent();
  }

  void walk() {
    bool entered = false;
    for (const std::string& text : run_.walkthrough) {
      std::vector<std::string> words;
      if (!harness::splitLine(text, &words, nullptr) || words.empty()) continue;
      if (words[0] == "expect" || words[0] == "shot") continue;
      if (!line(commandOf(text), /*paced=*/false)) result.missed.push_back(commandOf(text) + ": " + lastWhy_);
      entered = entered || inRoom();
      if (entered && chance(1, 3) && result.events < run_.events) harmlessEvent();
    }
    playAtRandom();
  }

  Result result;

 private:
  // --- lines ------------------------------------------------------------------------

  bool line(const std::string& l) { return line(l, /*paced=*/true); }

  // A touch that starts (a press, click, drag or down) waits first until a
  // finger could have made it after the last one.
  bool line(const std::string& l, bool paced) {
    const std::string verb = l.substr(0, l.find(' '));
    const bool touch = verb == "press" || verb == "click" || verb == "drag" || verb == "dragto" || verb == "down";
    const rt::TimeUs now = h_.runtime().scheduler.now();
    if (touch && paced && lastTouch_ && now - *lastTouch_ < rt::TimeUs{run_.paceMs} * 1000)
      ranLine("wait " + std::to_string(run_.paceMs - (now - *lastTouch_) / 1000));
    const bool ran = ranLine(l);
    if (touch && ran) lastTouch_ = h_.runtime().scheduler.now();
    return ran;
  }

  bool ranLine(const std::string& l) {
    std::string thrown;
    const harness::Outcome o = runGuarded(h_, l, &thrown);
    // A line that threw is the one that replays the throw.
    if (o || !thrown.empty()) result.script.push_back(l);
    const std::string fault = thrown.empty() ? faultsNow(invariants_, h_, extra_) : thrown;
    if (!fault.empty()) {
      if (!o && thrown.empty()) result.script.push_back("wait 0");  // what the failed command ran first
      throw Fault{fault};
    }
    lastWhy_ = o.message;
    return static_cast<bool>(o);
  }

  bool enter() {
    return enterLevel(h_, run_.room, [this](const std::string& l) {
      return line(l) ? harness::Outcome{} : harness::Outcome::fail(l);
    });
  }

  // --- state ------------------------------------------------------------------------------

  double shell(const std::string& field) const { return h_.main()->members().get(field).value_or(0); }
  std::string page() const { return h_.main()->currentLabel(); }
  bool inRoom() const { return page() == "addlevel" && shell("lev") == run_.room; }

  // --- randomness -----------------------------------------------------------------------

  // Plain draws of the generator, so a seed plays the same on every platform.
  int below(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
  bool chance(int in, int of) { return below(of) < in; }
  int waitMs() { return chance(2, 5) ? below(101) : below(2001); }

  rt::Rect banner() const {
    auto& ads = h_.ads();
    const auto& stage = *h_.runtime().stage;
    if (ads.count("banner") == 0) return {};
    return {(stage.stageWidth() - ads.bannerWidth) / 2, stage.stageHeight() - ads.bannerHeight,
            static_cast<double>(ads.bannerWidth), static_cast<double>(ads.bannerHeight)};
  }

  std::string point() {
    const auto& stage = *h_.runtime().stage;
    const rt::Rect b = banner();
    int x = 0, y = 0;
    for (int tries = 0; tries < 20; ++tries) {
      x = below(static_cast<int>(stage.stageWidth()));
      y = below(static_cast<int>(stage.stageHeight()));
      if (!b.contains({static_cast<double>(x), static_cast<double>(y)})) break;
    }
    return std::to_string(x) + " " + std::to_string(y);
  }

  static bool takesInput(const rt::DisplayObject& o) {
    return o.mouseEnabled && (o.buttonMode || o.hasHandlers(rt::EventType::Press) ||
                              o.hasHandlers(rt::EventType::Click) || o.hasHandlers(rt::EventType::Release));
  }

  // Level buttons are the way-in's own; the exit dialog's yes ends the app.
  static bool leftToTheWayIn(const std::string& path) {
    return path.rfind("coml.comlevel.levl", 0) == 0 || path == "gamesClose_mc.yes_btn";
  }

  void collect(const std::shared_ptr<rt::DisplayObject>& o, const std::string& path,
               const std::shared_ptr<rt::DisplayObject>& room, std::vector<std::string>& out) const {
    if (!o->visible) return;
    const std::string at = o == room ? "room" : path;
    if (!at.empty() && takesInput(*o) && !leftToTheWayIn(at) && h_.find(at) == o) {
      auto p = h_.pointAt(at);
      if (p && !banner().contains(*p)) out.push_back(at);
    }
    if (!o->isClip()) return;
    for (auto& c : static_cast<const rt::Clip&>(*o).children()) {
      const std::string seg = c->name.empty() ? "@" + c->className() : c->name;
      collect(c, at.empty() ? seg : at + "." + seg, room, out);
    }
  }

  // A shown object that takes input, by a path that finds it; "" when none.
  std::string target() {
    std::vector<std::string> all;
    collect(h_.main(), "", h_.main()->members().getRef("bgClip"), all);
    if (all.empty()) return "";
    return all[static_cast<std::size_t>(below(static_cast<int>(all.size())))];
  }

  // --- events ---------------------------------------------------------------------------

  enum Kind { Press, Click, Drag, DragTo, Down, Move, Back, Away, Wait, OptionsOpen, OptionsClose, LeaveMenu,
              LeaveSelect };

  // How often each event comes, out of the sum. A raw up comes only after a
  // raw down (see randomEvent), as a finger's does.
  Kind pick() {
    struct Weighted {
      Kind kind;
      int weight;
    };
    static constexpr Weighted kEvents[] = {
        {Press, 30}, {Click, 20}, {Drag, 5},        {DragTo, 4},    {Down, 5},        {Move, 3},  {Back, 2},
        {Away, 2},   {Wait, 14},  {OptionsOpen, 3}, {OptionsClose, 6}, {LeaveMenu, 1}, {LeaveSelect, 1},
    };
    int total = 0;
    for (const Weighted& e : kEvents) total += e.weight;
    int r = below(total);
    for (const Weighted& e : kEvents) {
      if (r < e.weight) return e.kind;
      r -= e.weight;
    }
    return Wait;
  }

  void randomEvent() {
    ++result.events;
    if (h_.runtime().stage->pointerIsDown()) {  // a finger stays down until it lifts, mostly where it is
      const rt::Point at = h_.runtime().stage->pointer();
      const int r = below(20);
      if (r < 10)
        line("up " + coords(at));
      else
        line(r < 14 ? "move " + point() : r < 17 ? "up " + point() : "wait " + std::to_string(waitMs()));
      return;
    }
    if (shell("gamePauseVar") != 0 && chance(1, 2)) {
      line("activate");
      return;
    }
    if (!inRoom() && chance(2, 5)) {
      enter();
      return;
    }
    switch (pick()) {
      case Press: aimed("press "); break;
      case Click: aimed("click "); break;
      case Drag: {
        const std::string t = target();
        if (!t.empty()) line("drag " + t + " " + point());
        break;
      }
      case DragTo: {
        const std::string from = target(), to = target();
        if (!from.empty() && !to.empty()) line("dragto " + from + " " + to);
        break;
      }
      case Down: line("down " + point()); break;
      case Move: line("move " + point()); break;
      case Back: line("key back"); break;
      case Away: line(shell("gamePauseVar") != 0 ? "activate" : "deactivate"); break;
      case Wait: line("wait " + std::to_string(waitMs())); break;
      case OptionsOpen: line("click options"); break;
      case OptionsClose:
        if (shell("optionsVar") != 0) line("click optionsPanel.closeOp");
        break;
      case LeaveMenu: leave("optionsPanel.menuBtn"); break;
      case LeaveSelect: leave("optionsPanel.levelSelectBtn"); break;
    }
  }

  void aimed(const std::string& verb) {
    const std::string t = target();
    if (!t.empty()) line(verb + t);
  }

  void leave(const std::string& button) {
    if (page() != "addlevel") return;
    if (shell("optionsVar") == 0 && !line("click options")) return;
    line("wait 500");  // the panel slides in
    line("click " + button);
  }

  // Events that leave a walkthrough's next command something to act on. With
  // the walkthrough's finger still down (a press before its release), only
  // time passes: a press of ours would be a second finger. On even seeds no
  // time passes at all, so puzzles played against the clock still come out.
  void harmlessEvent() {
    ++result.events;
    const bool fingerDown = h_.runtime().stage->pointerIsDown();
    if (run_.seed % 2 == 0) {
      const int r = below(3);
      if (r == 0 && !fingerDown) {
        line("move " + point());
      } else if (r == 1) {
        line("deactivate");
        line("activate");
      } else {
        line("wait 0");
      }
      return;
    }
    const int r = fingerDown ? below(12) : below(20);
    if (r < 8) {
      line("wait " + std::to_string(waitMs()));
    } else if (r < 12) {
      if (line("deactivate")) {
        line("wait " + std::to_string(waitMs()));
        line("activate");
      }
    } else if (r < 17) {
      if (shell("optionsVar") == 0 && line("click options")) {
        line("wait " + std::to_string(500 + below(1001)));
        if (!line("click optionsPanel.closeOp")) {
          line("wait 500");
          line("click optionsPanel.closeOp");
        }
        line("wait 500");  // the panel slides out over what lies below
      }
    } else {
      if (line("key back")) {
        line("press gamesClose_mc.no_btn");
        line("wait 700");  // the dialog fades out over what lies below
      }
    }
  }

  harness::Harness& h_;
  const Run& run_;
  const ExtraCheck& extra_;
  Invariants invariants_;
  std::mt19937 rng_;
  std::string lastWhy_;  // what the last line that failed said
  std::optional<rt::TimeUs> lastTouch_;
};

const std::vector<std::string>* inPlay = nullptr;

}  // namespace

const std::vector<std::string>* scriptInPlay() { return inPlay; }

Result play(const Run& run, const ExtraCheck& extra) {
  harness::Harness h;
  Player p(h, run, extra);
  inPlay = &p.result.script;
  try {
    h.startGame();
    p.start();
    if (run.mode == Mode::Walk)
      p.walk();
    else
      p.playAtRandom();
  } catch (const Fault& f) {
    p.result.fault = f.what;
  } catch (const std::exception& e) {
    p.result.fault = std::string("the monkey itself threw: ") + e.what();
  }
  inPlay = nullptr;
  p.result.playedMs = h.runtime().scheduler.nowMs();
  return std::move(p.result);
}

Replayed replay(const std::vector<std::string>& lines, bool lenient, const ExtraCheck& extra) {
  Replayed out;
  harness::Harness h;
  try {
    h.startGame();
  } catch (const std::exception& e) {
    out.fault = std::string("the game did not start: ") + e.what();
    out.line = 1;
    return out;
  }
  Invariants invariants(h);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string thrown;
    const harness::Outcome o = runGuarded(h, lines[i], &thrown);
    std::string fault = thrown.empty() ? faultsNow(invariants, h, extra) : thrown;
    if (o || !thrown.empty()) out.played.push_back(lines[i]);
    if (fault.empty() && !o && !lenient) fault = o.message;
    if (!fault.empty()) {
      if (!o && thrown.empty()) out.played.push_back("wait 0");  // what the failed command ran
      out.fault = fault;
      out.line = static_cast<int>(i) + 1;
      return out;
    }
  }
  return out;
}

namespace {

// Which invariant a fault breaks: its words before the first colon, numbers left out
// ("strip inventory", "level 's clock went from  to  in  ms", "the game threw").
std::string kindOf(const std::string& fault) {
  std::string kind;
  for (char c : fault.substr(0, fault.find(':')))
    if (c < '0' || c > '9') kind += c;
  return kind;
}

}  // namespace

std::vector<std::string> shrink(const std::vector<std::string>& script, const std::string& fault,
                                const ShrinkBudget& budget, const ExtraCheck& extra) {
  const std::string kind = kindOf(fault);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(budget.seconds);
  int trials = budget.trials;
  auto spent = [&] { return trials <= 0 || std::chrono::steady_clock::now() > until; };
  auto keeps = [&](const std::vector<std::string>& s, std::vector<std::string>* played) {
    --trials;
    Replayed r = replay(s, /*lenient=*/true, extra);
    if (r.fault.empty() || kindOf(r.fault) != kind) return false;
    *played = std::move(r.played);
    return true;
  };
  std::vector<std::string> best;
  if (!keeps(script, &best)) return script;  // the fault does not come back on its own
  // Cuts runs of lines, halving the run's length whenever no cut of that length keeps it.
  for (std::size_t run = std::max<std::size_t>(best.size() / 2, 1); !spent(); run /= 2) {
    for (std::size_t at = 1; at < best.size() && !spent();) {  // line 0 is the header comment
      std::vector<std::string> cut(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(at));
      cut.insert(cut.end(), best.begin() + static_cast<std::ptrdiff_t>(std::min(at + run, best.size())), best.end());
      std::vector<std::string> played;
      if (keeps(cut, &played))
        best = std::move(played);
      else
        at += run;
    }
    if (run == 1) break;
  }
  return best;
}

}  // namespace monkey
