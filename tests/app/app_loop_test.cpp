// The app's loop and input on SDL's offscreen video driver: pointer and touch
// through the exact-fit scale, the back key, focus as activate and deactivate,
// redraws only on change, no replay of frames after a stall, and the real loop
// ending when the game exits.
#include <gtest/gtest.h>

#include <thread>

#include <SDL.h>

#include "app/desktop/app.h"
#include "render_fixture.h"

namespace {

void useOffscreenSdl() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  // SDL's own renderer: GL drivers loaded and unloaded in a test leave leak reports behind.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

constexpr int kWindowW = 2200;  // twice the stage's width, half its height
constexpr int kWindowH = 325;

class AppLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useOffscreenSdl();
    desk::AppOptions o;
    o.fullscreen = false;
    o.width = kWindowW;
    o.height = kWindowH;
    o.progressInFile = false;
    o.start = [this](rt::Runtime& r) {
      r.layout.loadText(apptest::kFixtureLayout, "fixture");
      auto board = std::make_shared<rt::Clip>("Board");
      r.stage->addChild(board);
      auto red = board->child("red");
      for (auto type : {rt::EventType::Press, rt::EventType::Release, rt::EventType::Move})
        red->on(type, "log", [this, type](const rt::Event& e) { events.push_back({type, e.stageX, e.stageY}); });
      r.stage->on(rt::EventType::Activate, "log", [this](const rt::Event&) { lifecycle += "A"; });
      r.stage->on(rt::EventType::Deactivate, "log", [this](const rt::Event&) { lifecycle += "D"; });
      return board;
    };
    try {
      app = std::make_unique<desk::App>(std::move(o));
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no SDL window: " << e.what();
    }
  }
  void TearDown() override {
    app.reset();
    SDL_ResetHints();
  }

  void push(SDL_Event e) {
    SDL_PushEvent(&e);
    app->pumpEvents();
  }
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which, e.motion.x = x, e.motion.y = y;
    } else {
      e.button.which = which, e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    return e;
  }
  static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  struct Seen {
    rt::EventType type;
    double x, y;
  };
  std::vector<Seen> events;
  std::string lifecycle;
  std::unique_ptr<desk::App> app;
};

TEST_F(AppLoopTest, MouseAndTouchReachTheStageThroughTheExactFitScale) {
  // The red box spans stage x 50..250, y 50..150: window x 100..500, y 25..75.
  push(mouse(SDL_MOUSEBUTTONDOWN, 200, 50));
  push(mouse(SDL_MOUSEMOTION, 300, 60));
  push(mouse(SDL_MOUSEBUTTONUP, 300, 60));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, rt::EventType::Press);
  EXPECT_DOUBLE_EQ(events[0].x, 100);
  EXPECT_DOUBLE_EQ(events[0].y, 100);
  EXPECT_DOUBLE_EQ(events[2].x, 150);
  EXPECT_DOUBLE_EQ(events[2].y, 120);

  events.clear();
  push(mouse(SDL_MOUSEBUTTONDOWN, 200, 50, SDL_TOUCH_MOUSEID));  // SDL's mouse copy of a touch
  EXPECT_TRUE(events.empty());
  push(finger(SDL_FINGERDOWN, 0.1f, 0.2f, 7));  // normalised: stage (110, 130)
  push(finger(SDL_FINGERDOWN, 0.15f, 0.2f, 8));  // a second finger is no second pointer
  push(finger(SDL_FINGERUP, 0.15f, 0.2f, 8));
  push(finger(SDL_FINGERUP, 0.12f, 0.2f, 7));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, rt::EventType::Press);
  EXPECT_NEAR(events[0].x, 110, 1e-3);
  EXPECT_NEAR(events[0].y, 130, 1e-3);
  EXPECT_EQ(events[1].type, rt::EventType::Release);
  EXPECT_NEAR(events[1].x, 132, 1e-3);
}

TEST_F(AppLoopTest, HandCursorOverControlsWithTheHandOnly) {
  struct Case {
    int x, y;
    bool hand;
  } cases[] = {{1500, 275, true},   // the invisible hotspot, stage (750, 550)
               {200, 50, false},    // the red box: no hand
               {1500, 275, true},
               {2100, 20, false}};  // the background
  rt::TimeUs t = 0;
  for (const auto& c : cases) {
    push(mouse(SDL_MOUSEMOTION, c.x, c.y));
    app->update(t += 1000);
    EXPECT_EQ(app->handCursorShown(), c.hand) << c.x << "," << c.y;
  }
}

TEST_F(AppLoopTest, BackKeyQuitsUnlessAListenerPreventsIt) {
  struct Case {
    SDL_Scancode code;
    bool prevent;
    bool quits;
  } cases[] = {{SDL_SCANCODE_ESCAPE, true, false},
               {SDL_SCANCODE_AC_BACK, true, false},
               {SDL_SCANCODE_A, false, false},
               {SDL_SCANCODE_AC_BACK, false, true}};
  int backs = 0;
  for (const auto& c : cases) {
    app->stage().off(rt::EventType::KeyDown, "back");
    app->stage().on(rt::EventType::KeyDown, "back", [&, prevent = c.prevent](const rt::Event& e) {
      if (e.key != rt::Key::Back) return;
      ++backs;
      if (prevent) e.preventDefault();
    });
    push(key(c.code));
    EXPECT_EQ(app->quitting(), c.quits) << SDL_GetScancodeName(c.code);
  }
  EXPECT_EQ(backs, 3);
}

TEST_F(AppLoopTest, FocusLostAndRegainedDeactivateAndActivateOnce) {
  push(window(SDL_WINDOWEVENT_FOCUS_GAINED));  // already active
  push(window(SDL_WINDOWEVENT_FOCUS_LOST));
  SDL_Event bg{};
  bg.type = SDL_APP_DIDENTERBACKGROUND;
  push(bg);
  push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(lifecycle, "DA");
}

TEST_F(AppLoopTest, RedrawsOnlyWhenThePictureChanges) {
  rt::TimeUs t = 0;
  app->update(t);
  const int first = app->redraws();
  EXPECT_EQ(first, 1);
  for (int i = 0; i < 90; ++i) app->update(t += 33334);  // three idle seconds of display frames
  EXPECT_EQ(app->redraws(), first);
  push(mouse(SDL_MOUSEMOTION, 10, 10));  // input that changes nothing drawn
  app->update(t += 1000);
  EXPECT_EQ(app->redraws(), first);
  app->mainClip()->child("red")->x += 10;
  app->update(t += 33334);
  EXPECT_EQ(app->redraws(), first + 1);
  SDL_Event shown = window(SDL_WINDOWEVENT_EXPOSED);
  push(shown);
  app->update(t += 1000);
  EXPECT_EQ(app->redraws(), first + 2);
}

TEST_F(AppLoopTest, AStallDropsMissedFramesAndStillRunsTheTimers) {
  int fired = 0;
  app->runtime().scheduler.setTimeout(4000, [&] { ++fired; });
  app->update(0);
  const auto framesBefore = app->runtime().scheduler.framesRun();
  app->update(10 * 1000000);  // ten seconds without a turn
  EXPECT_EQ(fired, 1);
  EXPECT_LE(app->runtime().scheduler.framesRun() - framesBefore, 1);
  app->update(10 * 1000000 + 100000);
  EXPECT_EQ(app->runtime().scheduler.framesRun() - framesBefore, 3);
}

TEST_F(AppLoopTest, TheRealLoopEndsWhenTheGameExits) {
  auto& r = app->runtime();
  r.scheduler.setTimeout(150, [&r] { r.services.app->exit(); });
  app->run();  // returns on the game's exit
  EXPECT_TRUE(app->quitting());
  EXPECT_GE(r.scheduler.nowMs(), 150);
}

// With nothing to show in the coming frames the loop sleeps until the next
// timer, and still runs every frame it slept through, in order; a playing clip
// keeps it awake frame by frame.
TEST_F(AppLoopTest, AStillPageSleepsUntilItsTimerAndKeepsItsFrames) {
  auto& r = app->runtime();
  for (bool playing : {false, true}) {
    SCOPED_TRACE(playing ? "a clip plays" : "nothing plays");
    if (playing) app->mainClip()->clip("dial")->play();
    const auto wakeups = app->wakeups();
    const auto frames = r.scheduler.framesRun();
    const double start = r.scheduler.nowMs();
    int ranAt = -1;
    r.scheduler.setTimeout(400, [&] {
      ranAt = static_cast<int>(r.scheduler.framesRun() - frames);
      r.services.app->exit();
    });
    app->run();
    EXPECT_GE(r.scheduler.nowMs() - start, 400);
    EXPECT_GE(ranAt, 10) << "the frames before the timer ran before it";
    EXPECT_LE(ranAt, 13);
    if (playing)
      EXPECT_GE(app->wakeups() - wakeups, 10);
    else
      EXPECT_LE(app->wakeups() - wakeups, 2);
  }
}

// A download finishing on its worker thread posts its answer; the loop, asleep
// until input with no timer pending, must hear of it.
TEST_F(AppLoopTest, WorkPostedFromAnotherThreadWakesTheLoop) {
  app->pumpEvents();
  std::thread worker([&] { app->runtime().scheduler.post([] {}); });
  worker.join();
  bool woken = false;
  for (SDL_Event e; SDL_PollEvent(&e);) woken = woken || e.type >= SDL_USEREVENT;
  EXPECT_TRUE(woken);
}

TEST(AppStart, AFailedStartThrowsAndLeavesNothingBehind) {
  useOffscreenSdl();
  desk::AppOptions bad;
  bad.fullscreen = false;
  bad.progressInFile = false;
  bad.start = [](rt::Runtime& r) -> std::shared_ptr<rt::Clip> {
    r.layout.loadText("{\"classes\": 3}", "broken.json");  // throws, naming the file
    return nullptr;
  };
  EXPECT_THROW(desk::App app(std::move(bad)), rt::LayoutError);
  EXPECT_FALSE(rt::hasCurrent()) << "the runtime scope is gone with the app";
  desk::AppOptions good;
  good.fullscreen = false;
  good.progressInFile = false;
  desk::App app(std::move(good));  // SDL starts again from a clean state
  app.update(0);
  EXPECT_EQ(app.redraws(), 1);
  SDL_ResetHints();
}

// The start-up reseeds the runtime's random source before the game is built, so
// launches deal different random orders; a runtime of its own (as in the
// harness) keeps the fixed start.
TEST(AppStart, ReseedsTheRandomSourceBeforeTheGameIsBuilt) {
  useOffscreenSdl();
  auto firstDrawAtStart = [] {
    desk::AppOptions o;
    o.fullscreen = false;
    o.progressInFile = false;
    double draw = -1;
    o.start = [&draw](rt::Runtime& r) -> std::shared_ptr<rt::Clip> {
      draw = r.random.next();
      return nullptr;
    };
    desk::App app(std::move(o));
    return draw;
  };
  const double first = firstDrawAtStart(), second = firstDrawAtStart();
  SDL_ResetHints();
  const double fixedStart = rt::Random().next();
  EXPECT_NE(first, fixedStart) << "the app kept the fixed start";
  EXPECT_NE(second, fixedStart);
  EXPECT_NE(first, second) << "two launches dealt the same orders";
  rt::Runtime own;
  EXPECT_EQ(own.random.next(), fixedStart) << "a runtime of its own starts on the fixed seed";
}

}  // namespace
