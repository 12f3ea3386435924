// Puts the whole game into a runtime: its layout data and every class the
// layout names (the shell's and the rooms'). Shared by the desktop app and the
// headless harness, so both run exactly the same game.
#pragma once

#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace game {

// The folder of layout files the build was made with.
std::string defaultAssetsDir();

// Loads every layout file of `assetsDir`, registers the shell's and the rooms'
// classes and checks that the layout names only known classes. Throws
// rt::LayoutError naming the file and the place of the first fault.
void install(rt::Runtime& runtime, const std::string& assetsDir = defaultAssetsDir());

// Builds the main clip and puts it on the stage, which starts the game.
std::shared_ptr<rt::Clip> startMain(rt::Runtime& runtime);

}  // namespace game
