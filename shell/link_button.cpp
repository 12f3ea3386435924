/*
 * The constructor only registers a frame script; that script turns on the hand cursor and the
 * click handler.
 */
#include "shell/link_button.h"

#include "shell/links.h"

namespace shell {

fjyfj_1888::fjyfj_1888() : rt::Clip("fjyfj_1888") {
  addFrameScript(1, [this] {
    buttonMode = true;
    on(rt::EventType::Click, "decorefun", [this](const rt::Event&) { decorefun(); });
  });
}

void fjyfj_1888::decorefun() { openLink("socialPage"); }

}  // namespace shell
