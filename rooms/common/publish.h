// How a room publishes the names that the shell, other clips, level modules and
// test scripts read it by: one table of names, each a flag, a counter, a
// method or a child, written once in the room's constructor. A numbered flag
// family publishes itself (FlagFamily::publish).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>

#include "runtime/display_object.h"

namespace rooms {

class Name {
 public:
  using Method = std::function<void()>;
  using Ref = std::function<std::shared_ptr<rt::DisplayObject>()>;

  Name(std::string name, bool& flag) : name_(std::move(name)), what_(&flag) {}
  Name(std::string name, int& counter) : name_(std::move(name)), what_(&counter) {}
  Name(std::string name, Method method) : name_(std::move(name)), what_(std::move(method)) {}
  // A child of the room, published under its own instance name.
  static Name child(std::string name) { return Name(std::move(name), Child{}); }

  void publishOn(rt::DisplayObject& room) const;

 private:
  struct Child {};
  Name(std::string name, Child c) : name_(std::move(name)), what_(c) {}

  std::string name_;
  std::variant<bool*, int*, Method, Child> what_;
};

void publish(rt::DisplayObject& room, std::initializer_list<Name> names);

}  // namespace rooms
