// A small layout drawn by the render tests: boxes with known colours at known
// places, a rotated box, a faded one, a hidden one, a glow, a text field, a
// clip whose caption follows its frame, and two boxes faded to nothing, one of
// them pressable.
#pragma once

#include <memory>

#include "runtime/runtime.h"

namespace apptest {

inline constexpr const char* kFixtureLayout = R"({"classes": {
  "Dial": {"frames": 3, "bounds": [0, 0, 120, 60], "look": {"fill": "#ffee00", "captions": {"2": "seven"}}},
  "Board": {"frames": 1, "children": [
    {"name": "red", "x": 50, "y": 50, "bounds": [0, 0, 200, 100], "look": {"fill": "#ff0000", "caption": "red box"}},
    {"name": "fade", "x": 300, "y": 50, "alpha": 0.5, "bounds": [0, 0, 100, 100], "look": {"fill": "#0000ff"}},
    {"name": "turned", "x": 600, "y": 200, "rotation": 45, "bounds": [-50, -50, 100, 100], "look": {"fill": "#00ff00"}},
    {"name": "hidden", "x": 800, "y": 50, "visible": false, "bounds": [0, 0, 100, 100], "look": {"fill": "#ffffff"}},
    {"name": "glowing", "x": 800, "y": 300, "bounds": [0, 0, 100, 100], "look": {"fill": "#808080"}},
    {"name": "score_txt", "x": 100, "y": 400, "bounds": [0, 0, 300, 40], "text": "12345"},
    {"name": "dial", "class": "Dial", "x": 500, "y": 450},
    {"name": "hotspot", "x": 700, "y": 500, "alpha": 0, "hand": true, "bounds": [0, 0, 150, 100], "look": {"fill": "#ff0000", "caption": "drawer"}},
    {"name": "unseen", "x": 900, "y": 500, "alpha": 0, "bounds": [0, 0, 150, 100], "look": {"fill": "#ff0000", "caption": "unseen"}}
  ]}
}})";

// The board of `layout` on a fresh stage (the layout above unless a test gives its own).
struct Fixture {
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  std::shared_ptr<rt::Clip> board;

  explicit Fixture(const char* layout = kFixtureLayout) {
    runtime.layout.loadText(layout, "fixture");
    board = std::make_shared<rt::Clip>("Board");
    runtime.stage->addChild(board);
    if (auto glowing = board->child("glowing")) glowing->glow = rt::Glow{0xFF00FF, 1, 8, 8, 2, 1};
  }
};

}  // namespace apptest
