#include "rooms/common/inventory_strip.h"

namespace rooms {

InventoryStrip::InventoryStrip(rt::Clip& room, RowB row) : room_(room), row_(std::move(row)) {}
void InventoryStrip::recordHomes() {}
void InventoryStrip::wirePager() {}
void InventoryStrip::pickup(const rt::Event&) {}
bool InventoryStrip::store(int) { return false; }
int InventoryStrip::getfreespace() { return row_.slots + 1; }
void InventoryStrip::placeobj(rt::DisplayObject&) {}
void InventoryStrip::compact() {}
void InventoryStrip::checkout() {}
void InventoryStrip::forward() {}
void InventoryStrip::back() {}
void InventoryStrip::release(int, bool) {}
void InventoryStrip::hideOnly(int) {}
void InventoryStrip::setNext(bool, double) {}
void InventoryStrip::setPrev(bool, double) {}
std::shared_ptr<rt::Clip> InventoryStrip::stripClip() const { return room_.clip(row_.strip); }
std::shared_ptr<rt::DisplayObject> InventoryStrip::slot(int) const { return nullptr; }
std::shared_ptr<rt::DisplayObject> InventoryStrip::item(int) const { return nullptr; }
bool InventoryStrip::slotTaken(int) const { return false; }
int InventoryStrip::itemIn(int) const { return 0; }
int InventoryStrip::slotOf(int) const { return 0; }
bool InventoryStrip::holds(int) const { return false; }
std::vector<int> InventoryStrip::packed() const { return {}; }

}  // namespace rooms
