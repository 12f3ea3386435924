// Starts the game in a desktop window. One setting, read at start-up: the
// level server of levels 10 to 19, from `--level-host URL` (or
// `--level-host=URL`), else from the ESCAPE_LEVEL_HOST variable, else the
// app's own. No configuration file is read.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <SDL.h>

#include "app/desktop/app.h"
#include "app/game/game.h"
#include "runtime/log.h"
#include "shell/module_settings.h"

namespace {

void setLevelHost(int argc, char** argv) {
  std::string host, from;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--level-host" && i + 1 < argc) {
      host = argv[++i], from = "--level-host";
    } else if (arg.rfind("--level-host=", 0) == 0) {
      host = arg.substr(13), from = "--level-host";
    } else {
      rt::log("app: unknown argument left alone: " + arg);
    }
  }
  if (from.empty()) {
    if (const char* env = std::getenv("ESCAPE_LEVEL_HOST"); env && *env) host = env, from = "ESCAPE_LEVEL_HOST";
  }
  std::string why;
  if (!from.empty() && !shell::useLevelHost(host, &why)) rt::log("app: level host from " + from + " refused (" + why + ")");
  rt::log("app: levels 10 to 19 come from " + shell::levelHostInUse() + shell::levelPath);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    setLevelHost(argc, argv);
    desk::AppOptions options;
    options.start = [](rt::Runtime& runtime) {
      game::install(runtime);
      return game::startMain(runtime);
    };
    desk::App app(std::move(options));
    app.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "escape: %s\n", e.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Escape", e.what(), nullptr);
    SDL_Quit();
    return 1;
  }
  SDL_Quit();
  return 0;
}
