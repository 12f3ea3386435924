/*
 * Finds a factory by exact name and runs it; an unknown name yields null.
 */
#include "runtime/registry.h"

#include "runtime/display_object.h"

namespace rt {

std::shared_ptr<DisplayObject> Registry::create(const std::string& name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

}  // namespace rt
