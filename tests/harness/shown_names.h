// What the drawing would write on screen in place of a caption: the instance
// name of a visible, drawn object whose look gives no caption for its frame
// (a slot, a cover, a container). A player should read words, never those.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/stage.h"

#ifdef HARNESS_WITH_RENDER
#include "app/desktop/scene_walk.h"
#endif

namespace harness {

// The shown instance names on the stage now, each once per object; empty when
// the drawing code is not built.
inline std::vector<std::string> shownNames(const rt::Stage& stage) {
  std::vector<std::string> out;
#ifdef HARNESS_WITH_RENDER
  struct Walk : desk::SceneVisitor {
    std::vector<std::string>& out;
    explicit Walk(std::vector<std::string>& o) : out(o) {}
    void enter(const desk::Drawn& d) override {
      const auto& o = d.obj;
      // as faint as a hit area drawn over a button: the player sees nothing
      if (o.bounds.empty() || o.name.empty() || d.alpha < 0.05 || o.look.captionFor(d.frame)) return;
      if (!desk::captionOf(d).empty()) out.push_back(o.name);
    }
  } walk(out);
  desk::walkScene(stage, walk);
#else
  (void)stage;
#endif
  return out;
}

// Enters every scene of `room`'s table, lets it settle through `settle` (a
// suite's play of "wait 300") and fails for each instance name shown there.
template <class Room, class Settle>
void expectWordsOnly(Room& room, Settle settle, const std::string& pass) {
  for (const auto& s : room.nav().row().scenes) {
    room.nav().showScene(s.label);
    ASSERT_TRUE(settle()) << pass << " " << s.label;
    for (const auto& name : shownNames(*room.stage())) ADD_FAILURE() << pass << " " << s.label << ": " << name;
  }
  room.nav().showScene(room.nav().row().overview);
}

}  // namespace harness
