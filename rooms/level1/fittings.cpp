// Room 1, the bathroom: its step fittings and display copies.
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
#include <vector>

#include "rooms/common/clip_timer.h"
#include "rooms/level1/clips.h"
#include "runtime/registry.h"

namespace room1 {

void RoomClip::offerPickup(const std::string& name, int item) {
  auto pickup = child(name);
  if (!pickup) return;
  pickup->buttonMode = true;
  pickup->on(rt::EventType::Press, "addfun", [this](const rt::Event& e) {
    if (auto r = room()) r->addfun(e);
  });
  hideIfTaken(name, item);
}

void RoomClip::hideIfTaken(const std::string& name, int item) {
  auto r = room();
  auto pic = child(name);
  if (r && pic && r->n[static_cast<std::size_t>(item)]) pic->visible = false;
}

namespace {

// One row per step fitting.
struct StepRow {
  const char* cls;
  int frames;
  const char* target;  // use target on frame 1
  int needs;           // item whose selection flag the target tests; 0: none
  bool secondUse;      // the request is `mi1m`, not `mi<needs>`
  bool clearsSelection;
  bool hidesBack;  // from the press until the last frame
  int stepMs;
  int flag;            // `ph<flag>` set on the last frame
  const char* pickup;  // on the last frame; null: none
  int item;
};

const StepRow kSteps[] = {
    {"ghhj_971", 4, "hit_mc", 0, false, false, true, 300, 1, "object1", 1},
    {"fhfgh_973", 7, "hitm1", 1, false, true, true, 300, 2, "object15", 15},
    {"fhgfh_979", 4, "hitm2", 3, false, false, true, 300, 7, "object6", 6},
    {"gdfg_976", 4, "hitm3", 6, false, false, true, 200, 9, nullptr, 0},
    {"hgjg_860", 3, "hitm6", 0, false, false, false, 300, 10, "object12", 12},
    {"dsgrtyrty_870", 3, "hiy_mc", 2, false, false, false, 200, 14, "object8", 8},
    {"iui9_865", 3, "hito_mc", 1, true, true, false, 200, 15, "object11", 11},
    {"tyu_876", 3, "yhit", 4, false, false, false, 200, 16, "object14", 14},
    {"uiu9_799", 5, "keyhit", 5, false, false, true, 200, 17, "object4", 4},
};

class StepFitting : public RoomClip {
 public:
  explicit StepFitting(const StepRow& row) : RoomClip(row.cls), row_(row) {
    addFrameScript(1, [this] { waitForUse(); });
    for (int f = 2; f < row_.frames; ++f) addFrameScript(f, [this, f] { step(f); });
    addFrameScript(row_.frames, [this] { done(); });
  }

 private:
  std::string key() const { return std::string(row_.target) + "fun"; }

  void waitForUse() {
    stop();
    auto target = child(row_.target);
    if (!target) return;
    target->buttonMode = true;
    target->on(rt::EventType::Press, key(), [this](const rt::Event&) { use(); });
  }

  void use() {
    auto r = room();
    if (!r) return;
    auto k = static_cast<std::size_t>(row_.needs);
    if (row_.needs && !r->h[k]) return;  // the wrong item, or none
    if (row_.needs) {
      if (row_.secondUse)
        r->mi1m = true;
      else
        r->mi[k] = true;
      r->moveinventory();
      if (row_.clearsSelection) r->h[k] = false;
    }
    if (row_.hidesBack) r->showBack(false);
    if (auto target = child(row_.target)) {
      target->off(rt::EventType::Press, key());
      target->buttonMode = false;
    }
    gotoAndStop(2);
  }

  void step(int f) {
    stop();
    rooms::after(*this, row_.stepMs, rooms::Timer::Always, [this, f] {
      if (f + 1 == row_.frames && row_.hidesBack) {
        if (auto r = room()) r->showBack(true);
      }
      gotoAndStop(f + 1);
    });
  }

  void done() {
    stop();
    if (auto r = room()) r->ph[static_cast<std::size_t>(row_.flag)] = true;
    if (row_.pickup) offerPickup(row_.pickup, row_.item);
  }

  const StepRow& row_;
};

// One row per display copy: on frame `frame`, optionally set a flag, move on
// to another frame while a flag holds, or hide a picture once its item is taken.
struct CopyScript {
  int frame;
  int setsFlag;    // `ph<setsFlag>`; 0: none
  int onwardIf;    // go to `onwardTo` while `ph<onwardIf>`; 0: none
  int onwardTo;
  const char* picture;  // null: none
  int item;
};

struct CopyRow {
  const char* cls;
  std::vector<CopyScript> scripts;
};

const CopyRow kCopies[] = {
    {"ghhjcopy2_874", {{4, 1, 0, 0, "object1", 1}}},
    {"fdvcxd_795", {{7, 0, 0, 0, "sobj13_mc", 15}}},
    {"dfg545copy_838", {{4, 0, 0, 0, "kush", 6}}},
    {"dsgrtyrtycopy_1081", {{1, 0, 14, 3, nullptr, 0}, {3, 14, 0, 0, "object8", 8}}},
    {"dfg_812", {{2, 0, 0, 0, "object7", 7}}},
    {"fhfghr5copy_886", {{2, 0, 0, 0, "ring", 17}}},
    {"gfhgj45_804", {{3, 0, 0, 0, "sym", 10}}},
    {"cvgf_992", {{2, 0, 19, 3, nullptr, 0}, {3, 0, 0, 0, "sobj3_mc", 16}}},
    {"y7789_1080", {{1, 0, 0, 0, "sobj14_mc", 5}}},
};

class DisplayCopy : public RoomClip {
 public:
  explicit DisplayCopy(const CopyRow& row) : RoomClip(row.cls) {
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
    for (const CopyScript& s : row.scripts) addFrameScript(s.frame, [this, &s] { run(s); });
  }

 private:
  void run(const CopyScript& s) {
    stop();
    auto r = room();
    if (!r) return;
    if (s.setsFlag) r->ph[static_cast<std::size_t>(s.setsFlag)] = true;
    if (s.onwardIf && r->ph[static_cast<std::size_t>(s.onwardIf)]) {
      gotoAndStop(s.onwardTo);
      return;
    }
    if (s.picture) hideIfTaken(s.picture, s.item);
  }
};

}  // namespace

void registerFittings(rt::Registry& registry) {
  for (const StepRow& row : kSteps)
    registry.add(row.cls, [&row] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<StepFitting>(row)); });
  for (const CopyRow& row : kCopies)
    registry.add(row.cls, [&row] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<DisplayCopy>(row)); });
}

}  // namespace room1
