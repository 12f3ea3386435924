/*
 * Stands in for an ad network with timers and drawn boxes: a load sets a shared flag after a
 * delay, and a show spends that flag to put up a cover. Banner and covers hang in one clip, the
 * banner at index 0 and covers added after it, so a cover hides the banner. The ids serve only the
 * log lines. Placing anything takes the stage from the current runtime, so a runtime must be in
 * scope when a show is called.
 */
#include "app/desktop/desktop_ads.h"

#include "runtime/runtime.h"

namespace desk {

DesktopAds::DesktopAds(double readyAfterMs) : readyAfterMs_(readyAfterMs) {}

DesktopAds::~DesktopAds() = default;

void DesktopAds::setIds(const std::string& appId, const std::string& bannerId, const std::string& interstitialId,
                        const std::string& videoId) {
  rt::log("ads: ids app " + appId + ", banner " + bannerId + ", interstitial " + interstitialId + ", video " +
          videoId);
  ids_[0] = appId, ids_[1] = bannerId, ids_[2] = interstitialId, ids_[3] = videoId;
}

void DesktopAds::placeLayer() {
  if (!layer_) {
    layer_ = std::make_shared<rt::Clip>();
    layer_->name = "desktopAds";
    layer_->mouseEnabled = false;
  }
  stage_ = rt::current().stage;
  raiseLayer();
}

// Does nothing before the first placeLayer or once the stage is gone, since the stage is held
// weakly. The layer is added again only when it is not already the last child, so the frequent
// calls normally leave the display list untouched.
void DesktopAds::raiseLayer() {
  auto stage = stage_.lock();
  if (!layer_ || !stage) return;
  if (stage->numChildren() == 0 || stage->getChildAt(stage->numChildren() - 1) != layer_) stage->addChild(layer_);
}

void DesktopAds::showBanner(int width, int height) {
  rt::log("ads: show banner " + ids_[1] + " " + std::to_string(width) + " x " + std::to_string(height) +
          " at the bottom centre");
  placeLayer();
  if (!banner_) {
    banner_ = std::make_shared<rt::DisplayObject>();
    banner_->name = "adBanner";
    banner_->mouseEnabled = false;
    banner_->look.fill = 0x3B4A5C;
    banner_->look.caption = "advert banner";
    layer_->addChildAt(banner_, 0);
  }
  auto& stage = *rt::current().stage;
  banner_->bounds = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  // A 728 by 90 banner on a stage of 1100 by 650 lands at x = (1100 - 728) / 2 = 186 and y = 650 -
  // 90 = 560. Both are worked out on every call, so a new size moves the existing box.
  banner_->x = (stage.stageWidth() - width) / 2;
  banner_->y = stage.stageHeight() - height;
}

void DesktopAds::load(const char* kind, const std::string& unitId, const std::shared_ptr<bool>& ready) {
  rt::log(std::string("ads: load ") + kind + " " + unitId);
  // The closure keeps the bare kind pointer until the timer fires, so callers must pass a string
  // literal or something that lives as long.
  rt::setTimeout(readyAfterMs_, [ready, kind] {
    *ready = true;
    rt::log(std::string("ads: ") + kind + " ready");
  });
}

void DesktopAds::loadInterstitial() { load("interstitial", ids_[2], interstitialReady_); }
void DesktopAds::loadVideo() { load("video", ids_[3], videoReady_); }
void DesktopAds::showInterstitial() { cover("interstitial", interstitialReady_); }
void DesktopAds::showVideo() { cover("video", videoReady_); }

bool DesktopAds::covering() const {
  auto c = cover_.lock();
  return c && c->onStage();
}

void DesktopAds::cover(const char* kind, const std::shared_ptr<bool>& ready) {
  if (!*ready) {
    rt::log(std::string("ads: show ") + kind + " with none loaded: nothing shown");
    return;
  }
  rt::log(std::string("ads: show ") + kind);
  *ready = false;
  // A show while another cover is up has already used its load by now, and adds no second cover.
  if (covering()) return;
  placeLayer();
  auto& stage = *rt::current().stage;
  auto c = std::make_shared<rt::DisplayObject>();
  c->name = "adCover";
  c->bounds = {0, 0, stage.stageWidth(), stage.stageHeight()};
  c->alpha = 0.94;
  c->look.fill = 0x1D2733;
  c->look.caption = std::string(kind == std::string("video") ? "video advert" : "interstitial advert") +
                    ": tap to close";
  // The game hears nothing while the advert covers it, the stage's own listeners included.
  for (auto type : {rt::EventType::Press, rt::EventType::Release, rt::EventType::Move})
    c->on(type, "swallow", [](const rt::Event& e) { e.stopPropagation(); });
  // The cover owns its listeners, so a strong pointer captured here would form a cycle and keep
  // the cover alive after removal.
  std::weak_ptr<rt::DisplayObject> weak = c;
  c->on(rt::EventType::Click, "close", [weak, kind](const rt::Event& e) {
    e.stopPropagation();
    auto self = weak.lock();
    // A cover that has already been taken off has no parent, so a repeated click ends here. The
    // local strong pointer keeps the object alive while its parent lets go of it.
    if (!self || !self->parent()) return;
    rt::log(std::string("ads: ") + kind + " closed");
    self->parent()->removeChild(self);
  });
  layer_->addChild(c);
  // Held weakly so that the display tree decides the cover's life, and covering() turns false once
  // it is removed.
  cover_ = c;
}

}  // namespace desk
