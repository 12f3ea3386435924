/*
 * Searches for the largest font size at which a text fits a box, stepping down one pixel at a time
 * and wrapping afresh at each size. At the floor size it keeps the lines that have room and
 * shortens them instead. Results are remembered by text, box and sizes, because one search can
 * measure many strings.
 */
#include "app/desktop/text_fit.h"

#include <algorithm>

namespace desk {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";
constexpr std::size_t kFitLimit = 4000;

// Removes one whole UTF-8 character: continuation bytes first, then the lead byte, so C3 A9 loses
// both and no broken sequence remains.
void dropLastCharacter(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}

}  // namespace

std::vector<std::string> TextFitter::wrap(const std::string& text, int maxW, int px) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string para = text.substr(start, end - start);
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
      const std::size_t sp = std::min(para.find(' ', i), para.size());
      const std::string word = para.substr(i, sp - i);
      i = sp + 1;
      // Runs of spaces collapse to one, and blank paragraphs produce no line.
      if (word.empty()) continue;
      const std::string longer = line.empty() ? word : line + " " + word;
      // A word wider than the box still gets a line of its own; compute then rejects this size or,
      // at the floor, cuts the word.
      if (line.empty() || font_.width(longer, px) <= maxW) {
        line = longer;
      } else {
        lines.push_back(line);
        line = word;
      }
    }
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string TextFitter::cutToWidth(std::string line, int maxW, int px) {
  if (font_.width(line, px) <= maxW) return line;
  while (!line.empty() && font_.width(line + kEllipsis, px) > maxW) dropLastCharacter(line);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line.empty() ? std::string() : line + kEllipsis;
}

FittedText TextFitter::compute(const std::string& text, int maxW, int maxH, int preferredPx, int floorPx) {
  FittedText f;
  if (!font_.hasFont() || text.empty() || maxW <= 0 || maxH <= 0) return f;
  // Keeps the floor within 1 and the preferred size: a floor of 12 with 10 preferred becomes 10,
  // so that one size is still tried.
  floorPx = std::max(1, std::min(floorPx, preferredPx));
  for (int px = preferredPx; px >= floorPx; --px) {
    f.px = px;
    f.lineHeight = font_.lineHeight(px);
    f.lines = wrap(text, maxW, px);
    bool fits = f.height() <= maxH;
    for (const auto& l : f.lines) fits = fits && font_.width(l, px) <= maxW;
    if (fits) break;
    if (px > floorPx) continue;
    // At the floor: the lines that fit, the last of them standing for the rest.
    const std::size_t room = f.lineHeight > 0 ? static_cast<std::size_t>(maxH / f.lineHeight) : 0;
    if (f.lines.size() > room) {
      f.lines.resize(room);
      // Marks the dropped lines even when the last kept line fits by itself. If the mark makes it
      // too wide, cutToWidth removes this ellipsis as a character before adding its own, so just
      // one remains.
      if (room > 0) f.lines.back() += std::string(" ") + kEllipsis;
    }
    for (auto& l : f.lines) l = cutToWidth(l, maxW, px);
    f.cut = true;
    // A line cut down to nothing empties the whole result, so no text appears with a gap in it;
    // cut stays true.
    if (std::any_of(f.lines.begin(), f.lines.end(), [](const std::string& l) { return l.empty(); })) f.lines.clear();
  }
  f.width = 0;
  for (const auto& l : f.lines) f.width = std::max(f.width, font_.width(l, f.px));
  return f;
}

FittedText TextFitter::fit(const std::string& text, int maxW, int maxH, int preferredPx, int floorPx) {
  Key key{text, maxW, maxH, preferredPx, floorPx};
  if (auto it = fits_.find(key); it != fits_.end()) return it->second;
  // Empties the whole memo rather than tracking age; callers hold copies, so nothing they kept is
  // invalidated.
  if (fits_.size() > kFitLimit) fits_.clear();
  return fits_.emplace(std::move(key), compute(text, maxW, maxH, preferredPx, floorPx)).first->second;
}

}  // namespace desk
