// Named members: a display object can publish fields and methods under the names
// that other clips, level modules and test scripts use to reach it ("tId8",
// "interAdFun", "bgClip"). The C++ code keeps ordinary typed members; this table
// only maps names onto them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace rt {

class DisplayObject;

class Members {
 public:
  void field(const std::string& name, double* p) { fields_[name] = p; }
  void field(const std::string& name, int* p) { fields_[name] = p; }
  void field(const std::string& name, bool* p) { fields_[name] = p; }
  void method(const std::string& name, std::function<void()> fn) { methods_[name] = std::move(fn); }
  void ref(const std::string& name, std::function<std::shared_ptr<DisplayObject>()> getter) {
    refs_[name] = std::move(getter);
  }

  bool hasField(const std::string& name) const { return fields_.count(name) != 0; }
  bool hasMethod(const std::string& name) const { return methods_.count(name) != 0; }

  // Booleans read as 0 or 1.
  std::optional<double> get(const std::string& name) const;
  // Ints take the value cut toward zero; Booleans take value != 0. False when unknown.
  bool set(const std::string& name, double value);
  // Runs the method; false when there is none of that name.
  bool call(const std::string& name) const;
  std::shared_ptr<DisplayObject> getRef(const std::string& name) const;

  template <class F>
  void forEachField(F&& f) const {
    for (auto& [name, p] : fields_) f(name);
  }

 private:
  using FieldPtr = std::variant<double*, int*, bool*>;
  std::map<std::string, FieldPtr> fields_;
  std::map<std::string, std::function<void()>> methods_;
  std::map<std::string, std::function<std::shared_ptr<DisplayObject>()>> refs_;
};

}  // namespace rt
