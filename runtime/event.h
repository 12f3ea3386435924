// Events of the display tree: pointer events that bubble from the object hit to
// the stage, and stage-only events (display frames, application lifecycle, keys).
#pragma once

#include <functional>
#include <memory>

namespace rt {

class DisplayObject;

enum class EventType {
  Press,    // pointer down, acts at once
  Release,  // pointer up
  Click,    // down and up on the same object, still placed
  Move,     // pointer move
  Over,
  Out,
  EnterFrame,  // stage only: once per display frame
  Activate,    // stage only: the app came to the foreground
  Deactivate,  // stage only: the app went to the background
  KeyDown,     // stage only
};

enum class Key { Back, Other };

struct Event {
  EventType type = EventType::Press;
  std::shared_ptr<DisplayObject> target;         // the object hit
  std::shared_ptr<DisplayObject> currentTarget;  // the object the handler is wired on
  double stageX = 0;
  double stageY = 0;
  Key key = Key::Other;

  void stopPropagation() const { stopped_ = true; }
  void preventDefault() const { defaultPrevented_ = true; }
  bool propagationStopped() const { return stopped_; }
  bool defaultPrevented() const { return defaultPrevented_; }

 private:
  mutable bool stopped_ = false;
  mutable bool defaultPrevented_ = false;
};

using Handler = std::function<void(const Event&)>;

}  // namespace rt
