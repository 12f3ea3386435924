/*
 * Paints one frame of the stage from a ScenePlan through an SDL renderer. A draw plans the scene
 * at the current output size, clears to the planned colour, paints the boxes in plan order and
 * then the texts over them. Positions, tints and inks come from the plan, so the painting code
 * only turns them into SDL calls. The box helpers share the renderer's draw colour and a
 * remembered blend mode, which must be set before each shape.
 */
#include "app/desktop/renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/log.h"

namespace desk {

namespace {

// The plan's alpha scales the colour's own: 0.5 on an opaque colour gives 128.
SDL_Color sdlColour(Rgba c, double alpha) {
  return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * c.a))};
}

Rgba fromRgb(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

Rgba darker(Rgba c) { return {uint8_t(c.r * 0.55), uint8_t(c.g * 0.55), uint8_t(c.b * 0.55), c.a}; }

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), texts_(renderer, fontPath) {}

ScenePlan Renderer::plan(const rt::Stage& stage) {
  // The whole output, whatever size the window had when the renderer was made
  // (a full-screen window can grow after it without the renderer hearing of it).
  SDL_RenderSetViewport(renderer_, nullptr);
  // A size left at zero gives a plan without boxes or texts, so draw() then only clears.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return planScene(stage, fitter_, w, h);
}

void Renderer::draw(const rt::Stage& stage) {
  const ScenePlan p = plan(stage);
  blend(false);
  SDL_SetRenderDrawColor(renderer_, p.clear.r, p.clear.g, p.clear.b, 255);
  SDL_RenderClear(renderer_);
  paint(p);
  texts_.endFrame();
}

void Renderer::paint(const ScenePlan& p) {
  for (const auto& b : p.boxes) paintBox(b, p.sx);
  for (const auto& t : p.texts) paintText(t);
}

// The flag skips redundant SDL calls and starts out matching SDL's default of no blending. The
// draw blend mode must change only through here, or the flag no longer tells the real state.
void Renderer::blend(bool on) {
  if (on == blending_) return;
  blending_ = on;
  SDL_SetRenderDrawBlendMode(renderer_, on ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void Renderer::paintBox(const PlannedBox& b, double sx) {
  // Its shade is already in the tints of the earlier boxes and in the clear colour; painting it
  // would darken them twice.
  if (b.folded) return;
  if (b.alpha > 0) {
    // Darkening and tinting both keep the colour's alpha, so fill and edge share one blend
    // setting.
    const SDL_Color fill = sdlColour(b.tinted(b.fill), b.alpha), edge = sdlColour(b.tinted(darker(b.fill)), b.alpha);
    blend(fill.a < 255);
    fillQuad(b.quad, fill);
    SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, edge.a);
    if (b.quad.axisAligned) {
      const SDL_FRect box = b.quad.box();
      SDL_RenderDrawRectF(renderer_, &box);
    } else {
      const SDL_FPoint loop[5] = {b.quad.p[0], b.quad.p[1], b.quad.p[2], b.quad.p[3], b.quad.p[0]};
      SDL_RenderDrawLinesF(renderer_, loop, 5);
    }
  }
  if (b.glow) {
    // The glow fades with its box. Its width is half the blur in output pixels, at least 2: a blur
    // of 10 at sx 1.5 gives 7.5.
    const SDL_Color c = sdlColour(b.tinted(fromRgb(b.glow->color)), b.alpha * b.glow->alpha);
    blend(c.a < 255);
    stroke(b.quad, static_cast<float>(std::max(2.0, b.glow->blurX * 0.5 * sx)), c);
  }
  // Uses its own alpha, so a control whose fill is invisible still gets its mark. The negative
  // width puts the frame inside the box, clear of the glow outside it.
  if (b.markAlpha > 0) {
    const SDL_Color c = sdlColour(b.tinted(kPressable), b.markAlpha);
    blend(c.a < 255);
    stroke(b.quad, -2.0f, c);
  }
}

void Renderer::fillQuad(const Quad& q, SDL_Color col) {
  if (q.axisAligned) {
    const SDL_FRect box = q.box();
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(renderer_, &box);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {q.p[i], col, {0, 0}};
  // Two triangles sharing the diagonal from corner 0 to corner 2, which relies on the corners
  // running in order around the quad.
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// A frame of `t` pixels along the edges, outside the quad (inside when t < 0).
// Each side is a trapezoid; neighbours meet on the corner's diagonal.
void Renderer::stroke(const Quad& q, float t, SDL_Color col) {
  if (q.axisAligned) {  // four rectangles: several times cheaper than triangles in software
    const SDL_FRect b = q.box();
    const float w = std::fabs(t), o = t > 0 ? t : 0;  // outside: the frame grows by t each way
    // The upright sides fit between the top and bottom ones, so a translucent colour is not
    // blended twice at the corners. For a 100 by 50 box at t = -2, the top is 100 by 2 and each
    // upright side 2 by 46.
    const SDL_FRect sides[4] = {{b.x - o, b.y - o, b.w + 2 * o, w}, {b.x - o, b.y + b.h + o - w, b.w + 2 * o, w},
                                {b.x - o, b.y - o + w, w, b.h + 2 * o - 2 * w},
                                {b.x + b.w + o - w, b.y - o + w, w, b.h + 2 * o - 2 * w}};
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectsF(renderer_, sides, 4);
    return;
  }
  float cx = 0, cy = 0;
  for (auto& p : q.p) cx += p.x / 4, cy += p.y / 4;
  SDL_Vertex v[16];
  int idx[24];
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint a = q.p[i], b = q.p[(i + 1) % 4];
    float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::hypot(dx, dy);
    // A side without length has no direction to divide by, so the whole frame is dropped.
    if (len <= 0) return;
    dx /= len, dy /= len;
    float nx = dy, ny = -dx;  // a normal; turned to point away from the centre
    if (nx * ((a.x + b.x) / 2 - cx) + ny * ((a.y + b.y) / 2 - cy) < 0) nx = -nx, ny = -ny;
    // Each outer corner moves t along the normal and t along the side. For the side (0,0) to
    // (10,0) with the centre below it and t = 2, they are (-2,-2) and (12,-2); at a right angle
    // the next side arrives at the same point.
    const SDL_FPoint a2{a.x + (nx - dx) * t, a.y + (ny - dy) * t}, b2{b.x + (nx + dx) * t, b.y + (ny + dy) * t};
    const SDL_FPoint pts[4] = {a, b, b2, a2};
    for (int k = 0; k < 4; ++k) v[i * 4 + k] = {pts[k], col, {0, 0}};
    const int base = i * 4;
    const int tri[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(tri, tri + 6, idx + i * 6);
  }
  SDL_RenderGeometry(renderer_, nullptr, v, 16, idx, 24);
}

void Renderer::paintText(const PlannedText& t) {
  if (t.strip) {
    blend(false);
    SDL_SetRenderDrawColor(renderer_, t.under.r, t.under.g, t.under.b, 255);
    SDL_RenderFillRectF(renderer_, &t.rect);
  }
  const SDL_Color ink{t.ink.r, t.ink.g, t.ink.b, 255};
  const bool tag = t.kind == TextKind::tag;
  float y = tag ? t.rect.y + 1 : t.rect.y;
  for (const auto& line : t.fitted.lines) {
    const auto* e = texts_.get(line, t.fitted.px, ink);
    if (e) {
      // The alpha stays on the texture, so it is set before every copy; the ink itself is opaque.
      SDL_SetTextureAlphaMod(e->texture, static_cast<Uint8>(std::lround(t.alpha * 255)));
      // A tag's rect was planned with 4 pixels of room at each side and 1 above and below. Other
      // lines are centred one by one, on whole pixels.
      const float x = tag ? t.rect.x + 4 : std::round(t.rect.x + (t.rect.w - e->w) / 2);
      const SDL_FRect dst{x, y, float(e->w), float(e->h)};
      SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
    }
    // Moves on even when a line has no texture, so the later lines keep their places.
    y += t.fitted.lineHeight;
  }
}

Image Renderer::readPixels() {
  Image img;
  SDL_GetRendererOutputSize(renderer_, &img.width, &img.height);
  if (img.width <= 0 || img.height <= 0) return {};
  // Four bytes a pixel, rows packed without padding to match the pitch below; widening first keeps
  // the product out of int arithmetic.
  img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0) {
    rt::log(std::string("screenshot: cannot read the picture back: ") + SDL_GetError());
    return {};
  }
  return img;
}

}  // namespace desk
