// The drawing code on the software renderer: what lands where, in which
// colour, at exact-fit scale; the redraw digest; the PNG file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/desktop/renderer.h"
#include "app/desktop/scene_walk.h"
#include "app/desktop/screenshot.h"
#include "render_fixture.h"

#ifdef APPTEST_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {

using desk::Rgba;

// A colour matches when red, green and blue each lie within `tol`, both ends included; alpha is
// not compared.
bool near(Rgba a, Rgba b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string outDir() {
  // The directory may exist from an earlier run; create_directories accepts that.
  auto dir = std::filesystem::path(::testing::TempDir()) / "app_render";
  std::filesystem::create_directories(dir);
  return dir.string();
}

class RenderTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so a test may move or blank objects
  // without the next one seeing it.
  apptest::Fixture f;
};

TEST_F(RenderTest, ObjectsLandWhereTheyStandInTheirColours) {
  const desk::Image img = desk::renderOffscreen(*f.runtime.stage);
  ASSERT_EQ(img.width, 1100);
  ASSERT_EQ(img.height, 650);
  // The points follow from the layout. The turned box reaches 50 times the square root of 2, about
  // 70.7, from its centre (600, 200), so y 140 is 60 away and inside the diamond. The point (556,
  // 156) is 44 off on both axes, 88 in sum, so it lies outside, although an unturned box would
  // cover it. The glow is read 3 pixels left of its box's edge at x 800.
  struct Case {
    const char* what;
    int x, y;
    Rgba colour;
  } cases[] = {
      {"inside the red box, off its caption", 60, 60, {255, 0, 0, 255}},
      {"the faded blue box over the background", 350, 140, {15, 17, 148, 255}},
      {"the turned box's centre", 600, 200, {0, 255, 0, 255}},
      {"a point of the turned box's diamond near its tip", 600, 140, {0, 255, 0, 255}},
      {"the corner the turn leaves empty", 556, 156, desk::Renderer::kBackground},
      {"where the hidden box would be", 850, 100, desk::Renderer::kBackground},
      {"the glowing box, off its caption", 810, 310, {128, 128, 128, 255}},
      {"just outside the glowing box: its glow", 797, 350, {255, 0, 255, 255}},
      {"the dial in its look's colour", 505, 455, {255, 238, 0, 255}},
      {"the background", 1050, 600, desk::Renderer::kBackground},
      {"inside a pressable box faded to nothing", 710, 540, desk::Renderer::kBackground},
      {"its edge: the pressable mark still shows", 701, 540, {165, 148, 78, 255}},
      {"the edge of a box faded to nothing that takes no press", 901, 540, desk::Renderer::kBackground},
  };
  for (const auto& c : cases) EXPECT_TRUE(near(img.at(c.x, c.y), c.colour)) << c.what;
}

// Counts the pixels of a region that differ clearly from `fill`: drawn text.
int inkIn(const desk::Image& img, int x0, int y0, int x1, int y1, Rgba fill) {
  // The limits are half-open. With a tolerance of 60 a pixel counts as ink once a single channel
  // is more than 60 away from `fill`, so faint smoothing at the edges of letters is left out.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += near(img.at(x, y), fill, 60) ? 0 : 1;
  return n;
}

TEST_F(RenderTest, TextFieldsAndCaptionsShowTheirText) {
  auto field = f.board->text("score_txt");
  desk::Image img = desk::renderOffscreen(*f.runtime.stage);
  // The layout gives this field no fill, so the colour to compare with has to come from the
  // renderer's default.
  const Rgba paper = desk::Renderer::defaultFill(*field);
  // The field covers x 100..400 and y 400..440; reading 2 pixels further in keeps its edge out of
  // the count.
  const int withText = inkIn(img, 102, 402, 398, 438, paper);
  EXPECT_GT(withText, 40) << "the digits are drawn";
  EXPECT_GT(inkIn(img, 60, 80, 240, 120, {255, 0, 0, 255}), 40) << "the red box's caption";
  // Both regions stay 10 pixels inside their boxes, since the pressable mark along the hotspot's
  // edge would itself count as ink. Both boxes have alpha 0; only the one with `hand` set keeps
  // its caption.
  EXPECT_GT(inkIn(img, 710, 510, 840, 590, desk::Renderer::kBackground), 40) << "an invisible hotspot's caption";
  EXPECT_EQ(inkIn(img, 910, 510, 1040, 590, desk::Renderer::kBackground), 0) << "an invisible box's caption";

  field->text = "";
  // `img` still holds the earlier picture, so the blanked field has to be rendered again before
  // counting.
  img = desk::renderOffscreen(*f.runtime.stage);
  EXPECT_EQ(inkIn(img, 102, 402, 398, 438, paper), 0) << "an empty field shows only its box";
}

TEST_F(RenderTest, StageStretchesToFillTheOutputExactly) {
  const desk::Image img = desk::renderOffscreen(*f.runtime.stage, 2200, 325);  // twice as wide, half as high
  // The red box spans stage x 50..250, y 50..150: pixels x 100..500, y 25..75.
  EXPECT_TRUE(near(img.at(104, 28), {255, 0, 0, 255}));
  // The probes sit 3 to 5 pixels either side of the expected edges, such as x 96 and 104 around
  // 100, and y 72 and 79 around 75.
  EXPECT_TRUE(near(img.at(495, 72), {255, 0, 0, 255}));
  EXPECT_TRUE(near(img.at(96, 28), desk::Renderer::kBackground));
  EXPECT_TRUE(near(img.at(104, 79), desk::Renderer::kBackground));
}

// Only the look's words are drawn: an object whose look gives no caption for
// its frame draws none, whatever its instance or class is called.
TEST(CaptionTest, CaptionComesFromTheLookOnly) {
  apptest::Fixture f;
  auto dial = f.board->clip("dial");
  struct Case {
    int frame;
    std::string caption;
  } cases[] = {{1, ""}, {2, "seven"}, {3, ""}};
  for (const auto& c : cases) {
    dial->gotoAndStop(c.frame);
    // The entry is made by hand after the jump, so that it carries the frame just reached.
    desk::Drawn d{*dial, {}, 1, dial->currentFrame(), dial->totalFrames(), false};
    EXPECT_EQ(desk::captionOf(d), c.caption) << "frame " << c.frame;
  }
  auto red = f.board->child("red");
  EXPECT_EQ(desk::captionOf({*red, {}, 1, 1, 1, false}), "red box");
  EXPECT_EQ(desk::captionOf({*f.board->child("fade"), {}, 1, 1, 1, false}), "") << "no name stands in";
  EXPECT_EQ(desk::captionOf({*f.board->child("score_txt"), {}, 1, 1, 1, false}), "") << "a field shows its text";
}

TEST_F(RenderTest, DigestChangesExactlyWhenThePictureDoes) {
  auto& stage = *f.runtime.stage;
  // Each case below is compared with this one value, so a change must be undone exactly before the
  // next: x goes 50, 51, 50, and the added property is erased rather than set to zero.
  const uint64_t base = desk::sceneDigest(stage);
  EXPECT_EQ(desk::sceneDigest(stage), base);
  struct Change {
    const char* what;
    std::function<void()> make, undo;
    bool shows;
  };
  auto red = f.board->child("red");
  auto hidden = f.board->child("hidden");
  auto field = f.board->text("score_txt");
  auto dial = f.board->clip("dial");
  Change changes[] = {
      {"a move", [&] { red->x += 1; }, [&] { red->x -= 1; }, true},
      {"a fade", [&] { red->alpha = 0.7; }, [&] { red->alpha = 1; }, true},
      {"a text", [&] { field->text = "99"; }, [&] { field->text = "12345"; }, true},
      {"a frame", [&] { dial->gotoAndStop(2); }, [&] { dial->gotoAndStop(1); }, true},
      {"a hand cursor", [&] { red->buttonMode = true; }, [&] { red->buttonMode = false; }, true},
      {"a hidden object moving", [&] { hidden->x += 5; }, [&] { hidden->x -= 5; }, false},
      {"a number property", [&] { red->vars["free"] = 1; }, [&] { red->vars.erase("free"); }, false},
  };
  for (auto& c : changes) {
    c.make();
    EXPECT_EQ(desk::sceneDigest(stage) != base, c.shows) << c.what;
    c.undo();
    EXPECT_EQ(desk::sceneDigest(stage), base) << c.what << " undone";
  }
}

TEST_F(RenderTest, ScreenshotIsAValidPngOfThePicture) {
  const std::string path = outDir() + "/fixture.png";
  ASSERT_TRUE(desk::screenshot(*f.runtime.stage, path));
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The signature must be there before bytes 1 to 3 are read; they hold the letters after its
  // leading non-text byte.
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
#ifdef APPTEST_HAVE_ZLIB
  // Walk the chunks with an independent CRC and inflate the pixels with zlib.
  const desk::Image img = desk::renderOffscreen(*f.runtime.stage);
  size_t pos = 8;
  std::vector<uint8_t> idat;
  // PNG stores integers with the high byte first: bytes 0, 0, 4, 76 read as 4 * 256 + 76 = 1100.
  auto be32 = [&](size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
  };
  std::string last;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so an empty one takes 12
  // bytes and the step is 12 + len.
  while (pos + 12 <= bytes.size()) {
    const uint32_t len = be32(pos);
    const std::string type(bytes.begin() + pos + 4, bytes.begin() + pos + 8);
    // Ends the test before the CRC and the copy below could read past the end of a file cut short.
    ASSERT_LE(pos + 12 + len, bytes.size());
    // The CRC covers the type and the data, len + 4 bytes from pos + 4, but not the length field.
    EXPECT_EQ(crc32(0, &bytes[pos + 4], len + 4), be32(pos + 8 + len)) << type;
    if (type == "IHDR") {
      EXPECT_EQ(be32(pos + 8), 1100u);
      EXPECT_EQ(be32(pos + 12), 650u);
    }
    // The pixels are one zlib stream that PNG may split over several IDAT chunks, so the parts are
    // joined in file order before inflating.
    if (type == "IDAT") idat.insert(idat.end(), bytes.begin() + pos + 8, bytes.begin() + pos + 8 + len);
    last = type;
    pos += 12 + len;
  }
  EXPECT_EQ(last, "IEND");
  // A row is one filter byte and 1100 * 4 colour bytes, 4401 in all; 650 rows make 2,860,650
  // bytes.
  std::vector<uint8_t> raw(static_cast<size_t>(1100 * 4 + 1) * 650);
  // zlib takes `rawLen` as the room in the buffer and writes back the number of bytes produced.
  uLongf rawLen = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawLen, idat.data(), idat.size()), Z_OK);
  ASSERT_EQ(rawLen, raw.size());
  for (int y : {0, 60, 200, 649}) {
    // Filter 0 leaves a row's bytes as they are, so they can be compared directly with the image.
    // For x 60, y 60 the offsets are 264301 here and 264240 in `img.rgba`; the 61 between them are
    // the filter bytes of rows 0 to 60.
    EXPECT_EQ(raw[y * 4401], 0) << "row filter";
    for (int x : {0, 60, 600, 1099})
      for (int k = 0; k < 4; ++k) EXPECT_EQ(raw[y * 4401 + 1 + x * 4 + k], img.rgba[(y * 1100 + x) * 4 + k]);
  }
#endif
}

}  // namespace
