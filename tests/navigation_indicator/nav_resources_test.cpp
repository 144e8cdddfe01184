// The built module's resources: every bitmap of the inventory under its
// number, in the stored format, with the two states of an icon three apart;
// and the version resource.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "loaded_module.h"

namespace {

TEST(NavResources, BitmapsByNumber) {
  struct Expected {
    uint16_t id;
    int32_t width, height;
  };
  const Expected bitmaps[] = {
      {0x1000, 302, 302}, {0x2000, 256, 256}, {0x3000, 5, 135}, {0x3100, 135, 5},
      {0x4100, 31, 23},   {0x4103, 31, 23},   {0x4210, 31, 23}, {0x4213, 31, 23},
      {0x4320, 28, 15},   {0x4323, 28, 15},   {0x4450, 30, 22}, {0x4453, 30, 22},
      {0x4540, 13, 39},   {0x4543, 13, 39},
  };
  HMODULE module = loaded_module();
  for (const Expected& b : bitmaps) {
    SCOPED_TRACE(::testing::Message() << std::hex << "bitmap 0x" << b.id);
    // Type 2 is RT_BITMAP. Such a resource holds no BITMAPFILEHEADER, so the locked pointer lands
    // directly on the BITMAPINFOHEADER.
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(b.id), MAKEINTRESOURCEA(2));
    // ASSERT leaves the whole test, so the first bitmap not found also ends the checks on those
    // after it.
    ASSERT_NE(found, nullptr);
    const auto* info = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, found)));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->biSize, 40u);
    EXPECT_EQ(info->biWidth, b.width);
    EXPECT_EQ(info->biHeight, b.height) << "positive: rows bottom up";
    EXPECT_EQ(info->biPlanes, 1);
    EXPECT_EQ(info->biBitCount, 8);
    EXPECT_EQ(info->biCompression, 0u);
    // Rows of a DIB are padded to a multiple of four bytes: at 8 bits per pixel a width of 5 takes
    // 8 bytes and 302 takes 304, while 256 stays as it is.
    uint32_t row = (static_cast<uint32_t>(b.width) + 3) / 4 * 4;
    EXPECT_EQ(info->biSizeImage, row * b.height);
    // At 8 bits per pixel, 0 means the full 256 colours, so both values agree with the 256-entry
    // palette counted in the size below.
    EXPECT_TRUE(info->biClrUsed == 0 || info->biClrUsed == 256) << "got " << info->biClrUsed;
    // Header, palette of four-byte entries, then pixels: for 0x3000 that is 40 + 1024 + 8 * 135 =
    // 2144 bytes.
    EXPECT_EQ(SizeofResource(module, found), 40 + 256 * 4 + row * b.height);
  }
  // No bitmap between an icon's two states.
  for (uint16_t base : {0x4100, 0x4210, 0x4320, 0x4450, 0x4540})
    for (uint16_t step : {1, 2})
      EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(base + step), MAKEINTRESOURCEA(2)), nullptr)
          << std::hex << "0x" << base + step;
}

TEST(NavResources, VersionResource) {
  char path[MAX_PATH];
  // The version calls take a file path, not a module handle, so the path is asked of the loaded
  // module.
  ASSERT_GT(GetModuleFileNameA(loaded_module(), path, MAX_PATH), 0u);
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  ASSERT_GT(size, 0u);
  // VerQueryValueA hands back pointers into this buffer, so it must outlive fixed, translation and
  // each value.
  std::string data(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, data.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  // The high word is the major number and the low word the minor, so 0x00010000 reads as 1 and 0.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u) << "1.0";
  EXPECT_EQ(fixed->dwFileVersionLS, 0u) << ".0.0";
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  // The length is in bytes: four make exactly one pair of language and code page.
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 0x04B0);

  struct Text {
    const char* name;
    const char* value;
  };
  const Text texts[] = {
      {"FileVersion", "1.0.0"},
      {"ProductVersion", "1.0.0"},
      {"FileDescription", "Flight Simulator 98 Gauge"},
  };
  for (const Text& t : texts) {
    // The block name is the translation pair checked above, 0x0409 and 0x04B0, written as eight
    // hex digits.
    std::string key = std::string("\\StringFileInfo\\040904B0\\") + t.name;
    char* value = nullptr;
    ASSERT_TRUE(VerQueryValueA(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length)) << t.name;
    EXPECT_STREQ(value, t.value) << t.name;
  }
}

}  // namespace
