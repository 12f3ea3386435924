/*
 * Fills the shared row types with the values common to rooms 4 and 5 and gives their handlers a
 * few small helpers. The row functions only build and return values, and nothing happens on screen
 * until the owner of a row acts on it. Some of those values point back into the room, so the room
 * must outlive the rows. The other helpers act at once on the room or selection they are given.
 */
#include "rooms/common/gamepg.h"

#include "rooms/common/publish.h"

namespace rooms::gamepg {

SceneRow sceneRow(rt::Clip& room, int level, bool& gameStart, std::vector<Scene> scenes,
                  std::vector<std::string> hotspotTable, std::function<void()> startOnce) {
  SceneRow a;
  a.level = level;
  a.overview = "gamepg";
  a.scenes = std::move(scenes);
  // Counted before the table is moved away below. Element 0 is no hotspot, so five entries give 4
  // and an empty table gives -1.
  a.hotspots = static_cast<int>(hotspotTable.size()) - 1;
  a.hotspotEvent = rt::EventType::Click;
  a.hotspotKey = "gotoZoomShotFunc1";
  a.hotspotTable = std::move(hotspotTable);
  a.backButton = "bck_btn";
  a.backEvent = rt::EventType::Click;
  a.backKey = "backFunc";
  a.startWhen = StartWhen::FirstStep;
  // The row keeps the address, so the flag must live as long as the row does.
  a.startGuard = &gameStart;
  a.hideOphideEveryCall = false;  // only the first call acts
  a.startOnce = std::move(startOnce);
  a.endOrder = EndOrder::ShellCallsFirst;
  a.callsIncFunc = true;
  a.incBeforeScore = true;  // kept: the score of this play is stored at the next progress update
  a.endPage = "levelpage";
  // Parts are looked up when the end runs, and one that is absent is skipped.
  a.onEnd = [&room] {
    for (const char* part : {"inventory", "nextInv", "prevInv", "bck_btn"})
      if (auto p = room.find(part)) p->visible = false;
  };
  return a;
}

StripRow stripRow(int slots, int items, std::vector<bool*> taken) {
  StripRow b;
  b.strip = "inventory";
  b.slots = slots;
  b.items = items;
  // The strip reads the item number after this prefix: "thing4" sets `taken[4]` and stores item 4.
  b.pickupPrefix = "thing";
  b.pickupKey = "addtoInventry";
  b.taken = std::move(taken);
  // A pass moves one item down by one slot, so closing a gap at slot 1 of S slots takes S - 1
  // passes.
  b.passes = slots;
  b.range = slots;
  b.rules = PassRules::None;
  b.nextButton = "nextInv";
  b.prevButton = "prevInv";
  b.nextCover = "nhit";
  b.prevCover = "phit";
  b.nextKey = "nextInvFunc";
  b.prevKey = "prevInvFunc";
  b.offAlpha = b.offAlphaDeep = 0.58;
  return b;
}

UseRow useRow() {
  UseRow c;
  c.selAlpha = 0.4;
  c.glowRange = 0;
  c.prevLook = PrevLook::AllAlpha1;
  c.deselectAfterUse = false;  // kept: the spent item stays selected while hidden
  c.backdrop = "wholepanel";
  c.clearSelOnOpen = false;
  c.clearSelOnClose = false;
  c.clearLooksOnClose = false;
  return c;
}

DialRow lockRow(Lock lock, const std::string& pressKey) {
  DialRow d;
  d.holderPath = std::move(lock.holderPath);
  d.dialPrefix = std::move(lock.dialPrefix);
  d.dials = lock.dials;
  d.faces = lock.faces;
  d.pressKey = pressKey;
  d.answer = std::move(lock.answer);
  d.mode = DialMode::ArmOnlyIfGate;
  d.gate = std::move(lock.gate);
  d.armDelayMs = -1;  // the scene's frame script arms it
  d.onSolve = lock.onSolve;
  d.ad = false;
  d.atSolve = std::move(lock.atSolve);
  d.followUpMs = lock.followUpMs;
  d.followUpOnlyWhilePlaced = false;
  d.followUp = std::move(lock.followUp);
  return d;
}

std::vector<Step> dialFaces(const std::string& prefix, const std::vector<int>& faces, const Cond& cond) {
  std::vector<Step> out;
  // Faces {3, 1} put dial 1 on face 3 and dial 2 on face 1.
  for (std::size_t k = 0; k < faces.size(); ++k)
    out.push_back(FrameIf{.path = prefix + std::to_string(k + 1), .frame = faces[k], .cond = cond, .whenHeld = true});
  return out;
}

void publishMechanic(Room& room) {
  SceneNav& nav = room.nav();
  publish(room, {{"move_inv", [&room] { room.strip().compact(); }},
                 {"startFunc", [&nav] { nav.startRoutine(); }},
                 {"sampleFunc1", [&nav] { nav.wireHotspots(); }},
                 {"tweeningFunc" + std::to_string(nav.row().level), [&nav] { nav.endChain(); }},
                 {"finalTweeingFn33", [&nav] { nav.endChainMiddle(); }},
                 {"finish2ndLevel", [&nav] { nav.endChainFinish(); }},
                 Name::child("bck_btn"),
                 Name::child("inventory"),
                 Name::child("nextInv"),
                 Name::child("prevInv")});
  room.members().ref("dummy", [&room] { return room.itemUse().selected; });
}

void goTo(rt::Clip& room, const std::string& path, int frame) {
  // An object at the path that is not a Clip fails the cast and is left as it is.
  if (auto c = std::dynamic_pointer_cast<rt::Clip>(room.find(path))) c->gotoAndStop(frame);
}

void hide(rt::Clip& room, const std::string& path) {
  if (auto o = room.find(path)) o->visible = false;
}

bool takes(const ItemUse& use, int K, bool& guard, bool stage) {
  // A failed test leaves the guard unset, so a press with the wrong item does not use up the
  // handler's one chance.
  if (use.selectedId() != K || guard || !stage) return false;
  guard = true;
  return true;
}

}  // namespace rooms::gamepg
