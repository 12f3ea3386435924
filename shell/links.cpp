/*
 * Builds one table of link addresses from the header's constants and opens entries by setting
 * name. An unknown name gives an empty address, which openLink() logs instead of opening.
 */
#include "shell/links.h"

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/level_clock.h"

namespace shell {

namespace {

std::map<std::string, std::string> makeLinks() {
  const char* const walkthroughs[] = {walkthrough1,  walkthrough2,  walkthrough3,  walkthrough4,  walkthrough5,
                                      walkthrough6,  walkthrough7,  walkthrough8,  walkthrough9,  walkthrough10,
                                      walkthrough11, walkthrough12, walkthrough13, walkthrough14, walkthrough15,
                                      walkthrough16, walkthrough17, walkthrough18, walkthrough19};
  std::map<std::string, std::string> links = {
      {"storePage", storePage},
      {"makerPage", makerPage},
      {"socialPage", socialPage},
  };
  // Level n takes entry n - 1, so level 19 reads index 18. The array needs at least kLevels
  // entries, or this reads past its end.
  for (int n = 1; n <= kLevels; ++n) links["walkthrough" + std::to_string(n)] = walkthroughs[n - 1];
  return links;
}

}  // namespace

const std::map<std::string, std::string>& shellLinkSettings() {
  static const std::map<std::string, std::string> links = makeLinks();
  return links;
}

const std::string& linkAddress(const std::string& setting) {
  // Static, so the reference returned for an unknown name stays valid after the call.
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
