#include "module_resources.h"

#include <gtest/gtest.h>

#include <set>

#include "element_tree.h"
#include "icon_state_bitmap.h"

void expect_paletted_bitmap(HMODULE module, const BitmapCase& c, const BITMAPINFOHEADER** header) {
  SCOPED_TRACE(::testing::Message() << std::hex << "bitmap 0x" << c.resource);
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(c.resource), MAKEINTRESOURCEA(2));
  ASSERT_NE(found, nullptr) << std::hex << "no bitmap resource 0x" << c.resource;
  const auto* info = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found)));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->biSize, 40u);
  EXPECT_EQ(info->biWidth, c.width);
  EXPECT_EQ(info->biHeight, c.height) << "positive: rows run from the bottom up";
  EXPECT_EQ(info->biPlanes, 1);
  EXPECT_EQ(info->biBitCount, 8);
  EXPECT_EQ(info->biCompression, static_cast<DWORD>(BI_RGB));
  EXPECT_TRUE(info->biClrUsed == 0 || info->biClrUsed == 256) << "expected 0 or 256 colours, got " << info->biClrUsed;
  const DWORD row = (static_cast<DWORD>(c.width) + 3) & ~3u;
  EXPECT_EQ(SizeofResource(module, found), 40 + 256 * 4 + row * c.height);
  EXPECT_EQ(info->biSizeImage, row * c.height) << "the image size, rows padded to 4 bytes";
  if (header != nullptr) *header = info;
}

void expect_no_bitmaps(HMODULE module, std::initializer_list<uint16_t> resources) {
  for (uint16_t absent : resources)
    EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(absent), MAKEINTRESOURCEA(2)), nullptr)
        << std::hex << "expected no bitmap 0x" << absent << ", found one";
}

namespace {

void read_version_block(HMODULE module, std::vector<char>& block) {
  char path[MAX_PATH];
  ASSERT_NE(GetModuleFileNameA(module, path, MAX_PATH), 0u);
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &handle);
  ASSERT_NE(size, 0u) << "no version resource";
  block.assign(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));
}

// {1, 2, 3, 4} gives 0x00010002 here and 0x00030004 from low_pair, the way VS_FIXEDFILEINFO packs
// a version.
uint32_t high_pair(const uint16_t (&version)[4]) { return static_cast<uint32_t>(version[0]) << 16 | version[1]; }
uint32_t low_pair(const uint16_t (&version)[4]) { return static_cast<uint32_t>(version[2]) << 16 | version[3]; }

// A string of the 040904B0 string table, or "<missing>".
std::string version_string(const std::vector<char>& block, const char* name) {
  // VerQueryValueA sets text to point into block, so the text is copied into a string on return.
  char* text = nullptr;
  UINT length = 0;
  std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) || text == nullptr)
    return "<missing>";
  return text;
}

}  // namespace

void expect_version_resource(HMODULE module, const ExpectedVersion& expected) {
  std::vector<char> block;
  // block is empty or not filled in when the read fails; stopping here keeps the queries below off
  // it.
  ASSERT_NO_FATAL_FAILURE(read_version_block(module, block));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length)) << "no fixed file info";
  EXPECT_EQ(fixed->dwFileVersionMS, high_pair(expected.file_version)) << "file version, first two parts";
  EXPECT_EQ(fixed->dwFileVersionLS, low_pair(expected.file_version)) << "file version, last two parts";
  EXPECT_EQ(fixed->dwProductVersionMS, high_pair(expected.product_version)) << "product version, first two parts";
  EXPECT_EQ(fixed->dwProductVersionLS, low_pair(expected.product_version)) << "product version, last two parts";

  uint16_t* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length))
      << "no translation";
  // A translation is two 16-bit words, so 4 bytes mean one language and code page pair.
  ASSERT_EQ(length, 4u) << "one translation";
  EXPECT_EQ(translation[0], expected.language);
  EXPECT_EQ(translation[1], expected.code_page);

  for (const VersionText& t : expected.texts) EXPECT_EQ(version_string(block, t.name), t.value) << t.name;
}

void expect_exports(HMODULE module, const ExpectedExports& expected) {
  // An HMODULE is the address the module is mapped at, so the relative addresses in its headers
  // become pointers by adding base.
  const auto* base = reinterpret_cast<const unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  ASSERT_NE(dir.VirtualAddress, 0u) << "no export directory";
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  EXPECT_STREQ(reinterpret_cast<const char*>(base + exports->Name), expected.library);
  ASSERT_EQ(exports->NumberOfNames, expected.names.size());
  // A function exported by ordinal alone would raise this count above the number of names.
  EXPECT_EQ(exports->NumberOfFunctions, expected.names.size());
  const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  std::vector<std::string> got;
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) got.emplace_back(reinterpret_cast<const char*>(base + names[i]));
  EXPECT_EQ(got, expected.names) << "names in sorted order";
}

void expect_tree_bitmaps(HMODULE module, const GaugeHeader& header) {
  for (const ElementHeader* e : tree_elements(header)) {
    if (e->resource_id == kNoResource) continue;
    // Elements other than icons have the one state 0; an icon with a state_count of 3 is checked
    // for states 0, 1 and 2.
    const uint32_t states = e->kind == kIconElement ? reinterpret_cast<const IconElement*>(e)->state_count : 1;
    for (uint32_t state = 0; state < states; ++state) {
      const uint32_t resource = icon_state_bitmap(e->resource_id, state);
      SCOPED_TRACE(::testing::Message() << "element of kind " << e->kind << ", state " << state);
      HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(resource), MAKEINTRESOURCEA(2));
      ASSERT_NE(found, nullptr) << std::hex << "no bitmap resource 0x" << resource;
      const auto* info = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found)));
      ASSERT_NE(info, nullptr);
      // Width and height come from the bitmap itself, so what this call really tests is the format
      // and the resource size.
      expect_paletted_bitmap(module, {static_cast<uint16_t>(resource), info->biWidth, info->biHeight});
    }
  }
}

void bitmap_colour_at(HMODULE module, uint16_t resource, int32_t x, int32_t y, RGBQUAD& colour) {
  const BITMAPINFOHEADER* info = nullptr;
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(resource), MAKEINTRESOURCEA(2));
  ASSERT_NE(found, nullptr) << std::hex << "no bitmap resource 0x" << resource;
  info = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found)));
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->biBitCount, 8);
  // A top-down bitmap has a negative height, so it fails here too and the row flip below stays
  // valid.
  ASSERT_TRUE(x >= 0 && y >= 0 && x < info->biWidth && y < info->biHeight)
      << "pixel (" << x << ", " << y << ") lies outside the " << info->biWidth << " x " << info->biHeight << " bitmap";
  const auto* palette = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const unsigned char*>(info) + info->biSize);
  const auto* pixels = reinterpret_cast<const unsigned char*>(palette + 256);
  const int32_t row = (info->biWidth + 3) & ~3;
  // Rows are stored bottom up: in a 10 x 10 bitmap with 12-byte rows, pixel (2, 0) is byte (10 - 1
  // - 0) * 12 + 2 = 110.
  colour = palette[pixels[(info->biHeight - 1 - y) * row + x]];
}

PixelSize bitmap_size(HMODULE module, uint32_t resource) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(resource), MAKEINTRESOURCEA(2));
  if (found == nullptr) return {0, 0};
  const auto* info = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found)));
  if (info == nullptr) return {0, 0};
  return {info->biWidth, info->biHeight};
}

void expect_strings_over_plain_windows(HMODULE module, const GaugeHeader& header) {
  const uint16_t face = static_cast<uint16_t>(header.element_list[0]->resource_id);
  for (const ElementHeader* e : tree_elements(header)) {
    if (e->kind != kStringElement) continue;
    const auto& text = *reinterpret_cast<const StringElement*>(e);
    SCOPED_TRACE(::testing::Message() << "the string at (" << e->position.x << ", " << e->position.y << "), "
                                      << text.width << " x " << text.height);
    std::set<uint32_t> colours;
    for (int32_t y = e->position.y; y < e->position.y + text.height; ++y)
      for (int32_t x = e->position.x; x < e->position.x + text.width; ++x) {
        RGBQUAD c{};
        ASSERT_NO_FATAL_FAILURE(bitmap_colour_at(module, face, x, y, c));
        colours.insert(static_cast<uint32_t>(c.rgbRed) << 16 | c.rgbGreen << 8 | c.rgbBlue);
      }
    EXPECT_EQ(colours.size(), 1u) << "the face shows " << colours.size() << " colours under the box";
  }
}
