// How a text fits a box, decided once for the drawing code and for the tests
// that check the picture: wrapped at its spaces (and its own line breaks) at
// the size asked for; when it does not fit, smaller, down to a floor that
// stays legible; at the floor, the lines that fit, the last cut with an
// ellipsis. A text never runs outside the box it was fitted to.
#pragma once

#include <map>
#include <string>
#include <tuple>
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

  using Key = std::tuple<std::string, int, int, int, int>;
  TextCache& font_;
  std::map<Key, FittedText> fits_;
};

}  // namespace desk
