// Drawing one room-sized scene (200 boxes, 30 texts) offscreen with the
// software renderer: the display tree through the project's drawing code, and
// a bare SDL loop that draws the same rectangles and texts from plain arrays
// with no display tree. BM_SceneRatio times both in turn and reports the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <SDL.h>

#include "app/desktop/renderer.h"
#include "runtime/runtime.h"

namespace {

constexpr int kGroups = 10, kBoxesPerGroup = 20, kTextsPerGroup = 3;

// The same scene, once as a display tree and once as plain arrays.
struct Scene {
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  std::vector<SDL_FRect> boxes, fields;
  std::vector<SDL_Color> colours;
  std::vector<std::string> texts;

  Scene() {
    auto room = std::make_shared<rt::Clip>();
    runtime.stage->addChild(room);
    for (int g = 0; g < kGroups; ++g) {
      auto group = std::make_shared<rt::Clip>();
      group->x = 20 + (g % 5) * 215;
      group->y = 20 + (g / 5) * 310;
      room->addChild(group);
      for (int i = 0; i < kBoxesPerGroup; ++i) {
        auto box = std::make_shared<rt::DisplayObject>();
        box->x = (i % 5) * 40;
        box->y = (i / 5) * 50;
        box->bounds = {0, 0, 36, 44};
        const uint32_t rgb = 0x203040u + 0x0B0907u * static_cast<uint32_t>(g * kBoxesPerGroup + i);
        box->look.fill = rgb & 0xFFFFFF;
        group->addChild(box);
        boxes.push_back({float(group->x + box->x), float(group->y + box->y), 36, 44});
        colours.push_back({uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
      }
      for (int i = 0; i < kTextsPerGroup; ++i) {
        auto field = std::make_shared<rt::TextField>();
        field->y = 205 + i * 30;
        field->bounds = {0, 0, 190, 26};
        field->text = "text " + std::to_string(g * kTextsPerGroup + i) + ": 12:34";
        group->addChild(field);
        fields.push_back({float(group->x), float(group->y + field->y), 190, 26});
        texts.push_back(field->text);
      }
    }
  }
};

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1100, 650, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

// What a hand-written SDL loop needs for the same picture: fills, outlines, and
// the texts rendered once and kept as textures.
class BareLoop {
 public:
  BareLoop(SDL_Renderer* r, const Scene& s) : r_(r), s_(s), texts_(r, desk::defaultFontPath()) {}
  void draw() {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, 30, 34, 42, 255);
    SDL_RenderClear(r_);
    for (size_t i = 0; i < s_.boxes.size(); ++i) box(s_.boxes[i], s_.colours[i]);
    for (size_t i = 0; i < s_.fields.size(); ++i) {
      box(s_.fields[i], {245, 242, 232, 255});
      const auto* e = texts_.get(s_.texts[i], 16, {17, 17, 17, 255}, 184);
      const SDL_FRect dst{s_.fields[i].x + 3, s_.fields[i].y + (26 - e->h) / 2.0f, float(e->w), float(e->h)};
      SDL_RenderCopyF(r_, e->texture, nullptr, &dst);
    }
    texts_.endFrame();
  }

 private:
  void box(const SDL_FRect& b, SDL_Color c) {
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r_, &b);
    SDL_SetRenderDrawColor(r_, uint8_t(c.r * 0.55), uint8_t(c.g * 0.55), uint8_t(c.b * 0.55), c.a);
    SDL_RenderDrawRectF(r_, &b);
  }
  SDL_Renderer* r_;
  const Scene& s_;
  desk::TextCache texts_;
};

void BM_DisplayTree(benchmark::State& state) {
  Scene scene;
  Target target;
  desk::Renderer renderer(target.sdl);
  for (auto _ : state) {
    renderer.draw(*scene.runtime.stage);
    SDL_RenderFlush(target.sdl);
  }
}
BENCHMARK(BM_DisplayTree)->Unit(benchmark::kMicrosecond);

void BM_BareSdl(benchmark::State& state) {
  Scene scene;
  Target target;
  BareLoop bare(target.sdl, scene);
  for (auto _ : state) {
    bare.draw();
    SDL_RenderFlush(target.sdl);
  }
}
BENCHMARK(BM_BareSdl)->Unit(benchmark::kMicrosecond);

void BM_SceneRatio(benchmark::State& state) {
  Scene scene;
  Target target;
  desk::Renderer renderer(target.sdl);
  BareLoop bare(target.sdl, scene);
  using Clock = std::chrono::steady_clock;
  Clock::duration tree{}, plain{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    renderer.draw(*scene.runtime.stage);
    SDL_RenderFlush(target.sdl);
    auto t1 = Clock::now();
    bare.draw();
    SDL_RenderFlush(target.sdl);
    plain += Clock::now() - t1;
    tree += t1 - t0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["tree_us"] = std::chrono::duration<double, std::micro>(tree).count() / n;
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(plain).count() / n;
  state.counters["ratio"] = std::chrono::duration<double>(tree) / std::chrono::duration<double>(plain);
}
BENCHMARK(BM_SceneRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
