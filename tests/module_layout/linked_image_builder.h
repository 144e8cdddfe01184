// A small linked module, as the linker leaves it for finish_module: the
// linker's 128-byte DOS part, PE headers in two file blocks, three sections
// (.text, .data with the export directory at its start, .reloc), then a
// COFF symbol table with the __gauge_* marks. Tests change one thing in it
// and look at what finish_module makes of it.
//
//   file    RVA     content
//   0x000           DOS header, e_lfanew 0x80, and a DOS program
//   0x080           "PE\0\0", headers, section table, zeros up to 0x400
//   0x400   0x1000  .text   one block, every byte 0xC3
//   0x600   0x2000  .data   two blocks: export directory (0x60 bytes), then
//                           bytes 0xD0.., import tables at 0x200 when built
//   0xA00   0x3000  .reloc  one block, every byte 0x5E
//   0xC00           symbol table, string table
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace layout_test {

inline constexpr std::uint32_t linked_nt_headers = 0x80;
inline constexpr std::uint32_t linked_size_of_headers = 0x400;
inline constexpr std::uint32_t raw_data_size = 0x800;  // all three sections
inline constexpr std::uint32_t data_rva = 0x2000;
inline constexpr std::uint32_t data_raw = 0x600;
inline constexpr std::uint32_t export_size = 0x60;
inline constexpr std::uint32_t import_rva = 0x2200;
inline constexpr std::uint32_t import_size = 0x28;
inline constexpr std::uint32_t iat_rva = 0x2240;
inline constexpr std::uint32_t iat_size = 0x8;

struct SymbolSpec {
  std::string name;
  std::int16_t section;  // 1-based
  std::uint32_t value;   // from the section start
  std::uint8_t storage_class = 2;
  std::uint8_t aux_records = 0;
};

struct LinkedImageSpec {
  bool imports = false;
  std::vector<SymbolSpec> symbols;  // filled by the constructor below
  LinkedImageSpec();                // the marks of a module without imports
  void add_import_marks();
};

std::vector<std::uint8_t> build_linked_image(const LinkedImageSpec& spec);

// Field offsets of the built image, for tests that break one field.
inline constexpr std::uint32_t file_header = linked_nt_headers + 4;
inline constexpr std::uint32_t optional_header = file_header + 20;
inline constexpr std::uint32_t section_table = optional_header + 224;

std::uint32_t get32(const std::vector<std::uint8_t>& bytes, std::size_t offset);
std::uint16_t get16(const std::vector<std::uint8_t>& bytes, std::size_t offset);
void put32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);
void put16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value);

}  // namespace layout_test
