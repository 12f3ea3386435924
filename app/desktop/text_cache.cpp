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
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

const TextCache::Entry* TextCache::get(const std::string& text, int pixelSize, SDL_Color c, int wrapWidth) {
  if (!font_ || text.empty() || pixelSize < 1) return nullptr;
  const uint32_t rgba = (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
  Key key{text, pixelSize, rgba, wrapWidth};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_SetFontSize(font_, pixelSize);
  SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), c, static_cast<Uint32>(wrapWidth))
                                 : TTF_RenderUTF8_Blended(font_, text.c_str(), c);
  if (!s) return nullptr;
  Entry e;
  e.texture = SDL_CreateTextureFromSurface(renderer_, s);
  e.w = s->w;
  e.h = s->h;
  e.lastUsed = frame_;
  SDL_FreeSurface(s);
  if (!e.texture) return nullptr;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return &entries_.emplace(std::move(key), e).first->second;
}

void TextCache::endFrame() {
  ++frame_;
  if (entries_.size() <= kLimit) return;
  std::vector<std::pair<uint64_t, Key>> byAge;
  for (auto& [key, e] : entries_) byAge.emplace_back(e.lastUsed, key);
  std::sort(byAge.begin(), byAge.end());
  const std::size_t drop = entries_.size() - kLimit / 2;
  for (std::size_t i = 0; i < drop; ++i) {
    auto it = entries_.find(byAge[i].second);
    if (it->second.lastUsed + 1 >= frame_) break;  // still on screen
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
}

}  // namespace desk
