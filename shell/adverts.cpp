// Adverts through the ad extension and outbound links through the browser.
// Both are fire-and-forget: nothing waits for an advert or a page.
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/links.h"
#include "shell/main.h"

namespace shell {

namespace {

// Shows an advert of one kind when one is ready, else asks for one to load.
void showOrLoad(const char* who, bool (rt::AdExtension::*ready)(), void (rt::AdExtension::*show)(),
                void (rt::AdExtension::*load)()) {
  auto ads = rt::services().ads;
  if (!ads) return rt::log(std::string(who) + ": no ad extension");
  if (((*ads).*ready)())
    ((*ads).*show)();
  else
    ((*ads).*load)();
}

}  // namespace

void Main::interAdFun() { interAdFunMain(); }

void Main::interAdFunMain() {
  showOrLoad("interAdFunMain", &rt::AdExtension::interstitialReady, &rt::AdExtension::showInterstitial,
             &rt::AdExtension::loadInterstitial);
}

void Main::videoAdFun() {
  showOrLoad("videoAdFun", &rt::AdExtension::videoReady, &rt::AdExtension::showVideo, &rt::AdExtension::loadVideo);
}

void Main::rateFun() { openLink("storePage"); }

void Main::decorefun() { openLink("makerPage"); }

void Main::walkFun() {
  if (!isLevel(lev)) return rt::log("walkFun: no walkthrough for level " + std::to_string(lev));
  openLink("walkthrough" + std::to_string(lev));
}

void Main::removeEventFun() {
  if (auto s = stage_.lock()) {
    s->off(rt::EventType::Activate, listenerKey_ + ".onActivate");
    s->off(rt::EventType::Deactivate, listenerKey_ + ".onDeactivate");
  }
  rateFun();
}

}  // namespace shell
