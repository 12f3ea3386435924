/*
 * Ties the runtime's parts together: the scheduler's frame handler calls displayFrame(), which
 * drives clips, listeners and tweens in that order. The free functions reach the installed runtime
 * through g_current, which RuntimeScope sets and restores.
 */
#include "runtime/runtime.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
Runtime* g_current = nullptr;

// Lists a parent before its children and leaves out objects that are not clips.
void collectClips(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<Clip>>& out) {
  if (!o->isClip()) return;
  auto c = std::static_pointer_cast<Clip>(o);
  out.push_back(c);
  for (auto& k : c->children()) collectClips(k, out);
}
}  // namespace

Runtime::Runtime(double stageWidth, double stageHeight) : stage(std::make_shared<Stage>(stageWidth, stageHeight)) {
  scheduler.setFrameHandler([this] { displayFrame(); });
}

Runtime::~Runtime() {
  RuntimeScope scope(*this);  // objects let go here may still look up the runtime
  scheduler.clear();
  tweens.clear();
  stage.reset();
}

void Runtime::displayFrame() {
  std::vector<std::shared_ptr<Clip>> clips;
  collectClips(stage, clips);
  // Works on a list taken beforehand, because advance() may change the tree: clips removed
  // meanwhile are skipped, and clips added wait for the next frame.
  for (auto& c : clips)
    if (c->isPlaying() && c->onStage()) c->advance();
  stage->enterFrame();
  tweens.step();
}

namespace {
bool anyPlaying(const Clip& c) {
  if (c.isPlaying()) return true;
  for (auto& k : c.children())
    if (k->isClip() && anyPlaying(static_cast<const Clip&>(*k))) return true;
  return false;
}
}  // namespace

bool Runtime::needsFrames() const {
  return tweens.count() > 0 || stage->hasHandlers(EventType::EnterFrame) || anyPlaying(*stage);
}

Runtime& current() {
  if (!g_current) {
    std::fprintf(stderr, "no runtime installed\n");
    std::abort();
  }
  return *g_current;
}

bool hasCurrent() { return g_current != nullptr; }

// Scopes nest: each restores the runtime it found, so they must end in reverse order.
RuntimeScope::RuntimeScope(Runtime& r) : previous_(g_current) { g_current = &r; }
RuntimeScope::~RuntimeScope() { g_current = previous_; }

void setTimeoutWhilePlaced(const std::shared_ptr<DisplayObject>& obj, double ms, std::function<void()> fn) {
  current().scheduler.setTimeout(ms, [obj, fn = std::move(fn)] {
    // Checked when the timer fires, not when it is set.
    if (obj->onStage()) fn();
  });
}

void setTimeoutKeeping(const std::shared_ptr<DisplayObject>& obj, double ms, std::function<void()> fn) {
  current().scheduler.setTimeout(ms, [obj, fn = std::move(fn)] { fn(); });
}

}  // namespace rt
