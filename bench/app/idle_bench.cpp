// The CPU the app uses and how often its loop wakes over 10 s of an idle page:
// the real loop (real clock, SDL_WaitEventTimeout) on the game's play page and
// in room 8 as it starts (its clock ticks each second) when the game is built,
// else on a still fixture page; process CPU time from getrusage, all threads.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>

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

// A press and release at the centre of `o`, as the pointer would give them.
void pressAt(desk::App& app, const std::shared_ptr<rt::DisplayObject>& o) {
  if (!o) return;
  const rt::Rect b = o->globalBounds();
  app.stage().pointerDown(b.x + b.w / 2, b.y + b.h / 2);
  app.stage().pointerUp(b.x + b.w / 2, b.y + b.h / 2);
}

// The app on its first page; in `room8`, played into room 8 through the level
// buttons.
std::unique_ptr<desk::App> idleApp(bool room8, benchmark::State& state) {
  if (!getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  desk::AppOptions o;
  o.start = startPage;
  o.progressInFile = false;
  auto app = std::make_unique<desk::App>(std::move(o));
  std::string label = "fixture page";
#ifdef APPBENCH_HAVE_GAME
  // The preloader holds the first page for 100 display frames and 1000 ms.
  while (app->mainClip()->currentLabel() != "playPage" && app->runtime().scheduler.nowMs() < 15000)
    runFor(*app, 0.5);
  label = "play page";
  if (room8) {
    auto main = app->mainClip();
    pressAt(*app, main->child("play_btn"));
    pressAt(*app, main->child("prevlevel"));  // home step 4 shows levels 11 and 10; step 5 shows 9 and 8
    runFor(*app, 1.2);
    pressAt(*app, main->clip("coml")->clip("comlevel")->child("levl8"));
    runFor(*app, 1.0);
    label = "room 8, clock ticking";
  }
#endif
  state.SetLabel(label + ", video " + SDL_GetCurrentVideoDriver());
  runFor(*app, 0.5);  // settle
  return app;
}

void idle(benchmark::State& state, bool room8) {
  auto app = idleApp(room8, state);
  for (auto _ : state) {
    const int redraws = app->redraws();
    const auto wakeups = app->wakeups();
    const auto frames = app->runtime().scheduler.framesRun();
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    runFor(*app, 10);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = cpuSeconds() - cpu0;
    state.counters["cpu_percent_of_a_core"] = 100 * cpu / wall;
    state.counters["wakeups_per_second"] = static_cast<double>(app->wakeups() - wakeups) / wall;
    state.counters["redraws"] = app->redraws() - redraws;
    state.counters["display_frames"] = static_cast<double>(app->runtime().scheduler.framesRun() - frames);
  }
}

void BM_IdlePageCpu(benchmark::State& state) { idle(state, false); }
BENCHMARK(BM_IdlePageCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
#ifdef APPBENCH_HAVE_GAME
void BM_IdleRoomCpu(benchmark::State& state) { idle(state, true); }
BENCHMARK(BM_IdleRoomCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
#endif

}  // namespace
