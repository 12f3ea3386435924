// Selecting items, using them on targets, one-shot releases and item panels
// (its UseRow). Works on the room's InventoryStrip. The room (rooms::Room) owns
// one; its names are the row's keys (`selectfn`, `hitfunction`) or the room's
// published methods (`stagefix`, `freefun1`).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rooms/common/cond.h"
#include "rooms/common/inventory_strip.h"
#include "runtime/clip.h"
#include "runtime/event.h"

namespace rooms {

struct UsePair {
  int item = 0;
  int target = 0;    // first target number
  int targetTo = 0;  // last target number (0: only `target`)
  Cond extra{};      // empty: always
  std::function<void()> steps{};
};

struct OneShot {
  Cond cond{};
  bool* guard = nullptr;  // the room's guard flag
  int item = 0;
};

struct PanelSpec {
  int item = 0;
  std::string panel{};        // below the room
  std::string closeButton{};  // below the panel
  rt::EventType closeEvent = rt::EventType::Click;
  std::string closeKey{};                // "close1func"
  std::optional<rt::Point> openStart{};  // else opens from where it stands
  rt::Point openAt{507.85, 329.5};
  double inSec = 0.5;
  rt::Point closedAt{507.85, -445.5};
  double outSec = 0.5;
  bool hideOnClose = false;            // hidden instead of moved out (room 1)
  std::function<void()> openSteps{};   // the room's own steps, last in the opening (room 7 `ck2`)
  std::function<void()> closeSteps{};  // the room's own close steps
};

// Item panel `panel<k>_mc` of item `item`, opening from below the screen,
// closed by a click on its button `close<k>` (key `close<k>func`), with the
// room's own close steps.
PanelSpec numberedPanel(int k, int item, std::function<void()> closeSteps);

enum class PrevLook {
  AllAlpha1,      // every item back to alpha 1
  ClearGlows,     // glows of items and slots 1..glowRange removed
  KeepPrevWhite,  // the previous item: alpha 1 and prevGlow, kept
};

struct UseRow {
  std::string selectKey = "selectfn";
  rt::EventType selectEvent = rt::EventType::Press;
  std::string itemPrefix = "obj";    // the item's number after it
  std::optional<double> selAlpha{};  // alpha of the selected item
  std::optional<rt::Glow> itemGlow{}, slotGlow{};
  std::optional<rt::Glow> prevGlow{};  // KeepPrevWhite
  int glowRange = 9;
  PrevLook prevLook = PrevLook::ClearGlows;
  std::function<void(int K)> afterSelect{};

  std::string targetPrefix = "hitobj";
  std::string useKey = "hitfunction";  // the use handler's name, the key use targets are wired under
  int* lastTarget = nullptr;  // the room's field set to every pressed target's number (room 9 `str1`)
  std::vector<UsePair> pairs{};
  bool deselectAfterUse = true;

  std::vector<OneShot> oneShots{};  // freefun1.. in order

  std::string backdrop = "panel_stop";  // below the room
  std::string ophide = "ophide";        // the shell's cover
  std::vector<PanelSpec> panels{};
  bool* panelOpen = nullptr;  // the room's one-panel flag (`panelvar1`); null: the family's own
  bool clearSelOnOpen = true;
  bool clearSelOnClose = true;
  bool clearLooksOnClose = true;  // room 1 keeps its looks
};

class ItemUse {
 public:
  ItemUse(rt::Clip& room, InventoryStrip& strip, UseRow row);
  ItemUse(const ItemUse&) = delete;
  ItemUse& operator=(const ItemUse&) = delete;

  const UseRow& row() const { return row_; }

  // Start routine: looks cleared, backdrop hidden, no selection, items armed.
  void prepare();
  void armItems();

  // Selection handler (press on an item).
  void select(const rt::Event& e);
  void selectItem(int K);
  // Use handler (press on a use target): the matching pairs' steps, then the
  // deselect after use.
  void use(const rt::Event& e);
  void useOn(int target);
  // Deselect after use: look cleared, no selection.
  void deselect();
  void clearLooks();  // glows of items and slots 1..glowRange

  // The selected item, none when null (the rooms publish it as `dummy`); its number.
  std::shared_ptr<rt::DisplayObject> selected;
  int selectedId() const;

  // One-shot release `freefun<n>` (n from 1): once its condition holds.
  void oneShot(int n);
  // Helpers for the pairs' steps.
  void release(int K, bool compactAfter = true) { strip_.release(K, compactAfter); }
  void ad();  // asks the shell for an interstitial

  // Panels.
  void openPanel(int K);
  void closePanel(int K);
  bool panelIsOpen() const { return row_.panelOpen ? *row_.panelOpen : ownPanelOpen_; }
  // For close steps: shows the item again without glow, but only while it still
  // holds its slot (a follow-up may have released it while the panel was open).
  void showAgain(int K);
  // For close steps: releases the item once (guard), while it holds its slot.
  void releaseOnce(int K, bool& guard);

 private:
  const PanelSpec* panelOf(int K) const;
  void setPanelOpen(bool open);
  void putLook(int K);

  rt::Clip& room_;
  InventoryStrip& strip_;
  UseRow row_;
  bool ownPanelOpen_ = false;
};

}  // namespace rooms
