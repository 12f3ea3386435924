/*
 * Renders texts to textures and measures them with one font whose size is switched on demand,
 * remembering both kinds of result. Each texture carries the number of the picture that last used
 * it, and ending a picture advances that number and evicts the stalest ones. Without a font the
 * lookups return null or 0, so callers need no separate check.
 */
#include "app/desktop/text_cache.h"

#include <algorithm>
#include <vector>

#include "runtime/log.h"

namespace desk {

namespace {
constexpr std::size_t kLimit = 600;
}

const char* defaultFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontPath) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    rt::log(std::string("text: SDL_ttf did not start: ") + TTF_GetError() + "; texts are not drawn");
    return;
  }
  ttfStarted_ = true;
  font_ = TTF_OpenFont(fontPath.c_str(), 16);
  if (!font_) rt::log("text: cannot open the font " + fontPath + ": " + TTF_GetError() + "; texts are not drawn");
}

TextCache::~TextCache() {
  // Destroying the SDL renderer also frees its textures, so this cache has to be destroyed before
  // the renderer it was given.
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

const TextCache::Entry* TextCache::get(const std::string& text, int pixelSize, SDL_Color c, int wrapWidth) {
  if (!font_ || text.empty() || pixelSize < 1) return nullptr;
  // Packs the colour into one number for the key: r 255, g 128, b 0, a 255 becomes 0xFF8000FF.
  const uint32_t rgba = (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
  Key key{text, pixelSize, rgba, wrapWidth};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  useSize(pixelSize);
  SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), c, static_cast<Uint32>(wrapWidth))
                                 : TTF_RenderUTF8_Blended(font_, text.c_str(), c);
  // Failures are not stored, so the same text is tried again on the next call.
  if (!s) return nullptr;
  Entry e;
  e.texture = SDL_CreateTextureFromSurface(renderer_, s);
  e.w = s->w;
  e.h = s->h;
  e.lastUsed = frame_;
  SDL_FreeSurface(s);
  if (!e.texture) return nullptr;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  // Map nodes do not move when others are added, so the pointer stays valid until endFrame evicts
  // the entry or the cache is destroyed.
  return &entries_.emplace(std::move(key), e).first->second;
}

void TextCache::useSize(int pixelSize) {
  // Skips the resize when the font already has this size; fontSize_ starts at 16 to match the size
  // the constructor opens it with.
  if (pixelSize == fontSize_) return;
  TTF_SetFontSize(font_, pixelSize);
  fontSize_ = pixelSize;
}

int TextCache::width(const std::string& text, int pixelSize) {
  if (!font_ || text.empty() || pixelSize < 1) return 0;
  auto key = std::make_pair(text, pixelSize);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  useSize(pixelSize);
  int w = 0, h = 0;
  // A failed measurement is remembered as width 0.
  if (TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) w = 0;
  return widths_.emplace(std::move(key), w).first->second;
}

int TextCache::lineHeight(int pixelSize) {
  if (!font_ || pixelSize < 1) return 0;
  if (auto it = lineHeights_.find(pixelSize); it != lineHeights_.end()) return it->second;
  useSize(pixelSize);
  return lineHeights_[pixelSize] = TTF_FontHeight(font_);
}

void TextCache::endFrame() {
  ++frame_;
  // Measures are small; they go all at once when many texts came and went.
  if (widths_.size() > 8 * kLimit) widths_.clear();
  if (entries_.size() <= kLimit) return;
  std::vector<std::pair<uint64_t, Key>> byAge;
  for (auto& [key, e] : entries_) byAge.emplace_back(e.lastUsed, key);
  std::sort(byAge.begin(), byAge.end());
  // Goes down to half the limit so that eviction does not run on every picture: 601 entries give
  // 301 to drop, leaving 300.
  const std::size_t drop = entries_.size() - kLimit / 2;
  for (std::size_t i = 0; i < drop; ++i) {
    auto it = entries_.find(byAge[i].second);
    // With frame_ just raised from 41 to 42, a stamp of 41 stops the loop and 40 is dropped. As
    // the list is sorted oldest first, the rest are in use too, and the cache may stay above its
    // limit.
    if (it->second.lastUsed + 1 >= frame_) break;  // still on screen
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
}

}  // namespace desk
