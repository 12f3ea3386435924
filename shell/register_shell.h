// Registers the shell's classes by their exact names: "Main",
// "PreloaderClass" and the link button clip "fjyfj_1888".
#pragma once

#include "runtime/registry.h"

void registerShell(rt::Registry& registry);
