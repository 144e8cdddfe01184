#include "linked_module.h"

#include <algorithm>

#include "layout_error.h"
#include "little_endian.h"
#include "pe_layout.h"

namespace module_layout {
namespace {

using pe::FileHeader;
using pe::OptionalHeader;
using pe::SectionHeader;
using pe::Symbol;

constexpr std::uint32_t largest_section_count = 96;  // the limit of the system's loaders

// Digits come out lowest first and are put in front, so 255 gives "0xff". The loop body runs at
// least once, so 0 gives "0x0".
std::string hex(std::uint64_t value) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), digits[value % 16]);
    value /= 16;
  } while (value != 0);
  return "0x" + text;
}

// A name of exactly 8 characters has no NUL; find then returns npos and substr keeps all 8.
std::string section_name(std::span<const std::uint8_t> image, std::uint32_t header) {
  require_within(image.size(), header, 8, "section name");
  std::string name(reinterpret_cast<const char*>(&image[header]), 8);
  return name.substr(0, name.find('\0'));
}

// next_raw is the offset where the next stored section has to begin. With headers of 0x400 bytes
// and a first section of 0x600, the second must start at 0xa00.
void read_sections(std::span<const std::uint8_t> image, LinkedModule& module, std::uint16_t count) {
  std::uint64_t next_raw = module.size_of_headers;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t header = module.section_table + i * SectionHeader::size;
    SectionPlace section{
        .name = section_name(image, header),
        .header = header,
        .virtual_address = read_le<std::uint32_t>(image, header + SectionHeader::virtual_address, "VirtualAddress"),
        .virtual_size = read_le<std::uint32_t>(image, header + SectionHeader::virtual_size, "VirtualSize"),
        .pointer_to_raw_data =
            read_le<std::uint32_t>(image, header + SectionHeader::pointer_to_raw_data, "PointerToRawData"),
        .size_of_raw_data = read_le<std::uint32_t>(image, header + SectionHeader::size_of_raw_data, "SizeOfRawData"),
    };
    // Sections that take no space in the file are not held to the chain and do not advance it.
    if (section.size_of_raw_data != 0) {
      // Moving the raw data down as one block keeps it right only when the
      // sections follow the headers and each other with no gap.
      if (section.pointer_to_raw_data != next_raw) {
        throw LayoutError("section " + section.name + " has its raw data at " + hex(section.pointer_to_raw_data) +
                          ", expected " + hex(next_raw) + " (right after the headers or the section before)");
      }
      if (section.size_of_raw_data % module.file_alignment != 0) {
        throw LayoutError("section " + section.name + " has " + std::to_string(section.size_of_raw_data) +
                          " bytes of raw data, not a multiple of the file alignment");
      }
      require_within(image.size(), section.pointer_to_raw_data, section.size_of_raw_data, "section raw data");
      next_raw += section.size_of_raw_data;
    }
    // Sections without raw data are added as well, because symbols refer to sections by their
    // position in this list.
    module.sections.push_back(section);
  }
  // Equals size_of_headers when no section has raw data.
  module.raw_data_end = static_cast<std::uint32_t>(next_raw);
}

// Needs raw_data_end, so it can only run after read_sections.
void read_symbol_table(std::span<const std::uint8_t> image, LinkedModule& module) {
  module.symbol_table =
      read_le<std::uint32_t>(image, module.file_header + FileHeader::pointer_to_symbol_table, "PointerToSymbolTable");
  module.symbol_count =
      read_le<std::uint32_t>(image, module.file_header + FileHeader::number_of_symbols, "NumberOfSymbols");
  if (module.symbol_table == 0) {
    throw LayoutError("no symbol table: link the module without -s, and finish it only once");
  }
  // Everything from raw_data_end on is cut off later, so the symbols must start exactly there,
  // with no other data in between.
  if (module.symbol_table != module.raw_data_end) {
    throw LayoutError("the symbol table is at " + hex(module.symbol_table) + ", not right after the sections' raw data (" +
                      hex(module.raw_data_end) + ")");
  }
  // The count includes auxiliary records, which have the same size. The product is taken in 64
  // bits so that a huge count cannot wrap and pass the range check.
  const std::uint64_t string_table = module.symbol_table + std::uint64_t{module.symbol_count} * Symbol::size;
  require_within(image.size(), module.symbol_table, string_table - module.symbol_table, "symbol table");
  const std::uint32_t string_table_size = read_le<std::uint32_t>(image, string_table, "string table size");
  // The size field counts its own 4 bytes, so an empty string table has size 4. Requiring it to
  // end the file makes sure that nothing but symbols and strings is dropped.
  if (string_table_size < 4 || string_table + string_table_size != image.size()) {
    throw LayoutError("the string table (" + std::to_string(string_table_size) +
                      " bytes) does not end the file: something follows the symbols");
  }
  module.string_table = static_cast<std::uint32_t>(string_table);
}

// Names of up to 8 characters stand in the record itself. For longer ones the first 4 bytes are
// zero and the next 4 give an offset into the string table. The view returned points into the
// image and is valid only as long as those bytes are.
std::string_view symbol_name(std::span<const std::uint8_t> image, const LinkedModule& module, std::uint32_t record) {
  if (read_le<std::uint32_t>(image, record + Symbol::name, "symbol name") != 0) {
    const auto* name = reinterpret_cast<const char*>(&image[record + Symbol::name]);
    // A name that fills all 8 bytes has no NUL; find then returns name + 8 and the length is 8.
    return {name, static_cast<std::size_t>(std::find(name, name + 8, '\0') - name)};
  }
  const std::uint32_t offset = read_le<std::uint32_t>(image, record + Symbol::name_offset, "symbol name offset");
  const std::uint64_t start = std::uint64_t{module.string_table} + offset;
  // Offsets below 4 would point into the table's size field.
  if (offset < 4 || start >= image.size()) {
    throw LayoutError("a symbol's name lies outside the string table");
  }
  const auto* name = reinterpret_cast<const char*>(&image[start]);
  const auto* end = reinterpret_cast<const char*>(image.data() + image.size());
  // The search is bounded by the end of the image, which is also the end of the string table.
  const auto* nul = std::find(name, end, '\0');
  if (nul == end) {
    throw LayoutError("a symbol's name runs past the end of the string table");
  }
  return {name, static_cast<std::size_t>(nul - name)};
}

}  // namespace

LinkedModule read_linked_module(std::span<const std::uint8_t> image) {
  LinkedModule module{};
  // The size is tested first, so the two bytes can be read without going past a short or empty
  // file.
  if (image.size() < pe::dos_header_size || image[0] != 'M' || image[1] != 'Z') {
    throw LayoutError("not a Windows image: no MZ header");
  }
  module.nt_headers = read_le<std::uint32_t>(image, pe::dos_e_lfanew, "e_lfanew");
  if (module.nt_headers % 8 != 0) {
    throw LayoutError("e_lfanew " + hex(module.nt_headers) + " is not a multiple of 8");
  }
  require_within(image.size(), module.nt_headers, pe::signature_size, "PE signature");
  if (!std::equal(image.begin() + module.nt_headers, image.begin() + module.nt_headers + 4, "PE\0\0")) {
    throw LayoutError("no PE signature at e_lfanew " + hex(module.nt_headers));
  }
  module.file_header = module.nt_headers + pe::signature_size;
  // The optional header directly follows the file header, which has a fixed size.
  module.optional_header = module.file_header + FileHeader::size;
  if (read_le<std::uint16_t>(image, module.file_header + FileHeader::machine, "Machine") != pe::machine_i386) {
    throw LayoutError("not an i386 image");
  }
  // The section table is located by adding OptionalHeader::size, which holds only if the file
  // states that very size.
  if (read_le<std::uint16_t>(image, module.file_header + FileHeader::size_of_optional_header,
                             "SizeOfOptionalHeader") != OptionalHeader::size ||
      read_le<std::uint16_t>(image, module.optional_header + OptionalHeader::magic, "Magic") != pe::pe32_magic ||
      read_le<std::uint32_t>(image, module.optional_header + OptionalHeader::number_of_rva_and_sizes,
                             "NumberOfRvaAndSizes") != pe::data_directory_count) {
    throw LayoutError("not a PE32 image with the standard optional header and 16 data directories");
  }
  const std::uint16_t section_count =
      read_le<std::uint16_t>(image, module.file_header + FileHeader::number_of_sections, "NumberOfSections");
  if (section_count == 0 || section_count > largest_section_count) {
    throw LayoutError(std::to_string(section_count) + " sections: a module has 1 to " +
                      std::to_string(largest_section_count));
  }
  module.section_table = module.optional_header + OptionalHeader::size;
  module.headers_end = module.section_table + section_count * SectionHeader::size;
  module.file_alignment =
      read_le<std::uint32_t>(image, module.optional_header + OptionalHeader::file_alignment, "FileAlignment");
  // A power of two shares no bit with the number below it: 512 & 511 is 0, but 768 & 767 is 512.
  if (module.file_alignment < 512 || module.file_alignment > 65536 ||
      (module.file_alignment & (module.file_alignment - 1)) != 0) {
    throw LayoutError("file alignment " + std::to_string(module.file_alignment) +
                      " is not a power of two from 512 to 65536");
  }
  module.size_of_headers =
      read_le<std::uint32_t>(image, module.optional_header + OptionalHeader::size_of_headers, "SizeOfHeaders");
  // Since headers_end is at most size_of_headers, which is at most the file size, the whole
  // section table lies in the file.
  if (module.size_of_headers < module.headers_end || module.size_of_headers % module.file_alignment != 0 ||
      module.size_of_headers > image.size()) {
    throw LayoutError("SizeOfHeaders " + std::to_string(module.size_of_headers) +
                      " does not hold the headers or is not a whole number of file blocks");
  }
  read_sections(image, module, section_count);
  read_symbol_table(image, module);
  return module;
}

// Returns the symbol's RVA, or nothing when no external symbol has the name. The scan goes through
// the whole table even after a match, so that a second definition is noticed.
std::optional<std::uint32_t> find_symbol(std::span<const std::uint8_t> image, const LinkedModule& module,
                                         std::string_view name) {
  std::optional<std::uint32_t> found;
  for (std::uint32_t index = 0; index < module.symbol_count; ++index) {
    const std::uint32_t record = module.symbol_table + index * Symbol::size;
    const std::uint8_t aux = read_le<std::uint8_t>(image, record + Symbol::number_of_aux_symbols, "symbol");
    // Symbols of other storage classes are passed over, so a file-local symbol of the same name
    // neither matches nor counts as a duplicate.
    const bool external = read_le<std::uint8_t>(image, record + Symbol::storage_class, "symbol") ==
                          pe::storage_class_external;
    if (external && symbol_name(image, module, record) == name) {
      if (found) {
        throw LayoutError("symbol " + std::string(name) + " is defined twice");
      }
      // Read as signed because COFF gives special symbols numbers of 0 and below: 0 is undefined,
      // -1 an absolute value. Section numbers proper start at 1, hence the index minus 1 below.
      const auto section_number =
          static_cast<std::int16_t>(read_le<std::uint16_t>(image, record + Symbol::section_number, "symbol"));
      const std::uint32_t value = read_le<std::uint32_t>(image, record + Symbol::value, "symbol");
      if (section_number < 1 || static_cast<std::size_t>(section_number) > module.sections.size()) {
        throw LayoutError("symbol " + std::string(name) + " is in no section");
      }
      const SectionPlace& section = module.sections[static_cast<std::size_t>(section_number) - 1];
      // A value equal to the virtual size is allowed: a symbol that marks the end of a table may
      // lie just past the section's last byte.
      if (value > section.virtual_size) {
        throw LayoutError("symbol " + std::string(name) + " lies past the end of section " + section.name);
      }
      // The value is an offset within the section: 0x120 in a section at 0x3000 gives 0x3120.
      found = section.virtual_address + value;
    }
    // Auxiliary records follow their symbol and must not be read as symbols: from index 5 with two
    // of them, the next symbol is at 8.
    index += aux;
  }
  return found;
}

}  // namespace module_layout
