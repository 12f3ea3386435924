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

// Outbound link addresses.
inline constexpr const char* storePage = "https://play.google.com/store/apps/details?id=com.halvisto.roomescape";
inline constexpr const char* makerPage = "https://play.google.com/store/apps/dev?id=halvisto.games";
inline constexpr const char* socialPage = "https://www.facebook.com/halvisto.games";
// One walkthrough video per level.
inline constexpr const char* walkthrough1 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%201";
inline constexpr const char* walkthrough2 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%202";
inline constexpr const char* walkthrough3 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%203";
inline constexpr const char* walkthrough4 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%204";
inline constexpr const char* walkthrough5 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%205";
inline constexpr const char* walkthrough6 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%206";
inline constexpr const char* walkthrough7 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%207";
inline constexpr const char* walkthrough8 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%208";
inline constexpr const char* walkthrough9 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%209";
inline constexpr const char* walkthrough10 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2010";
inline constexpr const char* walkthrough11 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2011";
inline constexpr const char* walkthrough12 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2012";
inline constexpr const char* walkthrough13 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2013";
inline constexpr const char* walkthrough14 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2014";
inline constexpr const char* walkthrough15 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2015";
inline constexpr const char* walkthrough16 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2016";
inline constexpr const char* walkthrough17 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2017";
inline constexpr const char* walkthrough18 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2018";
inline constexpr const char* walkthrough19 = "https://www.youtube.com/@halvisto.games/search?query=room%20escape%20level%2019";

// The outbound links by the names of their settings: "storePage",
// "makerPage", "walkthrough1" to "walkthrough19", "socialPage".
const std::map<std::string, std::string>& shellLinkSettings();

// One setting's address; empty when there is none of that name.
const std::string& linkAddress(const std::string& setting);

// Opens a setting's address in the external browser and goes on at once.
void openLink(const std::string& setting);

}  // namespace shell
