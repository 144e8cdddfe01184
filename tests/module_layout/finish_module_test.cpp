// finish_module on a small linked image: what it moves, what it sets, and
// the linked images it refuses, each with a message that names the fault.
#include "finish_module.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "layout_error.h"
#include "linked_image_builder.h"

namespace {

using namespace layout_test;

// The finished offsets add up from 0x60: the 4-byte signature and 20-byte file header put the
// optional header at 0x78, its 224 bytes put the section table at 0x158, and three 40-byte section
// headers end at 0x1D0. That fits in one 0x200 block and leaves 0x30 bytes that have to be zero.
constexpr std::uint32_t finished_nt_headers = 0x60;
constexpr std::uint32_t finished_size_of_headers = 0x200;
constexpr std::uint32_t finished_optional_header = finished_nt_headers + 4 + 20;
constexpr std::uint32_t finished_section_table = finished_optional_header + 224;
constexpr std::uint32_t finished_headers_end = finished_section_table + 3 * 40;

// Returns the RVA and size of one data directory. The 8-byte entries start 96 bytes into a PE32
// optional header, so entry 1 is read at 0x78 + 0x60 + 8 = 0xE0. It works on finished images only,
// since a linked one has its optional header at 0x98.
std::pair<std::uint32_t, std::uint32_t> directory(const std::vector<std::uint8_t>& image, int entry) {
  const std::size_t at = finished_optional_header + 96 + 8 * entry;
  return {get32(image, at), get32(image, at + 4)};
}

// The checksum summed the slow way: every word into 64 bits, carries folded
// once at the end.
std::uint32_t reference_checksum(const std::vector<std::uint8_t>& image, std::size_t field) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < image.size(); i += 2) {
    // The checksum field is two words wide and counts as zero, so both are skipped. The field's
    // offset has to be even, because i takes even values only.
    if (i == field || i == field + 2) {
      continue;
    }
    // In an image of odd length the last byte stands alone as the low half of its word.
    sum += image[i] + (i + 1 < image.size() ? image[i + 1] << 8 : 0);
  }
  // A fold can carry again, hence the loop: 0x1FFFF becomes 0xFFFF + 1 = 0x10000, and the second
  // fold makes that 1.
  while (sum > 0xFFFF) {
    sum = (sum & 0xFFFF) + (sum >> 16);
  }
  // The length goes in after the folding, so the result may need more than 16 bits.
  return static_cast<std::uint32_t>(sum + image.size());
}

TEST(FinishModule, FitsTheHeadersInOneBlockAndMovesEverySectionDownWithIt) {
  const std::vector<std::uint8_t> linked = build_linked_image(LinkedImageSpec{});
  const std::vector<std::uint8_t> finished = module_layout::finish_module(linked);

  // 0x200 bytes of headers and 0x800 of raw data make 0xA00. The test stops here on a mismatch,
  // because the checks below index and iterate on the strength of this size.
  ASSERT_EQ(finished.size(), finished_size_of_headers + raw_data_size) << "symbol table dropped, headers one block";
  EXPECT_EQ(get32(finished, 0x3C), finished_nt_headers);
  // The text is 18 characters long, so it fills 0x4E up to 0x60 exactly and the PE signature
  // follows at once.
  EXPECT_EQ(std::string(finished.begin() + 0x4E, finished.begin() + 0x60).c_str(), std::string("Windows module.\r\n$"))
      << "the line the DOS program prints, at 0Eh into the program";
  // The comparison stops before 0x3C because e_lfanew sits there, and it has to change from 0x80
  // to 0x60.
  EXPECT_TRUE(std::equal(linked.begin() + 2, linked.begin() + 0x3C, finished.begin() + 2)) << "DOS header kept";
  EXPECT_TRUE(std::equal(finished.begin() + finished_nt_headers, finished.begin() + finished_nt_headers + 4, "PE\0\0"));
  EXPECT_EQ(get32(finished, finished_optional_header + 60), finished_size_of_headers) << "SizeOfHeaders";
  // The linked section table ran from 0x178 to 0x1F0, so bytes left from its last header would
  // show up from 0x1D0 on.
  EXPECT_TRUE(std::all_of(finished.begin() + finished_headers_end,
                          finished.begin() + finished_size_of_headers, [](std::uint8_t b) { return b == 0; }))
      << "nothing of the old headers left after the section table";

  // Headers shrink from 0x400 to 0x200 bytes, so each raw offset drops by 0x200: .text goes from
  // 0x400 to 0x200. The RVA at offset 12 of a section header must not follow, or addresses stored
  // in the image would point elsewhere.
  const std::uint32_t linked_raw[] = {0x400, 0x600, 0xA00};
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t raw = get32(finished, finished_section_table + i * 40 + 20);
    EXPECT_EQ(raw, linked_raw[i] - 0x200) << "section " << i << " PointerToRawData";
    EXPECT_EQ(get32(finished, finished_section_table + i * 40 + 12), get32(linked, section_table + i * 40 + 12))
        << "section " << i << " keeps its address";
  }
  EXPECT_TRUE(std::equal(linked.begin() + linked_size_of_headers, linked.begin() + linked_size_of_headers + raw_data_size,
                         finished.begin() + finished_size_of_headers))
      << "raw data unchanged";

  EXPECT_EQ(directory(finished, 0), std::make_pair(data_rva, export_size)) << "export directory";
  EXPECT_EQ(directory(finished, 1), std::make_pair(0u, 0u)) << "a module without imports has no import directory";
  EXPECT_EQ(directory(finished, 12), std::make_pair(0u, 0u));
  EXPECT_EQ(directory(finished, 5), std::make_pair(0x3000u, 0x20u)) << "base relocations left as linked";

  EXPECT_EQ(get32(finished, finished_nt_headers + 4 + 8), 0u) << "PointerToSymbolTable";
  EXPECT_EQ(get32(finished, finished_nt_headers + 4 + 12), 0u) << "NumberOfSymbols";
  // The builder writes 0x2306; setting bit 0x0008 gives 0x230E.
  EXPECT_EQ(get16(finished, finished_nt_headers + 4 + 18), 0x230E) << "Characteristics: local symbols stripped";
  // The builder leaves 0x12345 in this field. A folded sum of at most 0xFFFF plus the length 0xA00
  // can't reach that, so a checksum that was merely carried over fails.
  const std::size_t checksum = finished_optional_header + 64;
  EXPECT_EQ(get32(finished, checksum), reference_checksum(finished, checksum));
}

TEST(FinishModule, PlacesBothImportTablesOfAModuleThatImports) {
  LinkedImageSpec spec;
  // The marks hold offsets into .data, while the directories need RVAs: offset 0x200 in the
  // section at 0x2000 has to come out as 0x2200. The sizes come from the distance between a mark
  // and its end mark.
  spec.add_import_marks();
  const std::vector<std::uint8_t> finished = module_layout::finish_module(build_linked_image(spec));
  EXPECT_EQ(directory(finished, 1), std::make_pair(import_rva, import_size)) << "import directory";
  EXPECT_EQ(directory(finished, 12), std::make_pair(iat_rva, iat_size)) << "import address table";
}

// One way to spoil an image that finish_module would otherwise accept. An entry fills in one of
// the two changes and leaves the other as an empty std::function, which the test skips.
struct Refusal {
  const char* what;
  // Runs on the spec before the image is built, so the symbol and string tables stay consistent
  // with the changed marks.
  std::function<void(LinkedImageSpec&)> change_marks;
  // Runs on the built bytes, for faults that the builder has no setting for.
  std::function<void(std::vector<std::uint8_t>&)> change_image;
  // A fragment that must occur somewhere in the exception's text, not the whole text.
  const char* message;
  // Lets the test framework print a failing parameter by its description.
  friend std::ostream& operator<<(std::ostream& out, const Refusal& r) { return out << r.what; }
};

// Drops every symbol of that name; a name that isn't there leaves the spec as it was.
void remove_symbol(LinkedImageSpec& spec, const std::string& name) {
  std::erase_if(spec.symbols, [&](const SymbolSpec& s) { return s.name == name; });
}
// Moves the symbols of that name and keeps their storage class and auxiliary count. A name without
// a match changes nothing, so a misspelt one would leave the image acceptable.
void set_symbol(LinkedImageSpec& spec, const std::string& name, std::int16_t section, std::uint32_t value) {
  for (SymbolSpec& s : spec.symbols) {
    if (s.name == name) {
      s.section = section;
      s.value = value;
    }
  }
}

// The values are picked to reach one particular check. 0x7FFFFFF8 is a multiple of 8, so it fails
// for lying past the end and not for its alignment. Twenty section headers take 800 bytes from
// 0x178 and end at 0x498, beyond the 0x400 of SizeOfHeaders. A mark at 0x301 is one byte past the
// virtual size 0x300 of .data.
const Refusal refusals[] = {
    {"a text file", {}, [](auto& i) { i.assign({'h', 'e', 'l', 'l', 'o'}); }, "no MZ header"},
    {"e_lfanew past the end", {}, [](auto& i) { put32(i, 0x3C, 0x7FFFFFF8); }, "PE signature lies past the end"},
    {"e_lfanew not aligned", {}, [](auto& i) { put32(i, 0x3C, 0x7C); }, "not a multiple of 8"},
    {"no PE signature", {}, [](auto& i) { i[linked_nt_headers] = 'X'; }, "no PE signature"},
    {"another machine", {}, [](auto& i) { put16(i, file_header, 0x8664); }, "not an i386 image"},
    {"a PE32+ image", {}, [](auto& i) { put16(i, optional_header, 0x20B); }, "not a PE32 image"},
    {"no sections", {}, [](auto& i) { put16(i, file_header + 2, 0); }, "0 sections"},
    {"a section table past SizeOfHeaders", {}, [](auto& i) { put16(i, file_header + 2, 20); },
     "SizeOfHeaders 1024 does not hold the headers"},
    {"SizeOfHeaders not whole blocks", {}, [](auto& i) { put32(i, optional_header + 60, 0x300); },
     "not a whole number of file blocks"},
    {"a gap before a section", {}, [](auto& i) { put32(i, section_table + 40 + 20, 0x800); },
     "section .data has its raw data at 0x800, expected 0x600"},
    {"raw data past the end of the file", {}, [](auto& i) { put32(i, section_table + 2 * 40 + 16, 0x10000); },
     "section raw data lies past the end"},
    {"a first section where the headers go", {}, [](auto& i) { put32(i, section_table + 12, 0x100); },
     "past the first section's address"},
    {"no symbol table", {}, [](auto& i) { put32(i, file_header + 8, 0); }, "no symbol table"},
    {"the symbol table not after the sections", {}, [](auto& i) { put32(i, file_header + 8, 0xA00); },
     "not right after the sections' raw data"},
    {"more symbols than the file holds", {}, [](auto& i) { put32(i, file_header + 12, 0x10000000); },
     "symbol table lies past the end"},
    {"bytes after the string table", {}, [](auto& i) { i.push_back(0); }, "something follows the symbols"},
    {"no export mark", [](auto& s) { remove_symbol(s, "__gauge_export_directory"); }, {},
     "does not mark __gauge_export_directory"},
    {"no export end mark", [](auto& s) { remove_symbol(s, "__gauge_export_directory_end"); }, {},
     "does not mark __gauge_export_directory_end"},
    {"an import mark without its end",
     [](auto& s) {
       // All four import marks go in first, so that the start mark is present and just its end is
       // lacking.
       s.add_import_marks();
       remove_symbol(s, "__gauge_import_directory_end");
     },
     {}, "does not mark __gauge_import_directory_end"},
    {"a mark that is not external",
     [](auto& s) {
       // Class 3 is a static symbol in COFF. The expected message is the one for a missing mark,
       // so a symbol that isn't external must count as absent.
       for (auto& symbol : s.symbols) {
         if (symbol.name == "__gauge_export_directory") symbol.storage_class = 3;
       }
     },
     {}, "does not mark __gauge_export_directory"},
    {"an empty export table", [](auto& s) { set_symbol(s, "__gauge_export_directory_end", 2, 0); }, {},
     "empty or ends before it starts"},
    {"an absolute mark", [](auto& s) { set_symbol(s, "__gauge_export_directory", -1, 0); }, {}, "is in no section"},
    {"a mark past its section", [](auto& s) { set_symbol(s, "__gauge_export_directory_end", 2, 0x301); }, {},
     "past the end of section .data"},
    {"an unaligned table", [](auto& s) { set_symbol(s, "__gauge_export_directory", 2, 2); }, {},
     "not aligned to 4 bytes"},
    {"a table across two sections", [](auto& s) { set_symbol(s, "__gauge_export_directory_end", 3, 0x10); }, {},
     "does not lie within the raw data of one section"},
    {"a mark defined twice", [](auto& s) { s.symbols.push_back({"__gauge_export_directory", 2, 8}); }, {},
     "defined twice"},
    {"an export directory written for another place", {},
     [](auto& i) { put32(i, data_raw + 28, data_rva - 0x100); }, "outside it: it must open its section"},
    {"an export directory the linker placed itself", {}, [](auto& i) { put32(i, optional_header + 96, 0x4000); },
     "already filled data directory 0"},
};

class FinishModuleRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(FinishModuleRefuses, WithAMessageThatNamesTheFault) {
  const Refusal& r = GetParam();
  LinkedImageSpec spec;
  // Calling an empty std::function would throw, so each change is tested before use. The order
  // matters too: marks are changed before the build and bytes after it.
  if (r.change_marks) {
    r.change_marks(spec);
  }
  std::vector<std::uint8_t> image = build_linked_image(spec);
  if (r.change_image) {
    r.change_image(image);
  }
  // LayoutError is the one type caught here; anything else thrown leaves the test body and is
  // reported as a failure of its own.
  try {
    module_layout::finish_module(image);
    ADD_FAILURE() << r.what << ": finished, expected a refusal";
  } catch (const module_layout::LayoutError& e) {
    EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos)
        << r.what << ": expected a message with \"" << r.message << "\", got \"" << e.what() << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(LinkedImages, FinishModuleRefuses, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                           // Test names may hold letters, digits and underscores, so "a PE32+
                           // image" becomes "a_PE32__image". Two descriptions that differ just in
                           // punctuation would collide.
                           std::string name = info.param.what;
                           for (char& c : name) {
                             // The cast keeps isalnum defined where char is signed and the
                             // character is negative.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
