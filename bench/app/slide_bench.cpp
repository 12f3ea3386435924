// One animated frame of the carousel slide on the level-select page, as the
// app makes it: the display frame (the strip's tween steps), the redraw digest,
// the picture drawn at 1280 by 800 with the software and the OpenGL renderer.
// The game runs in the headless harness, so every iteration is exactly one
// display frame of a slide; a new slide starts, untimed, when one ends.
#include <benchmark/benchmark.h>

#include "app/desktop/renderer.h"
#include "app/desktop/scene_walk.h"
#include "bench/app/targets.h"
#include "tests/harness/harness.h"

namespace {

void slideFrame(benchmark::State& state, benchapp::Output output) {
  std::string why;
  auto target = benchapp::Target::make(output, &why);
  if (!target) {
    state.SkipWithError(why.c_str());
    return;
  }
  harness::Harness h;
  h.startGame();
  h.wait(4500);  // the preloader holds for 100 frames and 1 s more
  h.press("play_btn");
  desk::Renderer renderer(target->sdl());
  int step = 4, direction = 1, framesLeft = 0;  // the home step shows levels 11 and 10
  uint64_t digests = 0;
  for (auto _ : state) {
    if (framesLeft == 0) {
      state.PauseTiming();
      if (step + direction < 0 || step + direction > 9) direction = -direction;
      h.press(direction > 0 ? "prevlevel" : "nextlevel");
      step += direction;
      framesLeft = 30;  // a step slides for 1 s
      state.ResumeTiming();
    }
    h.frames(1);
    digests += desk::sceneDigest(*h.runtime().stage);
    renderer.draw(*h.runtime().stage);
    target->sync();
    --framesLeft;
  }
  benchmark::DoNotOptimize(digests);
}

void BM_SlideFrameSoftware(benchmark::State& state) { slideFrame(state, benchapp::Output::software); }
void BM_SlideFrameGl(benchmark::State& state) { slideFrame(state, benchapp::Output::gl); }
BENCHMARK(BM_SlideFrameSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlideFrameGl)->Unit(benchmark::kMicrosecond);
// Ten slides exactly, for timing the whole process against another build.
BENCHMARK(BM_SlideFrameSoftware)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
