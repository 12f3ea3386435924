/*
 * Parses the decimal tail of a name: numberAfter checks the prefix, then leaves the digits to
 * numberAfterSkip.
 */
#include "runtime/names.h"

namespace rt {

std::optional<int> numberAfterSkip(std::size_t skip, std::string_view name) {
  if (name.size() <= skip) return std::nullopt;
  long long v = 0;
  for (std::size_t i = skip; i < name.size(); ++i) {
    char c = name[i];
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    // Checked after each digit, so v cannot overflow and the final cast fits an int.
    if (v > 1'000'000'000) return std::nullopt;
  }
  return static_cast<int>(v);
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view name) {
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  return numberAfterSkip(prefix.size(), name);
}

}  // namespace rt
