// A module file's bitmap resources, found through its resource directory,
// and every way a broken directory is refused before it is followed.
#include "module_file/file_bitmap_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "base/host_error.h"
#include "module_file/resource_module.h"

namespace {

const std::vector<uint8_t> kFirst = {1, 2, 3, 4, 5, 6, 7, 8}, kSecond = {9, 10, 11};

// 0x200 listed before 0x100, each with its own bytes.
ResourceModule two_bitmaps() { return resource_module({{0x200, kFirst}, {0x100, kSecond}}); }

TEST(FileBitmapResources, FindsEachBitmapsBytesInResourceOrder) {
  ResourceModule m = two_bitmaps();
  std::vector<FileBitmapResource> found = file_bitmap_resources(m.file, "m.gau");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].number, 0x100u);
  EXPECT_EQ(std::vector<uint8_t>(found[0].bytes.begin(), found[0].bytes.end()), kSecond);
  EXPECT_EQ(found[1].number, 0x200u);
  EXPECT_EQ(std::vector<uint8_t>(found[1].bytes.begin(), found[1].bytes.end()), kFirst);
}

TEST(FileBitmapResources, AModuleWithoutBitmapsHasNone) {
  struct Case {
    const char* name;
    std::function<void(ResourceModule&)> change;
  } cases[] = {
      {"no data directories", [](ResourceModule& m) { put32(m.file, kPe + 24 + 92, 0); }},
      {"no resource directory", [](ResourceModule& m) { put32(m.file, kPe + 24 + 96 + 16, 0); }},
      {"resources of another type only", [](ResourceModule& m) { put32(m.file, m.type_entry, 3); }},
  };
  for (const Case& c : cases) {
    ResourceModule m = two_bitmaps();
    c.change(m);
    EXPECT_TRUE(file_bitmap_resources(m.file, "m.gau").empty()) << c.name;
  }
}

TEST(FileBitmapResources, RefusesABrokenFileOrDirectoryNamingWhat) {
  struct Case {
    const char* name;
    std::function<void(ResourceModule&)> spoil;
    const char* message;
  } cases[] = {
      {"text", [](ResourceModule& m) { std::memcpy(m.file.data(), "This is text", 12); },
       "m.gau: it is not a 32-bit Windows library (no MZ where its DOS header begins)"},
      {"cut short", [](ResourceModule& m) { m.file.resize(m.file.size() - 1); }, "m.gau: the file ends at byte"},
      {"directory outside every section", [](ResourceModule& m) { put32(m.file, kPe + 24 + 96 + 16, 0x9000); },
       "m.gau: the resource directory places its table of resource types at offset 0x0000, outside"},
      {"more entries than the section holds", [](ResourceModule& m) { put16(m.file, m.bitmap_table + 14, 0xFFFF); },
       "m.gau: the resource directory places its table of bitmaps's entries at offset 0x0028, outside"},
      {"type without a table", [](ResourceModule& m) { put32(m.file, m.type_entry + 4, 0x18); },
       "m.gau: the resource type of bitmaps leads to no table"},
      {"named bitmap", [](ResourceModule& m) { put32(m.file, m.bitmap_entries[0], 0x80000010); },
       "m.gau: a bitmap resource is named, not numbered"},
      {"number 0", [](ResourceModule& m) { put32(m.file, m.bitmap_entries[0], 0); },
       "m.gau: bitmap resource 0x0000 is not a resource number (1 to 0xFFFF)"},
      {"number past 0xFFFF", [](ResourceModule& m) { put32(m.file, m.bitmap_entries[0], 0x10000); },
       "m.gau: bitmap resource 0x10000 is not a resource number (1 to 0xFFFF)"},
      {"bitmap without languages", [](ResourceModule& m) { put32(m.file, m.bitmap_entries[1] + 4, 0x60); },
       "m.gau: bitmap resource 0x0100 leads to no table of languages"},
      {"two languages", [](ResourceModule& m) { put16(m.file, m.language_tables[0] + 14, 2); },
       "m.gau: bitmap resource 0x0200 is given in 2 languages"},
      {"no language", [](ResourceModule& m) { put16(m.file, m.language_tables[0] + 14, 0); },
       "m.gau: bitmap resource 0x0200 is given in 0 languages"},
      {"language leads to a table",
       [](ResourceModule& m) { put32(m.file, m.language_tables[1] + 20, 0x80000018); },
       "m.gau: bitmap resource 0x0100's language leads to a table, not its data"},
      {"data entry outside the section",
       [](ResourceModule& m) { put32(m.file, m.language_tables[1] + 20, 0x7FFFFFF0); },
       "m.gau: the resource directory places bitmap resource 0x0100's data entry at offset 0x7FFFFFF0, outside"},
      {"data past the section", [](ResourceModule& m) { put32(m.file, m.data_entries[0] + 4, 0x1000); },
       "m.gau: bitmap resource 0x0200: its 4096 bytes at 0x3088 do not lie in the file's data of one section"},
      {"data of a wrapping size", [](ResourceModule& m) { put32(m.file, m.data_entries[0] + 4, 0xFFFFFFFF); },
       "m.gau: bitmap resource 0x0200: its 4294967295 bytes at 0x3088 do not lie"},
      {"data past the section's declared size, in its raw data",
       [](ResourceModule& m) { put32(m.file, kSectionTable + 40 + 8, 0x88); },
       "m.gau: bitmap resource 0x0200: its 8 bytes at 0x3088 do not lie"},
      {"listed twice", [](ResourceModule& m) { put32(m.file, m.bitmap_entries[0], 0x100); },
       "m.gau: bitmap resource 0x0100 is listed twice"},
  };
  for (const Case& c : cases) {
    ResourceModule m = two_bitmaps();
    c.spoil(m);
    try {
      file_bitmap_resources(m.file, "m.gau");
      ADD_FAILURE() << c.name << ": expected \"" << c.message << "\", got no error";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u)
          << c.name << ": expected \"" << c.message << "...\", got \"" << e.what() << "\"";
    }
  }
}

}  // namespace
