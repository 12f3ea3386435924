// The family fixtures: a fake shell root publishing the members the families
// call (counting them), and a small room wired with room 8's rows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixture_layout.h"
#include "rooms/common/cond.h"
#include "rooms/common/inventory_strip.h"
#include "rooms/common/item_use.h"
#include "rooms/common/scene_nav.h"
#include "runtime/runtime.h"

namespace fixture {

class FakeShell : public rt::Clip {
 public:
  // Publishes `playedRoom` and the end pages as the shell does.
  FakeShell() : rt::Clip("fakeshell") {
    for (int n = 1; n <= 9; ++n) {
      const std::string s = std::to_string(n);
      members().field("tId" + s, &tId[n]);
      members().method("timerFunc" + s, [this, n] { ++ticks[n]; });
      members().method("scoreFunc" + s, [this, s] { calls.push_back("scoreFunc" + s); });
    }
    members().method("incFunc", [this] { calls.push_back("incFunc"); });
    members().method("interAdFun", [this] { ++ads; });
    members().ref("bgClip", [this] { return room.lock(); });
    members().ref("playedRoom", [this] { return currentLabel() == "addlevel" ? room.lock() : nullptr; });
    for (const char* page : {"levelpage", "scorepage", "escapepage"})
      members().method(page, [this, l = std::string(page)] {
        calls.push_back(l);
        gotoAndStop(l);
      });
  }
  // As the shell starts a level: build, keep in bgClip, then add to cont_mc.
  void startRoom(const std::shared_ptr<rt::Clip>& r) {
    room = r;
    clip("cont_mc")->addChild(r);
  }
  bool shown(const std::string& part) const { return child(part)->visible; }

  std::array<double, 10> tId{};
  std::array<int, 10> ticks{};
  std::vector<std::string> calls;
  int ads = 0;
  std::weak_ptr<rt::DisplayObject> room;
};

struct Tweaks {
  int items = 9;
  std::function<void(rooms::SceneRow&)> a{};
  std::function<void(rooms::StripRow&)> b{};
  std::function<void(rooms::UseRow&)> c{};
};

// A room cut from room 8: its flags, and rows A, B and C as room 8 fills them.
class FixRoom : public rt::Clip {
 public:
  explicit FixRoom(Tweaks t = {});
  FixRoom(const FixRoom&) = delete;
  FixRoom& operator=(const FixRoom&) = delete;

  std::array<bool, 17> n{};  // taken flags n1..n16
  bool opennumber = false, use1 = false, use2 = false, ph2 = false;
  bool gameStart = false, panelvar1 = false, fr1 = false;
  int hita1Presses = 0, startCalls = 0, onceCalls = 0;

  rooms::SceneNav nav;
  rooms::InventoryStrip strip;
  rooms::ItemUse use;

 private:
  rooms::SceneRow rowA(const Tweaks& t);
  rooms::StripRow rowB(const Tweaks& t);
  rooms::UseRow rowC(const Tweaks& t);
};

// A runtime, the fake shell on the stage at "addlevel", and helpers to act
// like a player.
struct World {
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  std::shared_ptr<FakeShell> shell;
  std::vector<std::string> logLines;
  rt::LogSink previousSink;

  World() {
    runtime.layout.loadText(kLayout, "families_fixture.json");
    previousSink = rt::setLogSink([this](const std::string& l) { logLines.push_back(l); });
    shell = std::make_shared<FakeShell>();
    runtime.stage->addChild(shell);
    shell->gotoAndStop("addlevel");
  }
  ~World() { rt::setLogSink(previousSink); }

  std::shared_ptr<FixRoom> start(Tweaks t = {}) {
    auto room = std::make_shared<FixRoom>(std::move(t));
    shell->startRoom(room);
    sched().runDue();
    return room;
  }

  rt::Scheduler& sched() { return runtime.scheduler; }
  rt::Stage& stage() { return *runtime.stage; }

  // A press and release where the pointer would be: the centre of the object.
  // Fails the test when something else would take the press.
  void press(const std::shared_ptr<rt::DisplayObject>& o) {
    ASSERT_TRUE(o) << "nothing to press";
    const rt::Point p = o->globalBounds().center();
    EXPECT_EQ(stage().hitTarget(p), o) << "\"" << o->name << "\" is not what the pointer hits";
    stage().pointerDown(p.x, p.y);
    stage().pointerUp(p.x, p.y);
    sched().runDue();
  }
  bool logged(const std::string& part) const {
    for (auto& l : logLines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace fixture
