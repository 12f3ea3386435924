// The class registry: game classes created by their exact names ("level8",
// "kjyiuk_1439"). A name that is not a legal C++ identifier keeps its exact
// spelling here while the C++ type gets the smallest change.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {

class DisplayObject;

class Registry {
 public:
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;

  void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  // Builds a T from `args` (copied into the factory; pass std::cref(row) for a
  // row that outlives the registry, such as a room's static table).
  template <class T, class... Args>
  void add(const std::string& name, Args... args) {
    factories_[name] = [args...] { return std::static_pointer_cast<DisplayObject>(std::make_shared<T>(args...)); };
  }
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  // None when the name is unknown.
  std::shared_ptr<DisplayObject> create(const std::string& name) const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace rt
