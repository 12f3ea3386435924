// The root clip of a loaded level module: a layout clip whose frame scripts run
// the module's steps. It reaches the shell only as its display root, by the
// names offered to modules, and only while it is placed under the shell.
#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "shell/modules/steps.h"

namespace modules {

class ModuleClip : public rt::Clip {
 public:
  // `cls` is the root's class as loaded into the runtime's layout.
  ModuleClip(const std::string& cls, std::shared_ptr<const Program> program);

  // Runs a list of steps now (frame scripts, timers and handlers come here).
  void run(const Steps& steps);

 private:
  void runStep(const Step& s);
  void moveClip(const Step& s);
  void wait(const Step& s);
  void wire(const Step& s);
  void shellStep(const Step& s);
  std::shared_ptr<rt::DisplayObject> target(const std::string& path);
  // The display root when it is not the module itself, else none.
  std::shared_ptr<rt::DisplayObject> shell();

  std::shared_ptr<const Program> program_;
  int depth_ = 0;  // steps that run steps (a frame move runs that frame's script)
  int stepsLeft_ = 0;  // in this turn
  int pendingWaits_ = 0;
};

}  // namespace modules
