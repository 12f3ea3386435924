/*
 * Draws or plans a stage without a window, on an SDL software renderer that lives just for one
 * call. A shared helper builds the surface and the renderers, runs the caller's callback and tears
 * everything down, so results have to be copied out inside the callback.
 */
#include "app/desktop/screenshot.h"

#include <memory>

#include <SDL.h>

#include "app/desktop/renderer.h"
#include "runtime/log.h"

namespace desk {

namespace {

// Runs `use` on a drawing renderer over an offscreen surface of `width` by
// `height`; false (with a log line) when SDL cannot make one.
template <class Use>
bool withOffscreen(int width, int height, Use&& use) {
  // Declared before the SDL renderer so that it is freed after it: the software renderer draws
  // into this surface but does not own it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
  if (!surface) {
    rt::log(std::string("screenshot: no surface: ") + SDL_GetError());
    return false;
  }
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl(SDL_CreateSoftwareRenderer(surface.get()),
                                                                     &SDL_DestroyRenderer);
  if (!sdl) {
    rt::log(std::string("screenshot: no software renderer: ") + SDL_GetError());
    return false;
  }
  Renderer renderer(sdl.get());
  use(renderer);
  return true;
}

}  // namespace

Image renderOffscreen(const rt::Stage& stage, int width, int height) {
  Image img;
  withOffscreen(width, height, [&](Renderer& r) {
    r.draw(stage);
    // Read here because the surface is gone once the helper returns; if the callback never runs,
    // the image stays as default-constructed.
    img = r.readPixels();
  });
  return img;
}

ScenePlan planOffscreen(const rt::Stage& stage, int width, int height) {
  ScenePlan plan;
  withOffscreen(width, height, [&](Renderer& r) { plan = r.plan(stage); });
  return plan;
}

bool screenshot(const rt::Stage& stage, const std::string& pngPath, int width, int height) {
  return writePng(renderOffscreen(stage, width, height), pngPath);
}

}  // namespace desk
