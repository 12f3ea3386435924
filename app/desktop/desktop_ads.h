// The ad extension's stand-in on the desktop, drawn into the display tree so a
// player sees where adverts go: the banner's 728 by 90 at the bottom centre (a
// drawn box that takes no input), and a shown interstitial or video as a cover
// over the whole stage that takes every press until it is tapped, then goes.
// A load becomes ready after a short delay; every call is logged. The adverts
// sit in one layer that stays the stage's topmost child, as a native advert
// view sits above the game's view.
#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/services.h"

namespace desk {

class DesktopAds : public rt::AdExtension {
 public:
  explicit DesktopAds(double readyAfterMs = 1500);
  ~DesktopAds() override;

  void setIds(const std::string& appId, const std::string& bannerId, const std::string& interstitialId,
              const std::string& videoId) override;
  void showBanner(int width, int height) override;
  bool interstitialReady() override { return *interstitialReady_; }
  void loadInterstitial() override;
  void showInterstitial() override;
  bool videoReady() override { return *videoReady_; }
  void loadVideo() override;
  void showVideo() override;

  // Puts the advert layer back on top when the game added something above it.
  // The app calls it before each picture and each input, where it matters; a
  // per-frame listener would keep the loop awake for ever.
  void raiseLayer();
  // The layer on the stage that holds the adverts (none before the first call that shows one).
  std::shared_ptr<rt::Clip> layer() const { return layer_; }
  std::shared_ptr<rt::DisplayObject> banner() const { return banner_; }
  // Whether an interstitial or video cover is on the stage now.
  bool covering() const;

 private:
  void placeLayer();
  void load(const char* kind, const std::string& unitId, const std::shared_ptr<bool>& ready);
  void cover(const char* kind, const std::shared_ptr<bool>& ready);

  double readyAfterMs_;
  std::string ids_[4];
  std::shared_ptr<rt::Clip> layer_;
  std::shared_ptr<rt::DisplayObject> banner_;
  std::weak_ptr<rt::DisplayObject> cover_;
  std::weak_ptr<rt::Stage> stage_;
  // Shared with the pending ready timers, so a late timer never touches a dead object.
  std::shared_ptr<bool> interstitialReady_ = std::make_shared<bool>(false);
  std::shared_ptr<bool> videoReady_ = std::make_shared<bool>(false);
};

}  // namespace desk
