// Drawing the real room scenes: every room with a walkthrough, its overview as
// the room starts and its busiest close-up at the end of its road, all
// captions, at 1280 by 800 with the software and the OpenGL renderer. Each
// benchmark draws the scene through the project's drawing code (the display
// tree planned and painted) and, in the same run, through a bare SDL loop that
// draws the same boxes and the same cached texts from plain arrays, and
// reports the ratio. A synthetic room-sized scene runs in a build without the
// game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <vector>

#include <SDL.h>

#include "app/desktop/renderer.h"
#include "app/desktop/screenshot.h"
#include "bench/app/targets.h"
#include "runtime/runtime.h"
#ifdef APPBENCH_HAVE_GAME
#include "tests/harness/drawing.h"
#endif

namespace {

using benchapp::Output;
using benchapp::Target;

// What a hand-written SDL loop needs for the same picture: rectangles and
// colours in arrays, and every line of text rendered once and kept.
class BareLoop {
 public:
  BareLoop(SDL_Renderer* r, const desk::ScenePlan& plan) : r_(r), texts_(r, desk::defaultFontPath()) {
    clear_ = {plan.clear.r, plan.clear.g, plan.clear.b, 255};
    for (const auto& b : plan.boxes) {
      if (b.folded) continue;
      auto sdl = [&](desk::Rgba c, double alpha) {
        const desk::Rgba t = b.tinted(c);
        return SDL_Color{t.r, t.g, t.b, static_cast<Uint8>(std::lround(alpha * 255))};
      };
      const desk::Rgba dark{Uint8(b.fill.r * 0.55), Uint8(b.fill.g * 0.55), Uint8(b.fill.b * 0.55), 255};
      boxes_.push_back({b.box, sdl(b.fill, b.alpha), sdl(dark, b.alpha), sdl(desk::kPressable, b.markAlpha),
                        b.alpha > 0, b.markAlpha > 0});
    }
    for (const auto& t : plan.texts) {
      if (t.strip) strips_.push_back({t.rect, {t.under.r, t.under.g, t.under.b, 255}});
      const bool tag = t.kind == desk::TextKind::tag;
      float y = tag ? t.rect.y + 1 : t.rect.y;
      for (const auto& line : t.fitted.lines) {
        if (const auto* e = texts_.get(line, t.fitted.px, {t.ink.r, t.ink.g, t.ink.b, 255})) {
          const float x = tag ? t.rect.x + 4 : std::round(t.rect.x + (t.rect.w - e->w) / 2);
          lines_.push_back({e->texture, {x, y, float(e->w), float(e->h)}});
        }
        y += t.fitted.lineHeight;
      }
    }
  }

  void draw() {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    colour(clear_);
    SDL_RenderClear(r_);
    for (const auto& b : boxes_) {
      if (b.filled) {
        SDL_SetRenderDrawBlendMode(r_, b.fill.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        colour(b.fill);
        SDL_RenderFillRectF(r_, &b.r);
        colour(b.edge);
        SDL_RenderDrawRectF(r_, &b.r);
      }
      if (b.marked) {
        SDL_SetRenderDrawBlendMode(r_, b.mark.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        colour(b.mark);
        const SDL_FRect sides[4] = {{b.r.x, b.r.y, b.r.w, 2}, {b.r.x, b.r.y + b.r.h - 2, b.r.w, 2},
                                    {b.r.x, b.r.y, 2, b.r.h}, {b.r.x + b.r.w - 2, b.r.y, 2, b.r.h}};
        SDL_RenderFillRectsF(r_, sides, 4);
      }
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    for (const auto& s : strips_) {
      colour(s.c);
      SDL_RenderFillRectF(r_, &s.r);
    }
    for (const auto& l : lines_) SDL_RenderCopyF(r_, l.texture, nullptr, &l.dst);
  }

 private:
  void colour(SDL_Color c) { SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a); }
  struct Box {
    SDL_FRect r;
    SDL_Color fill, edge, mark;
    bool filled, marked;
  };
  struct Strip {
    SDL_FRect r;
    SDL_Color c;
  };
  struct Line {
    SDL_Texture* texture;
    SDL_FRect dst;
  };
  SDL_Renderer* r_;
  SDL_Color clear_{};
  desk::TextCache texts_;
  std::vector<Box> boxes_;
  std::vector<Strip> strips_;
  std::vector<Line> lines_;
};

// Both ways in turn on one output, timed separately.
void drawSideBySide(benchmark::State& state, const rt::Stage& stage, Output output) {
  std::string why;
  auto target = Target::make(output, &why);
  if (!target) {
    state.SkipWithError(why.c_str());
    return;
  }
  desk::Renderer renderer(target->sdl());
  const desk::ScenePlan plan = renderer.plan(stage);
  BareLoop bare(target->sdl(), plan);
  using Clock = std::chrono::steady_clock;
  Clock::duration tree{}, plain{};
  auto timed = [&](Clock::duration& sum, const std::function<void()>& draw) {
    const auto t0 = Clock::now();
    draw();
    target->sync();
    sum += Clock::now() - t0;
  };
  const std::function<void()> drawTree = [&] { renderer.draw(stage); }, drawBare = [&] { bare.draw(); };
  bool treeFirst = true;  // the first of a pair pays for the pipeline's state; they take turns
  for (auto _ : state) {
    timed(treeFirst ? tree : plain, treeFirst ? drawTree : drawBare);
    timed(treeFirst ? plain : tree, treeFirst ? drawBare : drawTree);
    treeFirst = !treeFirst;
  }
  const double n = static_cast<double>(state.iterations());
  Clock::duration planning{};
  for (int i = 0; i < 20; ++i) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(renderer.plan(stage));
    planning += Clock::now() - t0;
  }
  state.counters["plan_us"] = std::chrono::duration<double, std::micro>(planning).count() / 20;
  state.counters["tree_us"] = std::chrono::duration<double, std::micro>(tree).count() / n;
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(plain).count() / n;
  state.counters["ratio"] = std::chrono::duration<double>(tree) / std::chrono::duration<double>(plain);
  state.counters["boxes"] = static_cast<double>(plan.boxes.size());
  state.counters["texts"] = static_cast<double>(plan.texts.size());
}

// A room-sized scene with no game: ten groups of twenty boxes and three texts.
void syntheticScene(benchmark::State& state, Output output) {
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  auto room = std::make_shared<rt::Clip>();
  runtime.stage->addChild(room);
  for (int g = 0; g < 10; ++g) {
    auto group = std::make_shared<rt::Clip>();
    group->x = 20 + (g % 5) * 215;
    group->y = 20 + (g / 5) * 310;
    room->addChild(group);
    for (int i = 0; i < 20; ++i) {
      auto box = std::make_shared<rt::DisplayObject>();
      box->x = (i % 5) * 40, box->y = (i / 5) * 50;
      box->bounds = {0, 0, 36, 44};
      box->look.fill = (0x203040u + 0x0B0907u * static_cast<uint32_t>(g * 20 + i)) & 0xFFFFFF;
      group->addChild(box);
    }
    for (int i = 0; i < 3; ++i) {
      auto field = std::make_shared<rt::TextField>();
      field->y = 205 + i * 30;
      field->bounds = {0, 0, 190, 26};
      field->text = "text " + std::to_string(g * 3 + i) + ": 12:34";
      group->addChild(field);
    }
  }
  drawSideBySide(state, *runtime.stage, output);
}

#ifdef APPBENCH_HAVE_GAME
// The room of `script` as it starts (its overview), or its busiest frame at
// the end of its road (the most boxes and texts drawn).
void roomScene(benchmark::State& state, const std::string& script, bool busiest, Output output) {
  const auto lines = harness::scriptLines(script);
  const harness::Road road = harness::roadOf(lines);
  if (!road.first) {
    state.SkipWithError("the walkthrough never enters a room");
    return;
  }
  auto h = harness::playedTo(lines, road.first);
  auto room = std::dynamic_pointer_cast<rt::Clip>(h->find("room"));
  if (busiest && room) {
    const int overview = room->currentFrame();
    room.reset();
    h.reset();  // one game at a time: each is the current runtime while it lives
    h = harness::playedTo(lines, road.last);
    room = std::dynamic_pointer_cast<rt::Clip>(h->find("room"));
    std::size_t most = 0;
    int frame = overview;
    for (int f = 1; f <= room->totalFrames(); ++f) {
      if (f == overview) continue;
      room->gotoAndStop(f);
      const auto plan = desk::planOffscreen(*h->runtime().stage, Target::kWidth, Target::kHeight);
      if (plan.boxes.size() + plan.texts.size() > most) most = plan.boxes.size() + plan.texts.size(), frame = f;
    }
    room->gotoAndStop(frame);
    state.SetLabel("frame " + std::to_string(frame) + " (" + room->currentLabel() + ")");
  }
  drawSideBySide(state, *h->runtime().stage, output);
}
#endif

void registerScenes() {
  for (Output o : {Output::software, Output::gl}) {
    benchmark::RegisterBenchmark((std::string("Scene/synthetic/") + benchapp::nameOf(o)).c_str(),
                                 [o](benchmark::State& s) { syntheticScene(s, o); })
        ->Unit(benchmark::kMicrosecond);
#ifdef APPBENCH_HAVE_GAME
    std::vector<std::string> scripts;
    const std::regex room("level[0-9]+\\.txt");
    for (const auto& e : std::filesystem::directory_iterator(APPBENCH_WALKTHROUGHS))
      if (std::regex_match(e.path().filename().string(), room)) scripts.push_back(e.path().string());
    std::sort(scripts.begin(), scripts.end());
    for (const auto& script : scripts) {
      const std::string level = std::filesystem::path(script).stem().string();
      for (bool busiest : {false, true})
        benchmark::RegisterBenchmark(
            ("Scene/" + level + (busiest ? "/busiest/" : "/overview/") + benchapp::nameOf(o)).c_str(),
            [script, busiest, o](benchmark::State& s) { roomScene(s, script, busiest, o); })
            ->Unit(benchmark::kMicrosecond);
    }
#endif
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerScenes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
