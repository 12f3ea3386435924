// Room 4's three dial locks, held by the room: the drawer lock on "puzzlepg"
// (gate: the drawer code seen in the hole), the number lock on "puzzle3pg" (gate:
// the code behind the wall) and the colour lock on "color1pg" (gate: the chart).
// Each is armed by its scene's entry only while its gate holds and compared
// after every press.
//
// Quirks kept on purpose: the drawer lock stays armed after its solve; the
// number and colour locks are disarmed and keep the room on their scene until
// the other one is solved too.
#include "rooms/common/gamepg.h"
#include "rooms/level4/level4.h"

namespace room4 {

rooms::DialRow level4::drawerRow() {
  return rooms::gamepg::lockRow({.holderPath = "num1_mc.num2_mc",
                                 .dialPrefix = "b",
                                 .dials = 4,
                                 .faces = 9,
                                 .answer = {0, 3, 9, 6, 2},
                                 .gate = rooms::flag(a9),
                                 .onSolve = rooms::OnSolve::KeepArmed,
                                 .atSolve = [this] { mn1 = open2 = true; },
                                 .followUp = [this] { nav().showScene("puzzle1pg"); }},
                                "fn2");
}

rooms::DialRow level4::numberRow() {
  return rooms::gamepg::lockRow({.holderPath = "numb_mc.numb1_mc",
                                 .dialPrefix = "n",
                                 .dials = 3,
                                 .faces = 10,
                                 .answer = {0, 2, 5, 5},
                                 .gate = rooms::flag(a16),
                                 .onSolve = rooms::OnSolve::DisarmAll,
                                 .atSolve = [this] { open3 = true; },
                                 .followUp = [this] { doorLockSolved(); }},
                                "func2");
}

rooms::DialRow level4::colourRow() {
  return rooms::gamepg::lockRow({.holderPath = "color_mc",
                                 .dialPrefix = "a",
                                 .dials = 3,
                                 .faces = 3,
                                 .answer = {0, 3, 1, 2},
                                 .gate = rooms::flag(a15),
                                 .onSolve = rooms::OnSolve::DisarmAll,
                                 .atSolve = [this] { a14 = true; },
                                 .followUp = [this] { doorLockSolved(); }},
                                "fn5");
}

}  // namespace room4
