/*
 * Keeps picked-up items in numbered slots, with the slot and the item each naming the other in
 * their vars. A pickup marks the first empty slot, binds the item to it and then compacts; a
 * release empties the slot and compacts again. Paging changes where slots and their items stand,
 * not which slot holds what. It works from the recorded homes, so these must be recorded before
 * the first page move. The next-page flags are shared by compaction, checkout and the pager's
 * looks.
 */
#include "rooms/common/inventory_strip.h"

#include "runtime/log.h"
#include "runtime/names.h"

namespace rooms {

namespace {

// A var that was never set reads as 0, so an untouched slot counts as empty and an untouched item
// as having no slot.
double var(const rt::DisplayObject& o, const std::string& name) {
  auto it = o.vars.find(name);
  return it == o.vars.end() ? 0 : it->second;
}

int intVar(const rt::DisplayObject& o, const std::string& name) { return static_cast<int>(var(o, name)); }

}  // namespace

InventoryStrip::InventoryStrip(rt::Clip& room, StripRow row) : room_(room), row_(std::move(row)) {}

// --- access -------------------------------------------------------------------

std::shared_ptr<rt::Clip> InventoryStrip::stripClip() const {
  // Looked up on each access, so no old pointer is kept if the strip clip is replaced.
  auto strip = std::dynamic_pointer_cast<rt::Clip>(room_.find(row_.strip));
  if (!strip) rt::log("inventory strip \"" + row_.strip + "\" is missing");
  return strip;
}

std::shared_ptr<rt::DisplayObject> InventoryStrip::slot(int k) const {
  auto strip = stripClip();
  return strip ? strip->child(row_.slotPrefix + std::to_string(k)) : nullptr;
}

std::shared_ptr<rt::DisplayObject> InventoryStrip::item(int K) const {
  auto strip = stripClip();
  return strip ? strip->child(row_.itemPrefix + std::to_string(K)) : nullptr;
}

// `free` is 1 for an occupied slot and 0 for an empty one. Numbers outside 1..slots count as not
// taken, so the rules on slots 11 and 16 read false on a strip of 10.
bool InventoryStrip::slotTaken(int k) const {
  if (k < 1 || k > row_.slots) return false;
  auto s = slot(k);
  return s && intVar(*s, "free") == 1;
}

int InventoryStrip::itemIn(int k) const {
  if (k < 1 || k > row_.slots) return 0;
  auto s = slot(k);
  return s ? intVar(*s, row_.slotItemField) : 0;
}

int InventoryStrip::slotOf(int K) const {
  auto it = item(K);
  return it ? intVar(*it, row_.itemSlotField) : 0;
}

// Both directions are compared because a released item keeps its old slot number, which alone
// proves nothing.
bool InventoryStrip::holds(int K) const {
  const int s = slotOf(K);
  return slotTaken(s) && itemIn(s) == K;
}

std::vector<int> InventoryStrip::packed() const {
  std::vector<int> out;
  for (int k = 1; k <= row_.slots && slotTaken(k); ++k) out.push_back(itemIn(k));
  return out;
}

rt::Point InventoryStrip::home(int k) const {
  // Before the homes are recorded the lists are empty, and each slot gets (0, 0).
  if (k < 1 || k >= static_cast<int>(homeX.size())) return {0, 0};
  return {homeX[k], homeY[k]};
}

// --- start ----------------------------------------------------------------------

void InventoryStrip::recordHomes() {
  // One element more than there are slots, so the slot number is the index. Positions are read as
  // they stand now, so the slots must not have been paged yet.
  homeX.assign(row_.slots + 1, 0);
  homeY.assign(row_.slots + 1, 0);
  for (int k = 1; k <= row_.slots; ++k) {
    auto s = slot(k);
    if (!s) {
      rt::log("inventory: slot " + std::to_string(k) + " is missing; no home recorded");
      continue;
    }
    homeX[k] = s->x;
    homeY[k] = s->y;
    // Mend: else an item picked up before a delayed start loses its slot to the next pickup.
    if (const int K = itemIn(k); slotTaken(k) && K != 0 && slotOf(K) == k) continue;
    s->vars["free"] = 0;
    s->vars[row_.slotItemField] = 0;
  }
}

void InventoryStrip::wirePager() {
  if (auto next = room_.find(row_.nextButton)) {
    next->buttonMode = true;
    next->on(row_.pagerEvent, row_.nextKey, [this](const rt::Event&) { forward(); });
  }
  if (auto prev = room_.find(row_.prevButton)) {
    prev->buttonMode = true;
    prev->on(row_.pagerEvent, row_.prevKey, [this](const rt::Event&) { back(); });
  }
}

// --- pickup, search, placement -------------------------------------------------------

void InventoryStrip::pickup(const rt::Event& e) {
  auto target = e.currentTarget;
  if (!target) return;
  target->visible = false;
  auto K = rt::numberAfter(row_.pickupPrefix, target->name);
  if (!K) {
    rt::log("pickup \"" + target->name + "\" has no item number");
    return;
  }
  // Set before storing, so the pickup counts as taken even when the strip is full or the storage
  // guard refuses it.
  if (*K < static_cast<int>(row_.taken.size()) && row_.taken[*K]) *row_.taken[*K] = true;
  store(*K);
  if (row_.compactAfterPickup) compact();
  if (row_.afterPickup) row_.afterPickup(*K);
}

bool InventoryStrip::store(int K) {
  // With `above` at 1, a counter of 1 still lets the item in and 2 refuses it. The test comes
  // before the search, so a refusal marks no slot.
  if (row_.storageGuard && K == row_.storageGuard->item && row_.storageGuard->counter &&
      *row_.storageGuard->counter > row_.storageGuard->above)
    return false;
  // Checked before the search, which marks the slot it finds: a missing item would otherwise leave
  // a slot taken with nothing in it.
  auto it = item(K);
  if (!it) {
    rt::log("inventory: no item " + std::to_string(K) + " to store");
    return false;
  }
  const int s = getfreespace();
  // Without this a full strip would bind the item to a slot that does not exist.
  if (s < 1 || s > row_.slots) {
    rt::log("inventory: strip full; item " + std::to_string(K) + " not placed");
    return false;
  }
  // The placement reads both vars back from the item, so they must be set first.
  it->vars[row_.itemSlotField] = s;
  it->vars["id"] = K;
  placeobj(*it);
  return true;
}

int InventoryStrip::getfreespace() {
  for (int k = 1; k <= row_.slots; ++k) {
    auto s = slot(k);
    if (!s) continue;
    if (intVar(*s, "free") == 0) {
      // Marked before any item is bound to it; a caller that stops here leaves the slot occupied
      // by item 0.
      s->vars["free"] = 1;
      if (row_.onSearchFound) row_.onSearchFound(k);
      return k;
    }
    if (row_.onSearchTaken) row_.onSearchTaken(k);
  }
  return row_.slots + 1;
}

void InventoryStrip::placeobj(rt::DisplayObject& it) {
  const int K = intVar(it, "id");
  const int s = intVar(it, row_.itemSlotField);
  auto sl = (s >= 1 && s <= row_.slots) ? slot(s) : nullptr;
  if (!sl) {
    rt::log("inventory: item " + std::to_string(K) + " names no slot; not placed");
    return;
  }
  it.vars["pressed"] = 0;
  sl->vars[row_.slotItemField] = K;
  // The slot's present position, not its home, so an item stored in a slot that is paged away goes
  // there with it.
  it.x = sl->x;
  it.y = sl->y;
}

// --- compaction and next-button rules ---------------------------------------------------

void InventoryStrip::compact() {
  // Each pass finds the first empty slot j and moves the item of slot j + 1 into it, so the hole
  // travels up by one. With range 4 and slot 2 empty, the first pass moves slot 3 to 2, the second
  // moves 4 to 3, and the third finds the hole at the end and moves nothing. This relies on gaps
  // one slot wide: when slot j + 1 is empty too, the pass moves nothing.
  for (int pass = 0; pass < row_.passes; ++pass) {
    int j = 0;
    for (int k = 1; k <= row_.range; ++k) {
      auto s = slot(k);
      if (s && intVar(*s, "free") == 0) {
        j = k;
        break;
      }
    }
    if (row_.onPassSearch) row_.onPassSearch(j);
    if (j != 0 && j < row_.range) {
      // Run before the move, so the rules see the strip with the hole still at j.
      if (row_.rules == PassRules::Family) nextRules(j);
      const int m = itemIn(j + 1);
      auto hole = slot(j);
      auto from = slot(j + 1);
      auto moving = m != 0 ? item(m) : nullptr;
      // Every piece is checked before any is changed, so the slots and the item cannot end up half
      // updated.
      if (slotTaken(j + 1) && m != 0 && hole && from && moving) {
        hole->vars["free"] = 1;
        hole->vars[row_.slotItemField] = m;
        moving->vars[row_.itemSlotField] = j;
        moving->x = hole->x;
        moving->y = hole->y;
        from->vars["free"] = 0;
        from->vars[row_.slotItemField] = 0;
        if (row_.onPassMove) row_.onPassMove(j);
      }
    }
    if (row_.onPassEnd) row_.onPassEnd();
  }
}

void InventoryStrip::nextRules(int) {
  const double off = row_.offAlpha;
  if (slotTaken(6) && !pageFilled[1]) pageFilled[1] = false, setNext(false, off);
  if (slotTaken(row_.ruleSlot) && page == 0 && !pageFilled[1]) pageFilled[1] = true, setNext(true, 0);
  // Slot 11 is the first of page 2 (5 * 2 + 1), so it matters while page 1 is shown. The flag
  // keeps the rule from acting again until slot 11 has emptied.
  if (slotTaken(11) && page == 1 && !pageFilled[2]) pageFilled[2] = true, setNext(true, 0);
  if (slotTaken(16) && page == 2 && !pageFilled[3]) pageFilled[3] = true, setNext(true, 0);
  if (!slotTaken(6) && page == 0 && pageFilled[1]) pageFilled[1] = false, setNext(false, off);
  if (!slotTaken(11) && page == 1 && pageFilled[2]) pageFilled[2] = false, setNext(false, off);
  if (!slotTaken(16) && page == 2 && pageFilled[3]) pageFilled[3] = false, setNext(false, off);
}

void InventoryStrip::checkout() {
  if (!row_.checkoutSlot) return;
  const double off = row_.offAlpha;
  if (!slotTaken(6) && !pageFilled[1]) pageFilled[1] = false, setNext(false, off);
  if (slotTaken(*row_.checkoutSlot)) pageFilled[1] = true, setNext(true, 0);
  // The page shown plays no part here, so the last rule that matches decides the button's look. On
  // pages 1 to 3 the pager's family looks then set it again.
  if (slotTaken(11)) pageFilled[2] = true, setNext(true, 0);
  if (slotTaken(16)) pageFilled[3] = true, setNext(true, 0);
  if (!slotTaken(6) && pageFilled[1]) pageFilled[1] = false, setNext(false, off);
  if (!slotTaken(11) && pageFilled[2]) pageFilled[2] = false, setNext(false, off);
  if (!slotTaken(16) && pageFilled[3]) pageFilled[3] = false, setNext(false, off);
}

// --- pager ------------------------------------------------------------------------------------

void InventoryStrip::placeSlot(int k, rt::Point p) {
  auto s = slot(k);
  if (!s) return;
  s->x = p.x;
  s->y = p.y;
  // The item must follow its slot, or it would stay on the page being left.
  if (const int m = intVar(*s, row_.slotItemField); m != 0)
    if (auto it = item(m)) it->x = p.x, it->y = p.y;
}

void InventoryStrip::forward() {
  if (!row_.pager) {
    rt::log("inventory: strip \"" + row_.strip + "\" has no pager");
    return;
  }
  const PagerRow& pg = *row_.pager;
  if (page < pg.lastPage) {
    if (pg.checkout == Checkout::BeforeRaise) checkout();
    ++page;
    if (pg.checkout == Checkout::AfterRaise) checkout();
  } else if (pg.checkoutAtLimit) {
    checkout();
  }
  const int p = page;
  // On page 2 the shift is 10: slots 1 to 10 are parked, slot 11 takes the home of slot 1 and slot
  // 15 that of slot 5.
  shift = 5 * p;
  auto flagOn = [&](int page) {
    // The table turns the page into a flag index. By default page 1 reads flag 2, whether page 2
    // holds something; index 0 reads as false.
    const int f = page < static_cast<int>(pg.forwardReads.size()) ? pg.forwardReads[page] : 0;
    return f > 0 && f < static_cast<int>(pageFilled.size()) && pageFilled[f];
  };
  if (pg.forwardLooks) {
    pg.forwardLooks(p);
  } else if (pg.looks == PagerLooks::Family && p >= 1 && p <= 3) {
    setPrev(true, 0);
    setNext(flagOn(p), p == 1 ? row_.offAlpha : row_.offAlphaDeep);
  }
  for (int k = 1; k <= pg.forwardSlots; ++k) placeSlot(k, k <= shift ? pg.parking : home(k - shift));
}

void InventoryStrip::back() {
  if (!row_.pager) {
    rt::log("inventory: strip \"" + row_.strip + "\" has no pager");
    return;
  }
  const PagerRow& pg = *row_.pager;
  // The page being left; `page` itself is lowered last, so the checkout and the looks still run
  // against the old one.
  const int p = page;
  if (p == 0) return;  // its cover normally takes the press
  if (pg.checkout != Checkout::None) checkout();
  // Here `shift` is the first slot to move, not a distance as in the forward move. Going back from
  // page 2 gives 6 and a `backShift` of 5, so slot 6 takes home 1 while slots 1 to 5 stay parked.
  shift = 5 * (p - 1) + 1;
  backShift = 5 * (p - 1);
  if (pg.backLooks) {
    pg.backLooks(p);
  } else if (pg.looks == PagerLooks::Family && p >= 1 && p <= 3) {
    setPrev(p > 1, row_.offAlpha);
    // After the move, next leads to page p again, so that page's flag decides.
    setNext(pageFilled[p], row_.offAlpha);
  }
  for (int k = pg.backFrom; k >= shift; --k) placeSlot(k, home(k - backShift));
  --page;
}

// --- release -------------------------------------------------------------------------------------

void InventoryStrip::release(int K, bool compactAfter) {
  auto it = item(K);
  if (!it) {
    rt::log("inventory: no item " + std::to_string(K) + " to release");
    return;
  }
  it->visible = false;
  const int s = intVar(*it, row_.itemSlotField);
  auto sl = (s >= 1 && s <= row_.slots) ? slot(s) : nullptr;
  // An item never picked up has slot 0: only hide it, touch no slot.
  if (!sl) {
    rt::log("inventory: item " + std::to_string(K) + " holds no slot; only hidden");
    return;
  }
  // An item released before keeps its old slot number, and compaction may have
  // moved another item into that slot since: emptying it would lose that item.
  if (intVar(*sl, "free") != 1 || intVar(*sl, row_.slotItemField) != K) {
    rt::log("inventory: item " + std::to_string(K) + " no longer holds slot " + std::to_string(s) + "; only hidden");
    return;
  }
  // The item's own slot field and its taken flag stay as they were; it leaves the strip because
  // the slot no longer names it.
  sl->vars["free"] = 0;
  sl->vars[row_.slotItemField] = 0;
  // Without compaction the gap stays open, and the next stored item goes into it if no lower slot
  // is empty.
  if (compactAfter) compact();
}

bool InventoryStrip::taken(int K) const {
  const bool* f = K >= 0 && K < static_cast<int>(row_.taken.size()) ? row_.taken[static_cast<std::size_t>(K)] : nullptr;
  return f && *f;
}

void InventoryStrip::lend(int K) {
  // The slot stays marked, so `holds` remains true and compaction does not close over it.
  if (auto it = item(K)) it->visible = false;
}

void InventoryStrip::setNext(bool enabled, double offAlpha) {
  auto btn = room_.find(row_.nextButton);
  auto cover = room_.find(row_.nextCover);
  // `offAlpha` counts only for a disabled button, which is why callers pass 0 when enabling. The
  // cover shows exactly when the button is off.
  if (btn) btn->alpha = enabled ? 1 : offAlpha;
  if (cover) cover->visible = !enabled;
}

void InventoryStrip::setPrev(bool enabled, double offAlpha) {
  auto btn = room_.find(row_.prevButton);
  auto cover = room_.find(row_.prevCover);
  if (btn) btn->alpha = enabled ? 1 : offAlpha;
  if (cover) cover->visible = !enabled;
}

}  // namespace rooms
