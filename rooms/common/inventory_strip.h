// The inventory strip and its pager (its StripRow): slots `pos1`.. with `free`
// and the item field, items `obj1`.. with `id`, the slot field and `pressed`,
// all kept in the objects' vars under the row's names. Items stay packed from
// slot 1 in pickup order; compaction closes the gap a release leaves. The room
// (rooms::Room) owns one; the room's own names for its calls are the
// row's keys (`addfun`, `movenext_inv`) or the room's published methods (`move_inv`).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/event.h"
#include "runtime/geometry.h"

namespace rooms {

enum class PassRules {
  None,    // no next-button rules in the passes
  Family,  // the seven next-button rules, the second one on `ruleSlot`
  Own,     // only the room's pass hooks
};

enum class Checkout { None, AfterRaise, BeforeRaise };
enum class PagerLooks { Family, None };

struct PagerRow {
  int lastPage = 4;  // the highest page index
  Checkout checkout = Checkout::AfterRaise;
  bool checkoutAtLimit = false;  // a forward press on the last page still runs the checkout
  // The next-page flag the forward move reads on page p (index p = 1..5) as an
  // index into InventoryStrip::pageFilled; 0 = unset (false).
  std::array<int, 6> forwardReads{0, 2, 3, 5, 0, 0};
  int forwardSlots = 30;  // slots 1..forwardSlots are moved forward
  int backFrom = 30;      // slots backFrom down to `shift` are moved back
  rt::Point parking{0.45, -428.6};
  PagerLooks looks = PagerLooks::Family;
  // Own looks replacing the family's (room 1); run after the offsets are set.
  std::function<void(int page)> forwardLooks{};
  std::function<void(int pageBefore)> backLooks{};
};

struct StorageGuard {  // item `item` is not stored again while *counter > above
  int item = 0;
  const int* counter = nullptr;
  int above = 1;
};

struct StripRow {
  std::string strip = "inventory";  // below the room
  std::string slotPrefix = "pos";
  int slots = 30;   // slots a pickup can fill
  int markers = 0;  // slot markers in the strip when more than `slots` (room 1: 20); the pager's ranges say which move
  std::string itemPrefix = "obj";
  int items = 9;
  std::string slotItemField = "objId";  // or "objectId"
  std::string itemSlotField = "refid";  // or "refId"
  std::string pickupPrefix = "object";
  std::string pickupKey = "addfun";  // the pickup handler's name, the key fittings wire their pickups under
  std::vector<bool*> taken;  // index K; null = no flag
  bool compactAfterPickup = true;
  std::optional<StorageGuard> storageGuard{};

  int passes = 30;  // compaction passes
  int range = 30;   // slots each pass looks at
  PassRules rules = PassRules::Family;
  int ruleSlot = 6;                    // the slot of the second next-button rule (5 or 6)
  std::optional<int> checkoutSlot{};  // the slot of the checkout's second rule; none: no checkout
  std::optional<PagerRow> pager{};

  std::string nextButton = "next_inv", prevButton = "prev_inv";
  std::string nextCover = "next_hit", prevCover = "prev_hit";
  std::string nextKey = "movenext_inv", prevKey = "moveprev_inv";
  rt::EventType pagerEvent = rt::EventType::Press;
  double offAlpha = 0.5;
  double offAlphaDeep = 0.58;

  std::function<void(int K)> afterPickup{};    // room 2 `hvj`, room 6 `onevar`
  std::function<void(int j)> onPassSearch{};   // every pass, after the search (j = 0: none)
  std::function<void(int j)> onPassMove{};     // a pass that moved an item into slot j, after the move (room 5)
  std::function<void()> onPassEnd{};           // every pass, at its end
  std::function<void(int k)> onSearchTaken{};  // slot search passing a taken slot
  std::function<void(int k)> onSearchFound{};  // slot search after marking slot k
};

class InventoryStrip {
 public:
  InventoryStrip(rt::Clip& room, StripRow row);
  InventoryStrip(const InventoryStrip&) = delete;
  InventoryStrip& operator=(const InventoryStrip&) = delete;

  const StripRow& row() const { return row_; }

  // Start routine: records the homes of the slots and empties those that hold
  // no item (one picked up before a delayed start keeps its slot).
  void recordHomes();
  // The overview wires the pager buttons.
  void wirePager();

  // Pickup handler (`addfun`): hides the pickup, sets its taken flag, stores
  // its item, [compacts].
  void pickup(const rt::Event& e);
  // Storage (`addstorage`): the guard, the slot search, the placement. False
  // when nothing was placed.
  bool store(int K);
  // Slot search (`getfreespace`): the first empty slot, marked taken; one past
  // the last slot when the strip is full (nothing marked).
  int getfreespace();
  // Placement (`placeobj`) of an item whose id and slot field are set.
  void placeobj(rt::DisplayObject& item);
  // Compaction (`move_inv`).
  void compact();
  // Checkout: recomputes the next-page flags.
  void checkout();
  // Pager moves (`movenext_inv`, `moveprev_inv`).
  void forward();
  void back();

  // Release: hide the item, empty its slot, [compact]. An item that no longer
  // holds its slot (never picked up, or released before) is only hidden.
  void release(int K, bool compactAfter = true);
  // Lending (room 5's item 2 to an item panel): the item is only hidden; it
  // keeps its slot and its selection, and whoever borrowed it shows it again.
  void lend(int K);

  // Looks of the pager buttons.
  void setNext(bool enabled, double offAlpha);
  void setPrev(bool enabled, double offAlpha);
  void nextOn() { setNext(true, 0); }
  void nextOff() { setNext(false, row_.offAlpha); }

  // Access.
  std::shared_ptr<rt::Clip> stripClip() const;
  std::shared_ptr<rt::DisplayObject> slot(int k) const;
  std::shared_ptr<rt::DisplayObject> item(int K) const;
  bool slotTaken(int k) const;      // free == 1
  int itemIn(int k) const;          // the slot's item field
  int slotOf(int K) const;          // the item's slot field
  bool holds(int K) const;          // the item is in the strip now
  bool taken(int K) const;          // its taken flag (false for an item without one)
  std::vector<int> packed() const;  // items of slots 1.. in order, up to the first empty slot

  // Pager state.
  int page = 0, shift = 0, backShift = 0;
  std::array<bool, 6> pageFilled{};  // [p]: page p held an item when last looked at (1..5)
  std::vector<double> homeX, homeY;  // homes, index = slot number

 private:
  void nextRules(int j);
  void placeSlot(int k, rt::Point p);
  rt::Point home(int k) const;

  rt::Clip& room_;
  StripRow row_;
};

}  // namespace rooms
