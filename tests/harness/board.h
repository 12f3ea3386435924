// The harness's own fixture: a main clip with a few controls that count what
// reaches them, publishing fields and a current room as the shell does.
#pragma once

#include <fstream>
#include <sstream>

#include "tests/harness/harness.h"

namespace board {

// Handlers bump plain members whose addresses the constructor hands to members(). The handlers and
// the timer hold a bare this, so none may run after the board is gone.
class Board : public rt::Clip {
 public:
  Board() : rt::Clip("Board") {
    members().field("presses", &presses);
    members().field("clicks", &clicks);
    members().field("overs", &overs);
    members().field("late", &late);
    members().field("backs", &backs);
    members().field("actives", &actives);
    members().field("muted", &muted);
    members().ref("bgClip", [this]() -> std::shared_ptr<rt::DisplayObject> { return child("scene"); });
    // Wiring waits for frame 1 because it needs the named children and the stage, which the
    // constructor cannot count on.
    addFrameScript(1, [this] { wire(); });
  }

  // actives is a balance, not a total: two Activate events and one Deactivate leave 1.
  int presses = 0, clicks = 0, overs = 0, backs = 0, actives = 0;
  // Copied from presses by a zero timeout, so it trails until timers run; two presses before that
  // make it 2, never 1.
  double late = 0;
  bool muted = true;
  bool slotTaken = true;

 private:
  void wire() {
    auto btn = child("btn");
    btn->on(rt::EventType::Press, "count", [this](const rt::Event&) {
      ++presses;
      rt::setTimeout(0, [this] { late = presses; });
    });
    btn->on(rt::EventType::Click, "count", [this](const rt::Event&) {
      ++clicks;
      rt::services().browser->open("https://example.com/rate");
      rt::services().ads->loadInterstitial();
      rt::services().store->set("clicks", clicks);
    });
    btn->on(rt::EventType::Over, "count", [this](const rt::Event&) { ++overs; });
    auto piece = child("piece");
    piece->on(rt::EventType::Press, "drag", [this](const rt::Event& e) { stage()->startDrag(e.currentTarget); });
    child("slot")->vars["free"] = 1;
    child("slot")->members().field("taken", &slotTaken);  // as rooms publish their flags
    child("lid")->glow = rt::Glow{};
    auto* st = stage();
    st->on(rt::EventType::KeyDown, "back", [this](const rt::Event& e) {
      if (e.key == rt::Key::Back) ++backs;
      e.preventDefault();
    });
    // Listens on the stage rather than on the piece, so a release away from the piece also ends
    // the drag.
    st->on(rt::EventType::Release, "drop", [st](const rt::Event&) { st->stopDrag(); });
    st->on(rt::EventType::Activate, "a", [this](const rt::Event&) { ++actives; });
    st->on(rt::EventType::Deactivate, "d", [this](const rt::Event&) { --actives; });
  }
};

// A harness with the board as its main clip.
inline void start(harness::Harness& h) {
  std::ifstream in(BOARD_LAYOUT_FILE);
  std::stringstream text;
  text << in.rdbuf();
  // Must come before startFixture, which asks for the class by this name.
  h.runtime().registry.add<Board>("Board");
  h.startFixture(text.str(), "Board");
}

}  // namespace board
