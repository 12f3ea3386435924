/*
 * Gives tree nodes their place, geometry and event handlers. Stage membership and global
 * transforms are worked out on each call by climbing the parent links, so moving a subtree leaves
 * nothing to refresh. Handlers are kept per event type in wiring order and run from a snapshot.
 */
#include "runtime/display_object.h"

#include <cmath>

#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace rt {

DisplayObject::DisplayObject(std::string className) : className_(std::move(className)) {
  if (hasCurrent()) ++current().objects.built;
}

DisplayObject::~DisplayObject() {
  if (hasCurrent()) ++current().objects.dropped;
}

// fmod leaves a value between -360 and 360, so one correction is enough: 270 becomes -90, -190
// becomes 170, and -180 becomes 180.
void DisplayObject::setRotation(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  rotation_ = r;
}

std::shared_ptr<Clip> DisplayObject::parentPtr() const {
  if (!parent_) return nullptr;
  // The parent must be owned by a shared_ptr, or shared_from_this throws.
  return std::static_pointer_cast<Clip>(parent_->shared_from_this());
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

bool DisplayObject::onStage() const { return stage() != nullptr; }

std::shared_ptr<DisplayObject> DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_ && !dynamic_cast<Stage*>(o->parent_)) o = o->parent_;
  return o->shared_from_this();
}

Matrix DisplayObject::localMatrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation_); }

Matrix DisplayObject::globalMatrix() const {
  Matrix m = localMatrix();
  // Each ancestor is multiplied on the left, so a point passes through the object's own transform
  // first and the outermost last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }

Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

Rect DisplayObject::contentBounds() const { return bounds; }

Rect DisplayObject::globalBounds() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m.applyBox(contentBounds());
}

// Compares boxes, not shapes: rotated objects can hit at empty corners.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return globalBounds().intersects(other.globalBounds());
}

void DisplayObject::on(EventType type, const std::string& key, Handler fn) {
  auto& list = handlers_[type];
  for (auto& w : list)
    if (w.key == key) return;
  list.push_back({key, std::make_shared<Handler>(std::move(fn))});
}

void DisplayObject::off(EventType type, const std::string& key) {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) return;
  std::erase_if(it->second, [&](const Wired& w) { return w.key == key; });
}

bool DisplayObject::hasHandler(EventType type, const std::string& key) const {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) return false;
  for (auto& w : it->second)
    if (w.key == key) return true;
  return false;
}

bool DisplayObject::hasHandlers(EventType type) const {
  auto it = handlers_.find(type);
  // off() can leave an empty list behind, so finding the entry is not enough.
  return it != handlers_.end() && !it->second.empty();
}

void DisplayObject::runHandlers(const Event& e) {
  auto it = handlers_.find(e.type);
  if (it == handlers_.end() || it->second.empty()) return;
  // Snapshot: handlers may wire or unwire others, or drop this object's tree.
  std::vector<std::shared_ptr<Handler>> snapshot;
  snapshot.reserve(it->second.size());
  for (auto& w : it->second) snapshot.push_back(w.fn);
  auto keepAlive = shared_from_this();
  // A handler unwired during this pass still runs, and one wired during it waits for the next
  // event.
  for (auto& fn : snapshot) (*fn)(e);
}

}  // namespace rt
