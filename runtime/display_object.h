// The display tree's node. Objects are shared (std::shared_ptr): a pending
// timer, tween or closure that holds one keeps it valid off the stage. The
// parent link is a back pointer that the parent clears when it lets go of the
// child, so it never dangles; handlers stored on an object must not own it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/event.h"
#include "runtime/geometry.h"
#include "runtime/members.h"

namespace rt {

class Clip;
class Stage;

struct Glow {
  uint32_t color = 0xFFFFFF;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool operator==(const Glow&) const = default;
};

// How the schematic renderer draws an object: a fill colour and a caption per
// frame. Layout data only; behaviour never lives here.
struct Look {
  std::optional<uint32_t> fill;
  std::string caption;                  // default caption
  std::map<int, std::string> captions;  // per frame
  std::map<int, uint32_t> fills;        // per frame, over `fill`
  std::optional<uint32_t> fillFor(int frame) const {
    auto it = fills.find(frame);
    return it != fills.end() ? std::optional<uint32_t>(it->second) : fill;
  }
  const std::string* captionFor(int frame) const {
    auto it = captions.find(frame);
    if (it != captions.end()) return &it->second;
    return caption.empty() ? nullptr : &caption;
  }
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(std::string className = "");
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  // --- state -------------------------------------------------------------
  std::string name;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  bool visible = true;
  Rect bounds;               // own hit and draw area, in local coordinates
  bool buttonMode = false;   // shows the hand cursor
  bool mouseEnabled = true;  // the object itself takes input
  bool mouseChildren = true; // its children take input (else the object takes theirs)
  std::optional<Glow> glow;
  Look look;
  // Dynamic properties, as the game stores on slots and items ("free", "objId").
  std::unordered_map<std::string, double> vars;

  double rotation() const { return rotation_; }
  void setRotation(double degrees);  // kept within -180..180

  const std::string& className() const { return className_; }
  virtual bool isClip() const { return false; }

  // --- tree ----------------------------------------------------------------
  Clip* parent() const { return parent_; }
  std::shared_ptr<Clip> parentPtr() const;
  bool onStage() const;       // placed: its chain of parents reaches the stage
  Stage* stage() const;       // null when off the stage
  // The topmost ancestor below the stage (the main clip), or the topmost
  // ancestor of a tree that is off the stage.
  std::shared_ptr<DisplayObject> root();
  std::shared_ptr<DisplayObject> self() { return shared_from_this(); }
  std::weak_ptr<DisplayObject> weakSelf() { return weak_from_this(); }

  // --- geometry ------------------------------------------------------------
  Matrix localMatrix() const;
  Matrix globalMatrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Own bounds united with the children's, in local coordinates.
  virtual Rect contentBounds() const;
  // Axis-aligned box of the transformed content bounds, in stage coordinates.
  Rect globalBounds() const;
  bool hitTestObject(const DisplayObject& other) const;

  // --- events --------------------------------------------------------------
  // Wiring the same key for the same event again does nothing.
  void on(EventType type, const std::string& key, Handler fn);
  void off(EventType type, const std::string& key);
  bool hasHandler(EventType type, const std::string& key) const;
  bool hasHandlers(EventType type) const;
  // Runs this object's handlers for the event (a snapshot of them).
  void runHandlers(const Event& e);

  Members& members() { return members_; }
  const Members& members() const { return members_; }

 protected:
  friend class Clip;
  std::string className_;
  Clip* parent_ = nullptr;
  int placementIndex_ = -1;  // index of the layout placement that built it, -1 when added by code
  double rotation_ = 0;

 private:
  struct Wired {
    std::string key;
    std::shared_ptr<Handler> fn;
  };
  std::map<EventType, std::vector<Wired>> handlers_;
  Members members_;
};

class TextField : public DisplayObject {
 public:
  TextField() : DisplayObject("TextField") {}
  std::string text;
};

}  // namespace rt
