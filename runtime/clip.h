// Timeline clips: numbered frames with labels, a script per frame, and children
// placed per frame span by the layout.
//
// The order rules, implemented in Clip::moveTo and Clip::flushPending:
//  - A move to another frame keeps the children whose span holds both frames
//    (same object, state and handlers), removes the ones that leave, and builds
//    the ones that enter, each standing on its starting frame (normally 1).
//  - A child whose placement gives positions per frame stands at the shown
//    frame's position (its x and y where that frame gives none): built there,
//    or, kept, put there by the move before any script runs. Every other kept
//    child stays where it was.
//  - Then the clip's own script for the new frame runs, at once, inside the move.
//  - Then the new children's pending scripts run, parent before child, in
//    placement order, each only if the child still stands where it was built
//    and is still placed. A child that a script already moved ran its new
//    frame's script at that move; one that a script removed runs nothing.
//  - A move to the frame already shown does nothing.
//  - A tree built off the stage keeps its scripts pending and runs them, in the
//    same order, when it is first added to the stage.
//  - A playing clip advances one frame per display frame, running the script of
//    every frame it shows, and wraps from its last frame to frame 1.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display_object.h"

namespace rt {

struct ClipDef;

class Clip : public DisplayObject {
 public:
  // Builds the clip from the layout of `className` (frame 1's children); an
  // unknown or empty class name gives an empty one-frame clip.
  explicit Clip(std::string className = "");
  ~Clip() override;

  bool isClip() const override { return true; }

  // --- timeline --------------------------------------------------------------
  int currentFrame() const { return current_; }
  int totalFrames() const;
  // The label of the current frame, or of the nearest labelled frame before it.
  std::string currentLabel() const;
  // The frame of a label, 0 when there is none.
  int frameOf(const std::string& label) const;
  bool isPlaying() const { return playing_; }

  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void nextFrame();
  void prevFrame();

  // The script that runs on every entry of `frame`; replaces an earlier one.
  void addFrameScript(int frame, std::function<void()> script);

  // --- children ----------------------------------------------------------------
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  // Adds on top (or moves to the top when already a child).
  void addChild(const std::shared_ptr<DisplayObject>& child);
  void addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
  void removeChild(const std::shared_ptr<DisplayObject>& child);
  bool contains(const DisplayObject* obj) const;  // the object itself or a descendant
  int childIndex(const DisplayObject* child) const;

  // A current child by instance name; none when missing.
  std::shared_ptr<DisplayObject> child(const std::string& name) const;
  std::shared_ptr<Clip> clip(const std::string& name) const;
  std::shared_ptr<TextField> text(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> childAs(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(child(name));
  }
  // Dot-separated instance names below this clip ("coml.comlevel.levl3").
  std::shared_ptr<DisplayObject> find(const std::string& path) const;

  Rect contentBounds() const override;

  // --- runtime internals --------------------------------------------------------
  // Advances a playing clip by one frame (display-frame step).
  void advance();
  // Runs the scripts left pending while off the stage (see the rules above).
  void flushPending();
  // Right after construction: stand on `frame` instead of 1, script still pending.
  void setStartFrame(int frame);
  bool scriptPending() const { return pending_; }
  const ClipDef* def() const { return def_; }

 private:
  void moveTo(int frame);
  void runScript(int frame);
  void buildEntering(int frame, int oldFrame, std::vector<std::shared_ptr<DisplayObject>>* built);
  void insertTimelineChild(const std::shared_ptr<DisplayObject>& child);
  void insertTimelineChildren(const std::vector<std::shared_ptr<DisplayObject>>& entering);

  const ClipDef* def_ = nullptr;
  int current_ = 1;
  bool playing_ = false;
  bool pending_ = true;
  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::vector<std::function<void()>> scripts_;  // index frame - 1
};

// Builds an object of a registered class, or a layout clip, by class name.
std::shared_ptr<DisplayObject> createByName(const std::string& className);

}  // namespace rt
