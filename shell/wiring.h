// Arming the shell's controls: a handler wired under a key (wiring it again
// does nothing, so page scripts re-arm on every entry) and the hand cursor.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display_object.h"

namespace shell {

inline void arm(const std::shared_ptr<rt::DisplayObject>& control, rt::EventType type, const std::string& key,
                std::function<void()> fn) {
  if (!control) return;
  control->buttonMode = true;
  control->on(type, key, [fn = std::move(fn)](const rt::Event&) { fn(); });
}

inline void disarm(const std::shared_ptr<rt::DisplayObject>& control, rt::EventType type, const std::string& key) {
  if (control) control->off(type, key);
}

}  // namespace shell
