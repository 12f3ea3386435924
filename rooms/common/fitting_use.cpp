/*
 * A fitting without a once flag is logged and refused; a use that fails a test leaves the flag and
 * the item unchanged.
 */
#include "rooms/common/fitting_use.h"

#include "runtime/log.h"

namespace rooms {

bool useOnce(const rt::Clip& room, ItemUse& use, const FittingUse& u) {
  if (!u.once) {
    rt::log("fitting use of item " + std::to_string(u.item) + " has no once flag");
    return false;
  }
  if (use.selectedId() != u.item || room.currentLabel() != u.scene || *u.once || !u.extra()) return false;
  *u.once = true;
  if (u.releases) use.release(u.item);
  return true;
}

}  // namespace rooms
