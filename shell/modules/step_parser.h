// Reading the steps of a module document, checked against the module's own
// classes (used by module_format.cpp).
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/layout.h"
#include "shell/modules/module_format.h"
#include "shell/modules/steps.h"

namespace modules {

// Why a module is refused, with the place in the document.
class ModuleError : public std::runtime_error {
 public:
  ModuleError(const std::string& at, const std::string& what) : std::runtime_error(at + ": " + what) {}
};

struct StepContext {
  const std::map<std::string, rt::ClipDef>& classes;
  const std::string& root;
  const Bounds& bounds;
  int steps = 0;
};

// A list of steps at `at` in the document, `depth` lists deep.
std::shared_ptr<const Steps> parseSteps(const nlohmann::json& j, StepContext& ctx, const std::string& at, int depth);

}  // namespace modules
