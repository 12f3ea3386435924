// Reading numbers and places out of JSON data files (layouts, level modules).
// A number is taken only as what it stands for: a whole number within its
// range, or a finite number within its range. Nothing is narrowed or wrapped,
// so "frames": 4294967297 is refused instead of read as 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt {

// `v` as a whole number in lo..hi; none for a fraction, a non-number or a value past the range.
std::optional<int> wholeIn(const nlohmann::json& v, int lo, int hi);
// `v` as a finite number in lo..hi; none otherwise.
std::optional<double> finiteIn(const nlohmann::json& v, double lo, double hi);

// Where `text` stops being valid JSON, as a JSON place ("/classes/a/children/0/x")
// and what went wrong there. Parses with no limit on depth, so check depth first
// where that matters.
struct JsonFault {
  std::string at;  // "/" for the top
  std::string what;
};
std::optional<JsonFault> jsonFault(std::string_view text);

}  // namespace rt
