#include "shell/links.h"

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/level_clock.h"

namespace shell {

namespace {

std::map<std::string, std::string> makeLinks() {
  std::map<std::string, std::string> links = {
      {"storePage", "https://play.google.com/store/apps/details?id=com.halvisto.roomescape"},
      {"makerPage", "https://play.google.com/store/apps/dev?id=halvisto.games"},
      {"socialPage", "https://www.facebook.com/halvisto.games"},
  };
  for (int n = 1; n <= kLevels; ++n)
    links["walkthrough" + std::to_string(n)] =
        "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%20" + std::to_string(n);
  return links;
}

}  // namespace

const std::map<std::string, std::string>& shellLinkSettings() {
  static const std::map<std::string, std::string> links = makeLinks();
  return links;
}

const std::string& linkAddress(const std::string& setting) {
  static const std::string none;
  auto& links = shellLinkSettings();
  auto it = links.find(setting);
  return it == links.end() ? none : it->second;
}

void openLink(const std::string& setting) {
  const std::string& url = linkAddress(setting);
  if (url.empty()) {
    rt::log("no link \"" + setting + "\"");
    return;
  }
  if (auto browser = rt::services().browser)
    browser->open(url);
  else
    rt::log("no browser to open " + url);
}

}  // namespace shell
