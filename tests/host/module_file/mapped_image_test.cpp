// A mapped module image built in memory: its sections as the loader's
// headers give them, and its exports with every way a broken export
// directory is caught before it is followed.
#include "module_file/mapped_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "module_file/whole_pe_file.h"

namespace {

constexpr size_t kImageSize = 0x2000;
constexpr size_t kNt = 0x40;
constexpr size_t kSections = kNt + 24 + 224;
constexpr size_t kDirectory = 0x1000, kFunctions = 0x1040, kNames = 0x1050, kOrdinals = 0x1060;

// Three sections: code at 0x400 (0x200 bytes declared), data at 0x1000
// declaring no virtual size and 0x1800 raw bytes (cut at the image's end),
// and one placed past the image. Exports Linkage at 0x1800, ImportTable at
// 0x1804 and Forward, which points into the directory.
struct MappedModule {
  std::vector<uint8_t> b = std::vector<uint8_t>(kImageSize, 0);
  MappedModule() {
    b[0] = 'M', b[1] = 'Z';
    put32(b, 0x3C, kNt);
    std::memcpy(&b[kNt], "PE\0\0", 4);
    put16(b, kNt + 6, 3);
    put16(b, kNt + 20, 224);
    put16(b, kNt + 24, 0x10B);
    put32(b, kNt + 24 + 56, kImageSize);
    put32(b, kNt + 24 + 92, 16);
    put32(b, kNt + 24 + 96, kDirectory);
    put32(b, kNt + 24 + 100, 0x100);
    const uint32_t sections[3][4] = {{0x400, 0x200, 0x200, 0x60000020}, {0x1000, 0, 0x1800, 0xC0000040},
                                     {0x3000, 0x100, 0, 0x60000020}};  // address, virtual size, raw size, flags
    for (size_t i = 0; i < 3; ++i) {
      put32(b, kSections + i * 40 + 12, sections[i][0]);
      put32(b, kSections + i * 40 + 8, sections[i][1]);
      put32(b, kSections + i * 40 + 16, sections[i][2]);
      put32(b, kSections + i * 40 + 36, sections[i][3]);
    }
    put32(b, kDirectory + 20, 3);
    put32(b, kDirectory + 24, 3);
    put32(b, kDirectory + 28, kFunctions);
    put32(b, kDirectory + 32, kNames);
    put32(b, kDirectory + 36, kOrdinals);
    const char* names[] = {"Linkage", "ImportTable", "Forward"};
    const uint32_t addresses[] = {0x1800, 0x1804, kDirectory + 0x10};
    for (size_t i = 0; i < 3; ++i) {
      std::memcpy(&b[0x1080 + i * 0x10], names[i], std::strlen(names[i]) + 1);
      put32(b, kNames + i * 4, uint32_t(0x1080 + i * 0x10));
      put16(b, kOrdinals + i * 2, uint32_t(i));
      put32(b, kFunctions + i * 4, addresses[i]);
    }
  }
  uintptr_t base() const { return reinterpret_cast<uintptr_t>(b.data()); }
};

TEST(MappedImage, TakesTheSectionsTheHeadersDeclareWithinTheImage) {
  MappedModule m;
  ModuleImage image = mapped_image(m.base(), "m.gau");
  EXPECT_EQ(image.size(), kImageSize);
  const uint8_t* at = m.b.data();
  EXPECT_TRUE(image.holds(at + 0x400, 0x200));
  EXPECT_FALSE(image.holds(at + 0x400, 0x201));  // past the declared size
  EXPECT_TRUE(image.holds_routine(at + 0x500));
  EXPECT_TRUE(image.holds(at + 0x1000, 0x1000));
  EXPECT_FALSE(image.holds(at + 0x1000, 0x1001));  // cut at the image's end
  EXPECT_FALSE(image.holds_routine(at + 0x1800));  // data is no code
}

TEST(MappedImage, RefusesHeadersOfNoPe32Image) {
  struct Case {
    std::function<void(std::vector<uint8_t>&)> spoil;
    const char* message;
  } cases[] = {
      {[](std::vector<uint8_t>& b) { b[0] = 'X'; }, "m.gau: its mapped image has no PE header"},
      {[](std::vector<uint8_t>& b) { put32(b, 0x3C, 0); }, "m.gau: its mapped image has no PE header"},
      {[](std::vector<uint8_t>& b) { put32(b, 0x3C, 0x10001); }, "m.gau: its mapped image has no PE header"},
      {[](std::vector<uint8_t>& b) { b[kNt + 1] = 'X'; }, "m.gau: it is not a 32-bit PE image"},
      {[](std::vector<uint8_t>& b) { put16(b, kNt + 24, 0x20B); }, "m.gau: it is not a 32-bit PE image"},
  };
  for (const Case& c : cases) {
    MappedModule m;
    c.spoil(m.b);
    try {
      mapped_image(m.base(), "m.gau");
      ADD_FAILURE() << c.message << ": taken";
    } catch (const HostError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(MappedImage, FindsExportsAndCatchesABrokenDirectory) {
  {
    MappedModule m;
    ModuleImage image = mapped_image(m.base(), "m.gau");
    EXPECT_EQ(mapped_export(image, "Linkage", "m.gau"), m.b.data() + 0x1800);
    EXPECT_EQ(mapped_export(image, "ImportTable", "m.gau"), m.b.data() + 0x1804);
  }
  const std::string broken = "m.gau: its export directory is broken: ";
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
    std::string message;
  } cases[] = {
      {"Missing", [](std::vector<uint8_t>&) {}, "m.gau: the module does not export Missing"},
      {"Forward", [](std::vector<uint8_t>&) {}, "m.gau: its export Forward is forwarded to another library"},
      {"Linkage", [](std::vector<uint8_t>& b) { put32(b, kNt + 24 + 92, 0); }, "m.gau: the module does not export Linkage"},
      {"Linkage", [](std::vector<uint8_t>& b) { put32(b, kNt + 24 + 96, 0); }, "m.gau: the module does not export Linkage"},
      {"Linkage", [](std::vector<uint8_t>& b) { put32(b, kNt + 24 + 96, kImageSize - 39); },
       broken + "the directory lies outside the module image"},
      {"Linkage", [](std::vector<uint8_t>& b) { put32(b, kDirectory + 32, kImageSize - 8); },
       broken + "the name table lies outside the module image"},
      {"Linkage", [](std::vector<uint8_t>& b) { put32(b, kDirectory + 36, kImageSize - 4); },
       broken + "the ordinal table lies outside the module image"},
      {"Linkage", [](std::vector<uint8_t>& b) { put32(b, kDirectory + 20, 0x40000001); },
       broken + "the address table lies outside the module image"},
      {"Linkage", [](std::vector<uint8_t>& b) { put16(b, kOrdinals, 3); },
       broken + "the ordinal of Linkage lies outside the module image"},
      {"Linkage", [](std::vector<uint8_t>& b) { put32(b, kFunctions, 0); },
       broken + "the address of Linkage lies outside the module image"},
      {"Linkage", [](std::vector<uint8_t>& b) { put32(b, kFunctions, kImageSize); },
       broken + "the address of Linkage lies outside the module image"},
      // A name pointer past the image is no match, not a fault.
      {"Linkage", [](std::vector<uint8_t>& b) { put32(b, kNames, 0xFFFFFFF0); }, "m.gau: the module does not export Linkage"},
  };
  for (const Case& c : cases) {
    MappedModule m;
    c.spoil(m.b);
    ModuleImage image = mapped_image(m.base(), "m.gau");
    try {
      mapped_export(image, c.name, "m.gau");
      ADD_FAILURE() << c.message << ": taken";
    } catch (const HostError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

}  // namespace
