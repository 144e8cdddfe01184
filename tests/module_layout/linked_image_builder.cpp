/*
 * Assembles a small PE32 image in memory, byte by byte, from a list of symbols. The headers and
 * three sections are fixed, and the symbols are the part a caller varies through the spec.
 * build_linked_image writes headers and section fill first, lays the export directory over the
 * start of .data, then appends symbol records and the string table, and last goes back to enter
 * the symbol table's place and record count in the file header. The get and put helpers do
 * little-endian access for the builder and for tests that alter the result.
 */
#include "linked_image_builder.h"

#include <algorithm>

namespace layout_test {

// Bytes 78 56 34 12 read as 0x12345678. The top byte is widened to unsigned before its shift,
// because a byte of 0x80 or more would otherwise reach the sign bit of an int. An offset too near
// the end throws std::out_of_range through at().
std::uint32_t get32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes.at(offset) | bytes.at(offset + 1) << 8 | bytes.at(offset + 2) << 16 |
                                    static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24);
}
std::uint16_t get16(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}
// Overwrites bytes that are already there and never grows the vector; past the end at() throws.
void put32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
  }
}
void put16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
  bytes.at(offset) = static_cast<std::uint8_t>(value);
  bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

// Values count from the start of section 2, so the export marks enclose 0 to 0x60. "_Linkage" has
// exactly 8 characters, the longest name that fits in a symbol record without the string table.
LinkedImageSpec::LinkedImageSpec()
    : symbols{
          // A short-named symbol with an auxiliary record that looks like a
          // mark, to show that auxiliary records are skipped.
          {"_entry", 1, 0, 2, 1},
          {"__gauge_export_directory", 2, 0},
          {"__gauge_export_directory_end", 2, export_size},
          {"_Linkage", 2, 0x80},
      } {}

// Turns the RVAs into offsets within .data: 0x200 to 0x228 for the import directory and 0x240 to
// 0x248 for the address table. A second call would define each mark twice.
void LinkedImageSpec::add_import_marks() {
  imports = true;
  symbols.push_back({"__gauge_import_directory", 2, import_rva - data_rva});
  symbols.push_back({"__gauge_import_directory_end", 2, import_rva - data_rva + import_size});
  symbols.push_back({"__gauge_import_address_table", 2, iat_rva - data_rva});
  symbols.push_back({"__gauge_import_address_table_end", 2, iat_rva - data_rva + iat_size});
}

namespace {

struct Section {
  const char* name;
  std::uint32_t rva, virtual_size, raw, raw_size;
  // The first value of a run of seven that repeats through the section, so .text holds 0xC3 to
  // 0xC9 over and over and shifted data can be told from data in place.
  std::uint8_t fill;
};
// The raw ranges have to adjoin, starting at the end of the headers: 0x400, 0x600, 0xA00, ending
// at 0xC00, which is the size the image is created with.
constexpr Section sections[] = {
    {".text", 0x1000, 0x1F0, 0x400, 0x200, 0xC3},
    {".data", data_rva, 0x300, data_raw, 0x400, 0xD0},
    {".reloc", 0x3000, 0x20, 0xA00, 0x200, 0x5E},
};

// Clears the fill from the first 0x60 bytes of .data, then writes the fields. They hold RVAs,
// although the record itself is reached by file offset. The 0x28-byte record is followed by two
// addresses at 0x28, two name pointers at 0x30 and two ordinals at 0x38, so all of it stays within
// export_size.
void write_export_directory(std::vector<std::uint8_t>& image) {
  const std::uint32_t record = data_raw;
  std::fill_n(image.begin() + record, export_size, 0);
  put32(image, record + 12, data_rva + 0x50);  // library name
  put32(image, record + 16, 1);                // ordinal base
  put32(image, record + 20, 2);                // functions
  put32(image, record + 24, 2);                // names
  put32(image, record + 28, data_rva + 0x28);  // address table
  put32(image, record + 32, data_rva + 0x30);  // name pointers
  put32(image, record + 36, data_rva + 0x38);  // ordinals
}

}  // namespace

std::vector<std::uint8_t> build_linked_image(const LinkedImageSpec& spec) {
  std::vector<std::uint8_t> image(linked_size_of_headers + raw_data_size, 0);
  image[0] = 'M';
  image[1] = 'Z';
  put32(image, 0x3C, linked_nt_headers);
  std::fill(image.begin() + 0x40, image.begin() + linked_nt_headers, 0x90);
  // The count is given because the signature ends in two NULs that a string copy would drop.
  std::copy_n("PE\0\0", 4, image.begin() + linked_nt_headers);
  put16(image, file_header + 0, 0x14C);
  put16(image, file_header + 2, std::size(sections));
  // 96 fixed bytes plus 16 directories of 8 bytes.
  put16(image, file_header + 16, 224);
  put16(image, file_header + 18, 0x2306);
  put16(image, optional_header + 0, 0x10B);
  put32(image, optional_header + 32, 0x1000);
  put32(image, optional_header + 36, 0x200);
  put32(image, optional_header + 56, 0x4000);
  put32(image, optional_header + 60, linked_size_of_headers);
  put32(image, optional_header + 64, 0x12345);  // the linker's checksum, now stale
  put32(image, optional_header + 92, 16);
  put32(image, optional_header + 96 + 5 * 8, 0x3000);  // base relocations, left alone
  put32(image, optional_header + 96 + 5 * 8 + 4, 0x20);
  for (std::size_t i = 0; i < std::size(sections); ++i) {
    const Section& s = sections[i];
    const std::uint32_t header = section_table + static_cast<std::uint32_t>(i) * 40;
    // The name goes in without a terminator; the zeroed image supplies the padding up to 8 bytes.
    std::copy_n(s.name, std::char_traits<char>::length(s.name), image.begin() + header);
    put32(image, header + 8, s.virtual_size);
    put32(image, header + 12, s.rva);
    put32(image, header + 16, s.raw_size);
    put32(image, header + 20, s.raw);
    for (std::uint32_t b = 0; b < s.raw_size; ++b) {
      image[s.raw + b] = static_cast<std::uint8_t>(s.fill + b % 7);
    }
  }
  // Has to come after the section loop, which would overwrite it with fill.
  write_export_directory(image);

  // Taken before anything is appended, so it is 0xC00, right behind the raw data.
  const std::size_t symbol_table = image.size();
  // The first four bytes are kept for the table's length, so the first long name gets offset 4.
  std::vector<std::uint8_t> strings(4, 0);
  std::uint32_t records = 0;
  for (const SymbolSpec& symbol : spec.symbols) {
    std::vector<std::uint8_t> record(18, 0);
    if (symbol.name.size() <= 8) {
      std::copy(symbol.name.begin(), symbol.name.end(), record.begin());
    } else {
      // The record's first four bytes stay zero, which marks the next four as a string table
      // offset.
      put32(record, 4, static_cast<std::uint32_t>(strings.size()));
      strings.insert(strings.end(), symbol.name.begin(), symbol.name.end());
      strings.push_back(0);
    }
    put32(record, 8, symbol.value);
    // A section of -1, an absolute symbol, is stored as 0xFFFF.
    put16(record, 12, static_cast<std::uint16_t>(symbol.section));
    record[16] = symbol.storage_class;
    record[17] = symbol.aux_records;
    image.insert(image.end(), record.begin(), record.end());
    ++records;
    for (int aux = 0; aux < symbol.aux_records; ++aux) {
      // An auxiliary record laid out like an external symbol named after
      // the export mark: read as a symbol, the mark would be defined twice.
      std::vector<std::uint8_t> aux_record(18, 0);
      put32(aux_record, 4, static_cast<std::uint32_t>(strings.size()));
      const std::string mark = "__gauge_export_directory";
      strings.insert(strings.end(), mark.begin(), mark.end());
      strings.push_back(0);
      put32(aux_record, 8, 0x10);
      put16(aux_record, 12, 2);
      aux_record[16] = 2;
      image.insert(image.end(), aux_record.begin(), aux_record.end());
      // Auxiliary records count as well: the default spec gives four symbols and five records.
      ++records;
    }
  }
  // The length includes its own four bytes. By default the strings start at 4, 29 and 54 and the
  // table is 83 bytes long.
  put32(strings, 0, static_cast<std::uint32_t>(strings.size()));
  image.insert(image.end(), strings.begin(), strings.end());
  put32(image, file_header + 8, static_cast<std::uint32_t>(symbol_table));
  put32(image, file_header + 12, records);
  return image;
}

}  // namespace layout_test
