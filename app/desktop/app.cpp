#include "app/desktop/app.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <random>
#include <stdexcept>

#include "app/desktop/desktop_ads.h"
#include "app/desktop/desktop_services.h"
#include "app/desktop/scene_walk.h"

namespace desk {

namespace {

int64_t steadyUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void sdlFailure(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

uint32_t launchSeed() {
  try {
    std::random_device device;
    // No entropy: a fixed sequence on some platforms, the same on every launch.
    if (device.entropy() > 0) return device();
  } catch (const std::exception&) {
    // no random source at all: the clock below
  }
  using namespace std::chrono;
  const auto ticks = static_cast<uint64_t>(system_clock::now().time_since_epoch().count());
  return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

App::App(AppOptions options) {
  try {
    open(options);
  } catch (...) {
    release();  // a failed start (no window, a bad layout file) leaves nothing behind
    throw;
  }
}

void App::open(AppOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) sdlFailure("SDL video does not start");
  videoStarted_ = true;
  const Uint32 flags = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
  int x = SDL_WINDOWPOS_UNDEFINED, y = SDL_WINDOWPOS_UNDEFINED, w = options.width, h = options.height;
  SDL_DisplayMode desktop;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    // Made at the screen's size, so it fills the screen even where no window
    // manager carries out the full-screen request.
    x = y = 0;
    w = desktop.w;
    h = desktop.h;
  }
  window_ = SDL_CreateWindow("Escape", x, y, w, h, flags);
  if (!window_) sdlFailure("no window");
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!sdlRenderer_) sdlFailure("no renderer");
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  // With no window system SDL can only wait for events by polling every
  // millisecond; there nothing but the clock can wake the loop, so it sleeps.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  windowSystem_ = driver != "offscreen" && driver != "dummy";

  runtime_ = std::make_unique<rt::Runtime>();
  scope_ = std::make_unique<rt::RuntimeScope>(*runtime_);
  // Without it every launch deals the rooms the same random orders.
  runtime_->random.seed(launchSeed());
  // Work posted from another thread (a finished download) wakes a sleeping loop.
  const Uint32 wake = SDL_RegisterEvents(1);
  if (wake != static_cast<Uint32>(-1)) {
    runtime_->scheduler.setPostHook([wake] {
      SDL_Event e{};
      e.type = wake;
      SDL_PushEvent(&e);
    });
  }
  installDesktopServices(runtime_->services, [this] { quit_ = true; }, options.progressInFile);
  if (options.adjustServices) options.adjustServices(runtime_->services);
  ads_ = std::dynamic_pointer_cast<DesktopAds>(runtime_->services.ads);
  clockStart_ = steadyUs();
  if (options.start) main_ = options.start(*runtime_);
}

App::~App() { release(); }

void App::release() {
  main_.reset();
  renderer_.reset();  // its textures belong to the SDL renderer
  runtime_.reset();   // the services (sound, network workers) go with it
  scope_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  hand_ = arrow_ = nullptr;
  sdlRenderer_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoStarted_ = false;
}

rt::TimeUs App::elapsed() const { return steadyUs() - clockStart_; }

void App::run() {
  quit_ = false;
  while (!quit_) {
    update(elapsed());
    if (quit_) break;
    // With nothing to show in the coming frames, the loop sleeps until the
    // next timer or input; the frames it slept through run when it wakes.
    auto& s = runtime_->scheduler;
    sleptThroughFrames_ = !runtime_->needsFrames();
    const rt::TimeUs due = sleptThroughFrames_ ? s.nextTimerAt() : s.nextDue();
    const bool forever = due == std::numeric_limits<rt::TimeUs>::max();  // nothing pending but input
    const rt::TimeUs wait = forever ? 0 : std::max<rt::TimeUs>(0, due - elapsed());
    const int ms = static_cast<int>(std::min<rt::TimeUs>((wait + 999) / 1000, std::numeric_limits<int>::max()));
    ++wakeups_;
    SDL_Event e;
    if (!windowSystem_) {
      // Only the clock can wake a loop without a window system.
      SDL_Delay(static_cast<Uint32>(forever ? 1000 : std::min(ms, 1000)));
      pumpEvents();
    } else if (forever ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, ms)) {
      handleEvent(e);
      pumpEvents();
    }
  }
}

void App::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
}

rt::Point App::toStage(double windowX, double windowY) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {windowX, windowY};
  return {windowX * runtime_->stage->stageWidth() / w, windowY * runtime_->stage->stageHeight() / h};
}

rt::Point App::toWindow(rt::Point p) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {p.x * w / runtime_->stage->stageWidth(), p.y * h / runtime_->stage->stageHeight()};
}

bool App::handleEvent(const SDL_Event& e) {
  if (auto ads = ads_.lock()) ads->raiseLayer();  // the adverts take presses first
  auto& stage = *runtime_->stage;
  const double sw = stage.stageWidth(), sh = stage.stageHeight();
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touch arrives as finger events; the mouse copies SDL makes of them are left out.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      const rt::Point p = toStage(e.button.x, e.button.y);
      e.type == SDL_MOUSEBUTTONDOWN ? stage.pointerDown(p.x, p.y) : stage.pointerUp(p.x, p.y);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      const rt::Point p = toStage(e.motion.x, e.motion.y);
      stage.pointerMove(p.x, p.y);
      break;
    }
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || fingerDown_) return false;  // one finger is the pointer
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      stage.pointerDown(e.tfinger.x * sw, e.tfinger.y * sh);
      break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !fingerDown_ || e.tfinger.fingerId != finger_) return false;
      if (e.type == SDL_FINGERUP) {
        fingerDown_ = false;
        stage.pointerUp(e.tfinger.x * sw, e.tfinger.y * sh);
      } else {
        stage.pointerMove(e.tfinger.x * sw, e.tfinger.y * sh);
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) return false;
      if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK || e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
        backKey();
      } else {
        stage.keyDown(rt::Key::Other);
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          setActive(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          setActive(true);
          break;
        case SDL_WINDOWEVENT_ENTER:
          pointerInside_ = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          pointerInside_ = false;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
          exposed_ = true;
          break;
        default:
          break;
      }
      return false;
    default:
      return false;
  }
  input_ = true;
  return true;
}

void App::backKey() {
  // The key's default action is to leave the app, unless a listener prevents it.
  if (!runtime_->stage->keyDown(rt::Key::Back)) {
    rt::log("app: back key with no listener: exit");
    quit_ = true;
  }
}

void App::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  active ? runtime_->stage->activate() : runtime_->stage->deactivate();
  input_ = true;
}

void App::update(rt::TimeUs now) {
  auto& s = runtime_->scheduler;
  // Frames slept through on purpose did nothing and cost nothing: they run; a stall's are dropped.
  if (!sleptThroughFrames_ && now - s.now() > kMaxCatchUp) s.dropFramesUntil(now);
  sleptThroughFrames_ = false;
  s.advanceTo(now);
  if (auto ads = ads_.lock()) ads->raiseLayer();  // the adverts show over all the game put up
  const bool work = s.consumeWork();
  if (work || input_ || exposed_) redrawIfChanged();
}

void App::redrawIfChanged() {
  // Nothing is drawn while no one can see it; the picture is made again when shown.
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) {
    exposed_ = true;
    input_ = false;
    return;
  }
  const uint64_t digest = sceneDigest(*runtime_->stage);
  const bool changed = digest != shown_ || exposed_;
  if (changed) {
    renderer_->draw(*runtime_->stage);
    SDL_RenderPresent(sdlRenderer_);
    shown_ = digest;
    exposed_ = false;
    ++redraws_;
  }
  if (changed || input_) updateCursor();
  input_ = false;
}

void App::updateCursor() {
  const bool hand = pointerInside_ && runtime_->stage->handCursorAt(runtime_->stage->pointer());
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_SetCursor(hand ? hand_ : arrow_);
}

Image App::screenshot() {
  renderer_->draw(*runtime_->stage);
  Image img = renderer_->readPixels();
  SDL_RenderPresent(sdlRenderer_);
  shown_ = sceneDigest(*runtime_->stage);
  return img;
}

}  // namespace desk
