// The platform services of the desktop app: sound through SDL2_mixer, links in
// the external browser, the screen kept awake, the progress store as a file in
// the app's data folder, HTTP through libcurl, SHA-256 through OpenSSL, the
// drawn ad stand-in. Parts that a build lacks are replaced by a stand-in that
// says so in the log.
#pragma once

#include <functional>

#include "runtime/services.h"

namespace desk {

// Fills every service of `services`; `exitApp` ends the app's loop. Without
// `progressInFile` the progress is kept in memory and the app's data folder is
// never touched (tests).
void installDesktopServices(rt::Services& services, std::function<void()> exitApp, bool progressInFile = true);

}  // namespace desk
