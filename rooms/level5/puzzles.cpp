// Room 5's two dial locks, held by the room: the colour lock beside the bath on
// "bottonpg" (gate: the salts in the bath; its colours are painted on the bath)
// and the bottle lock on "yellowpg" (gate: the poster of "mobpg"). Each is armed
// by its scene's entry only while its gate holds and compared after every press.
//
// Quirks kept on purpose: both stay armed after their solve, set their flags at
// once and move the room 200 ms later whatever scene is shown, so a lock turned
// back onto its answer within them moves the room once more.
#include "rooms/common/gamepg.h"
#include "rooms/level5/level5.h"

namespace room5 {

rooms::DialRow level5::colourRow() {
  return rooms::gamepg::lockRow({.holderPath = "color_mc.color1",
                                 .dialPrefix = "a",
                                 .dials = 2,
                                 .faces = 5,
                                 .answer = {0, 2, 5},
                                 .gate = rooms::flag(a1),
                                 .onSolve = rooms::OnSolve::KeepArmed,
                                 .atSolve = [this] { q3 = d4 = true; },
                                 .followUpMs = 200,
                                 .followUp = [this] { nav().showScene("waterpg"); }},
                                "fn5");
}

rooms::DialRow level5::bottleRow() {
  return rooms::gamepg::lockRow({.holderPath = "bottle",
                                 .dialPrefix = "b",
                                 .dials = 4,
                                 .faces = 4,
                                 .answer = {0, 2, 4, 1, 3},
                                 .gate = rooms::flag(q5),
                                 .onSolve = rooms::OnSolve::KeepArmed,
                                 .atSolve = [this] { open1 = true; },
                                 .followUpMs = 200,
                                 .followUp = [this] { nav().showScene("drawpg"); }},
                                "fn2");
}

}  // namespace room5
