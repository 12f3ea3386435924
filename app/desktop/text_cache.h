// Rendered texts kept as textures of one SDL renderer, so a text that stays on
// screen is rasterised once. One DejaVu font, resized per request. Entries not
// used for a while are dropped once the cache holds more than its limit.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

namespace desk {

const char* defaultFontPath();

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    uint64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, const std::string& fontPath);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool hasFont() const { return font_ != nullptr; }
  // The text at `pixelSize`, wrapped at `wrapWidth` pixels (0: one line);
  // null when the text is empty or cannot be rendered.
  const Entry* get(const std::string& text, int pixelSize, SDL_Color colour, int wrapWidth = 0);
  // What a one-line text measures at `pixelSize`: its advance width, and the
  // height of one line; 0 without a font.
  int width(const std::string& text, int pixelSize);
  int lineHeight(int pixelSize);
  // Ends a drawn picture: drops the oldest entries beyond the limit.
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, uint32_t, int>;
  SDL_Renderer* renderer_;
  TTF_Font* font_ = nullptr;
  bool ttfStarted_ = false;
  uint64_t frame_ = 0;
  std::map<Key, Entry> entries_;
  std::map<std::pair<std::string, int>, int> widths_;
  std::map<int, int> lineHeights_;
  int fontSize_ = 16;
  void useSize(int pixelSize);
};

}  // namespace desk
