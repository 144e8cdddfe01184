#include "finish_module.h"

#include <algorithm>
#include <array>
#include <string>

#include "layout_error.h"
#include "linked_module.h"
#include "little_endian.h"
#include "pe_checksum.h"
#include "pe_layout.h"

namespace module_layout {
namespace {

using pe::Directory;
using pe::FileHeader;
using pe::OptionalHeader;
using pe::SectionHeader;

// The end symbol marks the first byte after the table, so the size is end minus start.
struct DirectorySymbols {
  Directory directory;
  const char* start;
  const char* end;
};

// What the linker script marks. The export directory is always there; the
// two import tables come together, in a module that imports anything.
constexpr DirectorySymbols export_symbols{Directory::export_table, "__gauge_export_directory",
                                          "__gauge_export_directory_end"};
constexpr std::array import_symbols{
    DirectorySymbols{Directory::import_table, "__gauge_import_directory", "__gauge_import_directory_end"},
    DirectorySymbols{Directory::import_address_table, "__gauge_import_address_table",
                     "__gauge_import_address_table_end"},
};

// Run under DOS, the module says what it is and exits with status 1:
//   push cs / pop ds / mov dx, 000Eh / mov ah, 9 / int 21h / mov ax, 4C01h / int 21h
// followed by the "$"-ended line that DOS prints, at offset 0Eh from the
// program's start (0x40 in the file).
constexpr std::array<std::uint8_t, 14> dos_program{0x0E, 0x1F, 0xBA, 0x0E, 0x00, 0xB4, 0x09,
                                                   0xCD, 0x21, 0xB8, 0x01, 0x4C, 0xCD, 0x21};
// The string is 18 characters up to and including the "$"; sizeof also counts the closing NUL,
// which is why its users subtract 1.
constexpr char dos_message[] = "Windows module.\r\n$";

// The first two members go into the data directory as they are; the third serves to read the
// table's own bytes.
struct Extent {
  std::uint32_t rva;
  std::uint32_t size;
  std::uint32_t raw_offset;  // in the linked file
};

// Rounds up to a multiple, for example 97 to 104 with alignment 8, while 96 stays 96. The
// alignment must not be zero.
std::uint32_t align_up(std::uint32_t value, std::uint32_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

// An entry is an RVA followed by a size, 4 bytes each, and the directory's number is its index.
std::uint64_t directory_offset(std::uint64_t optional_header, Directory directory) {
  return optional_header + OptionalHeader::data_directory +
         std::uint64_t{static_cast<std::uint32_t>(directory)} * pe::data_directory_entry_size;
}

// Finds a table from its two symbols and turns its RVA into a file offset. Missing marks, an empty
// table and one that is not wholly stored in the file are all refused.
Extent table_extent(std::span<const std::uint8_t> image, const LinkedModule& module, const DirectorySymbols& symbols) {
  const auto start = find_symbol(image, module, symbols.start);
  const auto end = find_symbol(image, module, symbols.end);
  if (!start || !end) {
    throw LayoutError(std::string("the linker script does not mark ") + (start ? symbols.end : symbols.start));
  }
  if (*end <= *start) {
    throw LayoutError(std::string(symbols.start) + " is empty or ends before it starts");
  }
  if (*start % 4 != 0) {
    throw LayoutError(std::string(symbols.start) + " is not aligned to 4 bytes");
  }
  const auto section = std::find_if(module.sections.begin(), module.sections.end(), [&](const SectionPlace& s) {
    // Bytes past size_of_raw_data are not in the file, and bytes past virtual_size are only
    // padding, so the smaller one is the limit. With a section at 0x3000, virtual size 0x450 and
    // raw size 0x600, a table may end at 0x3450 at most. The first test keeps the subtraction from
    // wrapping.
    return *start >= s.virtual_address && *end - s.virtual_address <= std::min(s.virtual_size, s.size_of_raw_data);
  });
  if (section == module.sections.end()) {
    throw LayoutError(std::string(symbols.start) + " does not lie within the raw data of one section");
  }
  // For example, a start of 0x3100 in a section at 0x3000 whose raw data begins at 0x800 gives
  // offset 0x900.
  return {*start, *end - *start, section->pointer_to_raw_data + (*start - section->virtual_address)};
}

// The linker writes the addresses inside the export directory as if the
// directory began its output section; anywhere else they point beside it.
void require_export_addresses_inside(std::span<const std::uint8_t> image, Extent exports) {
  // A table shorter than the record would make the reads below take bytes that belong to something
  // else.
  if (exports.size < pe::ExportDirectory::size) {
    throw LayoutError("the export directory is " + std::to_string(exports.size) + " bytes, shorter than its record");
  }
  for (const std::uint32_t field : {pe::ExportDirectory::name, pe::ExportDirectory::address_of_functions,
                                    pe::ExportDirectory::address_of_names,
                                    pe::ExportDirectory::address_of_name_ordinals}) {
    const auto rva = read_le<std::uint32_t>(image, std::uint64_t{exports.raw_offset} + field, "export directory");
    // Only the address where each table starts is checked. The first comparison keeps the
    // subtraction from wrapping.
    if (rva < exports.rva || rva - exports.rva >= exports.size) {
      throw LayoutError("the export directory at RVA " + std::to_string(exports.rva) +
                        " refers to its own tables at RVA " + std::to_string(rva) +
                        ", outside it: it must open its section in the linker script");
    }
  }
}

void place_directory(std::span<std::uint8_t> image, std::uint64_t optional_header, Directory directory,
                     Extent extent) {
  const std::uint64_t entry = directory_offset(optional_header, directory);
  // A nonzero entry means the linker found a table of its own; overwriting it would hide that
  // table.
  if (read_le<std::uint32_t>(image, entry, "data directory") != 0 ||
      read_le<std::uint32_t>(image, entry + 4, "data directory") != 0) {
    throw LayoutError("the linker already filled data directory " + std::to_string(static_cast<int>(directory)) +
                      ": its table must sit in .data between the marking symbols");
  }
  write_le(image, entry, extent.rva, "data directory");
  write_le(image, entry + 4, extent.size, "data directory");
}

}  // namespace

std::vector<std::uint8_t> finish_module(std::span<const std::uint8_t> linked) {
  const LinkedModule module = read_linked_module(linked);

  const Extent exports = table_extent(linked, module, export_symbols);
  require_export_addresses_inside(linked, exports);
  // One start symbol is enough to demand both tables, so a half-marked pair fails in table_extent
  // and is not silently left out.
  const bool imports = find_symbol(linked, module, import_symbols[0].start).has_value() ||
                       find_symbol(linked, module, import_symbols[1].start).has_value();

  // New headers: the DOS header, the short DOS program, then the PE headers
  // and section table at the next multiple of 8; the raw data follows at the
  // next file block.
  const auto dos_program_size = static_cast<std::uint32_t>(dos_program.size() + sizeof dos_message - 1);
  const std::uint32_t nt_headers = align_up(pe::dos_header_size + dos_program_size, 8);
  const std::uint32_t pe_headers_size = module.headers_end - module.nt_headers;
  // With four sections the PE headers take 4 + 20 + 224 + 160 = 408 bytes. From 96 they end at 504
  // and fit one 512-byte block; from 128 they would end at 536 and need two.
  const std::uint32_t size_of_headers = align_up(nt_headers + pe_headers_size, module.file_alignment);
  const std::uint32_t raw_data_size = module.raw_data_end - module.size_of_headers;
  // Signed, because the raw data normally moves down: 512 - 1024 gives -512.
  const std::int64_t raw_data_shift = std::int64_t{size_of_headers} - module.size_of_headers;
  // Section addresses stay fixed and the headers are mapped below them, so larger headers must not
  // reach the first section.
  if (size_of_headers > module.sections.front().virtual_address) {
    throw LayoutError("the headers would need " + std::to_string(size_of_headers) +
                      " bytes, past the first section's address");
  }

  // The zero fill supplies the padding after the headers. Copying stops at raw_data_end, which is
  // what drops the symbol and string tables.
  std::vector<std::uint8_t> finished(size_of_headers + raw_data_size, 0);
  // e_lfanew is the last field of the DOS header, so everything before it is kept and only this
  // field is new.
  std::copy_n(linked.begin(), pe::dos_e_lfanew, finished.begin());
  write_le(std::span(finished), pe::dos_e_lfanew, nt_headers, "e_lfanew");
  auto program = std::copy(dos_program.begin(), dos_program.end(), finished.begin() + pe::dos_header_size);
  std::copy_n(dos_message, sizeof dos_message - 1, program);
  std::copy_n(linked.begin() + module.nt_headers, pe_headers_size, finished.begin() + nt_headers);
  std::copy_n(linked.begin() + module.size_of_headers, raw_data_size, finished.begin() + size_of_headers);

  // Header fields, at their new place.
  const auto moved = [&](std::uint64_t linked_offset) { return linked_offset + nt_headers - module.nt_headers; };
  std::span<std::uint8_t> image(finished);
  write_le(image, moved(module.optional_header + OptionalHeader::size_of_headers), size_of_headers, "SizeOfHeaders");
  for (const SectionPlace& section : module.sections) {
    // A section without raw data has nothing in the file, so its pointer is left alone.
    if (section.size_of_raw_data != 0) {
      write_le(image, moved(section.header + SectionHeader::pointer_to_raw_data),
               static_cast<std::uint32_t>(section.pointer_to_raw_data + raw_data_shift), "PointerToRawData");
    }
  }
  const std::uint64_t file_header = moved(module.file_header);
  // The table is gone, so its pointer and count must be zero. A second run on the result then
  // stops at the missing symbol table.
  write_le(image, file_header + FileHeader::pointer_to_symbol_table, std::uint32_t{0}, "PointerToSymbolTable");
  write_le(image, file_header + FileHeader::number_of_symbols, std::uint32_t{0}, "NumberOfSymbols");
  const auto characteristics = read_le<std::uint16_t>(image, file_header + FileHeader::characteristics, "");
  write_le(image, file_header + FileHeader::characteristics,
           static_cast<std::uint16_t>(characteristics | pe::local_symbols_stripped), "Characteristics");

  const std::uint64_t optional_header = moved(module.optional_header);
  place_directory(image, optional_header, export_symbols.directory, exports);
  if (imports) {
    for (const DirectorySymbols& symbols : import_symbols) {
      // The extent is taken from the linked image, since the symbols exist only there; its RVA and
      // size hold for the finished image too.
      place_directory(image, optional_header, symbols.directory, table_extent(linked, module, symbols));
    }
  }

  const std::uint64_t checksum = optional_header + OptionalHeader::check_sum;
  // The sum covers the whole file, so a write after this would make it wrong.
  write_le(image, checksum, pe_checksum(image, checksum), "CheckSum");
  return finished;
}

}  // namespace module_layout
