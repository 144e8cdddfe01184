// Reads the layout of a module as the linker wrote it: headers, sections in
// file order, and the COFF symbol table left in it for finish_module. Every
// offset and count is checked against the file; anything finish_module
// could not rewrite safely throws LayoutError.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace module_layout {

struct SectionPlace {
  std::string name;
  std::uint32_t header;  // file offset of its section header
  std::uint32_t virtual_address;
  std::uint32_t virtual_size;
  std::uint32_t pointer_to_raw_data;
  std::uint32_t size_of_raw_data;
};

struct LinkedModule {
  std::uint32_t nt_headers;       // "PE\0\0", from e_lfanew
  std::uint32_t file_header;
  std::uint32_t optional_header;
  std::uint32_t section_table;
  std::uint32_t headers_end;      // end of the section table
  std::uint32_t size_of_headers;
  std::uint32_t file_alignment;
  std::vector<SectionPlace> sections;
  std::uint32_t raw_data_end;     // where the last section's raw data ends
  std::uint32_t symbol_table;
  std::uint32_t symbol_count;
  std::uint32_t string_table;     // its 4-byte size, then the names
};

LinkedModule read_linked_module(std::span<const std::uint8_t> image);

// The relative virtual address of an external symbol, or nothing when the
// symbol table has none of that name. A symbol outside every section, or
// named twice, throws.
std::optional<std::uint32_t> find_symbol(std::span<const std::uint8_t> image, const LinkedModule& module,
                                         std::string_view name);

}  // namespace module_layout
