/*
 * Chooses an implementation for each service slot and hands them over behind the runtime's
 * interfaces, so the game runs the same way whichever were chosen. Build flags decide the store,
 * HTTP and level modules; the store can also fall back to memory at run time. Leaving the app goes
 * through the callback given at installation, which lets the owner of the loop decide how to stop.
 */
#include "app/desktop/desktop_services.h"

#include <SDL.h>

#include "app/desktop/desktop_ads.h"
#include "app/desktop/mixer_sound.h"
#include "runtime/headless/recording.h"
#include "runtime/platform/sha256_openssl.h"
#include "runtime/runtime.h"
#ifdef DESK_HAVE_FILE_STORE
#include "runtime/platform/file_store.h"
#endif
#ifdef DESK_HAVE_CURL_HTTP
#include "runtime/platform/curl_http.h"
#endif
#ifdef DESK_HAVE_LEVEL_MODULES
#include "shell/modules/module_loader.h"
#endif

namespace desk {

namespace {

class SdlBrowser : public rt::Browser {
 public:
  void open(const std::string& url) override {
    rt::log("browser: open " + url);
    // A link that will not open is only logged; the caller gets no result and the game carries on.
    if (SDL_OpenURL(url.c_str()) != 0) rt::log(std::string("browser: cannot open ") + url + ": " + SDL_GetError());
  }
};

class DesktopAppServices : public rt::AppServices {
 public:
  explicit DesktopAppServices(std::function<void()> exitApp) : exit_(std::move(exitApp)) {}
  void keepAwake() override { SDL_DisableScreenSaver(); }
  void exit() override {
    rt::log("app: exit");
    // Calling an empty std::function throws, so a missing callback makes exit a log line and
    // nothing more.
    if (exit_) exit_();
  }
  double loadedFraction() override { return 1.0; }  // the whole app is on the disk

 private:
  std::function<void()> exit_;
};

// Stand-ins for the parts a build may lack: they fail politely, on a later turn.
class NoHttp : public rt::Http {
 public:
  void get(const std::string& url, std::function<void(rt::HttpResult)> done) override {
    rt::log("http: this build has no network client; " + url + " is not fetched");
    // The zero timeout means done runs after get has returned, so a caller can finish setting up
    // its own state first. The result carries false, an empty body and the reason.
    rt::setTimeout(0, [done = std::move(done)] { done(rt::HttpResult{false, {}, "no network client"}); });
  }
};

class NoModules : public rt::ModuleLoader {
 public:
  std::shared_ptr<rt::DisplayObject> load(const rt::Bytes&, std::string* error) override {
    // The caller may pass null when it does not want the reason; the null result alone signals
    // failure.
    if (error) *error = "this build cannot run level modules";
    return nullptr;
  }
};

std::shared_ptr<rt::ProgressStore> makeStore(bool inFile) {
  if (!inFile) return std::make_shared<rt::headless::MemoryStore>();
#ifdef DESK_HAVE_FILE_STORE
  // SDL creates the folder if needed and returns a string that must be released with SDL_free,
  // hence the copy before the release. Both names form part of the path, so changing either one
  // makes the app look in another folder and leaves saved progress behind.
  if (char* folder = SDL_GetPrefPath("halvisto", "escape")) {
    std::string path = folder;
    SDL_free(folder);
    return std::make_shared<rt::platform::FileStore>(path);
  }
  rt::log(std::string("store: no data folder for the app (") + SDL_GetError() + "): progress is kept in memory only");
#else
  rt::log("store: this build has no file store: progress is kept in memory only");
#endif
  // Reached when there is no file store or no folder, so callers get a working store in every
  // case.
  return std::make_shared<rt::headless::MemoryStore>();
}

std::shared_ptr<rt::Http> makeHttp() {
#ifdef DESK_HAVE_CURL_HTTP
  return std::make_shared<rt::platform::CurlHttp>();
#else
  return std::make_shared<NoHttp>();
#endif
}

std::shared_ptr<rt::ModuleLoader> makeModuleLoader() {
#ifdef DESK_HAVE_LEVEL_MODULES
  return std::make_shared<modules::LevelModuleLoader>();
#else
  return std::make_shared<NoModules>();
#endif
}

}  // namespace

void installDesktopServices(rt::Services& s, std::function<void()> exitApp, bool progressInFile) {
  s.store = makeStore(progressInFile);
  // The constructor opens the audio device straight away; without one the service still exists and
  // stays silent.
  s.sound = std::make_shared<MixerSound>();
  s.browser = std::make_shared<SdlBrowser>();
  // App looks for this exact type with a dynamic cast to keep the adverts on top, so another ad
  // service put here is not raised by the app.
  s.ads = std::make_shared<DesktopAds>();
  s.app = std::make_shared<DesktopAppServices>(std::move(exitApp));
  s.http = makeHttp();
  s.sha256 = std::make_shared<rt::platform::OpenSslSha256>();
  s.modules = makeModuleLoader();
}

}  // namespace desk
