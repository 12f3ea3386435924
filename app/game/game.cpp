/*
 * Fills a runtime with layouts and classes, then starts the game by creating its main clip by
 * name. Install has to run first, since the name is looked up in the registry it fills.
 */
#include "app/game/game.h"

#include "rooms/register_rooms.h"
#include "shell/register_shell.h"

namespace game {

std::string defaultAssetsDir() { return GAME_ASSETS_DIR; }

void install(rt::Runtime& runtime, const std::string& assetsDir) {
  rt::RuntimeScope scope(runtime);
  runtime.layout.loadDir(assetsDir);
  registerShell(runtime.registry);
  registerRooms(runtime.registry);
  // Runs after both registrations, or their classes would count as unknown.
  runtime.layout.checkClasses([&](const std::string& cls) { return runtime.registry.has(cls); });
}

std::shared_ptr<rt::Clip> startMain(rt::Runtime& runtime) {
  rt::RuntimeScope scope(runtime);
  auto main = std::dynamic_pointer_cast<rt::Clip>(runtime.registry.create("Main"));
  if (!main) throw rt::LayoutError("the class \"Main\" is not registered");
  runtime.stage->addChild(main);
  return main;
}

}  // namespace game
