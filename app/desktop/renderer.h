// Draws the display tree schematically: every visible object as a filled
// rectangle in its look's colour (or its class's colour) at its transform and
// alpha, with its caption; text fields with their text; a glow as an outline
// in its colour; objects with the hand cursor marked as pressable. What goes
// where is the scene's plan (scene_plan.h); this paints it. Opaque boxes are
// drawn without blending, which costs the software renderer several times
// less. The stage is stretched to fill the output exactly (the aspect ratio is
// not kept). Works on any SDL renderer, the software one on an offscreen
// surface included.
#pragma once

#include <string>

#include <SDL.h>

#include "app/desktop/image.h"
#include "app/desktop/scene_plan.h"
#include "app/desktop/text_cache.h"
#include "app/desktop/text_fit.h"
#include "runtime/stage.h"

namespace desk {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer, const std::string& fontPath = defaultFontPath());

  // Clears the output and draws the stage on it (nothing is presented).
  void draw(const rt::Stage& stage);
  // What draw() would draw now, at the output's size.
  ScenePlan plan(const rt::Stage& stage);
  // What the renderer's output holds now.
  Image readPixels();

  // The fill of an object whose look gives none.
  static Rgba defaultFill(const rt::DisplayObject& obj) { return desk::defaultFill(obj); }
  static constexpr Rgba kBackground = desk::kBackground;
  static constexpr Rgba kPressable = desk::kPressable;

  TextCache& texts() { return texts_; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  void paint(const ScenePlan& plan);
  void paintBox(const PlannedBox& b, double sx);
  void paintText(const PlannedText& t);
  void blend(bool on);
  void fillQuad(const Quad& q, SDL_Color c);
  void stroke(const Quad& q, float t, SDL_Color c);

  SDL_Renderer* renderer_;
  TextCache texts_;
  TextFitter fitter_{texts_};
  bool blending_ = false;
};

}  // namespace desk
