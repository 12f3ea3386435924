// Platform services as small interfaces. The headless stand-ins record their
// calls (runtime/headless); the desktop forms live with the front end and the
// shell. Every callback reaches the game on its one thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;
using Bytes = std::vector<uint8_t>;

// A local key-value store opened by name, with an explicit flush.
class ProgressStore {
 public:
  virtual ~ProgressStore() = default;
  virtual void open(const std::string& name) = 0;
  // None when absent or not a number.
  virtual std::optional<double> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, double value) = 0;
  // Writes to the device at once; false (with a log line) when it could not.
  virtual bool flush() = 0;
};

// One background music clip played in a loop, and stopping all sounds.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void playMusicLoop(const std::string& clip) = 0;
  virtual void stopAll() = 0;
};

// Opening an address in the external browser.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

// The ad extension: a banner, interstitials and video adverts.
class AdExtension {
 public:
  virtual ~AdExtension() = default;
  virtual void setIds(const std::string& appId, const std::string& bannerId, const std::string& interstitialId,
                      const std::string& videoId) = 0;
  // A banner of w by h at the bottom centre.
  virtual void showBanner(int width, int height) = 0;
  virtual bool interstitialReady() = 0;
  virtual void loadInterstitial() = 0;
  virtual void showInterstitial() = 0;
  virtual bool videoReady() = 0;
  virtual void loadVideo() = 0;
  virtual void showVideo() = 0;
};

// Application services of the device.
class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual void keepAwake() = 0;
  virtual void exit() = 0;
  // Share of the app's own file loaded, 0..1 (the preloader reads it).
  virtual double loadedFraction() = 0;
};

struct HttpResult {
  bool ok = false;
  Bytes body;
  std::string error;  // why it failed, for the log
};

// An HTTP GET returning the body as bytes. `done` runs on the game thread,
// never inside get().
class Http {
 public:
  virtual ~Http() = default;
  virtual void get(const std::string& url, std::function<void(HttpResult)> done) = 0;
};

using Digest = std::array<uint8_t, 32>;

// SHA-256 of a byte string.
class Sha256 {
 public:
  virtual ~Sha256() = default;
  virtual Digest digest(const Bytes& bytes) = 0;
};

// Turns checked bytes into a display object that runs inside the app; none
// (with `error` set) when the bytes are not a valid level module.
class ModuleLoader {
 public:
  virtual ~ModuleLoader() = default;
  virtual std::shared_ptr<DisplayObject> load(const Bytes& bytes, std::string* error) = 0;
};

struct Services {
  std::shared_ptr<ProgressStore> store;
  std::shared_ptr<Sound> sound;
  std::shared_ptr<Browser> browser;
  std::shared_ptr<AdExtension> ads;
  std::shared_ptr<AppServices> app;
  std::shared_ptr<Http> http;
  std::shared_ptr<Sha256> sha256;
  std::shared_ptr<ModuleLoader> modules;
};

}  // namespace rt
