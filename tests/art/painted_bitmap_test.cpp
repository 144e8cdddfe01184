// Bitmaps painted in image files: read in by the rules of drawn art, and
// every bad file refused with its name and what is wrong. The fixtures are
// made here: PNG through stb's writer, 24-bit BMP likewise, 8-bit indexed
// BMP through the generator's own writer, then cut or patched.
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "painted_bitmap.h"

namespace {

namespace fs = std::filesystem;
using art::Rgb;
using Bytes = std::vector<uint8_t>;

struct Rgba {
  uint8_t r, g, b, a;
};

// A width x height image, pixel (x, y) given by colour(x, y).
std::vector<uint8_t> rgba_pixels(int width, int height, const std::function<Rgba(int, int)>& colour) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = colour(x, y);
      pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    }
  return pixels;
}

void append(void* context, void* data, int size) {
  auto* out = static_cast<Bytes*>(context);
  out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

Bytes png(int width, int height, const std::function<Rgba(int, int)>& colour) {
  Bytes out;
  const std::vector<uint8_t> pixels = rgba_pixels(width, height, colour);
  stbi_write_png_to_func(append, &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

Bytes bmp24(int width, int height, const std::function<Rgba(int, int)>& colour) {
  Bytes out;
  const std::vector<uint8_t> pixels = rgba_pixels(width, height, colour);
  std::vector<uint8_t> rgb;
  for (size_t i = 0; i < pixels.size(); i += 4) rgb.insert(rgb.end(), {pixels[i], pixels[i + 1], pixels[i + 2]});
  stbi_write_bmp_to_func(append, &out, width, height, 3, rgb.data());
  return out;
}

Rgba grey_ramp(int x, int y) {
  return {static_cast<uint8_t>(10 * x + 1), static_cast<uint8_t>(20 * y + 1), 90, 255};
}

void put_be32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void put_le32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
Bytes cut(Bytes b, size_t size) {
  b.resize(size);
  return b;
}
// A PNG's width and height lie in its IHDR chunk, bytes 16 and 20.
Bytes png_claiming(int width, int height) {
  Bytes b = png(4, 4, grey_ramp);
  put_be32(b, 16, static_cast<uint32_t>(width));
  put_be32(b, 20, static_cast<uint32_t>(height));
  return b;
}
// A BMP's width and height lie at bytes 18 and 22.
Bytes bmp_claiming(int width, int height) {
  Bytes b = bmp24(4, 4, grey_ramp);
  put_le32(b, 18, static_cast<uint32_t>(width));
  put_le32(b, 22, static_cast<uint32_t>(height));
  return b;
}

class PaintedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("painted_bitmap_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void write(const std::string& name, const Bytes& bytes) {
    std::ofstream(folder_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  art::IndexedImage paint(const char* name, int width, int height) {
    art::PaintedReport report;
    return art::paint_bitmap({.resource = 0x1000, .width = width, .height = height, .draw = nullptr, .painted = name}, folder_,
                             report);
  }

  fs::path folder_;
};

TEST_F(PaintedFiles, SeeThroughWhereBlackOrTransparentEverythingElseDrawnInItsOwnColour) {
  // Column 0 pure black, column 1 alpha 127, column 2 alpha 128, column 3 a
  // near-black colour, column 4 an ordinary colour.
  write("face.png", png(5, 2, [](int x, int) {
          const Rgba columns[] = {{0, 0, 0, 255}, {200, 0, 0, 127}, {200, 0, 0, 128}, {1, 0, 0, 255}, {40, 90, 160, 255}};
          return columns[x];
        }));
  const art::IndexedImage image = paint("face.png", 5, 2);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(image.indices[y * 5 + 0], 0) << "pure black, row " << y;
    EXPECT_EQ(image.indices[y * 5 + 1], 0) << "alpha 127, row " << y;
    EXPECT_EQ(image.at(2, y), (Rgb{200, 0, 0})) << "alpha 128, row " << y;
    EXPECT_EQ(image.at(3, y), (Rgb{1, 0, 0})) << "near black, row " << y;
    EXPECT_EQ(image.at(4, y), (Rgb{40, 90, 160})) << "row " << y;
  }
}

TEST_F(PaintedFiles, PixelsOfPartialOpacityAreCountedAsDrawnOrShownThrough) {
  // Opaque, alpha 254 and 128 (drawn), 127 and 1 (shown through), clear,
  // and pure black at 200, which shows through whatever its alpha.
  write("needle.png", png(7, 1, [](int x, int) {
          const Rgba columns[] = {{200, 0, 0, 255}, {200, 0, 0, 254}, {200, 0, 0, 128}, {200, 0, 0, 127},
                                  {200, 0, 0, 1},   {200, 0, 0, 0},   {0, 0, 0, 200}};
          return columns[x];
        }));
  art::PaintedReport report;
  art::paint_bitmap({.resource = 0x1000, .width = 7, .height = 1, .draw = nullptr, .painted = "needle.png"}, folder_,
                    report);
  EXPECT_EQ(report.edge_drawn, 2u);
  EXPECT_EQ(report.edge_shown_through, 3u);
  EXPECT_EQ(report.text(),
            "1 colour, 0 merged, largest colour error 0.0; 5 pixels partly opaque: 2 drawn opaque, 3 shown through "
            "(the smoothed edge is cut off: paint it hard, alpha 0 or 255, or smooth it into the colour beneath)");
}

// The line counts colours and pixels in the plural but for one, and gives the advice
// only where something shows through.
TEST_F(PaintedFiles, ReportLineReadsAsWritten) {
  struct Case {
    const char* name;
    art::PaintedReport report;
    const char* text;
  };
  const Case cases[] = {
      {"one colour, hard edges", {.colours = 1},
       "1 colour, 0 merged, largest colour error 0.0; 0 pixels partly opaque: 0 drawn opaque, 0 shown through"},
      {"two colours, an edge drawn opaque", {.colours = 2, .edge_drawn = 4},
       "2 colours, 0 merged, largest colour error 0.0; 4 pixels partly opaque: 4 drawn opaque, 0 shown through"},
      {"an edge shown through", {.colours = 300, .merged = 44, .largest_error = 2.5, .edge_shown_through = 1},
       "300 colours, 44 merged, largest colour error 2.5; 1 pixel partly opaque: 0 drawn opaque, 1 shown through "
       "(the smoothed edge is cut off: paint it hard, alpha 0 or 255, or smooth it into the colour beneath)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.report.text(), c.text) << c.name;
}

TEST_F(PaintedFiles, MoreColoursThanTheTableMergeButNoneBecomesPureBlack) {
  // 64 x 64 distinct colours, the darkest (0, 0, 1) next to pure black.
  write("face.png", png(64, 64, [](int x, int y) {
          return Rgba{static_cast<uint8_t>(4 * x), static_cast<uint8_t>(4 * y), static_cast<uint8_t>(x == 0 && y == 0), 255};
        }));
  art::PaintedReport report;
  const art::IndexedImage image =
      art::paint_bitmap({.resource = 0x1000, .width = 64, .height = 64, .draw = nullptr, .painted = "face.png"}, folder_, report);
  EXPECT_EQ(report.colours, 4096u);
  EXPECT_GE(report.merged, 4096u - 255u);
  EXPECT_GT(report.largest_error, 0.0);
  EXPECT_LT(report.largest_error, 20.0) << "255 entries serve a smooth 64 x 64 ramp closer than that";
  for (size_t i = 0; i < image.indices.size(); ++i) {
    ASSERT_NE(image.indices[i], 0) << "pixel " << i << " became see-through";
    ASSERT_FALSE(image.palette[image.indices[i]] == art::see_through) << "pixel " << i;
  }
}

TEST_F(PaintedFiles, EachFormatGivesTheSameColourAtEveryPixel) {
  // An 8-bit indexed BMP as the generator writes it (and as a module's
  // bitmaps come out), 3 wide so its rows are padded; a 24-bit BMP 5 wide;
  // a PNG. Each with pure black in its top left corner.
  auto colour = [](int x, int y) { return x == 0 && y == 0 ? Rgba{0, 0, 0, 255} : grey_ramp(x, y); };
  art::IndexedImage indexed{3, 4, {}, {}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 3; ++x) {
      const Rgba c = colour(x, y);
      indexed.palette[1 + y * 3 + x] = {c.r, c.g, c.b};
      indexed.indices.push_back(x == 0 && y == 0 ? 0 : static_cast<uint8_t>(1 + y * 3 + x));
    }
  write("indexed.bmp", art::encode_bmp(indexed));
  write("true_colour.bmp", bmp24(5, 4, colour));
  write("painted.png", png(5, 4, colour));
  for (const auto& [name, width] : {std::pair{"indexed.bmp", 3}, {"true_colour.bmp", 5}, {"painted.png", 5}}) {
    const art::IndexedImage image = paint(name, 0, 0);
    ASSERT_EQ(image.width, width) << name;
    ASSERT_EQ(image.height, 4) << name;
    EXPECT_EQ(image.indices[0], 0) << name << ": pure black stays see-through";
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < width; ++x) {
        if (x == 0 && y == 0) continue;
        const Rgba c = colour(x, y);
        EXPECT_EQ(image.at(x, y), (Rgb{c.r, c.g, c.b})) << name << " at (" << x << ", " << y << ")";
      }
  }
}

struct BadFile {
  const char* what;
  std::function<Bytes()> bytes;  // null: no file at all
  const char* message;           // what the refusal must say after the file's name
};

TEST_F(PaintedFiles, BadFilesAreRefusedWithTheirNameAndWhatIsWrong) {
  const BadFile cases[] = {
      {"missing", nullptr, "missing"},
      {"empty", [] { return Bytes{}; }, "not an image"},
      {"text", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }, "not an image: neither a PNG nor a BMP"},
      {"PNG cut in its signature", [] { return cut(png(4, 4, grey_ramp), 5); }, "cut short"},
      {"PNG cut in its pixels", [] { return cut(png(4, 4, grey_ramp), png(4, 4, grey_ramp).size() - 20); }, "cut short"},
      {"BMP cut in its header", [] { return cut(bmp24(4, 4, grey_ramp), 20); }, "cut short"},
      {"PNG of another size", [] { return png(4, 3, grey_ramp); }, "4 x 3 pixels, but its line in the art table (bitmap 0x1000) gives 4 x 4"},
      {"PNG too wide", [] { return png_claiming(8193, 4); }, "8193 x 4 pixels: larger than a bitmap may be (at most 8192 on each side)"},
      {"BMP too high", [] { return bmp_claiming(4, 9000); }, "4 x 9000 pixels: larger than a bitmap may be"},
      {"PNG 0 wide", [] { return png_claiming(0, 4); }, "0 pixels wide"},
      {"BMP 0 wide", [] { return bmp_claiming(0, 4); }, "0 pixels wide"},
      {"PNG claiming more rows than it holds", [] { return png_claiming(4, 400); }, "its header claims 4 x 400 pixels, but the image data holds fewer"},
      {"BMP claiming more rows than it holds", [] { return bmp_claiming(4, 400); }, "its header claims 4 x 400 pixels of 24 bits"},
  };
  for (const BadFile& c : cases) {
    const std::string name = std::string(c.what) + ".img";
    if (c.bytes) write(name, c.bytes());
    const std::string expected = (folder_ / name).string() + ": ";
    try {
      paint(name.c_str(), 4, 4);
      ADD_FAILURE() << c.what << ": read, expected a refusal saying \"" << c.message << "\"";
    } catch (const art::ImageFileError& e) {
      const std::string got = e.what();
      EXPECT_EQ(got.rfind(expected, 0), 0u) << c.what << ": expected it to start with \"" << expected << "\", got \"" << got << "\"";
      EXPECT_NE(got.find(c.message), std::string::npos) << c.what << ": expected \"" << c.message << "\", got \"" << got << "\"";
    }
  }
}

}  // namespace
