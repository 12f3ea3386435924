// How a text fits a box, decided once for the drawing code and for the tests
// that check the picture: wrapped at its spaces (and its own line breaks) at
// the size asked for; when it does not fit, smaller, down to a floor that
// stays legible; at the floor, the lines that fit, the last cut with an
// ellipsis. A text never runs outside the box it was fitted to.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/text_cache.h"

namespace desk {

struct FittedText {
  std::vector<std::string> lines;
  int px = 0;          // font size
  int lineHeight = 0;  // pixels a line takes
  int width = 0;       // of the widest line
  bool cut = false;    // shortened with an ellipsis
  int height() const { return lineHeight * static_cast<int>(lines.size()); }
  bool empty() const { return lines.empty(); }
};

class TextFitter {
 public:
  explicit TextFitter(TextCache& font) : font_(font) {}

  // `text` in `maxW` by `maxH` pixels; empty when not one line fits at
  // `floorPx` (or there is no font).
  FittedText fit(const std::string& text, int maxW, int maxH, int preferredPx, int floorPx);

  TextCache& font() { return font_; }

 private:
  std::vector<std::string> wrap(const std::string& text, int maxW, int px);
  std::string cutToWidth(std::string line, int maxW, int px);
  FittedText compute(const std::string& text, int maxW, int maxH, int preferredPx, int floorPx);

  struct Key {
    std::string text;
    int w, h, px, floorPx;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = std::hash<std::string>()(k.text);
      for (int v : {k.w, k.h, k.px, k.floorPx}) h = h * 1000003u ^ static_cast<std::size_t>(v);
      return h;
    }
  };
  TextCache& font_;
  std::unordered_map<Key, FittedText, KeyHash> fits_;
};

}  // namespace desk
