#include "app/desktop/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/desktop/scene_walk.h"
#include "runtime/log.h"

namespace desk {

namespace {

constexpr double kCaptionUnits = 13;  // caption size in stage units

SDL_Color sdlColour(Rgba c, double alpha) {
  return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * c.a))};
}

Rgba fromRgb(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

Rgba darker(Rgba c) { return {uint8_t(c.r * 0.55), uint8_t(c.g * 0.55), uint8_t(c.b * 0.55), c.a}; }

bool isLight(Rgba c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 140; }

// The colour a box at `alpha` shows over the stage's background.
Rgba seenOver(Rgba fill, double alpha) {
  auto mix = [&](uint8_t f, uint8_t b) { return static_cast<uint8_t>(std::lround(f * alpha + b * (1 - alpha))); };
  const Rgba bg = Renderer::kBackground;
  return {mix(fill.r, bg.r), mix(fill.g, bg.g), mix(fill.b, bg.b), 255};
}

Rgba hsv(double h, double s, double v) {
  const double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0, 2) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (h < 60) r = c, g = x;
  else if (h < 120) r = x, g = c;
  else if (h < 180) g = c, b = x;
  else if (h < 240) g = x, b = c;
  else if (h < 300) r = x, b = c;
  else r = c, b = x;
  auto u = [&](double k) { return static_cast<uint8_t>(std::lround((k + m) * 255)); };
  return {u(r), u(g), u(b), 255};
}

struct Quad {
  SDL_FPoint p[4];
  bool axisAligned;
  SDL_FRect box() const {
    float l = p[0].x, t = p[0].y, r = l, b = t;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
  }
};

class Painter : public SceneVisitor {
 public:
  Painter(SDL_Renderer* r, TextCache& texts, double sx, double sy) : r_(r), texts_(texts), sx_(sx), sy_(sy) {}

  void enter(const Drawn& d) override {
    const auto& o = d.obj;
    if (o.bounds.empty()) return;
    const double ink = inkAlpha(d);
    if (ink <= 0) return;
    const Quad q = quadOf(d, o.bounds);
    const auto own = o.look.fillFor(d.frame);
    const Rgba fill = own ? fromRgb(*own) : Renderer::defaultFill(o);
    if (d.alpha >= 1.0 / 512) {
      fillQuad(q, fill, d.alpha);
      outline(q, darker(fill), d.alpha);
    }
    if (o.glow) stroke(q, static_cast<float>(std::max(2.0, o.glow->blurX * 0.5 * sx_)), fromRgb(o.glow->color),
                       d.alpha * o.glow->alpha);
    if (o.buttonMode) stroke(q, -2.0f, Renderer::kPressable, ink);
    const Rgba seen = seenOver(fill, std::clamp(d.alpha, 0.0, 1.0));
    if (auto* t = dynamic_cast<const rt::TextField*>(&o)) {
      fieldText(q, t->text, seen, ink);
    } else if (!d.hasChildren) {
      centredCaption(q, captionOf(d), seen, ink);
    }
  }

  // A container's caption goes on top of its children, as a tag in its corner,
  // so the scene or page it shows stays readable. A container with neither a
  // caption nor an instance name (the main clip) gets none: its class name
  // would only hide the tags of what it holds.
  void leave(const Drawn& d) override {
    if (!d.hasChildren) return;
    const auto& o = d.obj;
    const bool captioned = o.look.captionFor(d.frame) != nullptr;
    if (!captioned && o.name.empty()) return;
    const bool own = !o.bounds.empty();
    if (!own && !captioned) return;
    const std::string caption = captionOf(d);
    const double ink = inkAlpha(d);
    if (caption.empty() || ink <= 0) return;
    const Quad q = quadOf(d, own ? o.bounds : o.contentBounds());
    tag(q.box(), caption, ink);
  }

 private:
  // Captions and the pressable mark fade with their object, except on a
  // control faded to (nearly) nothing: an invisible hotspot still takes
  // presses, so the player is shown where it is.
  static double inkAlpha(const Drawn& d) {
    if (d.alpha >= kFaded || !d.obj.buttonMode) return d.alpha < 1.0 / 512 ? 0 : d.alpha;
    return kFaded;
  }
  static constexpr double kFaded = 0.6;

  Quad quadOf(const Drawn& d, const rt::Rect& b) const {
    const rt::Point c[4] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
    Quad q{};
    for (int i = 0; i < 4; ++i) {
      const rt::Point p = d.toStage.apply(c[i]);
      q.p[i] = {static_cast<float>(p.x * sx_), static_cast<float>(p.y * sy_)};
    }
    q.axisAligned = std::fabs(d.toStage.b) < 1e-9 && std::fabs(d.toStage.c) < 1e-9;
    return q;
  }

  void fillQuad(const Quad& q, Rgba c, double alpha) {
    const SDL_Color col = sdlColour(c, alpha);
    if (q.axisAligned) {
      const SDL_FRect box = q.box();
      SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
      SDL_RenderFillRectF(r_, &box);
      return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {q.p[i], col, {0, 0}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
  }

  void outline(const Quad& q, Rgba c, double alpha) {
    const SDL_Color col = sdlColour(c, alpha);
    SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
    if (q.axisAligned) {
      const SDL_FRect box = q.box();
      SDL_RenderDrawRectF(r_, &box);
      return;
    }
    const SDL_FPoint loop[5] = {q.p[0], q.p[1], q.p[2], q.p[3], q.p[0]};
    SDL_RenderDrawLinesF(r_, loop, 5);
  }

  // A frame of `t` pixels along the edges, outside the quad (inside when t < 0).
  // Each side is a trapezoid; neighbours meet on the corner's diagonal.
  void stroke(const Quad& q, float t, Rgba c, double alpha) {
    const SDL_Color col = sdlColour(c, alpha);
    float cx = 0, cy = 0;
    for (auto& p : q.p) cx += p.x / 4, cy += p.y / 4;
    SDL_Vertex v[16];
    int idx[24];
    for (int i = 0; i < 4; ++i) {
      const SDL_FPoint a = q.p[i], b = q.p[(i + 1) % 4];
      float dx = b.x - a.x, dy = b.y - a.y;
      const float len = std::hypot(dx, dy);
      if (len <= 0) return;
      dx /= len, dy /= len;
      float nx = dy, ny = -dx;  // a normal; turned to point away from the centre
      if (nx * ((a.x + b.x) / 2 - cx) + ny * ((a.y + b.y) / 2 - cy) < 0) nx = -nx, ny = -ny;
      const SDL_FPoint a2{a.x + (nx - dx) * t, a.y + (ny - dy) * t}, b2{b.x + (nx + dx) * t, b.y + (ny + dy) * t};
      const SDL_FPoint pts[4] = {a, b, b2, a2};
      for (int k = 0; k < 4; ++k) v[i * 4 + k] = {pts[k], col, {0, 0}};
      const int base = i * 4;
      const int tri[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
      std::copy(tri, tri + 6, idx + i * 6);
    }
    SDL_RenderGeometry(r_, nullptr, v, 16, idx, 24);
  }

  void blit(const TextCache::Entry* e, float x, float y, float scale, double alpha) {
    if (!e) return;
    SDL_SetTextureAlphaMod(e->texture, static_cast<Uint8>(std::lround(alpha * 255)));
    const SDL_FRect dst{std::round(x), std::round(y), e->w * scale, e->h * scale};
    SDL_RenderCopyF(r_, e->texture, nullptr, &dst);
  }

  SDL_Color inkOn(Rgba fill) const { return isLight(fill) ? SDL_Color{17, 17, 17, 255} : SDL_Color{250, 250, 250, 255}; }

  int pixels(double units) const { return std::max(1, static_cast<int>(std::lround(units * sy_))); }

  void centredCaption(const Quad& q, const std::string& caption, Rgba fill, double alpha) {
    const auto* e = texts_.get(caption, pixels(kCaptionUnits), inkOn(fill));
    if (!e) return;
    const SDL_FRect box = q.box();
    const float scale = std::clamp((box.w - 4) / e->w, 0.6f, 1.0f);
    blit(e, box.x + (box.w - e->w * scale) / 2, box.y + (box.h - e->h * scale) / 2, scale, alpha);
  }

  void fieldText(const Quad& q, const std::string& text, Rgba fill, double alpha) {
    const SDL_FRect box = q.box();
    const double units = std::clamp(box.h / sy_ * 0.6, 10.0, 28.0);
    const int wrap = std::max(1, static_cast<int>(box.w) - 6);
    const auto* e = texts_.get(text, pixels(units), inkOn(fill), wrap);
    if (!e) return;
    const float top = e->h <= box.h ? box.y + (box.h - e->h) / 2 : box.y;
    blit(e, box.x + 3, top, 1.0f, alpha);
  }

  void tag(const SDL_FRect& box, const std::string& caption, double alpha) {
    const auto* e = texts_.get(caption, pixels(kCaptionUnits), SDL_Color{255, 255, 255, 255});
    if (!e) return;
    SDL_FRect strip{box.x, box.y, static_cast<float>(e->w + 8), static_cast<float>(e->h + 2)};
    // Nested containers share a corner: a tag moves down below the ones already there.
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& t : tags_)
        if (SDL_HasIntersectionF(&t, &strip)) {
          strip.y = t.y + t.h;
          moved = true;
        }
    }
    tags_.push_back(strip);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, static_cast<Uint8>(std::lround(alpha * 160)));
    SDL_RenderFillRectF(r_, &strip);
    blit(e, strip.x + 4, strip.y + 1, 1.0f, alpha);
  }

  std::vector<SDL_FRect> tags_;

  SDL_Renderer* r_;
  TextCache& texts_;
  double sx_, sy_;
};

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), texts_(renderer, fontPath) {}

Rgba Renderer::defaultFill(const rt::DisplayObject& obj) {
  if (dynamic_cast<const rt::TextField*>(&obj)) return {245, 242, 232, 255};
  const std::string& cls = obj.className();
  if (cls.empty()) return {154, 160, 166, 255};
  uint32_t h = 2166136261u;
  for (unsigned char c : cls) h = (h ^ c) * 16777619u;
  return hsv(h % 360, 0.35, 0.80);
}

void Renderer::draw(const rt::Stage& stage) {
  // The whole output, whatever size the window had when the renderer was made
  // (a full-screen window can grow after it without the renderer hearing of it).
  SDL_RenderSetViewport(renderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer_);
  if (w <= 0 || h <= 0 || stage.stageWidth() <= 0 || stage.stageHeight() <= 0) return;
  Painter painter(renderer_, texts_, w / stage.stageWidth(), h / stage.stageHeight());
  walkScene(stage, painter);
  texts_.endFrame();
}

Image Renderer::readPixels() {
  Image img;
  SDL_GetRendererOutputSize(renderer_, &img.width, &img.height);
  if (img.width <= 0 || img.height <= 0) return {};
  img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0) {
    rt::log(std::string("screenshot: cannot read the picture back: ") + SDL_GetError());
    return {};
  }
  return img;
}

}  // namespace desk
