// What a built gauge module carries besides its records, read from the loaded
// module (Windows build): bitmap resources, the version resource and the
// export directory. The expected values come from each gauge's own test.
// Checks that fail fatally are meant to run under ASSERT_NO_FATAL_FAILURE.
#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "face_layout.h"

struct BitmapCase {
  uint16_t resource;
  int32_t width, height;
};

// The bitmap resource is a 40-byte BITMAPINFOHEADER of width x height (the
// height positive: rows bottom up), one plane, 8 bits per pixel, BI_RGB, a
// 256-colour palette, and the resource is header, palette and 4-byte-aligned
// rows exactly. Hands back the header for further checks.
void expect_paletted_bitmap(HMODULE module, const BitmapCase& expected, const BITMAPINFOHEADER** header = nullptr);

// No bitmap resource under any of these numbers.
void expect_no_bitmaps(HMODULE module, std::initializer_list<uint16_t> resources);

struct VersionText {
  const char* name;   // in the 040904B0 string table
  const char* value;
};

struct ExpectedVersion {
  uint16_t file_version[4];     // a.b.c.d
  uint16_t product_version[4];
  uint16_t language, code_page;  // the one translation
  std::vector<VersionText> texts;
};

// The module's version resource: the fixed file info's two versions, its
// one translation and these strings.
void expect_version_resource(HMODULE module, const ExpectedVersion& expected);

struct ExpectedExports {
  const char* library;              // the name the export directory carries
  std::vector<std::string> names;   // in sorted order, one function each
};

// The export directory: the library's name, exactly these names and as many
// functions.
void expect_exports(HMODULE module, const ExpectedExports& expected);

struct GaugeHeader;

// Every bitmap the element tree names is in the module as a paletted 8-bit
// image: each element's, and an icon's for each of its states.
void expect_tree_bitmaps(HMODULE module, const GaugeHeader& header);

// A bitmap resource's width and height, {0, 0} where the module has none.
PixelSize bitmap_size(HMODULE module, uint32_t resource);

// The face (the root element's bitmap) under each string's box is one plain
// colour: the window the host fills with the string's background, with no
// art drawn where the text goes.
void expect_strings_over_plain_windows(HMODULE module, const GaugeHeader& header);

// The colour of pixel (x, y), from the top left, of a paletted bitmap
// resource; fails fatally when there is no such bitmap or pixel.
void bitmap_colour_at(HMODULE module, uint16_t resource, int32_t x, int32_t y, RGBQUAD& colour);
