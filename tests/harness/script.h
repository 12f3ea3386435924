// Walkthrough scripts: one command a line, `#` starts a comment. A script stops
// at its first command that fails or expectation that is not met.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "tests/harness/harness.h"

namespace harness {

struct ScriptFailure {
  int line = 0;
  std::string message;
};

// Runs the script's lines in turn on `h`; none when every line went as asked.
std::optional<ScriptFailure> runScript(Harness& h, std::istream& script);

}  // namespace harness
