// A level module that costs what it is told to: frame 2 of its root "scene"
// places `objects` shapes (a full-sized scene), and a button "btn" on both
// frames. Its click (or, with `inWait`, a 1 ms wait that every entry of frame 1
// starts again) moves the root between frames 2 and 1 `moves` times.
#pragma once

#include <nlohmann/json.hpp>

namespace testing_support {

inline nlohmann::json sceneMover(int objects, int moves, bool inWait) {
  using nlohmann::json;
  json children = json::array({{{"name", "btn"}, {"x", 10}, {"y", 10}, {"bounds", {0, 0, 50, 50}}}});
  for (int i = 0; i < objects; ++i) children.push_back({{"span", 2}, {"bounds", {0, 0, 2, 2}}});
  json list = json::array();
  for (int i = 0; i < moves; ++i) list.push_back({{"gotoAndStop", ""}, {"frame", i % 2 ? 1 : 2}});
  json doc = {{"format", 1}, {"root", "scene"}, {"classes", {{"scene", {{"frames", 2}, {"children", children}}}}}};
  doc["scripts"]["1"] = inWait ? json::array({{{"wait", 1}, {"then", list}}})
                               : json::array({{{"on", "click"}, {"of", "btn"}, {"do", list}}});
  return doc;
}

}  // namespace testing_support
