#include "rooms/common/item_use.h"

namespace rooms {

ItemUse::ItemUse(rt::Clip& room, InventoryStrip& strip, RowC row) : room_(room), strip_(strip), row_(std::move(row)) {}
void ItemUse::prepare() {}
void ItemUse::armItems() {}
void ItemUse::select(const rt::Event&) {}
void ItemUse::selectItem(int) {}
void ItemUse::use(const rt::Event&) {}
void ItemUse::useOn(int) {}
void ItemUse::deselect() {}
void ItemUse::clearLooks() {}
int ItemUse::selectedId() const { return 0; }
void ItemUse::oneShot(int) {}
void ItemUse::ad() {}
void ItemUse::openPanel(int) {}
void ItemUse::closePanel(int) {}
void ItemUse::showAgain(int) {}
void ItemUse::releaseOnce(int, bool&) {}

}  // namespace rooms
