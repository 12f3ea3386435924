/*
 * Turns pointer, key and frame signals into events on the display tree. Each pointer call opens a
 * new turn, stores the position, moves the dragged object, updates what the pointer is over, then
 * dispatches along the target's parents. The drag comes before the hit test, so the test sees the
 * dragged object at its new place. Key, frame and activation events run the stage's own handlers
 * only.
 */
#include "runtime/stage.h"

#include "runtime/runtime.h"

namespace rt {

namespace {

// Each input event is a turn of its own (see scheduler.h).
void newTurn() {
  if (hasCurrent()) current().scheduler.newTurn();
}

// Whether the point falls on the object or any visible descendant.
bool geometryHit(const DisplayObject& o, const Matrix& parentM, Point gp) {
  // Input flags are ignored here: a descendant with mouseEnabled off still counts as part of the
  // shape.
  if (!o.visible) return false;
  Matrix m = parentM * o.localMatrix();
  if (o.isClip()) {
    for (auto& c : static_cast<const Clip&>(o).children())
      if (geometryHit(*c, m, gp)) return true;
  }
  // Bounds are in the object's own space, so the stage point goes back through the inverse matrix
  // first.
  return !o.bounds.empty() && o.bounds.contains(m.inverted().apply(gp));
}

// Searches children from last to first, so the one added on top wins, and tries the object's own
// bounds only after them. Null means the caller goes on to what lies behind.
std::shared_ptr<DisplayObject> pick(const std::shared_ptr<DisplayObject>& o, const Matrix& parentM, Point gp) {
  if (!o->visible) return nullptr;
  Matrix m = parentM * o->localMatrix();
  if (o->isClip()) {
    auto& kids = static_cast<Clip&>(*o).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      // With mouseChildren off, a hit on any child counts as a hit on this clip, never on the
      // child.
      if (!o->mouseChildren) {
        if (geometryHit(**it, m, gp)) return o->mouseEnabled ? o : nullptr;
        continue;
      }
      if (auto r = pick(*it, m, gp)) return r;
    }
  }
  if (!o->bounds.empty() && o->bounds.contains(m.inverted().apply(gp))) return o->mouseEnabled ? o : nullptr;
  return nullptr;
}

}  // namespace

Stage::Stage(double width, double height) : Clip(""), width_(width), height_(height) { className_ = "Stage"; }

std::shared_ptr<DisplayObject> Stage::hitTarget(Point p) {
  auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto r = pick(*it, Matrix{}, p)) return r;
  return shared_from_this();
}

bool Stage::handCursorAt(Point p) {
  // A flag on an ancestor is enough, so a plain picture inside a button clip shows the hand too.
  for (auto o = hitTarget(p); o; o = o->parentPtr())
    if (o->buttonMode) return true;
  return false;
}

void Stage::dispatch(EventType type, const std::shared_ptr<DisplayObject>& target, Point p) {
  // The path holds shared pointers, so an object that a handler removes lives until the dispatch
  // ends.
  std::vector<std::shared_ptr<DisplayObject>> path;
  for (auto o = target; o; o = o->parentPtr()) path.push_back(o);
  Event e;
  e.type = type;
  e.target = target;
  e.stageX = p.x;
  e.stageY = p.y;
  for (auto& o : path) {
    e.currentTarget = o;
    o->runHandlers(e);
    if (e.propagationStopped()) break;
  }
}

std::shared_ptr<DisplayObject> Stage::trackOver(Point p) {
  auto t = hitTarget(p);
  auto old = over_.lock();
  if (t == old) return t;
  // Stored before the handlers run, so a nested pointer call compares against the new target.
  over_ = t;
  if (old && old->onStage()) dispatch(EventType::Out, old, p);
  dispatch(EventType::Over, t, p);
  return hitTarget(p);  // over and out handlers may have changed what lies there
}

void Stage::followDrag() {
  // A dragged object without a parent stays held and follows again once it has one.
  if (!drag_ || !drag_->parent()) return;
  Point local = drag_->parent()->globalToLocal(pointer_);
  drag_->x = local.x;
  drag_->y = local.y;
}

void Stage::pointerDown(double x, double y) {
  newTurn();
  pointer_ = {x, y};
  followDrag();
  auto target = trackOver(pointer_);
  down_ = true;
  pressTarget_ = target;
  dispatch(EventType::Press, target, pointer_);
}

void Stage::pointerMove(double x, double y) {
  newTurn();
  pointer_ = {x, y};
  followDrag();
  dispatch(EventType::Move, trackOver(pointer_), pointer_);
}

void Stage::pointerUp(double x, double y) {
  newTurn();
  pointer_ = {x, y};
  followDrag();
  auto target = trackOver(pointer_);
  down_ = false;
  auto pressed = pressTarget_.lock();
  pressTarget_.reset();
  dispatch(EventType::Release, target, pointer_);
  // A click needs press and release on the same object, and that object must still be on the stage
  // after the release handlers.
  if (pressed && pressed == target && pressed->onStage()) dispatch(EventType::Click, target, pointer_);
}

void Stage::startDrag(const std::shared_ptr<DisplayObject>& obj) {
  drag_ = obj;
  // A running tween would write its own x and y over the drag at the next step.
  if (hasCurrent()) current().tweens.kill(obj.get());
  followDrag();
}

void Stage::stopDrag() { drag_.reset(); }

void Stage::dispatchStageOnly(EventType type, Key key, bool* prevented) {
  Event e;
  e.type = type;
  e.key = key;
  e.target = shared_from_this();
  e.currentTarget = e.target;
  e.stageX = pointer_.x;
  e.stageY = pointer_.y;
  runHandlers(e);
  if (prevented) *prevented = e.defaultPrevented();
}

void Stage::enterFrame() { dispatchStageOnly(EventType::EnterFrame); }
void Stage::activate() {
  newTurn();
  dispatchStageOnly(EventType::Activate);
}
void Stage::deactivate() {
  newTurn();
  dispatchStageOnly(EventType::Deactivate);
}

bool Stage::keyDown(Key key) {
  newTurn();
  bool prevented = false;
  dispatchStageOnly(EventType::KeyDown, key, &prevented);
  return prevented;
}

}  // namespace rt
