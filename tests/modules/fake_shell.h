// A stand-in for the shell under a module: the seven pages by their labels,
// the level container and the two shell clips on the playing page, and the
// members offered to modules, each call recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace testing_support {

inline const char* kFakeShellLayout = R"({"classes": {
  "FakeMain": {"frames": 7,
    "labels": {"playPage": 3, "levelpage": 4, "addlevel": 5, "scorepage": 6, "escapepage": 7},
    "children": [
      {"name": "cont_mc", "span": 5},
      {"name": "options", "span": 5, "x": 1000, "y": 10, "bounds": [0, 0, 60, 60]},
      {"name": "ophide", "span": 5, "x": 1000, "y": 10, "bounds": [0, 0, 60, 60]}
    ]}
}})";

class FakeShell : public rt::Clip {
 public:
  FakeShell() : rt::Clip("FakeMain") {
    std::vector<std::string> names = {"incFunc", "interAdFun"};
    for (int n = 10; n <= 19; ++n) {
      names.push_back("scoreFunc" + std::to_string(n));
      names.push_back("timerFunc" + std::to_string(n));
    }
    for (auto& n : names) members().method(n, [this, n] { calls.push_back(n); });
    members().ref("options", [this] { return child("options"); });  // "ophide" is found as a child
  }
  std::vector<std::string> calls;
};

// A runtime with the stand-in shell on the stage, standing on the playing page.
struct ShellWorld {
  rt::Runtime runtime;
  rt::RuntimeScope scope{runtime};
  std::shared_ptr<FakeShell> shell;

  ShellWorld() {
    runtime.layout.loadText(kFakeShellLayout, "fake_shell.json");
    shell = std::make_shared<FakeShell>();
    runtime.stage->addChild(shell);
    shell->gotoAndStop("addlevel");
  }
  std::shared_ptr<rt::Clip> container() { return shell->clip("cont_mc"); }
};

}  // namespace testing_support
