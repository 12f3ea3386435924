// What a player reads in rooms 2 and 3 (shared by both suites): every object
// the stage draws inside the room shows the words its layout gives it, never
// the instance or class name the drawing falls back to. A slot, cover or
// blocker is given no words, and shows none.
#pragma once

#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/stage.h"
#ifdef HARNESS_WITH_RENDER
#include "app/desktop/scene_walk.h"
#endif

namespace words {

inline bool inside(const rt::DisplayObject& o, const rt::DisplayObject& room) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (p == &room) return true;
  return false;
}

// The names drawn in place of words, inside `room`, on the stage as it stands.
inline std::vector<std::string> namesShown(const rt::Stage& stage, const rt::DisplayObject& room) {
  std::vector<std::string> seen;
#ifdef HARNESS_WITH_RENDER
  struct Visitor : desk::SceneVisitor {
    const rt::DisplayObject& room;
    std::vector<std::string>& seen;
    Visitor(const rt::DisplayObject& r, std::vector<std::string>& s) : room(r), seen(s) {}
    void enter(const desk::Drawn& d) override {
      const auto& o = d.obj;
      if (!inside(o, room) || dynamic_cast<const rt::TextField*>(&o) || o.look.captionFor(d.frame)) return;
      if (d.hasChildren && (o.bounds.empty() || o.name.empty())) return;  // a holder is drawn with no tag
      if (std::string shown = desk::captionOf(d); !shown.empty()) seen.push_back(shown);
    }
  } visitor(room, seen);
  desk::walkScene(stage, visitor);
#else
  (void)stage;
  (void)room;
#endif
  return seen;
}

}  // namespace words
