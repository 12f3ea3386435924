// The one walk over what the stage shows, shared by the drawing code and the
// redraw check, so both read exactly the same objects: visible ones, in
// drawing order (a parent before its children, children bottom to top), with
// their stage transform and their alpha multiplied down the tree. A hidden
// object is left out with all its children; a faded one is not, since it still
// takes presses.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/stage.h"

namespace desk {

struct Drawn {
  const rt::DisplayObject& obj;
  rt::Matrix toStage;  // local coordinates to stage coordinates
  double alpha;        // 0..1, its own times its parents'
  int frame;           // current frame (1 for an object that is no clip)
  int frames;          // frames of its timeline (1 for an object that is no clip)
  bool hasChildren;
};

class SceneVisitor {
 public:
  virtual ~SceneVisitor() = default;
  virtual void enter(const Drawn& d) = 0;
  // After the object's children were visited.
  virtual void leave(const Drawn& d) { (void)d; }
};

void walkScene(const rt::Stage& stage, SceneVisitor& visitor);

// The caption an object shows: its look's caption for the current frame; empty
// for a text field and for an object whose look gives none (an instance or
// class name is never a word for the player).
std::string captionOf(const Drawn& d);

// A digest of everything the drawing reads. Equal digests draw the same
// picture, so the app redraws only when it changes.
uint64_t sceneDigest(const rt::Stage& stage);

}  // namespace desk
