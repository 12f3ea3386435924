// The steps a level module's scripts are made of: a small fixed vocabulary,
// data only. A module moves, shows and hides its own clips, waits, wires a
// press or click of its own instances to more steps, and calls the few shell
// members offered to it by name; nothing else of the app is reachable.
//
// In the module document each step is an object with one verb:
//   {"gotoAndStop": "door", "frame": 2}       instance path inside the module
//   {"gotoAndPlay": "", "frame": "intro"}      ("" is the module itself; a
//                                              frame is a number or a label)
//   {"show": "key"}  {"hide": "panel.lid"}
//   {"wait": 500, "then": [steps]}             one-shot, never cancelled
//   {"on": "click", "of": "end_btn", "do": [steps]}   also "press"
//   {"call": "scoreFunc10"}                    an offered shell member
//   {"page": "levelpage"}                      a page of the shell
//   {"showShell": "options"}  {"hideShell": "ophide"}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/event.h"

namespace modules {

enum class StepKind { GotoAndStop, GotoAndPlay, Show, Hide, Wait, Wire, Call, Page, ShowShell, HideShell };

struct Step;
using Steps = std::vector<Step>;

struct Step {
  StepKind kind = StepKind::Show;
  // Instance path for the display steps; member or page name for the shell steps.
  std::string target;
  int frame = 0;      // gotoAndStop / gotoAndPlay by number, else 0
  std::string label;  // ... or by label
  double ms = 0;      // wait
  rt::EventType event = rt::EventType::Click;  // wire
  std::shared_ptr<const Steps> then;           // wait, wire
  std::string key;                             // wire: handler key, one per step of the document
};

// The scripts of a module: per frame of its root clip, the steps that run on
// every entry of that frame.
struct Program {
  std::map<int, std::shared_ptr<const Steps>> frames;
};

// What a module may reach of the shell.
bool offeredMember(const std::string& name);  // scoreFunc10..19, timerFunc10..19, incFunc, interAdFun
bool offeredPage(const std::string& label);   // levelpage, scorepage, escapepage, playPage
bool offeredShellClip(const std::string& name);  // options, ophide

}  // namespace modules
