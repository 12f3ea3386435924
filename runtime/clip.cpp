/*
 * Moves a clip through its frames and keeps its child list in step with the layout. Every goto,
 * step and playback advance ends in moveTo, which drops leaving children, builds entering ones,
 * runs the frame's script and then flushes the new children. Construction and setStartFrame only
 * build: their scripts wait in pending_ until flushPending finds the tree on the stage. A child's
 * placementIndex_ ties it to its placement; -1 marks one added by code, which frame moves leave
 * alone.
 */
#include "runtime/clip.h"

#include <limits>
#include <sstream>

#include "runtime/layout.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

namespace {

// Lays a placement's look over the one the object got from its class. Only what the placement sets
// is replaced, so an empty caption keeps the class caption.
void applyLook(Look& dst, const Look& src) {
  if (src.fill) {
    dst.fill = src.fill;
    dst.fills.clear();  // a placement's own fill stands for every frame
  }
  for (auto& [f, c] : src.fills) dst.fills[f] = c;
  if (!src.caption.empty()) dst.caption = src.caption;
  for (auto& [f, c] : src.captions) dst.captions[f] = c;
}

// Puts a child of placement `p` where `p` stands on `frame`.
void putAt(DisplayObject& obj, const Placement& p, int frame) {
  const Point at = p.position(frame);
  obj.x = at.x;
  obj.y = at.y;
}

std::shared_ptr<DisplayObject> instantiate(const Placement& p, int frame) {
  std::shared_ptr<DisplayObject> obj;
  if (p.text) {
    auto t = std::make_shared<TextField>();
    t->text = p.initialText;
    obj = t;
  } else {
    obj = createByName(p.cls);
  }
  obj->name = p.name;
  putAt(*obj, p, frame);
  obj->scaleX = p.scaleX;
  obj->scaleY = p.scaleY;
  obj->setRotation(p.rotation);
  obj->alpha = p.alpha;
  obj->visible = p.visible;
  if (p.bounds) obj->bounds = *p.bounds;
  // Applied after construction, because the Clip constructor assigns the class look as a whole.
  applyLook(obj->look, p.look);
  if (p.input) obj->mouseEnabled = *p.input;
  if (p.childInput) obj->mouseChildren = *p.childInput;
  if (p.hand) obj->buttonMode = *p.hand;
  if (obj->isClip()) {
    auto* c = static_cast<Clip*>(obj.get());
    // The constructor has already built frame 1, so another start frame means rebuilding the
    // timeline children. The script stays pending.
    if (p.startFrame != 1) c->setStartFrame(p.startFrame);
    // Only ever starts playback; a clip whose own layout plays goes on playing when this is false.
    if (p.plays) c->play();
  }
  return obj;
}

}  // namespace

// A registered class wins over a plain layout clip of the same name. When the registry makes
// nothing, the name still reaches Clip, which looks up its layout.
std::shared_ptr<DisplayObject> createByName(const std::string& className) {
  if (className.empty()) return std::make_shared<Clip>();
  if (hasCurrent()) {
    if (auto made = current().registry.create(className)) return made;
  }
  return std::make_shared<Clip>(className);
}

Clip::Clip(std::string className) : DisplayObject(std::move(className)) {
  if (!className_.empty() && hasCurrent()) def_ = current().layout.find(className_);
  if (def_) {
    bounds = def_->bounds;
    look = def_->look;
    playing_ = def_->plays;
  }
  // One slot per frame, so addFrameScript can index by frame - 1 without growing the list.
  scripts_.resize(static_cast<std::size_t>(totalFrames()));
  // Old frame 0 means there was no frame before, so every placement spanning frame 1 is built.
  buildEntering(1, 0, nullptr);
}

// Others may still hold the children, so their raw back pointers are cleared before this clip
// goes.
Clip::~Clip() {
  for (auto& c : children_) c->parent_ = nullptr;
}

int Clip::totalFrames() const { return def_ ? def_->frames : 1; }

std::string Clip::currentLabel() const {
  if (!def_) return "";
  int best = 0;
  std::string label;
  // Keeps the highest labelled frame not past the current one: with labels on 1 and 5, frame 7
  // gives the label of 5. For two labels on one frame, the first met stays.
  for (auto& [name, frame] : def_->labels) {
    if (frame <= current_ && frame > best) {
      best = frame;
      label = name;
    }
  }
  return label;
}

int Clip::frameOf(const std::string& label) const {
  if (!def_) return 0;
  auto it = def_->labels.find(label);
  return it == def_->labels.end() ? 0 : it->second;
}

void Clip::gotoAndStop(int frame) {
  // Set before the move, because the target frame's script runs inside moveTo and its own play()
  // or stop() must have the last word.
  playing_ = false;
  moveTo(frame);
}

void Clip::gotoAndStop(const std::string& label) {
  int f = frameOf(label);
  if (!f) {
    log("no frame labelled \"" + label + "\" in " + className_ + " " + name);
    return;
  }
  gotoAndStop(f);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  moveTo(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
  int f = frameOf(label);
  if (!f) {
    log("no frame labelled \"" + label + "\" in " + className_ + " " + name);
    return;
  }
  gotoAndPlay(f);
}

// Stops a playing clip too, since it goes through gotoAndStop; on the last frame nothing happens,
// and playback is left as it was.
void Clip::nextFrame() {
  if (current_ < totalFrames()) gotoAndStop(current_ + 1);
}

void Clip::prevFrame() {
  if (current_ > 1) gotoAndStop(current_ - 1);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
  if (frame < 1 || frame > totalFrames()) {
    log("frame script for frame " + std::to_string(frame) + " beyond " + className_);
    return;
  }
  scripts_[static_cast<std::size_t>(frame - 1)] = std::move(script);
}

void Clip::runScript(int frame) {
  if (frame < 1 || frame > static_cast<int>(scripts_.size())) return;
  auto script = scripts_[static_cast<std::size_t>(frame - 1)];  // may replace itself
  if (script) script();
}

void Clip::moveTo(int frame) {
  if (frame < 1 || frame > totalFrames()) {
    log("frame " + std::to_string(frame) + " out of range in " + className_ + " " + name);
    return;
  }
  if (frame == current_) return;
  auto keep = weak_from_this().lock();  // a script may drop this clip from its parent
  const int old = current_;
  // Set before any script runs, so a script that asks for the frame or moves again starts from the
  // new one.
  current_ = frame;
  // This move runs the script itself; a flag left set would make a later flushPending run it a
  // second time.
  pending_ = false;

  // Leaving children go in one pass (one by one, a scene of 2,000 would cost
  // millions of shifts); they are let go as the move ends. Kept children with
  // positions per frame stand where the new frame puts them.
  std::vector<std::shared_ptr<DisplayObject>> leaving;
  if (def_) {
    std::erase_if(children_, [&](const std::shared_ptr<DisplayObject>& c) {
      // Added by code: no span applies, and -1 must not index the placements.
      if (c->placementIndex_ < 0) return false;
      const Placement& p = def_->placements[static_cast<std::size_t>(c->placementIndex_)];
      if (p.spans(frame)) {
        if (!p.at.empty()) putAt(*c, p, frame);
        return false;
      }
      c->parent_ = nullptr;
      leaving.push_back(c);
      return true;
    });
  }
  std::vector<std::shared_ptr<DisplayObject>> built;
  // Builds only placements that span the new frame and not the old one. Moving from 3 to 5, one
  // spanning both keeps its object, while one spanning only 5 gets a fresh one.
  buildEntering(frame, old, &built);
  runScript(frame);
  for (auto& b : built) {
    // The script just run, or an earlier sibling's, may have removed this child or taken the whole
    // clip off the stage. Off the stage the child stays pending until it is added.
    if (b->parent_ != this || !b->onStage() || !b->isClip()) continue;
    static_cast<Clip*>(b.get())->flushPending();
  }
}

void Clip::buildEntering(int frame, int oldFrame, std::vector<std::shared_ptr<DisplayObject>>* built) {
  if (!def_) return;
  std::vector<std::shared_ptr<DisplayObject>> entering;
  for (std::size_t i = 0; i < def_->placements.size(); ++i) {
    const Placement& p = def_->placements[i];
    if (!p.spans(frame) || (oldFrame && p.spans(oldFrame))) continue;
    auto obj = instantiate(p, frame);
    obj->placementIndex_ = static_cast<int>(i);
    obj->parent_ = this;
    entering.push_back(obj);
  }
  // The children must stand in the list before the caller runs the frame's script, which may look
  // them up by name.
  insertTimelineChildren(entering);
  if (built) built->insert(built->end(), entering.begin(), entering.end());
}

// Each entering child goes right after the last child built from an earlier
// placement (at the bottom when there is none), above children added by code
// there. `entering` is in placement order.
void Clip::insertTimelineChildren(const std::vector<std::shared_ptr<DisplayObject>>& entering) {
  if (entering.empty()) return;
  // Where the timeline children stand in placement order (the usual case, also
  // after code added children among them), one merge places them all.
  int last = -1;
  for (auto& c : children_) {
    if (c->placementIndex_ < 0) continue;
    // Code has changed the stacking, for example to placements 4, 0. A merge needs rising order,
    // so each child is placed by its own search.
    if (c->placementIndex_ < last) {
      for (auto& e : entering) insertTimelineChild(e);  // restacked by code: one by one
      return;
    }
    last = c->placementIndex_;
  }
  // nextIndex[i]: the placement index of the first timeline child at or after i.
  std::vector<int> nextIndex(children_.size() + 1, std::numeric_limits<int>::max());
  for (std::size_t i = children_.size(); i-- > 0;)
    nextIndex[i] = children_[i]->placementIndex_ >= 0 ? children_[i]->placementIndex_ : nextIndex[i + 1];
  std::vector<std::shared_ptr<DisplayObject>> merged;
  merged.reserve(children_.size() + entering.size());
  std::size_t k = 0;
  // Example: children 0, X (by code), 4 and entering 2, 5. nextIndex is 0, 4, 4, max, so 2 goes in
  // right after 0, and 5 after 4, giving 0, 2, X, 4, 5.
  auto placeBelow = [&](int index) {
    while (k < entering.size() && entering[k]->placementIndex_ < index) merged.push_back(entering[k++]);
  };
  placeBelow(nextIndex[0]);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    merged.push_back(children_[i]);
    if (children_[i]->placementIndex_ >= 0) placeBelow(nextIndex[i + 1]);
  }
  children_ = std::move(merged);
}

void Clip::insertTimelineChild(const std::shared_ptr<DisplayObject>& child) {
  std::size_t pos = 0;
  // The last match wins: entering 2 among 4, 0 lands after 0, at the top.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    int idx = children_[i]->placementIndex_;
    if (idx >= 0 && idx < child->placementIndex_) pos = i + 1;
  }
  child->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(pos), child);
}

// Swaps the timeline children without running a script or touching pending_, so the script that
// finally runs is that of the new frame. A frame out of range is ignored without a log line.
void Clip::setStartFrame(int frame) {
  if (frame < 1 || frame > totalFrames() || frame == current_) return;
  std::vector<std::shared_ptr<DisplayObject>> leaving;  // let go once the new frame's children stand
  std::erase_if(children_, [&](const std::shared_ptr<DisplayObject>& c) {
    if (c->placementIndex_ < 0) return false;
    c->parent_ = nullptr;
    leaving.push_back(c);
    return true;
  });
  current_ = frame;
  buildEntering(frame, 0, nullptr);
}

void Clip::flushPending() {
  auto keep = weak_from_this().lock();
  if (pending_) {
    // Cleared first, so that a script which leads back here does not start itself again.
    pending_ = false;
    runScript(current_);
  }
  // Taken after the clip's own script, so children it brought in are visited. The copy keeps the
  // loop valid while scripts change children_.
  auto snapshot = children_;
  for (auto& c : snapshot) {
    if (c->parent_ != this || !c->isClip() || !c->onStage()) continue;
    static_cast<Clip*>(c.get())->flushPending();
  }
}

void Clip::advance() {
  if (!playing_) return;
  // A one-frame clip "wraps" from 1 to 1, which moveTo ignores, so its script does not repeat.
  moveTo(current_ >= totalFrames() ? 1 : current_ + 1);
}

std::shared_ptr<DisplayObject> Clip::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

void Clip::addChild(const std::shared_ptr<DisplayObject>& child) { addChildAt(child, numChildren()); }

void Clip::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
  if (!child || child.get() == this) return;
  // Adding an ancestor would close a loop in the parent links, and walks such as stage() would
  // never end.
  if (child->isClip() && static_cast<Clip*>(child.get())->contains(this)) {
    log("cannot add " + child->name + " inside itself");
    return;
  }
  auto keep = child;
  if (child->parent_ == this) {
    // Erased before the index is clamped: in A, B, C, addChild(A) passes 3, which becomes 2 and
    // gives B, C, A. The placement index is kept, so the timeline still removes the child when its
    // span ends.
    std::erase(children_, child);
  } else {
    if (child->parent_) child->parent_->removeChild(child);
    // The old index refers to another clip's placements or a past stay; from now on frame moves
    // leave this child in place.
    child->placementIndex_ = -1;
    child->parent_ = this;
  }
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  // Pending scripts run before the call returns. A child that was only restacked has none left, so
  // nothing runs twice.
  if (onStage() && child->isClip()) static_cast<Clip*>(child.get())->flushPending();
}

// A timeline child removed here is not rebuilt by moves within its span; a new one is built when
// the span is entered again.
void Clip::removeChild(const std::shared_ptr<DisplayObject>& child) {
  if (!child || child->parent_ != this) return;
  auto keep = child;
  child->parent_ = nullptr;
  std::erase(children_, child);
}

// Climbs from the object upwards, so the cost is the depth and not the size of the tree. Null
// gives false.
bool Clip::contains(const DisplayObject* obj) const {
  for (const DisplayObject* o = obj; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

int Clip::childIndex(const DisplayObject* c) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return static_cast<int>(i);
  return -1;
}

// Looks at direct children only, from the bottom up; with duplicate names the lowest one is found.
std::shared_ptr<DisplayObject> Clip::child(const std::string& childName) const {
  for (auto& c : children_)
    if (c->name == childName) return c;
  return nullptr;
}

std::shared_ptr<Clip> Clip::clip(const std::string& childName) const {
  auto c = child(childName);
  if (!c || !c->isClip()) return nullptr;
  return std::static_pointer_cast<Clip>(c);
}

std::shared_ptr<TextField> Clip::text(const std::string& childName) const {
  return std::dynamic_pointer_cast<TextField>(child(childName));
}

std::shared_ptr<DisplayObject> Clip::find(const std::string& path) const {
  std::shared_ptr<DisplayObject> at;
  const Clip* c = this;
  std::stringstream ss(path);
  std::string part;
  while (std::getline(ss, part, '.')) {
    if (!c) return nullptr;
    at = c->child(part);
    if (!at) return nullptr;
    // Something that is not a clip can only end a path; a further part after it gives null. An
    // empty path has no parts and also gives null.
    c = at->isClip() ? static_cast<const Clip*>(at.get()) : nullptr;
  }
  return at;
}

Rect Clip::contentBounds() const {
  Rect r = bounds;
  for (auto& c : children_) {
    // Hidden children add nothing, so they do not enlarge the clip's hit box either.
    if (!c->visible) continue;
    r = r.united(c->localMatrix().applyBox(c->contentBounds()));
  }
  return r;
}

}  // namespace rt
