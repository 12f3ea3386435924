// Room 1, the bathroom: its step fittings and display copies, one row each.
//
// A step fitting waits on frame 1 for a press on its use target (with the
// right item selected, or none needed), takes the item through a release
// request, steps frame by frame on one-shot timers and, on its last frame,
// sets its progress flag and offers its pickup. A display copy shows a
// fitting's or a lock's state elsewhere and only hides pictures of items taken.
//
// Kept: the steps go on after the scene is left (timers are never cancelled);
// the shower, pipe, mirror, air vent and cabinet leave their item's selection
// flag set, the tile and the chair clear it.
#include "rooms/common/frame_fitting.h"
#include "rooms/common/step_fitting.h"
#include "rooms/level1/level1.h"

namespace room1 {

namespace {

using Copy = rooms::FrameRow<level1>;
using Step = rooms::StepRow<level1>;
using rooms::Pickup;

// The room's side of a use: the item's selection flag must be set; its release
// request goes in and the item leaves the strip at once.
bool request(level1& r, int K) {
  if (!r.h[K]) return false;
  r.mi[K] = true;
  r.moveinventory();
  return true;
}
// The same, and the item's selection flag cleared (the tile).
bool requestAndClear(level1& r, int K) {
  if (!request(r, K)) return false;
  r.h[K] = false;
  return true;
}
// The second use of item 1 (the chair): `mi1m`; the item leaves once `mi1` is set too.
bool secondUse(level1& r, int K) {
  if (!r.h[K]) return false;
  r.mi1m = true;
  r.moveinventory();
  r.h[K] = false;
  return true;
}

const Step kSteps[] = {
    {.cls = "ghhj_971", .target = "hit_mc", .hidesBack = true, .done = {&level1::ph, Ph::vaseDone},
     .pickup = Pickup<level1>{.name = "object1", .item = 1}},
    {.cls = "fhfgh_973", .target = "hitm1", .needs = 1, .takes = requestAndClear, .hidesBack = true,
     .done = {&level1::ph, Ph::tileDone}, .pickup = Pickup<level1>{.name = "object15", .item = 15}},
    {.cls = "fhgfh_979", .target = "hitm2", .needs = 3, .takes = request, .hidesBack = true,
     .done = {&level1::ph, Ph::showerDone}, .pickup = Pickup<level1>{.name = "object6", .item = 6}},
    {.cls = "gdfg_976", .target = "hitm3", .needs = 6, .takes = request, .stepMs = 200, .hidesBack = true,
     .done = {&level1::ph, Ph::pipeDone}},
    {.cls = "hgjg_860", .target = "hitm6", .done = {&level1::ph, Ph::basketDone},
     .pickup = Pickup<level1>{.name = "object12", .item = 12}},
    {.cls = "dsgrtyrty_870", .target = "hiy_mc", .needs = 2, .takes = request, .stepMs = 200,
     .done = {&level1::ph, Ph::mirrorDone}, .pickup = Pickup<level1>{.name = "object8", .item = 8}},
    {.cls = "iui9_865", .target = "hito_mc", .needs = 1, .takes = secondUse, .stepMs = 200,
     .done = {&level1::ph, Ph::chairDone}, .pickup = Pickup<level1>{.name = "object11", .item = 11}},
    {.cls = "tyu_876", .target = "yhit", .needs = 4, .takes = request, .stepMs = 200,
     .done = {&level1::ph, Ph::airVentDone}, .pickup = Pickup<level1>{.name = "object14", .item = 14}},
    {.cls = "uiu9_799", .target = "keyhit", .needs = 5, .takes = request, .stepMs = 200, .hidesBack = true,
     .done = {&level1::ph, Ph::cabinetDone}, .pickup = Pickup<level1>{.name = "object4", .item = 4}},
};

// A copy that sets a flag is shown on that frame only once the flag is set.
const Copy kCopies[] = {
    {.cls = "ghhjcopy2_874",
     .frames = {{.frame = 4, .sets = {&level1::ph, Ph::vaseDone}, .hides = {{.name = "object1", .item = 1}}}}},
    {.cls = "fdvcxd_795", .frames = {{.frame = 7, .hides = {{.name = "sobj13_mc", .item = 15}}}}},
    {.cls = "dfg545copy_838", .frames = {{.frame = 4, .hides = {{.name = "kush", .item = 6}}}}},
    {.cls = "dsgrtyrtycopy_1081",
     .frames = {{.frame = 1, .onwardIf = {&level1::ph, Ph::mirrorDone}, .onwardTo = 3},
                {.frame = 3, .sets = {&level1::ph, Ph::mirrorDone}, .hides = {{.name = "object8", .item = 8}}}}},
    {.cls = "dfg_812", .frames = {{.frame = 2, .hides = {{.name = "object7", .item = 7}}}}},
    {.cls = "fhfghr5copy_886", .frames = {{.frame = 2, .hides = {{.name = "ring", .item = 17}}}}},
    {.cls = "gfhgj45_804", .frames = {{.frame = 3, .hides = {{.name = "sym", .item = 10}}}}},
    {.cls = "cvgf_992",
     .frames = {{.frame = 2, .onwardIf = {&level1::ph, Ph::jigsawDone}, .onwardTo = 3},
                {.frame = 3, .hides = {{.name = "sobj3_mc", .item = 16}}}}},
    {.cls = "y7789_1080", .frames = {{.frame = 1, .hides = {{.name = "sobj14_mc", .item = 5}}}}},
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  rooms::addRows<rooms::StepFitting<level1>>(registry, kSteps);
  rooms::addRows<rooms::FrameFitting<level1>>(registry, kCopies);
}

}  // namespace room1
