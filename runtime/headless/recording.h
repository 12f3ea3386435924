// Headless stand-ins for the platform services. Each records its calls so tests
// and walkthrough scripts can check them; none touches the machine.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace rt::headless {

// A store kept in memory, as a fresh install has it.
class MemoryStore : public ProgressStore {
 public:
  void open(const std::string& name) override { opened.push_back(name); }
  std::optional<double> get(const std::string& key) const override;
  void set(const std::string& key, double value) override { values[key] = value; }
  bool flush() override {
    ++flushes;
    return true;
  }
  std::vector<std::string> opened;
  std::map<std::string, double> values;
  int flushes = 0;
};

class RecordingSound : public Sound {
 public:
  void playMusicLoop(const std::string& clip) override {
    calls.push_back("loop " + clip);
    playing = true;
  }
  void stopAll() override {
    calls.push_back("stop");
    playing = false;
  }
  std::vector<std::string> calls;
  bool playing = false;
};

class RecordingBrowser : public Browser {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Becomes ready `readyAfterMs` after a load and never covers the stage.
class RecordingAds : public AdExtension {
 public:
  explicit RecordingAds(double readyAfterMs = 100) : readyAfterMs_(readyAfterMs) {}
  void setIds(const std::string& appId, const std::string& bannerId, const std::string& interstitialId,
              const std::string& videoId) override;
  void showBanner(int width, int height) override;
  bool interstitialReady() override { return *interstitialReady_; }
  void loadInterstitial() override;
  void showInterstitial() override;
  bool videoReady() override { return *videoReady_; }
  void loadVideo() override;
  void showVideo() override;

  int count(const std::string& kind) const;  // banner, interstitial-load, ...
  std::vector<std::string> ids;
  int bannerWidth = 0, bannerHeight = 0;

 private:
  double readyAfterMs_;
  // Shared with the pending ready timers, so a late timer never touches a dead object.
  std::shared_ptr<bool> interstitialReady_ = std::make_shared<bool>(false);
  std::shared_ptr<bool> videoReady_ = std::make_shared<bool>(false);
  std::map<std::string, int> counts_;
};

class RecordingApp : public AppServices {
 public:
  void keepAwake() override { ++keepAwakeCalls; }
  void exit() override { ++exitCalls; }
  double loadedFraction() override { return loaded; }
  int keepAwakeCalls = 0;
  int exitCalls = 0;
  double loaded = 1.0;
};

// Answers GETs from a table of address -> result, one turn later (or after
// `delayMs`); an address not in the table fails.
class FakeHttp : public Http {
 public:
  void get(const std::string& url, std::function<void(HttpResult)> done) override;
  std::map<std::string, HttpResult> answers;
  std::vector<std::string> requests;
  double delayMs = 0;
};

// Installs all of the above (and the real SHA-256) into the current runtime.
void installAll();

}  // namespace rt::headless
