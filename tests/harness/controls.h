// What a player can press in a room, checked where it stands: every control
// (hand cursor, shown, on the stage) has a caption for the schematic window,
// lies clear of the shell's options button and of the banner advert at the
// bottom centre, and, below `reach`, takes a press at its centre (nothing
// covers it).
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "tests/harness/harness.h"

namespace harness {

inline void controlsBelow(const rt::DisplayObject& o, const std::string& path,
                          std::vector<std::pair<std::string, const rt::DisplayObject*>>& out) {
  if (!o.visible) return;
  if (o.buttonMode) out.emplace_back(path, &o);
  if (!o.isClip()) return;
  for (auto& c : static_cast<const rt::Clip&>(o).children())
    controlsBelow(*c, path + "." + (c->name.empty() ? "@" + c->className() : c->name), out);
}

// One line per fault found among the controls below `room` (named "room" in the paths).
// `exempt`: controls that a cover may lie over on purpose (a disabled pager button).
inline std::vector<std::string> controlFaults(Harness& h, const rt::DisplayObject& room, const std::string& reach,
                                              const std::vector<std::string>& exempt) {
  std::vector<std::string> faults;
  const double w = h.runtime().stage->stageWidth(), ht = h.runtime().stage->stageHeight();
  const rt::Rect stage{0, 0, w, ht};
  const rt::Rect banner{(w - 728) / 2.0, ht - 90, 728, 90};  // the shell's banner size
  const rt::Rect options = h.main()->child("options")->globalBounds();
  std::vector<std::pair<std::string, const rt::DisplayObject*>> controls;
  controlsBelow(room, "room", controls);
  for (auto& [path, c] : controls) {
    const rt::Rect box = c->globalBounds();
    if (!box.intersects(stage)) continue;  // items not yet picked up rest off the stage
    const int frame = c->isClip() ? static_cast<const rt::Clip*>(c)->currentFrame() : 1;
    // an empty caption gives the player no words either
    if (const std::string* caption = c->look.captionFor(frame); !caption || caption->empty())
      faults.push_back(path + " has no caption");
    if (box.intersects(banner)) faults.push_back(path + " lies under the banner advert");
    if (box.intersects(options)) faults.push_back(path + " lies under the options button");
    if (path.rfind(reach, 0) != 0 || std::find(exempt.begin(), exempt.end(), path) != exempt.end()) continue;
    const double l = std::max(box.x, 0.0), t = std::max(box.y, 0.0);
    const double r = std::min(box.x + box.w, stage.w), b = std::min(box.y + box.h, stage.h);
    bool reached = false;
    for (auto o = h.runtime().stage->hitTarget({(l + r) / 2, (t + b) / 2}); o && !reached; o = o->parentPtr())
      reached = o.get() == c;
    if (!reached) faults.push_back(path + " is covered by another object");
  }
  return faults;
}

}  // namespace harness
