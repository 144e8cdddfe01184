// Where the fields of a 32-bit PE image sit, in bytes from the start of
// their record: all that finish_module reads and writes of a linked module
// and gaugehost reads of a module, in a file or as the loader mapped it.
// Every word is little-endian.
//
//   file offset   record
//   0             DOS header (64 bytes); e_lfanew at 0x3C gives the offset of
//   0x40          the DOS program that prints a line and exits, then
//   e_lfanew      "PE\0\0", file header (20), optional header (224),
//                 section table (40 per section), padded to SizeOfHeaders
//   SizeOfHeaders raw data of each section in turn, each a multiple of
//                 FileAlignment
//   (linked only) COFF symbol table (18 per record) and its string table
#pragma once

#include <cstdint>

namespace pe {

inline constexpr std::uint16_t dos_magic = 0x5A4D;  // "MZ"
inline constexpr std::uint32_t dos_header_size = 0x40;
inline constexpr std::uint32_t dos_e_lfanew = 0x3C;

inline constexpr std::uint32_t signature = 0x00004550;  // "PE\0\0"
inline constexpr std::uint32_t signature_size = 4;

// File header, from the end of the signature.
struct FileHeader {
  static constexpr std::uint32_t machine = 0;
  static constexpr std::uint32_t number_of_sections = 2;
  static constexpr std::uint32_t pointer_to_symbol_table = 8;
  static constexpr std::uint32_t number_of_symbols = 12;
  static constexpr std::uint32_t size_of_optional_header = 16;
  static constexpr std::uint32_t characteristics = 18;
  static constexpr std::uint32_t size = 20;
};
inline constexpr std::uint16_t machine_i386 = 0x14C;
inline constexpr std::uint16_t local_symbols_stripped = 0x0008;

// Optional header of a PE32 image, from the end of the file header.
struct OptionalHeader {
  static constexpr std::uint32_t magic = 0;
  static constexpr std::uint32_t section_alignment = 32;
  static constexpr std::uint32_t file_alignment = 36;
  static constexpr std::uint32_t size_of_image = 56;
  static constexpr std::uint32_t size_of_headers = 60;
  static constexpr std::uint32_t check_sum = 64;
  static constexpr std::uint32_t number_of_rva_and_sizes = 92;
  static constexpr std::uint32_t data_directory = 96;  // 16 x (RVA, size)
  static constexpr std::uint32_t size = 224;
};
inline constexpr std::uint16_t pe32_magic = 0x10B;
inline constexpr std::uint32_t data_directory_count = 16;
inline constexpr std::uint32_t data_directory_entry_size = 8;  // RVA, then size

// The data directories the project reads or places.
enum class Directory : std::uint32_t {
  export_table = 0,
  import_table = 1,
  resource_table = 2,
  import_address_table = 12,
};

// The export directory's own record, at the start of the export table.
struct ExportDirectory {
  static constexpr std::uint32_t name = 12;                      // RVA of the library name
  static constexpr std::uint32_t number_of_functions = 20;
  static constexpr std::uint32_t number_of_names = 24;
  static constexpr std::uint32_t address_of_functions = 28;      // RVA
  static constexpr std::uint32_t address_of_names = 32;          // RVA
  static constexpr std::uint32_t address_of_name_ordinals = 36;  // RVA
  static constexpr std::uint32_t size = 40;
};

struct SectionHeader {
  static constexpr std::uint32_t name = 0;  // 8 bytes, NUL-padded
  static constexpr std::uint32_t virtual_size = 8;
  static constexpr std::uint32_t virtual_address = 12;
  static constexpr std::uint32_t size_of_raw_data = 16;
  static constexpr std::uint32_t pointer_to_raw_data = 20;
  static constexpr std::uint32_t characteristics = 36;
  static constexpr std::uint32_t size = 40;
};
inline constexpr std::uint32_t section_executable = 0x20000000;

// One COFF symbol record. A name of up to 8 bytes is held in place; a longer
// one has 4 zero bytes, then its offset in the string table that follows
// the records (whose first 4 bytes give the table's own size).
struct Symbol {
  static constexpr std::uint32_t name = 0;
  static constexpr std::uint32_t name_offset = 4;
  static constexpr std::uint32_t value = 8;           // from the start of its section
  static constexpr std::uint32_t section_number = 12;  // 1-based; 0 and below: not in a section
  static constexpr std::uint32_t storage_class = 16;
  static constexpr std::uint32_t number_of_aux_symbols = 17;
  static constexpr std::uint32_t size = 18;
};
inline constexpr std::uint8_t storage_class_external = 2;

// The resource directory is a tree three tables deep (type, then name or
// number, then language). A table is 16 bytes, then its entries, 8 bytes
// each: named ones first, then numbered ones. An entry's second word is
// the offset of a lower table with the top bit set, else of a data entry.
// Offsets count from the start of the resource directory.
struct ResourceTable {
  static constexpr std::uint32_t number_of_named_entries = 12;     // u16
  static constexpr std::uint32_t number_of_numbered_entries = 14;  // u16
  static constexpr std::uint32_t size = 16;
};
struct ResourceEntry {
  static constexpr std::uint32_t name_or_number = 0;  // a name's offset with the top bit set
  static constexpr std::uint32_t offset = 4;
  static constexpr std::uint32_t size = 8;
};
struct ResourceDataEntry {
  static constexpr std::uint32_t data = 0;  // RVA
  static constexpr std::uint32_t data_size = 4;
  static constexpr std::uint32_t size = 16;
};
inline constexpr std::uint32_t resource_high_bit = 0x80000000;
inline constexpr std::uint32_t resource_type_bitmap = 2;

}  // namespace pe
