// The published level modules in levels/, as their bytes.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "runtime/services.h"

namespace testing_support {

inline std::string levelFilePath(int level) {
  return std::string(GAME_LEVELS_DIR) + "/level" + std::to_string(level) + ".json";
}

inline rt::Bytes levelFileBytes(int level) {
  std::ifstream in(levelFilePath(level), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  return rt::Bytes(s.begin(), s.end());
}

}  // namespace testing_support
