// The headless harness: the whole game (or a fixture root) on the virtual
// clock, driven like a player. Pointer commands land at the on-screen centre of
// the object named by a path and go through the hit test, so whatever lies on
// top takes them as it would take a finger. Time moves only by wait() and
// frames(); every command first runs what is already due at the current time,
// as an event loop would before the next input.
//
// Paths are dot-separated instance names from the main clip
// ("coml.comlevel.levl3"). A first segment `room` stands for the shell's current
// room (the main clip's `bgClip`); a segment `@Class` takes the first child of
// that class.
//
// One harness is the current runtime from its construction to its end (a
// harness made inside another's lifetime takes over until it ends).
//
// Strict play, which every room's walkthrough and suite runs in, turns what a
// player would never notice into failures: a pointer command whose press
// another object would take (a cover, a blocker, a parent that keeps its
// children's input), and any log line written since the command before it
// (a skipped scene step, a missing part, a refused call all log).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/headless/recording.h"
#include "runtime/runtime.h"

namespace harness {

// Script lines, as a test builds them up.
using Lines = std::vector<std::string>;
Lines operator+(Lines a, const Lines& b);

// The presses that take a fresh game from its preloader onto level `level`'s
// playing page as a player makes them: the play button, the carousel's steps
// from its home step to the one showing the level's button, that button; then
// the 10 ms in which the shell builds the room. Levels 1 to 19.
Lines wayToLevel(int level);

// What a command came to: ok, or a message saying what went wrong or was seen.
struct Outcome {
  bool ok = true;
  std::string message;
  explicit operator bool() const { return ok; }
  static Outcome fail(std::string why) { return {false, std::move(why)}; }
};

class Harness {
 public:
  // A fresh runtime at virtual time 0 with the headless services and an empty
  // progress store in a new temporary folder. Nothing is on the stage yet.
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Whether this build holds the game (the shell and the rooms).
  static bool hasGame();
  // Loads the game's layout and classes and puts the main clip on the stage,
  // standing on the preloader frame. Throws rt::LayoutError on bad layout data,
  // std::runtime_error in a build without the game.
  void startGame();
  // For tests of the harness itself: `layoutJson` loaded as "fixture.json", and
  // an object of `rootClass` (registered or from the layout) as the main clip.
  void startFixture(const std::string& layoutJson, const std::string& rootClass);
  // A ready root clip as the main clip.
  void startRoot(const std::shared_ptr<rt::Clip>& root);

  rt::Runtime& runtime() { return *runtime_; }
  const std::shared_ptr<rt::Clip>& main() const { return main_; }
  rt::ProgressStore& store() { return *runtime_->services.store; }
  const std::string& storeFolder() const { return storeFolder_; }
  rt::headless::RecordingAds& ads();
  rt::headless::RecordingBrowser& browser();
  rt::headless::RecordingSound& sound();
  rt::headless::RecordingApp& app();
  rt::headless::FakeHttp& http();
  // Every log line written since the harness started.
  const std::vector<std::string>& logLines() const { return *log_; }

  // The addresses of the game's outbound links by the names of their settings,
  // for `expect opened NAME`. Filled from the shell when the game starts.
  std::map<std::string, std::string> linkSettings;

  // --- paths -------------------------------------------------------------------
  // The object at `path`; none, with the reason in `why`, when there is none.
  std::shared_ptr<rt::DisplayObject> find(const std::string& path, std::string* why = nullptr) const;
  // Where a pointer aimed at `path` lands: the centre of the part of its stage
  // box that lies on the stage; none, with the reason, when nothing of it does.
  std::optional<rt::Point> pointAt(const std::string& path, std::string* why = nullptr) const;

  // --- commands ------------------------------------------------------------------
  Outcome press(const std::string& path);
  Outcome release(const std::string& path);
  Outcome click(const std::string& path);
  // A press (or a click) aimed at `path` that `cover` takes on purpose (a
  // blocker over the scene): fails when it would land anywhere else. Strict
  // play lets a script press a covered object only so.
  Outcome pressUnder(const std::string& path, const std::string& cover, bool click);
  // Press, move in steps, release at stage (x, y).
  Outcome drag(const std::string& path, double x, double y);
  // The same, released at the centre of the object at `target`.
  Outcome dragTo(const std::string& path, const std::string& target);
  Outcome down(double x, double y);
  Outcome move(double x, double y);
  Outcome up(double x, double y);
  Outcome keyBack();
  Outcome deactivate();
  Outcome activate();
  // Draws the stage with the desktop's drawing code into an offscreen surface
  // and writes it as a PNG, for a person to look at or a test to read.
  Outcome screenshot(const std::string& pngPath);
  Outcome wait(double ms);
  Outcome frames(int n);
  Outcome seed(uint32_t n);

  // One script line ("press room.hit1", "expect page levelpage"); blank lines
  // and comments are ok.
  Outcome run(const std::string& line);
  // Lines in turn, up to the first that fails; its outcome names the line.
  Outcome play(const Lines& lines);

  // Strict play (see the top of this file). Turning it on or off counts every
  // log line written so far as seen.
  void setStrict(bool on);
  bool strict() const { return strict_; }
  // Fails, quoting the first, when log lines were written since the last check;
  // counts them as seen. Strict play checks after every script line.
  Outcome checkNoNewLogLines();
  // The words after "expect", already split (a quoted text is one word).
  Outcome expect(const std::vector<std::string>& words);

 private:
  Outcome runLine(const std::string& line);
  void installServices();
  void becomeMain(const std::shared_ptr<rt::Clip>& root);
  Outcome aim(const std::string& path, rt::Point* p) const;
  Outcome atObject(const std::string& path, const std::function<void(rt::Point)>& act,
                   const std::string* cover = nullptr);
  void pressAt(rt::Point p);
  void clickAt(rt::Point p);
  Outcome pointerAt(rt::Point p);
  Outcome onStage(rt::Point p) const;
  Outcome clearOfBanner(rt::Point p) const;
  Outcome dragAlong(const std::string& path, rt::Point to);
  Outcome expectObject(const std::string& path, const std::vector<std::string>& words);
  Outcome landsOn(const std::string& aimedAt, rt::Point p, const std::string& target) const;
  Outcome reaches(const std::string& path, rt::Point p) const;

  std::string storeFolder_;
  std::unique_ptr<rt::Runtime> runtime_;
  std::unique_ptr<rt::RuntimeScope> scope_;
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
  rt::LogSink previousLog_;
  std::shared_ptr<rt::Clip> main_;
  bool strict_ = false;
  std::size_t logSeen_ = 0;  // log lines already checked in strict play
};

// Splits a script line into words: blanks separate, a double-quoted text is one
// word (without its quotes; \" and \\ inside it), `#` outside quotes starts a
// comment. False, with the reason, on an unclosed quote.
bool splitLine(const std::string& line, std::vector<std::string>* words, std::string* why);

}  // namespace harness
