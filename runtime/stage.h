// The stage: root of the display tree, and where pointer input enters.
//
// A pointer event goes to the topmost visible object that takes input under the
// pointer (alpha 0 still takes input; hidden objects and the children of hidden
// parents do not), then bubbles to its ancestors, child first, up to the stage.
// When nothing is hit the stage itself is the target, so stage listeners hear
// the pointer anywhere, over a blocker too. The path is taken before any handler
// runs, so a handler that changes the display list finishes safely.
#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"

namespace rt {

class Stage : public Clip {
 public:
  Stage(double width, double height);

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }

  // Pointer input in stage coordinates.
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  Point pointer() const { return pointer_; }
  bool pointerIsDown() const { return down_; }

  // The object that would take a press at the point (the stage when none).
  std::shared_ptr<DisplayObject> hitTarget(Point p);
  // The topmost object under the pointer with the hand cursor, for drawing.
  bool handCursorAt(Point p);

  // Dragging with the registration point locked to the pointer.
  void startDrag(const std::shared_ptr<DisplayObject>& obj);
  void stopDrag();
  std::shared_ptr<DisplayObject> dragged() const { return drag_; }

  // Stage-only events.
  void enterFrame();
  void activate();
  void deactivate();
  // Returns true when a listener suppressed the key's default action.
  bool keyDown(Key key);

 private:
  void dispatch(EventType type, const std::shared_ptr<DisplayObject>& target, Point p);
  void dispatchStageOnly(EventType type, Key key = Key::Other, bool* prevented = nullptr);
  // Fires out and over when the object under the pointer changed; returns the
  // object under it now.
  std::shared_ptr<DisplayObject> trackOver(Point p);
  void followDrag();

  double width_, height_;
  Point pointer_;
  bool down_ = false;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::weak_ptr<DisplayObject> over_;
  std::shared_ptr<DisplayObject> drag_;
};

}  // namespace rt
