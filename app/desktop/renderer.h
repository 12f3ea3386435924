// Draws the display tree schematically: every visible object as a filled
// rectangle in its look's colour (or its class's colour) at its transform and
// alpha, with its caption; text fields with their text; a glow as an outline
// in its colour; objects with the hand cursor marked as pressable. The stage is
// stretched to fill the output exactly (the aspect ratio is not kept). Works
// on any SDL renderer, the software one on an offscreen surface included.
#pragma once

#include <string>

#include <SDL.h>

#include "app/desktop/image.h"
#include "app/desktop/text_cache.h"
#include "runtime/stage.h"

namespace desk {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer, const std::string& fontPath = defaultFontPath());

  // Clears the output and draws the stage on it (nothing is presented).
  void draw(const rt::Stage& stage);
  // What the renderer's output holds now.
  Image readPixels();

  // The fill of an object whose look gives none.
  static Rgba defaultFill(const rt::DisplayObject& obj);
  static constexpr Rgba kBackground{30, 34, 42, 255};
  static constexpr Rgba kPressable{255, 224, 102, 255};

  TextCache& texts() { return texts_; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
  TextCache texts_;
};

}  // namespace desk
