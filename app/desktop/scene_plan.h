// What a picture of the stage is made of, worked out before anything is drawn:
// the boxes in drawing order with the colour each shows, and every text with
// the lines it was fitted to, where they stand and their ink. The drawing code
// paints a plan; the tests that check the picture read the same plan, so what
// they check is what a player sees.
//
// The texts are drawn after all the boxes, so a translucent box (a hotspot
// over the room's picture) never dims a caption under it; a text under a box
// that hides it (a panel over the room) is left out, and one partly under
// such a box moves clear of it.
//
// Texts are words for the player only: a caption comes from the look, never
// from an instance or class name, and an object whose look gives none draws
// none. A leaf's caption stands in its own box, moved clear of the boxes drawn
// over it; a container's caption is a tag inside its box, clear of the
// children that take presses. Ink is black or white, whichever reads better on
// the colour under the text (the object's own fill, or whatever was drawn
// beneath it, down to the stage's background).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/desktop/image.h"
#include "app/desktop/text_fit.h"
#include "runtime/stage.h"

namespace desk {

// The default fill of an object whose look gives none.
Rgba defaultFill(const rt::DisplayObject& obj);
inline constexpr Rgba kBackground{30, 34, 42, 255};
inline constexpr Rgba kPressable{255, 224, 102, 255};
// The smallest text drawn, in stage units: about 10 pixels on a 1280 by 800 window.
inline constexpr double kFloorUnits = 8.2;

// The colour `top` at `alpha` shows over `under`.
Rgba mix(Rgba top, double alpha, Rgba under);
// The usual text-contrast ratio of two colours, 1 to 21.
double contrastRatio(Rgba a, Rgba b);
// Black or white, whichever has the higher contrast on `under`.
Rgba inkOn(Rgba under);

struct Quad {
  SDL_FPoint p[4];
  bool axisAligned = true;
  SDL_FRect box() const;
};

struct PlannedBox {
  Quad quad;
  SDL_FRect box;        // the quad's bounding box on the output
  Rgba fill;            // the look's colour
  double alpha = 1;     // 0..1; 0 draws no fill
  Rgba seen;            // what the box shows over what lies under its centre
  std::optional<rt::Glow> glow;
  double markAlpha = 0; // the pressable mark; 0: none
  // A veil over all of the output (a blocker's shade) is not painted: it is
  // folded into the colours of everything drawn before it, which then shows
  // `tint` at `tintAlpha` over its own colours. Same picture, no full-screen blend.
  bool folded = false;
  Rgba tint{};
  double tintAlpha = 0;
  bool covers() const;  // hides what lies under it
  Rgba tinted(Rgba c) const;  // a colour this box paints, with the veils over it
};

enum class TextKind { caption, tag, field };

struct PlannedText {
  TextKind kind = TextKind::caption;
  std::string text;            // as the layout or the field gives it
  std::string ownerName;       // the owner's instance name and class, for the checks' reports
  std::string ownerClass;
  SDL_FRect ownerBox{};        // the box the text must keep inside (clipped to the output)
  SDL_FRect rect{};            // where its lines stand; a tag's strip
  FittedText fitted;
  Rgba under{};                // the colour under the text, every box drawn
  Rgba ink{};
  double alpha = 1;
  bool pressable = false;      // its owner takes presses
  bool strip = false;          // a tag, or a text on a ground of many colours: its strip is filled in `under`
};

// A text that was due but found no room in its box: a fault of the layout.
struct UnplacedText {
  std::string text, ownerName, ownerClass, why;
};

struct ScenePlan {
  std::vector<PlannedBox> boxes;  // in drawing order
  std::vector<PlannedText> texts;  // drawn over all the boxes, in this order
  std::vector<UnplacedText> unplaced;
  int width = 0, height = 0;
  double sx = 1, sy = 1;  // output pixels per stage unit
  Rgba clear = kBackground;  // the stage's background, under the folded veils

  // The colour the boxes show at output point (x, y).
  Rgba colourAt(float x, float y) const;
};

// The plan of the stage drawn at `width` by `height` pixels.
ScenePlan planScene(const rt::Stage& stage, TextFitter& fitter, int width, int height);


}  // namespace desk
