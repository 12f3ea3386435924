// Reading numbers out of instance names ("hit12" -> 12). Every handler that
// reads a number from a control's name goes through this one helper.
#pragma once

#include <optional>
#include <string_view>

namespace rt {

// The whole number written after `prefix` in `name`; none when the name does not
// start with the prefix or the rest is not a plain non-negative decimal number.
std::optional<int> numberAfter(std::string_view prefix, std::string_view name);

// The number after the first `skip` characters, whatever they are.
std::optional<int> numberAfterSkip(std::size_t skip, std::string_view name);

}  // namespace rt
