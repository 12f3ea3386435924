// Starts the game in a desktop window. It takes no command line, reads no
// environment variable and no configuration file.
#include <cstdio>
#include <exception>

#include <SDL.h>

#include "app/desktop/app.h"
#include "app/game/game.h"

int main(int, char**) {
  try {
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
