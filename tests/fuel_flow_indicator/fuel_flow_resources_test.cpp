// What the built ZEPT_GPHDUAL.gau carries besides its records: its bitmaps,
// its version resource and its two exports under the library's name.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "loaded_module.h"

namespace {

struct BitmapCase {
  uint16_t resource;
  int32_t width, height;
};

const BitmapCase kBitmaps[] = {
    {0x00FF, 302, 302},  // the face
    {0x1000, 78, 13},    // the needle of both dials
    {0x1010, 89, 257},   // the centre cover
};

TEST(FuelFlowModule, CarriesItsThreeBitmapsAsEightBitPalettedImages) {
  for (const BitmapCase& c : kBitmaps) {
    SCOPED_TRACE("bitmap 0x" + std::to_string(c.resource));
    // Resource type 2 is the system's bitmap type. Both the type and the id are integers carried
    // in pointer arguments, which is what the macro is for.
    HRSRC found = FindResourceA(loaded_module(), MAKEINTRESOURCEA(c.resource), MAKEINTRESOURCEA(2));
    ASSERT_NE(found, nullptr) << "no bitmap resource " << c.resource;
    // A bitmap resource has no file header, so its data begins directly with the info header,
    // whose size is the 40 checked below.
    const auto* info = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(loaded_module(), found)));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->biSize, 40u);
    EXPECT_EQ(info->biWidth, c.width);
    EXPECT_EQ(info->biHeight, c.height) << "positive: rows run from the bottom up";
    EXPECT_EQ(info->biPlanes, 1);
    EXPECT_EQ(info->biBitCount, 8);
    EXPECT_EQ(info->biCompression, static_cast<DWORD>(BI_RGB));
    // For an 8-bit image a count of 0 means the full 256 colours, so both forms describe the same
    // palette.
    EXPECT_TRUE(info->biClrUsed == 0 || info->biClrUsed == 256) << "got " << info->biClrUsed;
    // Rows are padded to a multiple of 4 bytes: 78 becomes 80, 89 becomes 92 and 302 becomes 304.
    const DWORD row = (static_cast<DWORD>(c.width) + 3) & ~3u;
    // Header, 256 palette entries of 4 bytes, then the rows. For the needle that is 40 + 1024 + 80
    // * 13 = 2104 bytes.
    EXPECT_EQ(SizeofResource(loaded_module(), found), 40 + 256 * 4 + row * c.height);
  }
}

std::string version_string(const std::vector<char>& block, const char* name) {
  char* text = nullptr;
  UINT length = 0;
  // The block's name joins language 0409 and code page 04B0, the same pair that the Translation
  // entry must hold.
  std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
  // A missing string yields a marker text, so the caller's comparison fails with a readable
  // message and no null is turned into a string.
  if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) || text == nullptr)
    return "<missing>";
  return text;
}

TEST(FuelFlowModule, VersionResourceNamesTheGauge) {
  char path[MAX_PATH];
  // The version functions take a file path, not a module handle, so the path of the loaded module
  // is looked up first.
  ASSERT_NE(GetModuleFileNameA(loaded_module(), path, MAX_PATH), 0u);
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &handle);
  ASSERT_NE(size, 0u) << "no version resource";
  // The queries below return pointers into this block, so it has to outlive every use of them.
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  // The high word is the major number and the low word the minor one, so 0x00010000 reads as 1.0.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u) << "file version 1.0";
  EXPECT_EQ(fixed->dwFileVersionLS, 0u) << "file version .0.0";
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);

  EXPECT_EQ(version_string(block, "FileVersion"), "1.0");
  EXPECT_EQ(version_string(block, "ProductVersion"), "1.0");
  EXPECT_EQ(version_string(block, "FileDescription"), "FS98 Gauge");
  EXPECT_EQ(version_string(block, "ProductName"), "ZEPT_GPHDUAL");

  uint16_t* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  // Four bytes are exactly one pair of 16-bit words, language and then code page: US English and
  // Unicode.
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 0x04B0);
}

TEST(FuelFlowModule, ExportsLinkageAndImportTableUnderTheLibraryName) {
  // A module handle is the address where the image is mapped, so the relative addresses in its
  // headers become pointers by adding this base.
  const auto* base = reinterpret_cast<const unsigned char*>(loaded_module());
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  ASSERT_NE(dir.VirtualAddress, 0u) << "no export directory";
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  // This is the name stored in the export directory at link time; it does not change when the file
  // is renamed.
  EXPECT_STREQ(reinterpret_cast<const char*>(base + exports->Name), "ZEPT_GPHDUAL.gau");
  // Must stop the test on failure, since two names are read below.
  ASSERT_EQ(exports->NumberOfNames, 2u);
  // As many functions as names, so nothing is exported by ordinal alone.
  EXPECT_EQ(exports->NumberOfFunctions, 2u);
  const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  std::vector<std::string> got{reinterpret_cast<const char*>(base + names[0]),
                               reinterpret_cast<const char*>(base + names[1])};
  // The name table has to be sorted because lookups by name search it by halves, so the order here
  // does not depend on the order of definition.
  EXPECT_EQ(got, (std::vector<std::string>{"ImportTable", "Linkage"})) << "names in sorted order";
}

}  // namespace
