// Free-text debug log lines. The game never shows errors to the player; this is
// the only diagnostic channel. Tests may capture the lines.
#pragma once

#include <functional>
#include <string>

namespace rt {

void log(const std::string& line);
// Replaces where lines go (stderr by default); returns the previous sink.
using LogSink = std::function<void(const std::string&)>;
LogSink setLogSink(LogSink sink);

}  // namespace rt
