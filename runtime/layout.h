// Layout data: the stand-in for artwork. For each clip class its frames, labels
// and placed instances, loaded from the JSON files in assets/ and validated at
// start-up. A bad file stops the app with a message naming the file and place.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display_object.h"

namespace rt {

struct Placement {
  std::string name;   // instance name, may be empty
  std::string cls;    // class name; empty for a plain shape
  bool text = false;  // a text field
  std::string initialText;
  int from = 1;  // frame span, inclusive
  int to = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::optional<Rect> bounds;
  int startFrame = 1;
  bool plays = false;
  std::optional<bool> input, childInput, hand;
  Look look;
  // Positions of frames of the span that stand elsewhere than (x, y), by frame.
  std::map<int, Point> at;
  bool spans(int frame) const { return frame >= from && frame <= to; }
  // Where the placement stands on `frame`: its own entry there, else (x, y).
  Point position(int frame) const {
    auto it = at.find(frame);
    return it == at.end() ? Point{x, y} : it->second;
  }
};

struct ClipDef {
  std::string cls;
  int frames = 1;
  std::map<std::string, int> labels;
  Rect bounds;
  Look look;
  bool plays = false;
  std::vector<Placement> placements;
  std::string source;  // file it came from
};

class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Layout {
 public:
  // Loads one file ({"classes": {name: def}}); throws LayoutError naming the
  // file and the JSON place of the first fault.
  void loadFile(const std::string& path);
  // Loads every *.json file in the folder, in name order.
  void loadDir(const std::string& dir);
  // Parses a document held in memory; `source` names it in error messages.
  void loadText(const std::string& text, const std::string& source);
  // Checks that every placed class is defined, registered or left empty.
  void checkClasses(const std::function<bool(const std::string&)>& isRegistered) const;

  const ClipDef* find(const std::string& cls) const;
  // Adds or replaces a definition; clips built from a replaced one keep theirs.
  void add(ClipDef def);
  std::size_t size() const { return defs_.size(); }

 private:
  std::map<std::string, std::unique_ptr<ClipDef>> defs_;
  // Definitions replaced by add(): clips built from them still point at them.
  std::vector<std::unique_ptr<ClipDef>> replaced_;
};

}  // namespace rt
