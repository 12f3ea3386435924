// The level-module document: one timeline clip in the same layout-data form as
// assets/ plus its scripts, all data, never code:
//   {"format": 1,
//    "root": "lvl10_room",                       the class the module shows
//    "classes": {"lvl10_room": {...}, ...},      as in a layout file
//    "scripts": {"1": [steps], "2": [steps]}}    per frame of the root (steps.h)
// Every class a module places must be one of its own; no name may be that of
// a class of the app. A document that does not parse, names an unknown step,
// member, page, instance, frame or label, or passes a bound below is refused
// as a whole.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/layout.h"
#include "runtime/services.h"
#include "shell/modules/steps.h"

namespace modules {

struct Bounds {
  std::size_t maxBytes = 1u << 20;  // the document
  int maxJsonDepth = 32;            // nesting of JSON arrays and objects
  int maxClasses = 64;
  int maxFrames = 500;       // per class
  int maxInstances = 2000;   // every object that building the root can make, all frames counted
  int maxClassDepth = 8;     // clips inside clips
  int maxSteps = 2000;
  int maxStepDepth = 8;      // waits and wires inside each other
  double maxWaitMs = 600000;
};

struct ModuleDef {
  std::string root;
  std::map<std::string, rt::ClipDef> classes;  // by the module's own names
  Program program;
};

// Reads and checks a module; false with `error` saying why. `isAppClass` tells
// the names the app already uses.
bool parseModule(const rt::Bytes& bytes, const std::function<bool(const std::string&)>& isAppClass, ModuleDef& out,
                 std::string& error, const Bounds& bounds = {});

}  // namespace modules
