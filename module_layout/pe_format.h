// Where the fields that finish_module reads and writes sit in a 32-bit PE
// image, in bytes from the start of their record. All fields are
// little-endian.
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

namespace module_layout::pe {

inline constexpr std::uint32_t dos_header_size = 0x40;
inline constexpr std::uint32_t dos_e_lfanew = 0x3C;

inline constexpr std::uint32_t signature_size = 4;  // "PE\0\0"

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
  static constexpr std::uint32_t size_of_headers = 60;
  static constexpr std::uint32_t check_sum = 64;
  static constexpr std::uint32_t number_of_rva_and_sizes = 92;
  static constexpr std::uint32_t data_directory = 96;  // 16 x (RVA, size)
  static constexpr std::uint32_t size = 224;
};
inline constexpr std::uint16_t pe32_magic = 0x10B;
inline constexpr std::uint32_t data_directory_count = 16;
inline constexpr std::uint32_t data_directory_entry_size = 8;

// The data directories finish_module places.
enum class Directory : std::uint32_t {
  export_table = 0,
  import_table = 1,
  import_address_table = 12,
};

// The export directory's own record, at the start of the export table.
struct ExportDirectory {
  static constexpr std::uint32_t name = 12;                      // RVA of the library name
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
  static constexpr std::uint32_t size = 40;
};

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

}  // namespace module_layout::pe
