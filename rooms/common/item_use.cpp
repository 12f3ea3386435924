/*
 * Turns presses on inventory items and on numbered targets into the effects a UseRow describes.
 * After prepare() has reset the looks and hooked up the items, a press on an item goes through
 * select() to selectItem(), which sets `selected`; a press on a target goes through use() to
 * useOn(), which runs the steps of the matching pairs. An item with a PanelSpec opens its panel
 * straight from the selection. These paths share the selection, the looks on the strip and the
 * panel flag, so the row's hooks depend on the order in which those change.
 */
#include "rooms/common/item_use.h"

#include "rooms/common/room_access.h"
#include "runtime/log.h"
#include "runtime/names.h"
#include "runtime/runtime.h"

namespace rooms {

// With k = 2 the names become panel2_mc, close2 and close2func. Fields not named here keep the
// PanelSpec defaults, so the panel slides from y 1304.5 up to 329.5 and leaves towards -445.5.
PanelSpec numberedPanel(int k, int item, std::function<void()> closeSteps) {
  const std::string n = std::to_string(k);
  return {.item = item,
          .panel = "panel" + n + "_mc",
          .closeButton = "close" + n,
          .closeEvent = rt::EventType::Click,
          .closeKey = "close" + n + "func",
          .openStart = rt::Point{507.85, 1304.5},
          .closeSteps = std::move(closeSteps)};
}

ItemUse::ItemUse(rt::Clip& room, InventoryStrip& strip, UseRow row) : room_(room), strip_(strip), row_(std::move(row)) {}

// --- start ----------------------------------------------------------------------

void ItemUse::prepare() {
  clearLooks();
  if (auto b = room_.find(row_.backdrop)) b->visible = false;
  selected = nullptr;
  armItems();
}

// Item numbers start at 1. A missing item is logged and skipped, so a gap in the numbering does
// not stop the later items from being armed.
void ItemUse::armItems() {
  for (int K = 1; K <= strip_.row().items; ++K) {
    auto it = strip_.item(K);
    if (!it) {
      rt::log("item use: no item " + std::to_string(K) + " to arm");
      continue;
    }
    it->buttonMode = true;
    it->on(row_.selectEvent, row_.selectKey, [this](const rt::Event& e) { select(e); });
  }
}

// --- selection --------------------------------------------------------------------

void ItemUse::select(const rt::Event& e) {
  const std::string name = e.currentTarget ? e.currentTarget->name : "";
  auto K = rt::numberAfter(row_.itemPrefix, name);
  if (!K) {
    rt::log("item use: \"" + name + "\" has no item number");
    return;
  }
  selectItem(*K);
}

void ItemUse::selectItem(int K) {
  auto it = strip_.item(K);
  if (!it) {
    rt::log("item use: no item " + std::to_string(K) + " to select");
    return;
  }
  // The old look has to go before putLook() runs, or the reset would wipe the look of the item
  // just picked.
  switch (row_.prevLook) {
    case PrevLook::ClearGlows:
      if (selected) {
        clearLooks();
        selected = nullptr;
      }
      clearLooks();
      break;
    case PrevLook::AllAlpha1:
      // Also with nothing selected: a panel's opening clears the selection and
      // leaves the faded look on, so a later pick would show two items faded.
      for (int k = 1; k <= strip_.row().items; ++k)
        if (auto other = strip_.item(k)) other->alpha = 1;
      break;
    case PrevLook::KeepPrevWhite:
      if (selected) {
        // Picking the same item twice works too: it is reset here and gets the selected look again
        // below. An empty prevGlow takes the glow off.
        selected->alpha = 1;
        selected->glow = row_.prevGlow;
      }
      break;
  }
  putLook(K);
  // Set before afterSelect and openPanel(), so the hook sees the new selection and a panel that
  // clears the selection on opening clears this one.
  selected = it;
  selected->vars["id"] = K;
  if (row_.afterSelect) row_.afterSelect(K);
  // While a panel is open, another item can still be selected, but its own panel stays shut.
  if (panelOf(K) && !panelIsOpen()) openPanel(K);
}

// The caller must have checked that item K exists; the pointer is used here without a test.
void ItemUse::putLook(int K) {
  auto it = strip_.item(K);
  if (row_.selAlpha) it->alpha = *row_.selAlpha;
  if (row_.itemGlow) it->glow = *row_.itemGlow;
  if (!row_.slotGlow) return;
  const int s = strip_.slotOf(K);
  // An item never picked up names slot 0; there is no slot to light.
  if (s < 1 || s > strip_.row().slots) {
    rt::log("item use: item " + std::to_string(K) + " holds no slot; slot look skipped");
    return;
  }
  if (auto sl = strip_.slot(s)) sl->glow = *row_.slotGlow;
}

// 0 stands for no selection, which cannot clash with an item because items count from 1.
int ItemUse::selectedId() const {
  if (!selected) return 0;
  auto it = selected->vars.find("id");
  return it == selected->vars.end() ? 0 : static_cast<int>(it->second);
}

void ItemUse::clearLooks() {
  for (int k = 1; k <= row_.glowRange; ++k) {
    if (auto it = strip_.item(k)) it->glow.reset();
    if (auto sl = strip_.slot(k)) sl->glow.reset();
  }
  // The alpha reset runs over the whole strip, not just glowRange, because any item may carry the
  // faded look. Rows without selAlpha never fade an item here, so their alphas are left alone.
  if (row_.selAlpha)
    for (int k = 1; k <= strip_.row().items; ++k)
      if (auto it = strip_.item(k)) it->alpha = 1;
}

void ItemUse::deselect() {
  clearLooks();
  selected = nullptr;
}

// --- use ----------------------------------------------------------------------------

void ItemUse::use(const rt::Event& e) {
  const std::string name = e.currentTarget ? e.currentTarget->name : "";
  auto t = rt::numberAfter(row_.targetPrefix, name);
  if (!t) {
    rt::log("item use: target \"" + name + "\" has no number");
    return;
  }
  useOn(*t);
}

void ItemUse::useOn(int target) {
  // Recorded before the selection test, so the room learns of a pressed target even when no item
  // is selected.
  if (row_.lastTarget) *row_.lastTarget = target;
  if (!selected) return;
  // Read once before the loop: steps that change the selection do not alter which later pairs
  // match.
  const int K = selectedId();
  for (const UsePair& pair : row_.pairs) {
    // A pair with target 3 and targetTo 5 matches 3, 4 and 5; with targetTo 0 it matches 3 alone.
    const int last = pair.targetTo > 0 ? pair.targetTo : pair.target;
    // The loop does not stop at the first match. Each `extra` is tested when its pair's turn
    // comes, so flags set by an earlier pair's steps can let a later pair run or hold it back.
    if (pair.item == K && target >= pair.target && target <= last && pair.extra() && pair.steps) pair.steps();
  }
  // Also reached when no pair matched, so a wrong target costs the player the selection.
  if (row_.deselectAfterUse) deselect();
}

void ItemUse::oneShot(int n) {
  if (n < 1 || n > static_cast<int>(row_.oneShots.size())) {
    rt::log("item use: no one-shot release " + std::to_string(n));
    return;
  }
  // Releases count from 1, so oneShot(1) reads entry 0.
  const OneShot& os = row_.oneShots[n - 1];
  if (!os.guard) {
    rt::log("item use: one-shot release " + std::to_string(n) + " has no guard");
    return;
  }
  if (!os.cond() || *os.guard) return;
  *os.guard = true;
  strip_.release(os.item);
}

void ItemUse::ad() { rooms::ad(room_); }

// --- panels ---------------------------------------------------------------------------

const PanelSpec* ItemUse::panelOf(int K) const {
  // The first spec for an item wins. The pointer refers into row_.panels and holds only while that
  // list is unchanged.
  for (const PanelSpec& p : row_.panels)
    if (p.item == K) return &p;
  return nullptr;
}

// Must pick the same flag as panelIsOpen(), the room's when the row names one.
void ItemUse::setPanelOpen(bool open) {
  if (row_.panelOpen)
    *row_.panelOpen = open;
  else
    ownPanelOpen_ = open;
}

void ItemUse::openPanel(int K) {
  const PanelSpec* def = panelOf(K);
  auto panel = def ? room_.find(def->panel) : nullptr;
  if (!panel) {
    rt::log("item use: no panel for item " + std::to_string(K));
    return;
  }
  showShellPart(room_, row_.ophide, true);
  if (auto b = room_.find(row_.backdrop)) b->visible = true;
  if (row_.clearSelOnOpen) selected = nullptr;  // the glow just put on stays until the close
  setPanelOpen(true);
  // closePanel() does not show the item again by itself; a close step calls showAgain() for that.
  if (auto it = strip_.item(K)) it->visible = false;
  panel->visible = true;
  if (def->openStart) panel->x = def->openStart->x, panel->y = def->openStart->y;
  rt::tweenTo(panel, def->inSec, rt::TweenVars{.x = def->openAt.x, .y = def->openAt.y});
  auto close = panel->isClip() ? std::static_pointer_cast<rt::Clip>(panel)->find(def->closeButton) : nullptr;
  if (close) {
    close->buttonMode = true;
    // Captures the item number, not the spec, so closePanel() looks the panel up afresh.
    close->on(def->closeEvent, def->closeKey, [this, K](const rt::Event&) { closePanel(K); });
  } else {
    rt::log("item use: panel \"" + def->panel + "\" has no close button \"" + def->closeButton + "\"");
  }
  if (def->openSteps) def->openSteps();
}

void ItemUse::closePanel(int K) {
  const PanelSpec* def = panelOf(K);
  auto panel = def ? room_.find(def->panel) : nullptr;
  if (!panel) {
    rt::log("item use: no panel for item " + std::to_string(K));
    return;
  }
  showShellPart(room_, row_.ophide, false);
  if (def->hideOnClose)
    panel->visible = false;
  else
    rt::tweenTo(panel, def->outSec, rt::TweenVars{.x = def->closedAt.x, .y = def->closedAt.y});
  if (row_.clearSelOnClose) selected = nullptr;
  if (auto b = room_.find(row_.backdrop)) b->visible = false;
  setPanelOpen(false);
  // The close steps run with the panel flag already down, and clearLooks() comes after them, so
  // with clearLooksOnClose a glow they put on an item within glowRange does not last.
  if (def->closeSteps) def->closeSteps();
  if (row_.clearLooksOnClose) clearLooks();
}

void ItemUse::showAgain(int K) {
  auto it = strip_.item(K);
  if (!it) return;
  // A follow-up may have released the item while its panel was open; showing
  // it then would bring back an item with no slot.
  if (!strip_.holds(K)) {
    rt::log("item use: item " + std::to_string(K) + " no longer holds a slot; stays hidden");
    return;
  }
  it->visible = true;
  it->glow.reset();
}

void ItemUse::releaseOnce(int K, bool& guard) {
  if (guard) return;
  // Raised before the release, so a call that comes back in during the release does nothing.
  guard = true;
  strip_.release(K);
}

}  // namespace rooms
