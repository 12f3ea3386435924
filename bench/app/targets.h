// Where the drawing benchmarks draw: a 1280 by 800 output through SDL's
// software renderer on an offscreen surface, or through its OpenGL renderer on
// a hidden window. sync() waits until the picture is really drawn (one pixel
// read back), so a GPU's queued work is counted too.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace benchapp {

enum class Output { software, gl };

inline const char* nameOf(Output o) { return o == Output::software ? "software" : "gl"; }

class Target {
 public:
  static constexpr int kWidth = 1280, kHeight = 800;

  // None, with the reason, when SDL cannot make that output here.
  static std::unique_ptr<Target> make(Output o, std::string* why) {
    auto t = std::unique_ptr<Target>(new Target);
    if (o == Output::software) {
      t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
      t->sdl_ = t->surface_ ? SDL_CreateSoftwareRenderer(t->surface_) : nullptr;
    } else {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        t->video_ = true;
        t->window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        t->sdl_ = t->window_ ? SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
      }
    }
    if (!t->sdl_) {
      *why = std::string("no ") + nameOf(o) + " renderer: " + SDL_GetError();
      return nullptr;
    }
    return t;
  }
  ~Target() {
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  void sync() {
    SDL_RenderFlush(sdl_);
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  }

 private:
  Target() = default;
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  bool video_ = false;
};

}  // namespace benchapp
