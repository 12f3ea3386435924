// The use handlers of rooms 2 and 3: one room method per fitting instead of a
// use table. Each has the same core: the selected item is the fitting's item,
// the room shows the fitting's scene, the fitting's once flag is still false
// and any further condition holds; then the flag is set and the item released
// (hidden, its slot emptied, the strip compacted) unless the fitting keeps it,
// and the caller moves its fitting on. The selection is left as it is: room 2
// never clears it, room 3 clears it per handler.
#pragma once

#include <string>

#include "rooms/common/cond.h"
#include "rooms/common/item_use.h"
#include "runtime/clip.h"

namespace rooms {

struct FittingUse {
  int item = 0;
  std::string scene{};   // the label the room must show
  bool* once = nullptr;  // the room's once flag of the fitting
  Cond extra{};          // empty: none
  bool releases = true;  // false: the item is kept (room 3's screwdriver on the screen)
};

// True when the use took place (the flag set, the item released).
bool useOnce(const rt::Clip& room, ItemUse& use, const FittingUse& u);

}  // namespace rooms
