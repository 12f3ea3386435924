/*
 * Takes numbers out of parsed JSON only when they fit a range, and finds the place where a text
 * stops being JSON. For the place, the parser reports each step to a tracker that keeps one level
 * per open object or array; at a fault those levels spell the path.
 */
#include "runtime/json_read.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace rt {

using nlohmann::json;

std::optional<int> wholeIn(const json& v, int lo, int hi) {
  // Unsigned values go first: read as int64_t, one above its maximum would wrap to a negative
  // number.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    // lo is compared only when positive, because a negative lo cast to unsigned would become huge
    // and refuse every value.
    if (u > static_cast<uint64_t>(hi) || (lo > 0 && u < static_cast<uint64_t>(lo))) return std::nullopt;
    return static_cast<int>(u);
  }
  if (!v.is_number_integer()) return std::nullopt;
  const int64_t i = v.get<int64_t>();
  if (i < lo || i > hi) return std::nullopt;
  return static_cast<int>(i);
}

std::optional<double> finiteIn(const json& v, double lo, double hi) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // NaN compares false with both bounds, so the range test alone would let it through.
  if (!std::isfinite(d) || d < lo || d > hi) return std::nullopt;
  return d;
}

namespace {

// Follows the parse to know the place of the value being read when it fails.
class PlaceTracker : public nlohmann::json_sax<json> {
 public:
  std::optional<JsonFault> fault;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override {
    levels_.push_back({});
    return true;
  }
  bool key(string_t& k) override {
    levels_.back().key = k;
    return true;
  }
  bool end_object() override { return closed(); }
  bool start_array(std::size_t) override {
    levels_.push_back({.array = true, .next = 0, .key = {}});
    return true;
  }
  bool end_array() override { return closed(); }
  bool parse_error(std::size_t byte, const std::string& token, const nlohmann::detail::exception&) override {
    std::string at;
    // For {"a": [1, x the levels hold key "a" and next 1, which gives "/a/1".
    for (auto& l : levels_) at += "/" + (l.array ? std::to_string(l.next) : l.key);
    std::string what = "not valid JSON at byte " + std::to_string(byte);
    if (!token.empty()) what += " ('" + token.substr(0, 40) + "')";
    fault = JsonFault{at.empty() ? "/" : at, what};
    return false;
  }

 private:
  struct Level {
    bool array = false;
    std::size_t next = 0;  // arrays: index of the element being read
    std::string key;       // objects: the key being read
  };
  bool value() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().next;
    return true;
  }
  bool closed() {
    // Popped first, because the closed container counts as one finished value of its parent.
    levels_.pop_back();
    return value();
  }
  std::vector<Level> levels_;
};

}  // namespace

std::optional<JsonFault> jsonFault(std::string_view text) {
  PlaceTracker tracker;
  json::sax_parse(text, &tracker);
  return tracker.fault;
}

}  // namespace rt
