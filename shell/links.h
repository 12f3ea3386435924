// The shell's settings: ad unit identifiers and outbound link addresses. They
// are constants of the app; nothing the player can change sets them.
#pragma once

#include <map>
#include <string>

namespace shell {

// AdMob identifiers (the network's published test units). `appID` is kept
// beside the unit identifiers; no call passes it.
inline constexpr const char* appID = "ca-app-pub-3940256099942544~3347511713";
inline constexpr const char* bannerID = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* fullID = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* videoID = "ca-app-pub-3940256099942544/5224354917";

inline constexpr int kBannerWidth = 728;
inline constexpr int kBannerHeight = 90;

// The outbound links by the names of their settings: "storePage",
// "makerPage", "walkthrough1" to "walkthrough19", "socialPage".
const std::map<std::string, std::string>& shellLinkSettings();

// One setting's address; empty when there is none of that name.
const std::string& linkAddress(const std::string& setting);

// Opens a setting's address in the external browser and goes on at once.
void openLink(const std::string& setting);

}  // namespace shell
