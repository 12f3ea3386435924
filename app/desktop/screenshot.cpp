#include "app/desktop/screenshot.h"

#include <memory>

#include <SDL.h>

#include "app/desktop/renderer.h"
#include "runtime/log.h"

namespace desk {

Image renderOffscreen(const rt::Stage& stage, int width, int height) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
  if (!surface) {
    rt::log(std::string("screenshot: no surface: ") + SDL_GetError());
    return {};
  }
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl(SDL_CreateSoftwareRenderer(surface.get()),
                                                                     &SDL_DestroyRenderer);
  if (!sdl) {
    rt::log(std::string("screenshot: no software renderer: ") + SDL_GetError());
    return {};
  }
  Image img;
  {
    Renderer renderer(sdl.get());
    renderer.draw(stage);
    img = renderer.readPixels();
  }
  return img;
}

bool screenshot(const rt::Stage& stage, const std::string& pngPath, int width, int height) {
  return writePng(renderOffscreen(stage, width, height), pngPath);
}

}  // namespace desk
