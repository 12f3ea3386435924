// Registers every built-in room's classes (rooms, fitting clips, puzzles) by
// their exact names.
#pragma once

#include "runtime/registry.h"

void registerRooms(rt::Registry& registry);
