/*
 * Keeps calls to the platform services in memory and plays back prepared outcomes. Ad loads and
 * HTTP answers arrive later through setTimeout, so callers meet the same delayed order as with a
 * real service. installAll() puts one fresh set into the current runtime, where a test finds the
 * objects it wants to inspect.
 */
#include "runtime/headless/recording.h"

#include "runtime/platform/sha256_openssl.h"
#include "runtime/runtime.h"

namespace rt::headless {

std::optional<double> MemoryStore::get(const std::string& key) const {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

void RecordingAds::setIds(const std::string& appId, const std::string& bannerId, const std::string& interstitialId,
                          const std::string& videoId) {
  ids = {appId, bannerId, interstitialId, videoId};
}

void RecordingAds::showBanner(int width, int height) {
  ++counts_["banner"];
  bannerWidth = width;
  bannerHeight = height;
}

void RecordingAds::loadInterstitial() {
  ++counts_["interstitial-load"];
  setTimeout(readyAfterMs_, [ready = interstitialReady_] { *ready = true; });
}

void RecordingAds::showInterstitial() {
  ++counts_["interstitial-show"];
  *interstitialReady_ = false;
}

void RecordingAds::loadVideo() {
  ++counts_["video-load"];
  setTimeout(readyAfterMs_, [ready = videoReady_] { *ready = true; });
}

void RecordingAds::showVideo() {
  ++counts_["video-show"];
  *videoReady_ = false;
}

int RecordingAds::count(const std::string& kind) const {
  auto it = counts_.find(kind);
  // A kind that was never recorded gives 0, and so does a misspelled one.
  return it == counts_.end() ? 0 : it->second;
}

void FakeHttp::get(const std::string& url, std::function<void(HttpResult)> done) {
  // Recorded before the lookup, so requests that fail are listed too.
  requests.push_back(url);
  HttpResult result;
  auto it = answers.find(url);
  if (it != answers.end()) {
    // The answer is copied now, so a later change to the table does not alter a request already
    // under way.
    result = it->second;
  } else {
    result.ok = false;
    result.error = "no answer for " + url;
  }
  setTimeout(delayMs, [done = std::move(done), result = std::move(result)] { done(result); });
}

void installAll() {
  auto& s = current().services;
  s.store = std::make_shared<MemoryStore>();
  s.sound = std::make_shared<RecordingSound>();
  s.browser = std::make_shared<RecordingBrowser>();
  s.ads = std::make_shared<RecordingAds>();
  s.app = std::make_shared<RecordingApp>();
  s.http = std::make_shared<FakeHttp>();
  s.sha256 = std::make_shared<platform::OpenSslSha256>();
}

}  // namespace rt::headless
