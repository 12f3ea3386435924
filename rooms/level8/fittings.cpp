// Room 8's fitting clips: the basket, the cupboards, the flower pot, the shoes,
// the keyhole and the exit door, the contents of the three item panels, and the
// display copies that show them on the overview. Each acts on the room it was
// built in; its timed steps act only while it is still on the stage, and the
// door ends the level only while its room is the one played, so an abandoned
// room never runs its end.
//
// In the room's way through: the basket gives the note, the cupboards give the
// items and a coin the locks unlock, the pot blooms when the seed is planted, the
// keyhole turns with the key and the door's frame 6 ends the level.
//
// Quirks kept on purpose: the flower and the shoes keep their links on every scene
// showing them; the overview's door copy shows the blocker at its frame 6 and
// leaves the next start-routine call to hide it.
#include "rooms/common/frame_fitting.h"
#include "rooms/common/room_access.h"
#include "rooms/common/step_fitting.h"
#include "rooms/level8/level8.h"
#include "runtime/log.h"

namespace room8 {

namespace {

using rooms::Pickup;
using Pickups = rooms::List<Pickup<level8>>;
using Frames = rooms::FrameRow<level8>;
using Steps = rooms::StepRow<level8>;

// What the holders hold, on their open frame 2 (frame 3, emptied, has no script).
// A copy carries the same pickups and only hides them.
const Pickups kBasket = {{.name = "object1", .item = 1}};
const Pickups kCupboard1 = {{.name = "object3", .item = 3}, {.name = "object4", .item = 4}, {.name = "object5", .item = 5}};
const Pickups kCupboard2 = {{.name = "object6", .item = 6},
                            {.name = "coins5", .taken = &level8::k5, .key = "addfun1", .press = &level8::addfun1}};
const Pickups kCupboard3 = {{.name = "object8", .item = 8}};

const Frames kClips[] = {
    // The basket ("s1") and its copy on the overview.
    {.cls = "kjyiuk_1439",
     .frames = {{.frame = 1, .onwardIf = &level8::ph1, .onwardTo = 2,
                 .buttons = {{.name = "bascket1", .sets = &level8::ph1, .to = 2}}},
                {.frame = 2, .offers = kBasket}}},
    {.cls = "hdfhg_1370",
     .frames = {{.frame = 1, .onwardIf = &level8::ph1, .onwardTo = 2}, {.frame = 2, .hides = kBasket}}},
    // The cupboards ("s5") and their copies.
    {.cls = "hy_1447", .frames = {{.frame = 2, .offers = kCupboard1}}},
    {.cls = "gasgdfgd_1320", .frames = {{.frame = 2, .hides = kCupboard1}}},
    {.cls = "jhyt_1448", .frames = {{.frame = 2, .offers = kCupboard2}}},
    {.cls = "hdghfg_1329", .frames = {{.frame = 2, .hides = kCupboard2}}},
    {.cls = "hyuuh_1449", .frames = {{.frame = 2, .offers = kCupboard3}}},
    {.cls = "hdfhgsgsdgsdfg_1336", .frames = {{.frame = 2, .hides = kCupboard3}}},
    // The pink box in panel 3.
    {.cls = "hyt_1429", .frames = {{.frame = 2, .offers = {{.name = "object9", .item = 9}}}}},
    // The shoes: once open, a link to "s19".
    {.cls = "jkuyijk_1459", .frames = {{.frame = 2, .links = {{.name = "zooms", .to = "s19"}}}}},
    // The overview's copy of the exit door.
    // kept: it shows the blocker and leaves the next start-routine call to hide it
    {.cls = "gsfdhgdf_1443", .frames = {{.frame = 6, .blocker = rooms::Blocker::Shown}}},
    // The note in panel 1: pressing it shows the clue and opens the number lock's gate.
    {.cls = "f9copy_1419", .frames = {{.frame = 1, .buttons = {{.name = "clue1", .sets = &level8::ph2, .to = 2}}}}},
    // The green box in panel 2: pressing it shows its lock (`puzzleh3`) at frame 2.
    {.cls = "f436_1422",
     .frames = {{.frame = 1, .buttons = {{.name = "greenbox1", .sets = &level8::ph3, .to = 2}}}}},
    // Panel 3 itself: its coin targets go to the room's use handler.
    {.cls = "hr6_1428", .frames = {{.frame = 1, .useTargets = {"hitobj6", "hitobj7", "hitobj8", "hitobj9"}}}},
};

const Steps kSteps[] = {
    // The flower pot: three 500 ms steps to its open flower, whose link leads to "s7".
    {.cls = "jtyuj_1454",
     .stepMs = 500,
     .atLast =
         [](rooms::Fitting<level8>& self, level8& r) {
           r.nav().blocker(false);
           self.link("zoom", "s7");
         }},
    // The keyhole ("s16"): four 300 ms steps, the last shows "s15".
    {.cls = "rftgyhujkl_1473",
     .atLast =
         [](rooms::Fitting<level8>& self, level8&) {
           self.later(300, [&self] {
             if (auto r = self.room()) r->nav().showScene("s15");
           });
         }},
};

// The exit door ("s15"): frame 6 is the end trigger.
class u6u_1471 : public rooms::Fitting<level8> {
 public:
  u6u_1471() : Fitting("u6u_1471") {
    addFrameScript(6, [this] {
      showBack(false);
      later(300, [this] { finendd(); });
    });
  }

  // The end chain first, then `options` hidden, `scoreFunc8` and `incFunc`.
  void finendd() {
    auto r = room();
    if (!r) return;
    // The shell keeps a left room placed, out of sight: its end would score a
    // level the player left and run the progress update for whatever `lev` is now.
    if (!rooms::isPlayedRoom(*r)) {
      rt::log("exit door of level 8: the room is no longer played; the level is not ended");
      return;
    }
    r->nav().runEnd();
  }
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  rooms::addRows<rooms::FrameFitting<level8>>(registry, kClips);
  rooms::addRows<rooms::StepFitting<level8>>(registry, kSteps);
  registry.add<u6u_1471>("u6u_1471");
}

}  // namespace room8
