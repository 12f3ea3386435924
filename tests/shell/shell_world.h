// The shell on the virtual clock: a runtime with the headless services, the
// shell's layout and classes, and a stand-in room under "level1".."level9"
// that does what the room contract asks of a room (hides `ophide`, starts its
// level's clock once, ends with its shell calls and a guarded page move).
// Presses land at the on-screen centre of an element and go through the hit
// test, as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/headless/recording.h"
#include "runtime/runtime.h"
#include "shell/links.h"
#include "shell/main.h"
#include "shell/register_shell.h"

namespace shelltest {

// Reaches the shell only by name through the display root, as rooms do.
class StandInRoom : public rt::Clip {
 public:
  explicit StandInRoom(int level) : rt::Clip(""), level_(level) {
    bounds = {0, 0, 1100, 650};
    addFrameScript(1, [this] { startRoutine(); });
  }
  int level() const { return level_; }

  void startRoutine() {
    auto shell = root();
    if (auto ophide = shell->members().getRef("ophide")) ophide->visible = false;
    if (started_) return;
    started_ = true;
    std::weak_ptr<rt::DisplayObject> weakShell = shell;
    const int id = rt::setInterval(1000, [weakShell, tick = "timerFunc" + std::to_string(level_)] {
      if (auto s = weakShell.lock()) s->members().call(tick);
    });
    shell->members().set("tId" + std::to_string(level_), id);
  }

  // The end trigger and chain: the shell calls at once, the page move 400 ms
  // later, only while this room is the one played.
  void end(const std::string& endPage, bool incFirst = true) {
    auto shell = root();
    if (auto options = shell->members().getRef("options")) options->visible = false;
    if (incFirst) shell->members().call("incFunc");
    shell->members().call("scoreFunc" + std::to_string(level_));
    if (!incFirst) shell->members().call("incFunc");
    std::weak_ptr<rt::DisplayObject> weakShell = shell;
    auto self = std::static_pointer_cast<StandInRoom>(shared_from_this());
    rt::setTimeout(400, [weakShell, self, endPage] {
      auto s = std::dynamic_pointer_cast<rt::Clip>(weakShell.lock());
      if (s && s->members().getRef("playedRoom") == self) s->gotoAndStop(endPage);
    });
  }

 private:
  int level_;
  bool started_ = false;
};

struct ShellWorld {
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  std::shared_ptr<shell::Main> main;
  std::vector<std::string> logLines;
  rt::LogSink previousSink;

  ShellWorld() {
    previousSink = rt::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    rt::headless::installAll();
    runtime.layout.loadFile(std::string(GAME_ASSETS_DIR) + "/main.json");
    registerShell(runtime.registry);
    for (int n = 1; n <= 9; ++n)
      runtime.registry.add("level" + std::to_string(n), [n] { return std::make_shared<StandInRoom>(n); });
    runtime.layout.checkClasses([this](const std::string& cls) { return runtime.registry.has(cls); });
  }
  ~ShellWorld() { rt::setLogSink(previousSink); }

  // Builds the main clip and puts it on the stage, on the preloader frame.
  void start() {
    main = std::dynamic_pointer_cast<shell::Main>(runtime.registry.create("Main"));
    ASSERT_TRUE(main);
    runtime.stage->addChild(main);
  }
  // From start-up to the play page: 100 display frames, 1000 ms, and a frame to play on.
  void startToPlayPage() {
    start();
    sched().runFrames(100);
    wait(1000);
    sched().runFrames(1);
    ASSERT_EQ(main->currentLabel(), "playPage");
  }
  // Play page -> level-select page -> the level's button -> its room 10 ms later.
  void startLevel(int level, bool waitForRoom = true);

  // Leaves the playing page through the options panel ("levelSelectBtn" or "menuBtn").
  void leaveThroughPanel(const std::string& button) {
    press("options");
    press("optionsPanel." + button);
  }

  rt::Scheduler& sched() { return runtime.scheduler; }
  void wait(double ms) { sched().advanceMs(ms); }

  std::shared_ptr<rt::DisplayObject> at(const std::string& path) const { return main->find(path); }
  std::shared_ptr<rt::Clip> clipAt(const std::string& path) const {
    return std::dynamic_pointer_cast<rt::Clip>(at(path));
  }
  std::string textAt(const std::string& path) const {
    auto t = std::dynamic_pointer_cast<rt::TextField>(at(path));
    return t ? t->text : "<no text field " + path + ">";
  }
  bool shown(const std::string& path) const {
    auto o = at(path);
    return o && o->visible;
  }
  // Press (pointer down and up) at the centre of the element's stage box.
  void press(const std::string& path) {
    sched().runDue();
    auto o = at(path);
    ASSERT_TRUE(o) << "no " << path;
    rt::Rect b = o->globalBounds();
    const double x = b.x + b.w / 2, y = b.y + b.h / 2;
    runtime.stage->pointerDown(x, y);
    runtime.stage->pointerUp(x, y);
  }
  bool backKey() { return runtime.stage->keyDown(rt::Key::Back); }
  double field(const std::string& name) const { return main->members().get(name).value_or(-99999); }
  std::shared_ptr<StandInRoom> room() const { return std::dynamic_pointer_cast<StandInRoom>(main->bgClip); }

  rt::headless::MemoryStore& store() { return dynamic_cast<rt::headless::MemoryStore&>(*runtime.services.store); }
  rt::headless::RecordingAds& ads() { return dynamic_cast<rt::headless::RecordingAds&>(*runtime.services.ads); }
  rt::headless::RecordingBrowser& browser() {
    return dynamic_cast<rt::headless::RecordingBrowser&>(*runtime.services.browser);
  }
  rt::headless::RecordingSound& sound() { return dynamic_cast<rt::headless::RecordingSound&>(*runtime.services.sound); }
  rt::headless::RecordingApp& app() { return dynamic_cast<rt::headless::RecordingApp&>(*runtime.services.app); }
  rt::headless::FakeHttp& http() { return dynamic_cast<rt::headless::FakeHttp&>(*runtime.services.http); }
  bool logged(const std::string& part) const {
    for (auto& l : logLines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

// The carousel step that shows level n's button.
inline int stepOf(int level) { return level % 2 ? (19 - level) / 2 : (18 - level) / 2; }

inline void ShellWorld::startLevel(int level, bool waitForRoom) {
  if (main->currentLabel() == "playPage") press("play_btn");
  ASSERT_EQ(main->currentLabel(), "levelpage");
  while (main->cc > stepOf(level)) {
    press("nextlevel");
    wait(1000);
  }
  while (main->cc < stepOf(level)) {
    press("prevlevel");
    wait(1000);
  }
  press("coml.comlevel.levl" + std::to_string(level));
  ASSERT_EQ(main->currentLabel(), "addlevel");
  if (waitForRoom) wait(10);
}

}  // namespace shelltest
