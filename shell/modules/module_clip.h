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
  // What one module may cost in one turn: steps run plus display objects built
  // and let go (module_clip.cpp says why).
  static constexpr uint64_t kWorkPerTurn = 60000;

  // `cls` is the root's class as loaded into the runtime's layout.
  ModuleClip(const std::string& cls, std::shared_ptr<const Program> program);

  // Runs a list of steps now (frame scripts, timers and handlers come here).
  void run(const Steps& steps);
  // Past its work for one turn the module is stopped for good: nothing of it acts again.
  bool stopped() const { return stopped_; }

 private:
  void runStep(const Step& s);
  void moveClip(const Step& s);
  void wait(const Step& s);
  void wire(const Step& s);
  void shellStep(const Step& s);
  std::shared_ptr<rt::DisplayObject> target(const std::string& path);
  // The display root when it is not the module itself, else none.
  std::shared_ptr<rt::DisplayObject> shell();

  // The work done in this turn: steps run and objects built and let go.
  uint64_t workDone() const;
  void stopAll();
  std::string level() const;

  std::shared_ptr<const Program> program_;
  int depth_ = 0;  // steps that run steps (a frame move runs that frame's script)
  uint64_t turn_ = 0;  // the turn the work below was counted in
  uint64_t work_ = 0;  // work of the runs of this turn before the one under way
  uint64_t objectsAtRun_ = 0;  // the runtime's object count as the run under way began
  uint64_t stepsThisRun_ = 0;
  bool stopped_ = false;
  int pendingWaits_ = 0;
};

}  // namespace modules
