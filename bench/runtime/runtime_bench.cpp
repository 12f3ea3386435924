// Runtime speed: frame moves that rebuild instances, and pointer dispatch
// through a large tree.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/runtime.h"

namespace {

// A scene clip of two frames: 50 instances on frame 1 and 50 others on frame 2,
// each a small clip with two shapes of its own, so every move removes 50 and
// builds 50.
std::string sceneLayout() {
  std::string kids;
  for (int i = 0; i < 100; ++i) {
    if (i) kids += ",";
    kids += R"({"name": "obj)" + std::to_string(i) + R"(", "class": "Piece", "span": )" +
            std::to_string(i < 50 ? 1 : 2) + R"(, "x": )" + std::to_string(i * 7) + "}";
  }
  return R"({"classes": {
    "Piece": {"frames": 2, "bounds": [0, 0, 20, 20], "children": [
      {"name": "a", "bounds": [0, 0, 5, 5]}, {"name": "b", "x": 10, "bounds": [0, 0, 5, 5]}]},
    "Scene": {"frames": 2, "children": [)" +
         kids + "]}}}";
}

// Moves class `cls` of `layout` between its frames 1 and 2, each move
// building or removing `perMove` objects.
void moveBackAndForth(benchmark::State& state, const std::string& layout, const char* cls, int perMove,
                      bool frame2Script) {
  rt::Runtime r;
  rt::RuntimeScope scope(r);
  r.layout.loadText(layout, "bench.json");
  auto scene = std::make_shared<rt::Clip>(cls);
  if (frame2Script) scene->addFrameScript(2, [] {});
  r.stage->addChild(scene);
  int frame = 1;
  for (auto _ : state) {
    frame = 3 - frame;
    scene->gotoAndStop(frame);
    benchmark::DoNotOptimize(scene->numChildren());
  }
  state.SetItemsProcessed(state.iterations() * perMove);
}

void BM_FrameMoveRebuilding50(benchmark::State& state) { moveBackAndForth(state, sceneLayout(), "Scene", 50, true); }
BENCHMARK(BM_FrameMoveRebuilding50);

// A full-sized module scene: 2,000 shapes on frame 2, none on frame 1, so each
// move builds or removes all of them, as a module's frame move at its bound
// does (the module work budget counts each of them).
void BM_FrameMoveFullScene(benchmark::State& state) {
  std::string kids;
  for (int i = 0; i < 2000; ++i) kids += std::string(i ? "," : "") + R"({"span": 2, "bounds": [0, 0, 2, 2]})";
  moveBackAndForth(state, R"({"classes": {"Full": {"frames": 2, "children": [)" + kids + "]}}}", "Full", 2000, false);
}
BENCHMARK(BM_FrameMoveFullScene)->Unit(benchmark::kMicrosecond);

// 500 objects: 20 panels of 24 buttons (plus the panels and a cover), with a
// press handler on every button and every panel.
void BM_Dispatch10000Presses(benchmark::State& state) {
  rt::Runtime r;
  rt::RuntimeScope scope(r);
  long long heard = 0;
  int objects = 0;
  for (int p = 0; p < 20; ++p) {
    auto panel = std::make_shared<rt::Clip>();
    panel->x = (p % 5) * 200;
    panel->y = (p / 5) * 150;
    panel->on(rt::EventType::Press, "panel", [&heard](const rt::Event&) { ++heard; });
    ++objects;
    for (int b = 0; b < 24; ++b) {
      auto btn = std::make_shared<rt::Clip>();
      btn->bounds = {0, 0, 30, 30};
      btn->x = (b % 6) * 32;
      btn->y = (b / 6) * 32;
      btn->on(rt::EventType::Press, "btn", [&heard](const rt::Event&) { ++heard; });
      panel->addChild(btn);
      ++objects;
    }
    r.stage->addChild(panel);
  }
  while (objects < 500) {
    auto filler = std::make_shared<rt::DisplayObject>();
    filler->visible = false;
    r.stage->addChild(filler);
    ++objects;
  }
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      const double x = (i * 37) % 1000, y = (i * 53) % 600;
      r.stage->pointerDown(x, y);
      r.stage->pointerUp(x, y);
    }
  }
  benchmark::DoNotOptimize(heard);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Dispatch10000Presses)->Unit(benchmark::kMillisecond);

}  // namespace
