#include "tests/fuzz/module_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shell/modules/module_format.h"
#include "shell/modules/module_loader.h"
#include "tests/modules/fake_shell.h"

namespace fuzz {

namespace {

// Presses of one accepted module: enough to reach the handlers that handlers wire.
constexpr std::size_t kMostPresses = 64;

void pressables(const rt::DisplayObject& o, std::vector<rt::Point>& out) {
  if (!o.visible) return;
  if (o.hasHandlers(rt::EventType::Press) || o.hasHandlers(rt::EventType::Click)) {
    const rt::Rect box = o.globalBounds();
    if (!box.empty()) out.push_back({box.x + box.w / 2, box.y + box.h / 2});
  }
  if (o.isClip())
    for (auto& c : static_cast<const rt::Clip&>(o).children()) pressables(*c, out);
}

// The module's life in the game: placed, its frame-1 steps and first timers
// run, every control pressed and clicked, more time, then the player leaves.
void play(testing_support::ShellWorld& w, const std::shared_ptr<rt::DisplayObject>& module) {
  w.container()->addChild(module);
  w.runtime.scheduler.advanceMs(100);
  std::vector<rt::Point> points;
  pressables(*module, points);
  if (points.size() > kMostPresses) points.resize(kMostPresses);
  for (const rt::Point& p : points) {
    w.runtime.stage->pointerDown(p.x, p.y);
    w.runtime.stage->pointerUp(p.x, p.y);
    w.runtime.scheduler.advanceMs(50);
  }
  w.runtime.scheduler.advanceMs(1000);
  w.shell->gotoAndStop("levelpage");  // the container goes, and the module with it
  w.runtime.scheduler.advanceMs(1000);
}

}  // namespace

Verdict playModule(const uint8_t* data, std::size_t size) {
  // Refusals and steps log a line each; millions of runs need none of them.
  rt::LogSink previous = rt::setLogSink([](const std::string&) {});
  Verdict v;
  {
    testing_support::ShellWorld w;
    const rt::Bytes bytes(data, data + size);
    auto isAppClass = [&w](const std::string& name) {
      return w.runtime.layout.find(name) != nullptr || w.runtime.registry.has(name);
    };
    modules::ModuleDef def;
    const bool parsed = modules::parseModule(bytes, isAppClass, def, v.why);
    std::string loadError;
    auto module = modules::LevelModuleLoader().load(bytes, &loadError);
    if (parsed != (module != nullptr)) {
      std::fprintf(stderr, "the loader %s what the parser %s (%s)\n", module ? "took" : "refused",
                   parsed ? "took" : "refused", parsed ? loadError.c_str() : v.why.c_str());
      std::abort();
    }
    v.accepted = parsed;
    if (module) play(w, module);
  }
  rt::setLogSink(std::move(previous));
  return v;
}

}  // namespace fuzz
