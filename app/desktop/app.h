// The desktop app: one window, full screen on the desktop, the stage aligned
// top left and stretched to fill it exactly. Its loop feeds the real clock to
// the scheduler and sleeps in SDL_WaitEventTimeout until the next timer or
// display frame is due or input arrives; when no display frame would do
// anything (nothing plays, no tween runs, nothing listens for frames) it
// sleeps until the next timer, and runs the frames it slept through when it
// wakes, so timers and frames keep their order. It redraws only when what the
// stage shows has changed, and never while the window is hidden or minimised. Mouse and touch
// become stage pointer events through the exact-fit scale; Escape and the
// device's back key are the back key; focus lost and regained, or the app sent
// to the background and back, deactivate and activate the stage.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <SDL.h>

#include "app/desktop/image.h"
#include "app/desktop/renderer.h"
#include "runtime/runtime.h"

namespace desk {

class DesktopAds;

// The seed a launch's random orders start from: the platform's random source,
// or the clock where that is not random. The app seeds its runtime with it once
// at start-up, before the game is built; the harness keeps its fixed start.
uint32_t launchSeed();

struct AppOptions {
  // Builds the game into the runtime and puts its main clip on the stage.
  std::function<std::shared_ptr<rt::Clip>(rt::Runtime&)> start;
  bool fullscreen = true;
  int width = 1100;  // the window's size when not full screen
  int height = 650;
  // The progress file in the app's data folder; tests keep progress in memory.
  bool progressInFile = true;
  // Runs after the desktop services are in and before the start (tests swap some).
  std::function<void(rt::Services&)> adjustServices;
};

class App {
 public:
  // Throws std::runtime_error when SDL cannot open a window.
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The loop on the real clock, until the game exits or the window is closed.
  // It may be run again after it returned.
  void run();

  // The loop's parts, for tests that drive it on their own clock.
  bool handleEvent(const SDL_Event& e);  // true when it reached the game
  void pumpEvents();                      // handles every queued event
  void update(rt::TimeUs now);            // runs what is due by `now`, redraws when changed

  bool quitting() const { return quit_; }
  rt::Runtime& runtime() { return *runtime_; }
  rt::Stage& stage() { return *runtime_->stage; }
  const std::shared_ptr<rt::Clip>& mainClip() const { return main_; }
  SDL_Window* window() const { return window_; }
  int redraws() const { return redraws_; }
  // Times the loop went to sleep (and so woke) since the app started.
  int64_t wakeups() const { return wakeups_; }
  bool handCursorShown() const { return handShown_; }

  // Draws the stage now and reads the window's picture back.
  Image screenshot();
  rt::Point toStage(double windowX, double windowY) const;
  rt::Point toWindow(rt::Point stagePoint) const;

  // A lag up to this is caught up frame by frame; after a longer stall the
  // missed display frames are dropped rather than replayed (timers still run).
  static constexpr rt::TimeUs kMaxCatchUp = 250000;

 private:
  void open(AppOptions& options);
  void release();
  rt::TimeUs elapsed() const;
  void setActive(bool active);
  void backKey();
  void redrawIfChanged();
  void updateCursor();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  std::unique_ptr<rt::Runtime> runtime_;
  std::unique_ptr<rt::RuntimeScope> scope_;
  std::unique_ptr<Renderer> renderer_;
  std::shared_ptr<rt::Clip> main_;
  std::weak_ptr<DesktopAds> ads_;  // the drawn advert stand-in, when the desktop's own
  int64_t clockStart_ = 0;  // steady clock, microseconds
  bool videoStarted_ = false;
  bool windowSystem_ = true;
  bool quit_ = false;
  bool active_ = true;
  bool input_ = false;
  bool exposed_ = true;
  bool handShown_ = false;
  bool pointerInside_ = true;
  int redraws_ = 0;
  int64_t wakeups_ = 0;
  bool sleptThroughFrames_ = false;
  uint64_t shown_ = 0;  // digest of the picture on screen
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace desk
