// The CPU the app uses over 10 s of an idle page: the real loop (real clock,
// SDL_WaitEventTimeout) on the game's play page when the game is built, else
// on a still fixture page; process CPU time from getrusage, all threads.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include <SDL.h>

#include "app/desktop/app.h"
#ifdef APPBENCH_HAVE_GAME
#include "app/game/game.h"
#endif

namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::shared_ptr<rt::Clip> startPage(rt::Runtime& r) {
#ifdef APPBENCH_HAVE_GAME
  game::install(r);
  return game::startMain(r);
#else
  auto page = std::make_shared<rt::Clip>();
  for (int i = 0; i < 40; ++i) {
    auto box = std::make_shared<rt::DisplayObject>();
    box->name = "button" + std::to_string(i);
    box->x = 20 + (i % 8) * 130, box->y = 40 + (i / 8) * 120;
    box->bounds = {0, 0, 110, 90};
    box->buttonMode = true;
    page->addChild(box);
  }
  r.stage->addChild(page);
  return page;
#endif
}

// Runs the app's own loop until `seconds` of wall time have passed.
void runFor(desk::App& app, double seconds) {
  auto& r = app.runtime();
  r.scheduler.setTimeout(seconds * 1000, [&r] { r.services.app->exit(); });
  app.run();
}

void BM_IdlePageCpu(benchmark::State& state) {
  if (!getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  desk::AppOptions o;
  o.start = startPage;
  o.progressInFile = false;
  desk::App app(std::move(o));
#ifdef APPBENCH_HAVE_GAME
  // The preloader holds the first page for 100 display frames and 1000 ms.
  while (app.mainClip()->currentLabel() != "playPage" && app.runtime().scheduler.nowMs() < 15000) runFor(app, 0.5);
  state.SetLabel(std::string("play page, video ") + SDL_GetCurrentVideoDriver());
#else
  state.SetLabel(std::string("fixture page, video ") + SDL_GetCurrentVideoDriver());
#endif
  runFor(app, 0.5);  // settle
  for (auto _ : state) {
    const int redraws = app.redraws();
    const auto frames = app.runtime().scheduler.framesRun();
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    runFor(app, 10);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = cpuSeconds() - cpu0;
    state.counters["cpu_percent_of_a_core"] = 100 * cpu / wall;
    state.counters["redraws"] = app.redraws() - redraws;
    state.counters["display_frames"] = static_cast<double>(app.runtime().scheduler.framesRun() - frames);
  }
}
BENCHMARK(BM_IdlePageCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
