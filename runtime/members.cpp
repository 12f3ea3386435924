/*
 * Looks names up in separate tables for fields, methods and references. Fields are bare pointers
 * into their owner, so they must stay valid as long as the table is used.
 */
#include "runtime/members.h"

namespace rt {

std::optional<double> Members::get(const std::string& name) const {
  auto it = fields_.find(name);
  if (it == fields_.end()) return std::nullopt;
  return std::visit([](auto* p) { return static_cast<double>(*p); }, it->second);
}

bool Members::set(const std::string& name, double value) {
  auto it = fields_.find(name);
  if (it == fields_.end()) return false;
  std::visit(
      [value](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, bool>)
          *p = value != 0;
        else
          *p = static_cast<T>(value);
      },
      it->second);
  return true;
}

bool Members::call(const std::string& name) const {
  auto it = methods_.find(name);
  if (it == methods_.end()) return false;
  auto fn = it->second;  // the call may replace the table entry
  fn();
  return true;
}

std::shared_ptr<DisplayObject> Members::getRef(const std::string& name) const {
  auto it = refs_.find(name);
  if (it == refs_.end()) return nullptr;
  // The getter runs on each lookup, so null can mean an unknown name or a getter that returned
  // null.
  return it->second();
}

}  // namespace rt
