#include "app/desktop/scene_plan.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/scene_walk.h"

namespace desk {

namespace {

constexpr double kShown = 1.0 / 512;    // fainter draws nothing
constexpr double kFaded = 0.6;          // the pressable mark of a control faded below this
constexpr double kCovering = 0.9;       // a box at least this opaque hides what lies under it
constexpr double kTagUnits = 13;
constexpr double kMinContrast = 4.5;
constexpr float kPad = 3, kTagPad = 4;

Rgba fromRgb(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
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

double luminance(Rgba c) {
  auto lin = [](uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

bool contains(const SDL_FRect& r, float x, float y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

bool overlaps(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool within(const SDL_FRect& inner, const SDL_FRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_FRect intersection(const SDL_FRect& a, const SDL_FRect& b) {
  const float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const float r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
  return {l, t, std::max(0.0f, r - l), std::max(0.0f, btm - t)};
}

SDL_FRect inset(const SDL_FRect& r, float d) { return {r.x + d, r.y + d, std::max(0.0f, r.w - 2 * d), std::max(0.0f, r.h - 2 * d)}; }

// A text waiting for its place: what it is and what it must keep clear of.
struct Request {
  TextKind kind;
  std::string text, name, cls;
  SDL_FRect ownerBox;
  std::size_t boxesBefore;       // the boxes drawn before the text; the rest are drawn over it
  std::size_t childFrom, childTo;  // a tag: the boxes of what its container holds
  double alpha;
  double units;                  // the size asked for, in stage units
  bool pressable;
};

class Planner : public SceneVisitor {
 public:
  Planner(ScenePlan& plan, TextFitter& fitter) : plan_(plan), fitter_(fitter) {}

  void enter(const Drawn& d) override {
    firstChildBox_.push_back(plan_.boxes.size());
    const auto& o = d.obj;
    if (o.bounds.empty()) return;
    const double markAlpha = o.buttonMode ? std::max(d.alpha, kFaded) : 0;
    if (d.alpha < kShown && markAlpha == 0) return;
    PlannedBox b;
    b.quad = quadOf(d, o.bounds);
    b.box = b.quad.box();
    const auto own = o.look.fillFor(d.frame);
    b.fill = own ? fromRgb(*own) : defaultFill(o);
    b.alpha = d.alpha < kShown ? 0 : d.alpha;
    b.seen = b.alpha > 0 ? mix(b.fill, b.alpha, colourAt(b.box.x + b.box.w / 2, b.box.y + b.box.h / 2)) :
                           colourAt(b.box.x + b.box.w / 2, b.box.y + b.box.h / 2);
    if (o.glow) b.glow = o.glow;
    b.markAlpha = markAlpha;
    plan_.boxes.push_back(b);
    firstChildBox_.back() = plan_.boxes.size();
    const double alpha = textAlpha(d);
    if (alpha <= 0) return;
    const double h = b.box.h / plan_.sy;  // stage units
    if (auto* t = dynamic_cast<const rt::TextField*>(&o)) {
      request(TextKind::field, t->text, d, b.box, alpha, std::clamp(h * 0.6, 10.0, 28.0));
    } else if (!d.hasChildren) {
      request(TextKind::caption, captionOf(d), d, b.box, alpha, std::clamp(h * 0.25, 14.0, 24.0));
    }
  }

  void leave(const Drawn& d) override {
    const std::size_t first = firstChildBox_.back();
    firstChildBox_.pop_back();
    if (!d.hasChildren) return;
    const std::string caption = captionOf(d);
    const double alpha = textAlpha(d);
    if (caption.empty() || alpha <= 0) return;
    const auto& o = d.obj;
    const rt::Rect area = o.bounds.empty() ? o.contentBounds() : o.bounds;
    if (area.empty()) return;
    request(TextKind::tag, caption, d, quadOf(d, area).box(), alpha, kTagUnits);
    requests_.back().childFrom = std::min(first, plan_.boxes.size());
  }

  // Each translucent box over all of the output, folded into what lies under it.
  void foldVeils() {
    const SDL_FRect output{0, 0, float(plan_.width), float(plan_.height)};
    for (std::size_t k = 0; k < plan_.boxes.size(); ++k) {
      PlannedBox& v = plan_.boxes[k];
      if (!(v.alpha > 0 && v.alpha < 1) || v.glow || v.markAlpha > 0 || !v.quad.axisAligned || !within(output, v.box))
        continue;
      for (std::size_t j = 0; j < k; ++j) addVeil(plan_.boxes[j], v.fill, v.alpha);
      plan_.clear = mix(v.fill, v.alpha, plan_.clear);
      v.folded = true;
    }
  }

  // Veil (c, a) over a box's earlier tint: one tint that shows the same.
  static void addVeil(PlannedBox& b, Rgba c, double a) {
    const double total = 1 - (1 - b.tintAlpha) * (1 - a);
    auto channel = [&](uint8_t veil, uint8_t before) {
      return static_cast<uint8_t>(std::lround((a * veil + (1 - a) * b.tintAlpha * before) / total));
    };
    b.tint = {channel(c.r, b.tint.r), channel(c.g, b.tint.g), channel(c.b, b.tint.b), 255};
    b.tintAlpha = total;
  }

  void place() {
    const SDL_FRect output{0, 0, float(plan_.width), float(plan_.height)};
    for (const Request& r : requests_) {
      const SDL_FRect region = intersection(r.ownerBox, output);
      if (region.w < 2 || region.h < 2) continue;  // off the output
      // `avoid`: boxes that hide it; `edges`: boxes under or over it that end
      // inside its box, where its ground would change colour.
      // Boxes under its ground (the last opaque box beneath it that holds all
      // of it) are out of sight.
      std::size_t ground = 0;
      for (std::size_t j = 0; j < r.boxesBefore; ++j)
        if (plan_.boxes[j].covers() && within(region, plan_.boxes[j].box)) ground = j + 1;
      std::vector<SDL_FRect> avoid, edges;
      bool hidden = false;
      for (std::size_t j = ground; j < plan_.boxes.size(); ++j) {
        const PlannedBox& b = plan_.boxes[j];
        if (b.alpha <= 0 || !overlaps(b.box, region)) continue;
        if (j >= r.boxesBefore && b.covers()) {
          hidden = hidden || within(region, b.box);
          avoid.push_back(b.box);
        } else if (!within(region, b.box)) {
          edges.push_back(b.box);
        }
      }
      if (hidden) continue;  // under a panel or a page drawn over it
      const bool partlyHidden = !avoid.empty();
      const int floorLine = fitter_.font().lineHeight(px(kFloorUnits));
      if (region.h < floorLine + 2 * kPad || region.w < 2 * floorLine) continue;  // a mark too small for words
      if (r.kind == TextKind::tag)
        for (std::size_t j = r.childFrom; j < r.childTo; ++j)
          if (plan_.boxes[j].markAlpha > 0) avoid.push_back(plan_.boxes[j].box);
      for (const auto& t : plan_.texts)
        if (overlaps(t.rect, region)) avoid.push_back(t.rect);
      PlannedText t;
      t.kind = r.kind;
      t.text = r.text;
      t.ownerName = r.name;
      t.ownerClass = r.cls;
      t.ownerBox = region;
      t.alpha = r.alpha;
      t.pressable = r.pressable;
      bool ok = false;
      if (r.kind == TextKind::tag) {
        ok = placeTag(r, region, avoid, t);
        if (!ok && partlyHidden) continue;  // what shows of its container beside a panel has no room for it
      } else {
        // Best on one colour: clear of the edges of other boxes, if it can be.
        std::vector<SDL_FRect> both = avoid;
        both.insert(both.end(), edges.begin(), edges.end());
        // Partly under a panel, it shows only if it fits whole at its size in what is left.
        const double floor = avoid.empty() ? kFloorUnits : r.units;
        bool onlyMarks = false;
        ok = (!edges.empty() && placeCentred(r, region, both, t, floor, false, onlyMarks)) ||
             placeCentred(r, region, avoid, t, floor, avoid.empty(), onlyMarks);
        // Beside a panel, in a box too small for words, or over things that
        // have their own words (a hotspot over the copy of what it shows), it
        // stands back.
        if (!ok && (partlyHidden || onlyMarks || holdsWords(region))) continue;
      }
      // A container whose controls fill it, or whose contents already say
      // what it is, shows no tag: its word would be drawn twice or over them.
      if (!ok && r.kind == TextKind::tag && (coveredBy(region, avoid) || holdsCaptionedControl(region))) continue;
      if (!ok) {
        plan_.unplaced.push_back({r.text, r.name, r.cls, r.kind == TextKind::tag ? "no room for a tag clear of what "
                                                                                     "its box holds"
                                                                                   : "no room in its box"});
        continue;
      }
      chooseInk(t);
      plan_.texts.push_back(std::move(t));
    }
  }

 private:
  // The ink that reads best on every colour under the text (its centre and
  // corners); where the ground changes too much for either, the text gets a
  // strip of its own to stand on, as a tag does.
  void chooseInk(PlannedText& t) const {
    const Rgba centre = colourAt(t.rect.x + t.rect.w / 2, t.rect.y + t.rect.h / 2);
    if (!t.strip) {
      const SDL_FRect& r = t.rect;
      const Rgba corners[4] = {colourAt(r.x + 1, r.y + 1), colourAt(r.x + r.w - 1, r.y + 1),
                               colourAt(r.x + 1, r.y + r.h - 1), colourAt(r.x + r.w - 1, r.y + r.h - 1)};
      auto worst = [&](Rgba ink) {
        double w = contrastRatio(ink, centre);
        for (const Rgba& c : corners) w = std::min(w, contrastRatio(ink, c));
        return w;
      };
      constexpr Rgba black{0, 0, 0, 255}, white{255, 255, 255, 255};
      const double onBlack = worst(black), onWhite = worst(white);
      t.under = centre;
      t.ink = onBlack >= onWhite ? black : white;
      if (std::max(onBlack, onWhite) >= kMinContrast) return;
      t.strip = true;
    }
    t.under = mix({0, 0, 0, 255}, 0.6, centre);
    t.ink = inkOn(t.under);
  }

  // A caption keeps full ink while its object shows at all (a faint veil's
  // "please wait", a pale patch's name must read); a control faded to nothing
  // still takes presses, so its caption stays to show the player where it is.
  static double textAlpha(const Drawn& d) { return d.obj.buttonMode || d.alpha >= kShown ? 1 : 0; }

  int px(double units) const { return std::max(1, static_cast<int>(std::lround(units * plan_.sy))); }

  void request(TextKind kind, const std::string& text, const Drawn& d, const SDL_FRect& box, double alpha, double units) {
    if (text.empty()) return;
    requests_.push_back({kind, text, d.obj.name, d.obj.className(), box, plan_.boxes.size(), 0, plan_.boxes.size(),
                         alpha, units, d.obj.buttonMode});
  }

  bool holdsWords(const SDL_FRect& region) const {
    return std::any_of(plan_.texts.begin(), plan_.texts.end(),
                       [&](const PlannedText& t) { return within(t.ownerBox, region); });
  }

  // Whether what the container holds says what it is: a control with words,
  // or words over (nearly) all of it.
  bool holdsCaptionedControl(const SDL_FRect& region) const {
    std::vector<SDL_FRect> worded;
    for (const auto& t : plan_.texts) {
      if (!within(t.ownerBox, region)) continue;
      if (t.pressable) return true;
      worded.push_back(t.ownerBox);
    }
    return coveredBy(region, worded);
  }

  // A text cut to a letter or two says nothing: its box is a mark, not a place for words.
  static bool tooFewLetters(const FittedText& f) {
    if (!f.cut) return false;
    std::size_t letters = 0;
    for (const auto& l : f.lines)
      for (unsigned char c : l) letters += (c & 0xC0) != 0x80 && c != ' ';
    return letters < 4 + f.lines.size();  // each cut line ends in an ellipsis
  }

  // Whether `avoid` covers (nearly) all of `r`, sampled on a grid.
  static bool coveredBy(const SDL_FRect& r, const std::vector<SDL_FRect>& avoid) {
    int hit = 0;
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j) {
        const float x = r.x + (i + 0.5f) * r.w / 10, y = r.y + (j + 0.5f) * r.h / 10;
        hit += std::any_of(avoid.begin(), avoid.end(), [&](const SDL_FRect& a) { return contains(a, x, y); });
      }
    return hit >= 90;
  }

  static bool clear(const SDL_FRect& r, const std::vector<SDL_FRect>& avoid) {
    return std::none_of(avoid.begin(), avoid.end(), [&](const SDL_FRect& a) { return overlaps(a, r); });
  }

  // Centred in its box, or else in the widest strip of it that nothing covers.
  // `onlyMarks`: set when the only fits left a letter or two.
  bool placeCentred(const Request& r, const SDL_FRect& region, const std::vector<SDL_FRect>& avoid, PlannedText& t,
                    double floorUnits, bool cutIfNeeded, bool& onlyMarks) {
    const SDL_FRect inner = inset(region, kPad);
    std::vector<SDL_FRect> candidates{inner};
    for (const auto& a : avoid) {
      const SDL_FRect c = intersection(a, inner);
      if (c.w <= 0 || c.h <= 0) continue;
      candidates.push_back({inner.x, inner.y, inner.w, c.y - inner.y});
      candidates.push_back({inner.x, c.y + c.h, inner.w, inner.y + inner.h - c.y - c.h});
      candidates.push_back({inner.x, inner.y, c.x - inner.x, inner.h});
      candidates.push_back({c.x + c.w, inner.y, inner.x + inner.w - c.x - c.w, inner.h});
    }
    bool found = false;
    for (const auto& c : candidates) {
      if (c.w < 1 || c.h < 1) continue;
      FittedText f = fitter_.fit(r.text, int(c.w), int(c.h), px(r.units), px(floorUnits));
      if (f.empty() || (f.cut && !cutIfNeeded)) continue;
      if (tooFewLetters(f)) {
        onlyMarks = !found;
        continue;
      }
      const SDL_FRect rect{std::round(c.x + (c.w - f.width) / 2), std::round(c.y + (c.h - f.height()) / 2),
                           float(f.width), float(f.height())};
      if (!clear(rect, avoid)) continue;
      if (found && (f.cut || !t.fitted.cut)) continue;  // an uncut fit beats a cut one
      t.fitted = std::move(f);
      t.rect = rect;
      found = true;
      if (!t.fitted.cut) break;
    }
    return found;
  }

  // In a corner of its container's box, or else along its edges, clear of
  // the children that take presses; smaller when nothing clear is found.
  bool placeTag(const Request& r, const SDL_FRect& region, const std::vector<SDL_FRect>& avoid, PlannedText& t) {
    const SDL_FRect inner = inset(region, 1);
    for (int size = px(r.units); size >= px(kFloorUnits); --size) {
      const int lh = fitter_.font().lineHeight(size);
      FittedText f = fitter_.fit(r.text, int(inner.w - 2 * kTagPad), std::min(int(inner.h) - 2, 2 * lh), size, size);
      if (f.empty()) continue;
      const float w = float(f.width) + 2 * kTagPad, h = float(f.height()) + 2;
      const float right = inner.x + inner.w - w, bottom = inner.y + inner.h - h;
      std::vector<SDL_FPoint> spots{{inner.x, inner.y}, {right, inner.y}, {inner.x, bottom}, {right, bottom}};
      for (float y = inner.y + h; y < bottom; y += h) spots.push_back({inner.x, y}), spots.push_back({right, y});
      for (float x = inner.x + w / 2; x < right; x += w / 2) spots.push_back({x, inner.y}), spots.push_back({x, bottom});
      for (const auto& s : spots) {
        const SDL_FRect rect{std::round(s.x), std::round(s.y), w, h};
        if (!within(rect, region) || !clear(rect, avoid)) continue;
        t.fitted = std::move(f);
        t.rect = rect;
        t.strip = true;
        return true;
      }
    }
    return false;
  }

  Rgba colourAt(float x, float y) const { return plan_.colourAt(x, y); }

  Quad quadOf(const Drawn& d, const rt::Rect& b) const {
    const rt::Point c[4] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
    Quad q{};
    for (int i = 0; i < 4; ++i) {
      const rt::Point p = d.toStage.apply(c[i]);
      q.p[i] = {static_cast<float>(p.x * plan_.sx), static_cast<float>(p.y * plan_.sy)};
    }
    q.axisAligned = std::fabs(d.toStage.b) < 1e-9 && std::fabs(d.toStage.c) < 1e-9;
    return q;
  }

  ScenePlan& plan_;
  TextFitter& fitter_;
  std::vector<Request> requests_;
  std::vector<std::size_t> firstChildBox_;
};

}  // namespace

Rgba mix(Rgba top, double alpha, Rgba under) {
  alpha = std::clamp(alpha, 0.0, 1.0);
  auto m = [&](uint8_t f, uint8_t b) { return static_cast<uint8_t>(std::lround(f * alpha + b * (1 - alpha))); };
  return {m(top.r, under.r), m(top.g, under.g), m(top.b, under.b), 255};
}

double contrastRatio(Rgba a, Rgba b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgba inkOn(Rgba under) {
  constexpr Rgba black{0, 0, 0, 255}, white{255, 255, 255, 255};
  return contrastRatio(black, under) >= contrastRatio(white, under) ? black : white;
}

SDL_FRect Quad::box() const {
  float l = p[0].x, t = p[0].y, r = l, b = t;
  for (auto& q : p) l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
  return {l, t, r - l, b - t};
}

Rgba ScenePlan::colourAt(float x, float y) const {
  for (std::size_t i = boxes.size(); i-- > 0;) {
    const PlannedBox& b = boxes[i];
    if (b.alpha > 0 && contains(b.box, x, y)) return b.seen;
  }
  return kBackground;
}

bool PlannedBox::covers() const { return alpha >= kCovering; }

Rgba PlannedBox::tinted(Rgba c) const {
  if (tintAlpha <= 0) return c;
  const Rgba m = mix(tint, tintAlpha, c);
  return {m.r, m.g, m.b, c.a};
}

Rgba defaultFill(const rt::DisplayObject& obj) {
  if (dynamic_cast<const rt::TextField*>(&obj)) return {245, 242, 232, 255};
  const std::string& cls = obj.className();
  if (cls.empty()) return {154, 160, 166, 255};
  uint32_t h = 2166136261u;
  for (unsigned char c : cls) h = (h ^ c) * 16777619u;
  return hsv(h % 360, 0.35, 0.80);
}

ScenePlan planScene(const rt::Stage& stage, TextFitter& fitter, int width, int height) {
  ScenePlan plan;
  plan.width = width;
  plan.height = height;
  if (width <= 0 || height <= 0 || stage.stageWidth() <= 0 || stage.stageHeight() <= 0) return plan;
  plan.sx = width / stage.stageWidth();
  plan.sy = height / stage.stageHeight();
  Planner planner(plan, fitter);
  walkScene(stage, planner);
  planner.foldVeils();
  planner.place();
  return plan;
}

}  // namespace desk
