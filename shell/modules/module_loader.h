// The app's module loader: checked bytes in, the module's root clip out.
// A module's classes go into the runtime's layout under a name of their own
// per load ("module3/lvl10_room"), so two loads of one module, or two modules
// with the same class names, never meet, and no app class is shadowed.
#pragma once

#include "runtime/services.h"
#include "shell/modules/module_format.h"

namespace modules {

class LevelModuleLoader : public rt::ModuleLoader {
 public:
  LevelModuleLoader() = default;
  explicit LevelModuleLoader(Bounds bounds) : bounds_(bounds) {}

  // The module's root clip, named as its root class and built off the stage
  // (its frame-1 steps run when it is placed); none, with a log line and
  // `error` set, when it is refused.
  std::shared_ptr<rt::DisplayObject> load(const rt::Bytes& bytes, std::string* error) override;

 private:
  Bounds bounds_;
};

}  // namespace modules
