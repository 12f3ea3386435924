// Small worlds for the runtime tests: a runtime installed for the test's
// lifetime, layout text loaded under a fixture file name, and a clip class that
// logs every frame script it runs ("parent.child:frame").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace fixture {

struct Trace {
  std::vector<std::string> lines;
  // Runs after the line is logged; tests use it to act inside a script.
  std::function<void(rt::Clip&, int frame)> hook;
};

class Logged : public rt::Clip {
 public:
  Logged(const std::string& cls, Trace* trace) : rt::Clip(cls) {
    for (int f = 1; f <= totalFrames(); ++f) {
      addFrameScript(f, [this, trace, f] {
        std::string who = name;
        if (parent() && !parent()->name.empty()) who = parent()->name + "." + who;
        trace->lines.push_back(who + ":" + std::to_string(f));
        if (trace->hook) trace->hook(*this, f);
      });
    }
  }
};

struct World {
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  Trace trace;

  World() = default;
  explicit World(const std::string& layoutJson) { runtime.layout.loadText(layoutJson, "fixture.json"); }

  // Registers a layout class as a Logged clip.
  void logClass(const std::string& cls) {
    runtime.registry.add(cls, [cls, t = &trace] { return std::make_shared<Logged>(cls, t); });
  }
  std::shared_ptr<rt::Clip> make(const std::string& cls, const std::string& instanceName = "") {
    auto c = std::dynamic_pointer_cast<rt::Clip>(rt::createByName(cls));
    c->name = instanceName;
    return c;
  }
  std::shared_ptr<rt::Clip> place(const std::string& cls, const std::string& instanceName = "") {
    auto c = make(cls, instanceName);
    runtime.stage->addChild(c);
    return c;
  }
  rt::Stage& stage() { return *runtime.stage; }
  rt::Scheduler& sched() { return runtime.scheduler; }
};

}  // namespace fixture
