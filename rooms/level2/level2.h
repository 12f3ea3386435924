// Room 2, the dark room: an overview "bg1" and close-ups "z1".."z13" (frames 2 to
// 14; "z8" is reached by nothing), a lamp, two mirrors, a little cabinet, a box
// and a chest on a shelf, a drawer unit with a colour drawer and a key drawer, a
// basin with a tap, a wall clock and the locked exit.
//
// The way through: see the colours in "z1"; set the colour dials in "z7" to them
// (red, yellow, green, blue): the colour drawer opens and the room shows "z2";
// take the bulb (item 1) and put it in the lamp ("z3"): the darkness goes 300 ms
// later. Open the box and the chest on the shelf ("z4"), take the cloth (2), the
// small key (3) and the screwdriver (7). The key opens the little cabinet ("z6");
// its red button gives the glass piece (8), which mends the small mirror ("z5").
// The screwdriver takes the big mirror's cover off ("z9", 800 ms), the cloth
// polishes it (600 ms, then the overview); the small mirror now reads "9:15".
// Drag the clock's hands to 9:15 (overview or "z11"): it opens with the drawer
// key (6), which opens the key drawer in "z2" (the soap, 5). Turn the tap on in
// "z10", put the soap in: 200 ms later the basin gives the exit key (4). "z12",
// the exit door "z13": the key in the lock, and 200 ms later the exit opens and
// the level ends on the level-select page 400 ms after that.
//
// Quirks kept on purpose:
//  - one-shot timers are never cancelled: the lamp, the mirrors, the basin and the
//    clock's steps act after their scene was left (the flags are set, the clip
//    left behind moves), and the next entry restores the scene from the flags;
//  - the lamp gates nothing but the darkness, which takes no presses: it is optional;
//  - every answer the colour dials show asks for an advert; the dials' follow-up
//    does not look at the cells again and does nothing once "z7" was left;
//  - nothing clears the selection: a spent item stays selected while hidden;
//  - after a clock's final step with the mirror steps not done, the hand let go
//    first still takes a press;
//  - every press on the exit lock's keyhole runs its own end test 200 ms later;
//  - the progress update runs before the score call, so a first finish stores
//    the seconds but not the score;
//  - the back stack is never cleared; `mirrorhit2` and the mirror's dull glass
//    show again on the next entry of their scenes; the start routine runs again
//    200 ms after every overview entry.
// Mended:
//  - the start blocker stands from the build until the start routine, so no
//    pickup lands in a slot that the routine then marks empty;
//  - the cloth polishes the mirror only once the first run has ended (`s10`), so
//    the two runs never move the mirror at once;
//  - the darkness and every picture and copy take no presses, and no copy arms
//    a control, offers a pickup or sets a flag (the basin's copies only follow
//    its frames);
//  - only taking the bulb hides the colour drawer's picture of it (`hvj`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/common/room.h"
#include "runtime/event.h"
#include "runtime/registry.h"

namespace room2 {

class level2 : public rooms::Room {
 public:
  level2();

  // The fitting clips' timed steps act after their scene was left.
  static constexpr rooms::Timer fittingSteps = rooms::Timer::Always;

  // --- flags (false when the room is built), published under their names -------
  bool d1 = false, d2 = false, d3 = false, d4 = false, d6 = false, d7 = false, d8 = false, d9 = false;
  bool d10 = false, d11 = false, d12 = false, d13 = false, d14 = false, d15 = false, d16 = false;
  bool s1 = false, s2 = false, s3 = false, s4 = false, s6 = false, s7 = false, s8 = false, s9 = false;
  bool s10 = false, t1 = false, hvj = false;
  bool temp1 = false, temp2 = false, temp3 = false, temp4 = false;  // item K taken
  bool temp5 = false, temp6 = false, temp7 = false, temp8 = false;
  bool ini = false;  // once-guard of the start routine
  const std::vector<std::string> bg1array;

  // The end test, 200 ms after every press on the exit lock's keyhole.
  void door();

  // --- the fittings' handlers ---------------------------------------------------
  void func1(const rt::Event&);
  void func2(const rt::Event&);
  void lightfn(const rt::Event&);
  void mirrorhitfn(const rt::Event&);
  void sprhitfn(const rt::Event&);
  void mirrorhitfn2(const rt::Event&);
  void soaphitfn(const rt::Event&);
  void keyfn(const rt::Event&);
  void finalhitfn(const rt::Event&);

  // The room's named clips in the scene shown; none when it has none.
  std::shared_ptr<rt::Clip> named(const std::string& name) const { return clip(name); }
  void showBack(bool shown);

 private:
  rooms::SceneRow sceneRow();
  rooms::StripRow stripRow();
  rooms::UseRow useRow();
  std::vector<rooms::Scene> scenes();
  void startOnce();
  void afterPickup(int K);
  bool uses(int item, const std::string& scene, bool& once, rooms::Cond extra = {});
  void moveClip(const std::string& path, int frame);
  void publish();
};

// The clock's angle for the pointer at (dx, dy) from a hand's pivot: atan2 in
// whole degrees, halves rounded up.
double wholeDegrees(double degrees);  // -90.5 gives -90, where std::round gives -91
double clockAngle(double dx, double dy);

void registerClasses(rt::Registry& registry);
void registerFittings(rt::Registry& registry);  // fittings.cpp
void registerPuzzles(rt::Registry& registry);   // puzzles.cpp

}  // namespace room2
