/*
 * Walks the display tree depth first from the stage's children and hands each visible object to a
 * visitor, calling enter before its children and leave after them. The digest is one such visitor
 * and folds what it reads into a running 64-bit hash, so the order of the walk is part of the
 * result. Captions are looked up from the walk's own record, for the frame found there.
 */
#include "app/desktop/scene_walk.h"

#include <algorithm>

namespace desk {

namespace {

void walk(const rt::DisplayObject& o, const rt::Matrix& parent, double parentAlpha, SceneVisitor& v) {
  if (!o.visible) return;
  // Clamped to 0..1 before the children inherit it: 0.5 from the parent times an own 3 gives 1.5,
  // passed on as 1, so a child at 0.5 ends at 0.5 and not 0.75.
  const double alpha = std::max(0.0, parentAlpha * o.alpha);
  const rt::Clip* clip = o.isClip() ? static_cast<const rt::Clip*>(&o) : nullptr;
  Drawn d{o,
          parent * o.localMatrix(),
          alpha > 1 ? 1.0 : alpha,
          clip ? clip->currentFrame() : 1,
          clip ? clip->totalFrames() : 1,
          clip && clip->numChildren() > 0};
  v.enter(d);
  if (clip)
    for (auto& child : clip->children()) walk(*child, d.toStage, d.alpha, v);
  v.leave(d);
}

class Digest : public SceneVisitor {
 public:
  uint64_t h = 1469598103934665603ull;  // FNV-1a

  void bytes(const void* p, size_t n) {
    auto* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
  }
  // Hashes the stored bits, so 0.0 and -0.0 count as different, which costs at most a needless
  // redraw.
  void number(double x) { bytes(&x, sizeof x); }
  void text(const std::string& s) {
    bytes(s.data(), s.size());
    // Adds the literal's terminating zero as a separator; without it "ab" then "c" would hash like
    // "a" then "bc".
    bytes("", 1);
  }

  void enter(const Drawn& d) override {
    const auto& o = d.obj;
    const rt::Matrix& m = d.toStage;
    for (double x : {m.a, m.b, m.c, m.d, m.tx, m.ty, d.alpha, o.bounds.x, o.bounds.y, o.bounds.w, o.bounds.h})
      number(x);
    const auto fill = o.look.fillFor(d.frame);
    const int flags = (o.buttonMode ? 1 : 0) | (o.glow ? 2 : 0) | (fill ? 4 : 0) | (d.hasChildren ? 8 : 0);
    bytes(&flags, sizeof flags);
    if (fill) bytes(&*fill, sizeof *fill);
    if (o.glow) {
      bytes(&o.glow->color, sizeof o.glow->color);
      for (double x : {o.glow->alpha, o.glow->blurX, o.glow->blurY}) number(x);
    }
    text(o.className());
    text(captionOf(d));
    if (auto* t = dynamic_cast<const rt::TextField*>(&o)) text(t->text);
  }
  // Closes the object, so nesting counts: B inside A ends with two marks after B, while siblings A
  // and B have one after each.
  void leave(const Drawn&) override { bytes("]", 1); }
};

}  // namespace

void walkScene(const rt::Stage& stage, SceneVisitor& visitor) {
  for (auto& child : stage.children()) walk(*child, rt::Matrix{}, 1.0, visitor);
}

std::string captionOf(const Drawn& d) {
  const auto& o = d.obj;
  if (dynamic_cast<const rt::TextField*>(&o)) return {};
  auto* c = o.look.captionFor(d.frame);
  return c ? *c : std::string();
}

uint64_t sceneDigest(const rt::Stage& stage) {
  Digest digest;
  walkScene(stage, digest);
  return digest.h;
}

}  // namespace desk
