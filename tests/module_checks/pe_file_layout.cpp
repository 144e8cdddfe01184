/*
 * Checks the headers, sections, directories and checksum of a 32-bit Windows DLL file against a
 * set of rules, and describes each breach in words. A caller loads the file once with
 * read_module_file and then calls check for each rule; an empty result means that the rule holds.
 * Each call parses the headers afresh into a Headers value, which also records why later fields
 * cannot be used, and hands it to one function per rule. Reads from the loaded bytes are
 * bounds-checked, so a damaged file yields findings instead of stray reads.
 */
#include "pe_file_layout.h"

#include <windows.h>
// imagehlp.h needs windows.h first.
#include <imagehlp.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace pe_file_layout {

// The views point at string literals, so they stay valid for the whole run. A value outside the
// listed rules gives "unknown".
std::string_view rule_name(Rule rule) {
  switch (rule) {
    case Rule::dos_header: return "dos_header";
    case Rule::nt_headers: return "nt_headers";
    case Rule::alignment: return "alignment";
    case Rule::section_layout: return "section_layout";
    case Rule::image_sizes: return "image_sizes";
    case Rule::directories_and_entry: return "directories_and_entry";
    case Rule::symbol_table: return "symbol_table";
    case Rule::checksum: return "checksum";
  }
  return "unknown";
}

// A file that cannot be opened is reported through read_error, not by an exception, and
// read_headers later turns that text into a finding.
ModuleFile read_module_file(const std::string& path) {
  ModuleFile file{path, {}, {}};
  // Binary mode matters on Windows: text mode would turn CR LF pairs into LF and shift every
  // offset after them.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.read_error = "cannot open " + path;
    return file;
  }
  file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) file.read_error = "cannot read " + path;
  return file;
}

namespace {

// The loaders of Windows 95 and 98 need each section on pages of its own;
// 512 is the smallest file alignment NT 4.0 takes with page-aligned sections.
constexpr uint64_t page_size = 0x1000;
constexpr uint64_t sector_size = 0x200;

// Formats in a stream of its own, so std::hex does not carry over to the numbers that say writes
// afterwards in decimal.
std::string hex(uint64_t value) {
  std::ostringstream out;
  out << "0x" << std::hex << value;
  return out.str();
}

template <class... Pieces>
std::string say(const Pieces&... pieces) {
  // Pieces are written in argument order with nothing between them, so callers supply their own
  // spaces. Plain integers come out in decimal; addresses and flags go through hex first.
  std::ostringstream out;
  (out << ... << pieces);
  return out.str();
}

// Every read of the file goes through here: a field past its end is absent,
// never read.
template <class T>
std::optional<T> read_at(const std::vector<unsigned char>& bytes, uint64_t offset) {
  // The offset is tested first so that the subtraction cannot wrap below zero. Adding sizeof(T) to
  // the offset instead could wrap for a huge offset and let it through.
  if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return std::nullopt;
  T value;
  // The offset comes from the file and may not be aligned for T, so the bytes are copied out and
  // not read through a cast pointer.
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// Integer division drops the remainder: 0x1234 by 0x200 becomes 0x1433 / 0x200 = 0xA blocks, or
// 0x1400. A multiple, zero included, stays as it is. The alignment must not be 0, which check
// makes sure of before the rules that round.
uint64_t round_up(uint64_t value, uint64_t alignment) { return (value + alignment - 1) / alignment * alignment; }

// Clearing the lowest set bit leaves nothing only if there was just one: 0x200 & 0x1FF is 0, but
// 0x300 & 0x2FF is 0x200. Zero has to be ruled out separately.
bool is_power_of_two(uint64_t value) { return value != 0 && (value & (value - 1)) == 0; }

// The headers as a loader finds them, and what keeps a rule from reading them.
struct Headers {
  // Empty if the file could not be read or is shorter than a DOS header.
  std::optional<IMAGE_DOS_HEADER> dos;
  // Empty exactly when nt_unreadable holds a reason. It can be set while unusable is not empty,
  // and check_nt_headers relies on that.
  std::optional<IMAGE_NT_HEADERS32> nt;
  uint64_t nt_offset = 0;
  uint64_t headers_end = 0;  // just past the section table
  // Filled only when unusable is empty, so an empty list by itself does not mean that the file
  // states no sections.
  std::vector<IMAGE_SECTION_HEADER> sections;
  // Whenever this is set, unusable is set to the same text.
  std::string nt_unreadable;  // why the NT headers cannot be read at all
  std::string unusable;       // why the fields the later rules read cannot be trusted
};

// Works from the front of the file and stops at the first obstacle, leaving the reason in the
// result. What was read up to then stays available to the DOS and NT header rules.
Headers read_headers(const ModuleFile& file) {
  Headers h;
  const std::vector<unsigned char>& bytes = file.bytes;
  if (!file.read_error.empty()) {
    h.nt_unreadable = h.unusable = file.read_error;
    return h;
  }
  h.dos = read_at<IMAGE_DOS_HEADER>(bytes, 0);
  if (!h.dos) {
    h.nt_unreadable = h.unusable = say("the file of ", bytes.size(), " bytes is shorter than a DOS header");
    return h;
  }
  // e_lfanew is signed. Going through uint32_t turns -4 into 0xFFFFFFFC, an offset that read_at
  // can test against the file size, and not into a sign-extended 64-bit number.
  h.nt_offset = static_cast<uint32_t>(h.dos->e_lfanew);
  h.nt = read_at<IMAGE_NT_HEADERS32>(bytes, h.nt_offset);
  if (h.dos->e_magic != IMAGE_DOS_SIGNATURE) {
    h.nt_unreadable = "the file has no \"MZ\" signature";
  } else if (!h.nt) {
    h.nt_unreadable = say("the NT headers at e_lfanew ", hex(h.nt_offset), " run past the end of the file (",
                          bytes.size(), " bytes)");
  }
  if (!h.nt_unreadable.empty()) {
    // Without the "MZ" signature e_lfanew means nothing, so headers that happened to be readable
    // there are dropped.
    h.nt.reset();
    h.unusable = h.nt_unreadable;
    return h;
  }
  // The section table follows the optional header at the size the file
  // header states, as the loaders find it.
  const IMAGE_FILE_HEADER& file_header = h.nt->FileHeader;
  // With e_lfanew 0x80 and the usual optional header of 0xE0 bytes, the table starts at 0x80 +
  // 0x18 + 0xE0 = 0x178. Five sections of 40 bytes then put headers_end at 0x240.
  const uint64_t table = h.nt_offset + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + file_header.SizeOfOptionalHeader;
  h.headers_end = table + uint64_t{file_header.NumberOfSections} * sizeof(IMAGE_SECTION_HEADER);

  // The first mismatch gives the reason, and the order matters: the magic and sizes mean something
  // only after the signature is right.
  if (h.nt->Signature != IMAGE_NT_SIGNATURE) {
    h.unusable = "the file has no \"PE\\0\\0\" signature";
  } else if (h.nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
    h.unusable = say("the optional header is not PE32 (Magic ", hex(h.nt->OptionalHeader.Magic), ")");
  } else if (file_header.SizeOfOptionalHeader != sizeof(IMAGE_OPTIONAL_HEADER32)) {
    h.unusable = say("SizeOfOptionalHeader ", hex(file_header.SizeOfOptionalHeader),
                     " puts the data directories and section table out of place");
  } else if (h.headers_end > bytes.size()) {
    h.unusable = say("the section table ends at ", hex(h.headers_end), ", past the end of the file");
  }
  if (!h.unusable.empty()) return h;
  // headers_end was found to lie within the file, so each of these reads has a value to
  // dereference.
  for (uint64_t i = 0; i < file_header.NumberOfSections; ++i)
    h.sections.push_back(*read_at<IMAGE_SECTION_HEADER>(bytes, table + i * sizeof(IMAGE_SECTION_HEADER)));
  return h;
}

// A name that fills all eight bytes has no terminating zero, so the search is bounded by the array
// and not left to a C string function.
std::string section_name(const IMAGE_SECTION_HEADER& section) {
  const auto* end = std::find(std::begin(section.Name), std::end(section.Name), 0);
  return {std::begin(section.Name), end};
}

// The index counts from 0 but the text from 1: index 0 of five sections reads "section 1 of 5".
std::string describe(const Headers& h, size_t index) {
  return say(section_name(h.sections[index]), " (section ", index + 1, " of ", h.sections.size(), ")");
}

// The section whose virtual range holds all of [rva, rva + size).
const IMAGE_SECTION_HEADER* section_holding(const Headers& h, uint64_t rva, uint64_t size) {
  // The sums are made in 64 bits, so a range near the top of the 32-bit address space does not
  // wrap round to a small end. If sections overlap, the first in the table is returned.
  for (const IMAGE_SECTION_HEADER& s : h.sections)
    if (rva >= s.VirtualAddress && rva + size <= uint64_t{s.VirtualAddress} + s.Misc.VirtualSize) return &s;
  return nullptr;
}

// Where [rva, rva + size) lies in the file, if a section's raw data holds it
// and the file is long enough.
std::optional<uint64_t> file_offset(const ModuleFile& file, const Headers& h, uint64_t rva, uint64_t size) {
  const IMAGE_SECTION_HEADER* s = section_holding(h, rva, size);
  // A section's virtual size may exceed its raw size, and the bytes in between exist only in
  // memory, so being inside the section is not enough.
  if (s == nullptr || rva - s->VirtualAddress + size > s->SizeOfRawData) return std::nullopt;
  // For a section at RVA 0x1000 with raw data at 0x400, RVA 0x1010 lies at file offset 0x410.
  const uint64_t offset = s->PointerToRawData + (rva - s->VirtualAddress);
  if (offset + size > file.bytes.size()) return std::nullopt;
  return offset;
}

// Runs even when the headers are unusable, so it has to allow for a missing dos or nt.
std::vector<std::string> check_dos_header(const ModuleFile& file, const Headers& h) {
  if (!h.dos) return {h.unusable};
  std::vector<std::string> found;
  if (h.dos->e_magic != IMAGE_DOS_SIGNATURE)
    found.push_back(say("e_magic is ", hex(h.dos->e_magic), ", not \"MZ\""));
  if (h.nt_offset % 4 != 0) found.push_back(say("e_lfanew ", hex(h.nt_offset), " is not a multiple of 4"));
  if (!h.nt) {
    // With a wrong e_magic, nt_unreadable only repeats the signature finding already made above.
    if (h.dos->e_magic == IMAGE_DOS_SIGNATURE) found.push_back(h.nt_unreadable);
    return found;
  }
  const uint64_t size_of_headers = h.nt->OptionalHeader.SizeOfHeaders;
  if (h.headers_end > size_of_headers)
    found.push_back(say("the NT headers and section table end at ", hex(h.headers_end), ", past SizeOfHeaders ",
                        hex(size_of_headers)));
  if (h.headers_end > file.bytes.size())
    found.push_back(say("the section table ends at ", hex(h.headers_end), ", past the end of the file (",
                        file.bytes.size(), " bytes)"));
  return found;
}

// read_headers stops at the first bad field; this rule goes on and lists every mismatch it knows
// of, which is why check calls it even when unusable is set.
std::vector<std::string> check_nt_headers(const Headers& h) {
  if (!h.nt) return {"not checked: " + h.nt_unreadable};
  const IMAGE_FILE_HEADER& file_header = h.nt->FileHeader;
  const IMAGE_OPTIONAL_HEADER32& optional = h.nt->OptionalHeader;
  std::vector<std::string> found;
  if (h.nt->Signature != IMAGE_NT_SIGNATURE)
    found.push_back(say("Signature is ", hex(h.nt->Signature), ", not \"PE\\0\\0\""));
  if (file_header.Machine != IMAGE_FILE_MACHINE_I386)
    found.push_back(say("Machine ", hex(file_header.Machine), ", not i386 (", hex(IMAGE_FILE_MACHINE_I386), ")"));
  if (file_header.SizeOfOptionalHeader != sizeof(IMAGE_OPTIONAL_HEADER32))
    found.push_back(say("SizeOfOptionalHeader ", hex(file_header.SizeOfOptionalHeader), ", not ",
                        hex(sizeof(IMAGE_OPTIONAL_HEADER32)), " (a PE32 optional header)"));
  if (optional.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
    found.push_back(say("Magic ", hex(optional.Magic), ", not ", hex(IMAGE_NT_OPTIONAL_HDR32_MAGIC), " (PE32)"));
  if ((file_header.Characteristics & IMAGE_FILE_DLL) == 0)
    found.push_back(say("Characteristics ", hex(file_header.Characteristics), " lack IMAGE_FILE_DLL"));
  if (optional.NumberOfRvaAndSizes != IMAGE_NUMBEROF_DIRECTORY_ENTRIES)
    found.push_back(say("NumberOfRvaAndSizes ", optional.NumberOfRvaAndSizes, ", not ",
                        IMAGE_NUMBEROF_DIRECTORY_ENTRIES));
  return found;
}

// Like the rules after it, this one dereferences nt unconditionally: check calls it only when
// unusable is empty.
std::vector<std::string> check_alignment(const Headers& h) {
  const IMAGE_OPTIONAL_HEADER32& optional = h.nt->OptionalHeader;
  std::vector<std::string> found;
  if (optional.SectionAlignment != page_size)
    found.push_back(say("SectionAlignment ", hex(optional.SectionAlignment), ", not ", hex(page_size)));
  if (optional.FileAlignment != sector_size)
    found.push_back(say("FileAlignment ", hex(optional.FileAlignment), ", not ", hex(sector_size)));
  // The zero test must come first, or the remainder would divide by zero. check tests the
  // alignments only for the rules that round, and this is not one of them.
  if (optional.FileAlignment == 0 || optional.SizeOfHeaders % optional.FileAlignment != 0)
    found.push_back(say("SizeOfHeaders ", hex(optional.SizeOfHeaders), " is not a multiple of FileAlignment ",
                        hex(optional.FileAlignment)));
  return found;
}

// Walks the table once with two running expectations, the next virtual address and the next raw
// data offset. Each has a reason text beside it, so that a finding can say where the expected
// number came from.
std::vector<std::string> check_section_layout(const ModuleFile& file, const Headers& h) {
  const IMAGE_OPTIONAL_HEADER32& optional = h.nt->OptionalHeader;
  const uint64_t section_alignment = optional.SectionAlignment;
  const uint64_t file_alignment = optional.FileAlignment;
  if (h.sections.empty()) return {"the module has no sections"};
  std::vector<std::string> found;

  // Headers of 0x400 bytes with 0x1000 alignment put the first section at 0x1000.
  uint64_t expected_address = round_up(optional.SizeOfHeaders, section_alignment);
  std::string address_reason = say("SizeOfHeaders ", hex(optional.SizeOfHeaders), " rounded up to SectionAlignment");
  uint64_t raw_end = optional.SizeOfHeaders;
  std::string raw_reason = "SizeOfHeaders";
  for (size_t i = 0; i < h.sections.size(); ++i) {
    const IMAGE_SECTION_HEADER& s = h.sections[i];
    const std::string name = describe(h, i);
    if (s.VirtualAddress != expected_address)
      found.push_back(say(name, ": VirtualAddress ", hex(s.VirtualAddress), ", expected ", hex(expected_address), " (",
                          address_reason, ")"));
    if (s.PointerToRawData % file_alignment != 0)
      found.push_back(say(name, ": PointerToRawData ", hex(s.PointerToRawData), " is not a multiple of FileAlignment ",
                          hex(file_alignment)));
    if (s.SizeOfRawData % file_alignment != 0)
      found.push_back(say(name, ": SizeOfRawData ", hex(s.SizeOfRawData), " is not a multiple of FileAlignment ",
                          hex(file_alignment)));
    // A VirtualSize of 0x1234 allows up to 0x1400 bytes of raw data with 0x200 blocks; more would
    // be a block that the section does not need.
    const uint64_t virtual_in_blocks = round_up(s.Misc.VirtualSize, file_alignment);
    if (s.SizeOfRawData > virtual_in_blocks)
      found.push_back(say(name, ": SizeOfRawData ", hex(s.SizeOfRawData), " exceeds VirtualSize ",
                          hex(s.Misc.VirtualSize), " rounded up to FileAlignment (", hex(virtual_in_blocks), ")"));
    // A section without raw data (zero-filled only) has no place in the file.
    if (s.SizeOfRawData != 0) {
      if (s.PointerToRawData != raw_end)
        found.push_back(say(name, ": raw data at ", hex(s.PointerToRawData), ", expected ", hex(raw_end), " (",
                            raw_reason, ")"));
      // Goes on from where the section really is, not from where it was expected, so one misplaced
      // section does not make all later ones look wrong too.
      raw_end = uint64_t{s.PointerToRawData} + s.SizeOfRawData;
      raw_reason = say("where the raw data of ", section_name(s), " ends");
    }
    // The larger size counts: a VirtualSize of 0x1800 with 0x200 raw bytes spans 0x2000, so after
    // a section at 0x3000 the next is expected at 0x5000.
    const uint64_t span = round_up(std::max<uint64_t>(s.Misc.VirtualSize, s.SizeOfRawData), section_alignment);
    expected_address = s.VirtualAddress + span;
    address_reason = say(section_name(s), " at ", hex(s.VirtualAddress), " spans ", hex(span));
  }
  // raw_end is now the end of the last raw data in table order, or SizeOfHeaders if no section has
  // any. The file must end exactly there.
  const uint64_t size = file.bytes.size();
  if (size > raw_end)
    found.push_back(say(size - raw_end, " bytes follow the end of the last section's raw data at ", hex(raw_end)));
  if (size < raw_end)
    found.push_back(say("the file ends at ", hex(size), ", before the last section's raw data ends at ", hex(raw_end),
                        ": it is truncated"));
  return found;
}

// What the MinGW linker writes: the code and initialised-data sizes are the
// raw sizes summed over the sections flagged as such, the uninitialised one
// their virtual sizes in file blocks. (It leaves out debug sections, which a
// stripped module has none of.)
std::vector<std::string> check_image_sizes(const Headers& h) {
  const IMAGE_OPTIONAL_HEADER32& optional = h.nt->OptionalHeader;
  if (h.sections.empty()) return {"the module has no sections"};
  std::vector<std::string> found;
  const IMAGE_SECTION_HEADER& last = h.sections.back();
  // Uses the last section in the table: at 0x6000 with a VirtualSize of 0x1A4, the image ends at
  // 0x61A4 and rounds up to 0x7000.
  const uint64_t image_size = round_up(uint64_t{last.VirtualAddress} + last.Misc.VirtualSize, optional.SectionAlignment);
  if (optional.SizeOfImage != image_size)
    found.push_back(say("SizeOfImage ", hex(optional.SizeOfImage), ", expected ", hex(image_size), " (",
                        section_name(last), " at ", hex(last.VirtualAddress), " with VirtualSize ",
                        hex(last.Misc.VirtualSize), ", rounded up to SectionAlignment)"));
  // The sums are 64-bit so that they cannot wrap and by chance match the 32-bit header fields.
  uint64_t code = 0;
  uint64_t initialized = 0;
  uint64_t uninitialized = 0;
  for (const IMAGE_SECTION_HEADER& s : h.sections) {
    // These are separate tests, not a chain: a section with two of the flags counts towards both
    // sums.
    if ((s.Characteristics & IMAGE_SCN_CNT_CODE) != 0) code += s.SizeOfRawData;
    if ((s.Characteristics & IMAGE_SCN_CNT_INITIALIZED_DATA) != 0) initialized += s.SizeOfRawData;
    if ((s.Characteristics & IMAGE_SCN_CNT_UNINITIALIZED_DATA) != 0)
      uninitialized += round_up(s.Misc.VirtualSize, optional.FileAlignment);
  }
  if (optional.SizeOfCode != code)
    found.push_back(say("SizeOfCode ", hex(optional.SizeOfCode), ", expected ", hex(code),
                        " (the raw size of the code sections)"));
  if (optional.SizeOfInitializedData != initialized)
    found.push_back(say("SizeOfInitializedData ", hex(optional.SizeOfInitializedData), ", expected ", hex(initialized),
                        " (the raw size of the initialised-data sections)"));
  if (optional.SizeOfUninitializedData != uninitialized)
    found.push_back(say("SizeOfUninitializedData ", hex(optional.SizeOfUninitializedData), ", expected ",
                        hex(uninitialized), " (the uninitialised-data sections in file blocks)"));
  return found;
}

// Indexed by directory number, so the order must stay that of the IMAGE_DIRECTORY_ENTRY constants.
constexpr std::array<const char*, IMAGE_NUMBEROF_DIRECTORY_ENTRIES> directory_names{
    "export",           "import",       "resource",             "exception",        "certificate", "base relocation",
    "debug",            "architecture", "global pointer",       "thread-local storage",
    "load configuration", "bound import", "import address table", "delay import",     "runtime header",
    "reserved"};

void check_exports(const ModuleFile& file, const Headers& h, const IMAGE_DATA_DIRECTORY& directory,
                   std::vector<std::string>& found) {
  // Looks for export addresses that point back into the export directory. Findings are appended to
  // the caller's list, and the function returns early once a table it needs cannot be read.
  if (directory.Size < sizeof(IMAGE_EXPORT_DIRECTORY)) {
    found.push_back(say("the export directory's ", directory.Size, " bytes cannot hold its header"));
    return;
  }
  const std::optional<uint64_t> at = file_offset(file, h, directory.VirtualAddress, sizeof(IMAGE_EXPORT_DIRECTORY));
  if (!at) {
    found.push_back("the export directory's header cannot be read from the file");
    return;
  }
  const auto exports = *read_at<IMAGE_EXPORT_DIRECTORY>(file.bytes, *at);
  // With no functions there is no address table to look at, and its RVA need not point anywhere.
  if (exports.NumberOfFunctions == 0) return;
  // In 32 bits, 0x40000001 entries of 4 bytes would wrap to a table of 4 bytes and pass the range
  // test below.
  const uint64_t table_size = uint64_t{exports.NumberOfFunctions} * sizeof(DWORD);
  const std::optional<uint64_t> table = file_offset(file, h, exports.AddressOfFunctions, table_size);
  if (!table) {
    found.push_back(say("the export address table (", exports.NumberOfFunctions, " entries at RVA ",
                        hex(exports.AddressOfFunctions), ") lies in no section's raw data"));
    return;
  }
  // An address inside the export directory is, to every loader, the name of
  // a function in another library that the export forwards to.
  const uint64_t begin = directory.VirtualAddress;
  const uint64_t end = begin + directory.Size;
  // The whole table was located in the file above, so each read here has a value.
  for (uint64_t i = 0; i < exports.NumberOfFunctions; ++i) {
    const DWORD address = *read_at<DWORD>(file.bytes, *table + i * sizeof(DWORD));
    // The end is exclusive: for a directory at 0x5000 of 0x60 bytes, address 0x505F is reported
    // and 0x5060 is not. The ordinal in the message is the index plus Base.
    if (address >= begin && address < end)
      found.push_back(say("export address ", i, " (ordinal ", exports.Base + i, ") is RVA ", hex(address),
                          ", inside the export directory ", hex(begin), "..", hex(end),
                          ": a loader would take it for a forwarder"));
  }
}

void check_imports(const ModuleFile& file, const Headers& h, const IMAGE_DATA_DIRECTORY& directory,
                   std::vector<std::string>& found) {
  if (directory.VirtualAddress % 4 != 0)
    found.push_back(say("the import directory at RVA ", hex(directory.VirtualAddress), " is not 4-byte aligned"));
  // Loaders walk the descriptors until one is all zero; the size is not a count.
  for (uint64_t offset = 0; offset + sizeof(IMAGE_IMPORT_DESCRIPTOR) <= directory.Size;
       offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    // Each descriptor is located separately, because the stated size may run past what the file
    // holds.
    const std::optional<uint64_t> at =
        file_offset(file, h, directory.VirtualAddress + offset, sizeof(IMAGE_IMPORT_DESCRIPTOR));
    // Running out of file data ends in the same finding as running out of directory: no terminator
    // was seen.
    if (!at) break;
    const auto d = *read_at<IMAGE_IMPORT_DESCRIPTOR>(file.bytes, *at);
    // All five fields must be zero. One zero field is not a terminator, since a real descriptor
    // may have, for example, no time stamp.
    if (d.OriginalFirstThunk == 0 && d.TimeDateStamp == 0 && d.ForwarderChain == 0 && d.Name == 0 &&
        d.FirstThunk == 0)
      return;
  }
  found.push_back(say("no zero descriptor ends the import directory within its ", hex(directory.Size), " bytes"));
}

std::vector<std::string> check_directories_and_entry(const ModuleFile& file, const Headers& h) {
  const IMAGE_OPTIONAL_HEADER32& optional = h.nt->OptionalHeader;
  std::vector<std::string> found;
  // The count comes from the file and may exceed the 16 entries of the array, so it is capped
  // before it is used as a bound.
  const uint64_t count = std::min<uint64_t>(optional.NumberOfRvaAndSizes, IMAGE_NUMBEROF_DIRECTORY_ENTRIES);
  for (uint64_t i = 0; i < count; ++i) {
    const IMAGE_DATA_DIRECTORY& d = optional.DataDirectory[i];
    // A size of 0 means that the module has no such directory, whatever the address says.
    if (d.Size == 0) continue;
    const std::string name = say("the ", directory_names[i], " directory at RVA ", hex(d.VirtualAddress), " (",
                                 hex(d.Size), " bytes)");
    // This has to come before the section lookup, which would take the file offset for an RVA. A
    // certificate table is reported wherever it lies.
    if (i == IMAGE_DIRECTORY_ENTRY_SECURITY) {
      // Its address is a file offset, and the table follows the sections.
      found.push_back(say("the module names a certificate table at file offset ", hex(d.VirtualAddress),
                          ": it would lie past the last section's raw data"));
      continue;
    }
    const IMAGE_SECTION_HEADER* s = section_holding(h, d.VirtualAddress, d.Size);
    if (s == nullptr) {
      found.push_back(name + " lies in no single section's virtual range");
      continue;
    }
    // The directory fits the virtual range by now, but its tail could still lie in the zero-filled
    // part that the file does not store.
    if (d.VirtualAddress - s->VirtualAddress + uint64_t{d.Size} > s->SizeOfRawData)
      found.push_back(say(name, " runs past the raw data of ", section_name(*s), " (", hex(s->SizeOfRawData),
                          " bytes from RVA ", hex(s->VirtualAddress), ")"));
  }
  // The count is compared first so that an entry the header does not claim to have is left alone.
  // A directory already reported in the loop is still looked into here.
  if (count > IMAGE_DIRECTORY_ENTRY_EXPORT && optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].Size != 0)
    check_exports(file, h, optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT], found);
  if (count > IMAGE_DIRECTORY_ENTRY_IMPORT && optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].Size != 0)
    check_imports(file, h, optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT], found);

  const uint64_t entry = optional.AddressOfEntryPoint;
  // One byte is enough to find the section in which the code starts. An entry point of 0 gets no
  // exemption.
  const IMAGE_SECTION_HEADER* s = section_holding(h, entry, 1);
  if (s == nullptr) {
    found.push_back(say("AddressOfEntryPoint ", hex(entry), " lies in no section"));
  } else if ((s->Characteristics & IMAGE_SCN_MEM_EXECUTE) == 0) {
    found.push_back(say("AddressOfEntryPoint ", hex(entry), " lies in ", section_name(*s),
                        ", which is not executable (Characteristics ", hex(s->Characteristics), ")"));
  } else if (entry - s->VirtualAddress >= s->SizeOfRawData) {
    found.push_back(say("AddressOfEntryPoint ", hex(entry), " lies past the raw data of ", section_name(*s)));
  }
  return found;
}

// Both fields are tested on their own, so a leftover count is reported even when the pointer has
// been cleared.
std::vector<std::string> check_symbol_table(const Headers& h) {
  const IMAGE_FILE_HEADER& file_header = h.nt->FileHeader;
  std::vector<std::string> found;
  if (file_header.PointerToSymbolTable != 0)
    found.push_back(say("PointerToSymbolTable ", hex(file_header.PointerToSymbolTable), ", not 0"));
  if (file_header.NumberOfSymbols != 0) found.push_back(say("NumberOfSymbols ", file_header.NumberOfSymbols, ", not 0"));
  return found;
}

// The linker writes a checksum; any other value means the file changed after
// linking.
std::vector<std::string> check_checksum(const ModuleFile& file, const Headers& h) {
  DWORD header_sum = 0;
  DWORD computed = 0;
  // imagehlp opens the file again by its path and does not see the loaded bytes, so the file must
  // still be there, unchanged since read_module_file. The checksum field itself is left out of the
  // sum.
  const DWORD status = MapFileAndCheckSumA(file.path.c_str(), &header_sum, &computed);
  if (status != CHECKSUM_SUCCESS)
    return {say("imagehlp cannot compute the checksum of ", file.path, " (MapFileAndCheckSumA returned ", status, ")")};
  // Taken from the bytes loaded earlier, which ties the result to the same data as the other
  // rules.
  const DWORD written = h.nt->OptionalHeader.CheckSum;
  if (computed != written)
    return {say("CheckSum ", hex(written), " in the header, imagehlp computes ", hex(computed))};
  return {};
}

}  // namespace

// The two header rules go first because they explain broken headers. The others need usable ones
// and otherwise return a "not checked" line, which counts as a finding, so an unreadable file does
// not pass.
std::vector<std::string> check(const ModuleFile& file, Rule rule) {
  const Headers h = read_headers(file);
  if (rule == Rule::dos_header) return check_dos_header(file, h);
  if (rule == Rule::nt_headers) return check_nt_headers(h);
  if (!h.unusable.empty()) return {"not checked: " + h.unusable};
  const IMAGE_OPTIONAL_HEADER32& optional = h.nt->OptionalHeader;
  // These two rules divide by the alignments, so a zero in either field would otherwise stop the
  // program.
  const bool needs_alignment = rule == Rule::section_layout || rule == Rule::image_sizes;
  if (needs_alignment && (!is_power_of_two(optional.SectionAlignment) || !is_power_of_two(optional.FileAlignment)))
    return {say("not checked: SectionAlignment ", hex(optional.SectionAlignment), " and FileAlignment ",
                hex(optional.FileAlignment), " must be powers of two to round by")};
  switch (rule) {
    case Rule::alignment: return check_alignment(h);
    case Rule::section_layout: return check_section_layout(file, h);
    case Rule::image_sizes: return check_image_sizes(h);
    case Rule::directories_and_entry: return check_directories_and_entry(file, h);
    case Rule::symbol_table: return check_symbol_table(h);
    case Rule::checksum: return check_checksum(file, h);
    // Both have returned above, so these labels are not reached.
    case Rule::dos_header:
    case Rule::nt_headers: break;
  }
  // Reached by a Rule value that has no label in the switch; the text keeps it from looking like a
  // pass.
  return {"not checked: unknown rule"};
}

}  // namespace pe_file_layout
