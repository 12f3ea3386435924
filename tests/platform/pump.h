// Real network answers need real time: runs the game thread's turns (moving the
// virtual clock by `stepMs` each turn, 0 to keep it still) until `ready` holds
// or `bound` of wall-clock time has passed. True when `ready` came.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "runtime/runtime.h"

namespace testing_support {

inline bool pumpUntil(rt::Runtime& runtime, const std::function<bool()>& ready,
                      std::chrono::milliseconds bound = std::chrono::seconds(5), double stepMs = 0) {
  const auto end = std::chrono::steady_clock::now() + bound;
  for (;;) {
    if (stepMs > 0)
      runtime.scheduler.advanceMs(stepMs);
    else
      runtime.scheduler.runDue();
    if (ready()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace testing_support
