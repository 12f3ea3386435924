// The app's start-up reseeds the runtime's random source, so that launches deal
// different random orders; a runtime of its own (as in the harness) keeps the
// fixed start.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/desktop/app.h"

namespace {

// The first draw the game's start sees in a freshly started app.
double firstDrawAtStart() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  desk::AppOptions o;
  o.fullscreen = false;
  o.progressInFile = false;
  double draw = -1;
  o.start = [&draw](rt::Runtime& r) -> std::shared_ptr<rt::Clip> {
    draw = r.random.next();
    return nullptr;
  };
  desk::App app(std::move(o));
  SDL_ResetHints();
  return draw;
}

TEST(AppStart, ReseedsTheRandomSourceBeforeTheGameIsBuilt) {
  double first = 0, second = 0;
  try {
    first = firstDrawAtStart();
    second = firstDrawAtStart();
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no SDL window: " << e.what();
  }
  const double fixedStart = rt::Random().next();
  EXPECT_NE(first, fixedStart) << "the app kept the fixed start";
  EXPECT_NE(second, fixedStart);
  EXPECT_NE(first, second) << "two launches dealt the same orders";
  rt::Runtime own;
  EXPECT_EQ(own.random.next(), fixedStart) << "a runtime of its own starts on the fixed seed";
}

}  // namespace
