// A picture in memory (8-bit RGBA, rows top to bottom) and its PNG file form.
// The PNG writer needs no compression library: it stores the pixels in
// uncompressed deflate blocks, which every PNG reader accepts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desk {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4

  Rgba at(int x, int y) const;
  bool empty() const { return width <= 0 || height <= 0; }
};

// The PNG file's bytes.
std::vector<uint8_t> encodePng(const Image& image);
// Writes the PNG; false (with a log line) when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

}  // namespace desk
