// Every built module, read as a file, keeps the layout of pe_file_layout.h;
// and each rule reports a copy of a real module broken the way it guards
// against, so that a rule that stopped looking would show.
//
// usage: pe_file_layout_tests [gtest flags] --broken-copies-of MODULE MODULE...
#include "pe_file_layout.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace pe_file_layout {
// Names the rule in GoogleTest's messages.
void PrintTo(Rule rule, std::ostream* out) { *out << rule_name(rule); }
}  // namespace pe_file_layout

namespace {

using pe_file_layout::all_rules;
using pe_file_layout::check;
using pe_file_layout::ModuleFile;
using pe_file_layout::read_module_file;
using pe_file_layout::Rule;
using pe_file_layout::rule_name;

// Filled by main before InitGoogleTest runs. The plain arguments become modules, and the value
// after --broken-copies-of becomes broken_copy_base, which is not added to modules.
struct Arguments {
  std::vector<std::string> modules;
  std::string broken_copy_base;
};

// The object is built on the first call, so main and the suite instantiation share one copy
// without depending on the order in which globals are initialised.
Arguments& arguments() {
  static Arguments given;
  return given;
}

// Each module is read once, however many rules look at it.
const ModuleFile& module_file(const std::string& path) {
  // A std::map keeps its elements in place when others are added, so a reference handed out
  // earlier stays valid while further modules are read. A failed read is kept as well, with its
  // read_error, and is not tried again.
  static std::map<std::string, ModuleFile> read;
  auto found = read.find(path);
  if (found == read.end()) found = read.emplace(path, read_module_file(path)).first;
  return found->second;
}

// Puts each finding on its own indented line. No findings give "(nothing)", so a failure message
// still shows that the rule stayed silent.
std::string listed(const std::vector<std::string>& findings) {
  std::string text;
  for (const std::string& f : findings) text += "  " + f + "\n";
  return findings.empty() ? "  (nothing)\n" : text;
}

// A name GoogleTest accepts: letters, digits and underscores.
std::string test_name(std::string_view text) {
  std::string name;
  // The cast matters because isalnum is undefined for a negative char, which a non-ASCII byte in a
  // file name can be. "a-b.dll" becomes "a_b_dll".
  for (char c : text) name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
  return name;
}

std::string file_name(const std::string& path) {
  // Accepts both kinds of slash, since Windows does. A path without one is returned whole.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

class BuiltModule : public ::testing::TestWithParam<std::tuple<std::string, Rule>> {};

// One test per pair of module and rule. A module that could not be read goes to check as it is,
// and check reports it as a finding, so the test fails.
TEST_P(BuiltModule, KeepsTheLayoutTheLoadersRelyOn) {
  const auto& [path, rule] = GetParam();
  const std::vector<std::string> findings = check(module_file(path), rule);
  EXPECT_TRUE(findings.empty()) << path << " breaks the " << rule_name(rule) << " rule:\n" << listed(findings);
}

// Combine pairs each module with each of the eight rules, so two modules make sixteen tests. The
// generator expression is evaluated inside InitGoogleTest, after main has filled in the arguments.
INSTANTIATE_TEST_SUITE_P(EveryModule, BuiltModule,
                         ::testing::Combine(::testing::ValuesIn(arguments().modules), ::testing::ValuesIn(all_rules)),
                         [](const ::testing::TestParamInfo<BuiltModule::ParamType>& info) {
                           // The folder is dropped from the name, and GoogleTest refuses duplicate
                           // names within a suite. Two modules with the same file name in
                           // different folders therefore cannot be given in one run.
                           return test_name(file_name(std::get<0>(info.param)) + "_" +
                                            std::string(rule_name(std::get<1>(info.param))));
                         });

// A copy of a module to break, edited through the same <winnt.h> structures.
// An edit that would reach outside the file throws, which fails the test.
class ModuleBytes {
 public:
  explicit ModuleBytes(std::vector<unsigned char> bytes) : bytes(std::move(bytes)) {}

  template <class T>
  T get(uint64_t offset) const {
    // Comparing the offset first keeps the unsigned subtraction from wrapping, and nothing is
    // added to the offset that could overflow. With 100 bytes, offset 98 and a 4-byte T, the 2
    // bytes left are fewer than 4, so it throws.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
      throw std::out_of_range("the module copy is too short to edit at " + std::to_string(offset));
    T value;
    // Copied rather than read through a cast pointer, because the offset need not be aligned for
    // T: one case below moves the NT headers to an address that is not a multiple of 4.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
  }
  // Reads a T, lets the callback change that local copy, and writes it back to the same place. The
  // bounds check in get covers the write too, and a callback that throws leaves the bytes as they
  // were.
  template <class T, class Edit>
  void edit(uint64_t offset, Edit change) {
    T value = get<T>(offset);
    change(value);
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
  }

  // e_lfanew is signed. Going through uint32_t turns a negative value into a large offset instead
  // of sign-extending it to 64 bits: -4 becomes 0xfffffffc, which get rejects for a file of
  // ordinary size.
  uint64_t nt_offset() const { return static_cast<uint32_t>(get<IMAGE_DOS_HEADER>(0).e_lfanew); }
  // Read afresh on each call, so it and the accessors built on it show the edits made so far. A
  // value needed from before a change must be saved first. It throws once the file is cut short
  // inside this structure.
  IMAGE_NT_HEADERS32 nt() const { return get<IMAGE_NT_HEADERS32>(nt_offset()); }
  IMAGE_OPTIONAL_HEADER32 optional() const { return nt().OptionalHeader; }
  // The index is not checked here or in edit_directory. It must be one of the
  // IMAGE_DIRECTORY_ENTRY_ constants, which stay within the array's 16 entries.
  IMAGE_DATA_DIRECTORY directory(int index) const { return optional().DataDirectory[index]; }
  template <class Edit>
  void edit_dos(Edit change) { edit<IMAGE_DOS_HEADER>(0, change); }
  template <class Edit>
  void edit_nt(Edit change) { edit<IMAGE_NT_HEADERS32>(nt_offset(), change); }
  template <class Edit>
  void edit_optional(Edit change) {
    edit_nt([&](IMAGE_NT_HEADERS32& nt) { change(nt.OptionalHeader); });
  }
  template <class Edit>
  void edit_directory(int index, Edit change) {
    edit_optional([&](IMAGE_OPTIONAL_HEADER32& o) { change(o.DataDirectory[index]); });
  }

  uint64_t section_count() const { return nt().FileHeader.NumberOfSections; }
  // The table follows the optional header, whose length is taken from the file header rather than
  // from sizeof. With e_lfanew 0x80 and SizeOfOptionalHeader 0xe0, section 1 is at 0x80 + 0x18 +
  // 0xe0 + 0x28 = 0x1a0. Indexes count from 0, but the error message counts from 1, as the rules'
  // messages do.
  uint64_t section_header_offset(uint64_t index) const {
    if (index >= section_count()) throw std::out_of_range("the module has no section " + std::to_string(index + 1));
    return nt_offset() + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt().FileHeader.SizeOfOptionalHeader +
           index * sizeof(IMAGE_SECTION_HEADER);
  }
  IMAGE_SECTION_HEADER section(uint64_t index) const {
    return get<IMAGE_SECTION_HEADER>(section_header_offset(index));
  }
  // With no sections this wraps round to the largest uint64_t, which section_header_offset then
  // rejects.
  uint64_t last_section() const { return section_count() - 1; }
  template <class Edit>
  void edit_section(uint64_t index, Edit change) {
    edit<IMAGE_SECTION_HEADER>(section_header_offset(index), change);
  }
  std::string section_name(uint64_t index) const {
    const IMAGE_SECTION_HEADER s = section(index);
    // Name is 8 bytes padded with zeros and has no terminator when all 8 are used, so the search
    // stops at the end of the array as well.
    return {std::begin(s.Name), std::find(std::begin(s.Name), std::end(s.Name), 0)};
  }

  // The section whose raw data holds an address.
  uint64_t section_holding(uint64_t rva) const {
    for (uint64_t i = 0; i < section_count(); ++i) {
      const IMAGE_SECTION_HEADER s = section(i);
      // The lower bound is tested first so that the subtraction cannot wrap. The limit is
      // SizeOfRawData, not the virtual size, because an address past the raw data has no byte in
      // the file.
      if (rva >= s.VirtualAddress && rva - s.VirtualAddress < s.SizeOfRawData) return i;
    }
    throw std::invalid_argument("no section's raw data holds RVA " + std::to_string(rva));
  }
  // For a section at RVA 0x2000 with raw data at 0x400, RVA 0x2010 gives 0x410. The answer follows
  // the section header as it now stands, so find the offset before editing that header.
  uint64_t file_offset(uint64_t rva) const {
    const IMAGE_SECTION_HEADER s = section(section_holding(rva));
    return s.PointerToRawData + (rva - s.VirtualAddress);
  }

  // Counts from the PE signature to the end of the section table. With an optional header of 0xe0
  // bytes and five sections it is 0x18 + 0xe0 + 5 * 0x28 = 0x1c0.
  uint64_t headers_length() const {
    return offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt().FileHeader.SizeOfOptionalHeader +
           section_count() * sizeof(IMAGE_SECTION_HEADER);
  }
  // Moves the NT headers and section table, bytes unchanged, to a new e_lfanew.
  void move_headers(uint64_t to) {
    const uint64_t from = nt_offset();
    const uint64_t length = headers_length();
    // Both the old and the new range must lie within the file, and the new one must not overwrite
    // the DOS header, which holds e_lfanew itself.
    if (from + length > bytes.size() || to + length > bytes.size() || to < sizeof(IMAGE_DOS_HEADER))
      throw std::out_of_range("the headers cannot move to " + std::to_string(to));
    // Goes through a separate buffer because the ranges may overlap. In a move of 2 bytes, copying
    // forwards in place would overwrite bytes not yet read.
    const std::vector<unsigned char> moved(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
    std::copy(moved.begin(), moved.end(), bytes.begin() + static_cast<std::ptrdiff_t>(to));
    // Comes last: until e_lfanew changes, nt_offset and everything built on it still refer to the
    // old place.
    edit_dos([&](IMAGE_DOS_HEADER& dos) { dos.e_lfanew = static_cast<LONG>(to); });
  }

  // Public so that a case can cut, extend or empty the whole file, which edit cannot do.
  std::vector<unsigned char> bytes;
};

// A file of the given bytes in Windows' temporary folder, removed afterwards;
// the checksum is computed by imagehlp from a file, as for a built module.
class TemporaryModuleFile {
 public:
  explicit TemporaryModuleFile(const std::vector<unsigned char>& bytes) {
    char folder[MAX_PATH];
    char name[MAX_PATH];
    // The folder must be known before a name in it can be asked for, and || keeps that order. With
    // 0 as its third argument GetTempFileNameA picks an unused name and creates the file, so no
    // other process is given the same one.
    if (GetTempPathA(MAX_PATH, folder) == 0 || GetTempFileNameA(folder, "pel", 0, name) == 0)
      throw std::runtime_error("cannot create a temporary file");
    path_ = name;
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the stream is tested, so that a failure to flush the last bytes is noticed,
    // and so that the file is complete and no longer held open when it is read back.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path_);
  }
  ~TemporaryModuleFile() { DeleteFileA(path_.c_str()); }
  // Not copyable: two objects with one path would each delete the file, the first while the other
  // still needs it.
  TemporaryModuleFile(const TemporaryModuleFile&) = delete;
  TemporaryModuleFile& operator=(const TemporaryModuleFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Each call gives a fresh copy, so the edits of one case reach neither the cached base nor the
// next case. A base that cannot be read throws, which fails the test that asked for it.
ModuleBytes copy_of_base() {
  const ModuleFile& base = module_file(arguments().broken_copy_base);
  if (!base.read_error.empty()) throw std::runtime_error(base.read_error);
  return ModuleBytes{base.bytes};
}

// Every rule, checked on a file written from the copy; running each rule on
// every broken copy also shows none of them crashes on a bad file.
std::map<Rule, std::vector<std::string>> findings_for(const ModuleBytes& copy) {
  // Must live until the checks are done, because the checksum is computed from the file at this
  // path and the destructor deletes it.
  const TemporaryModuleFile written{copy.bytes};
  const ModuleFile file = read_module_file(written.path());
  // Keeps a failure to read the temporary file apart from a rule's finding. A file of 0 bytes has
  // to count as read in full, or the empty_file case would stop here.
  if (!file.read_error.empty()) throw std::runtime_error(file.read_error);
  std::map<Rule, std::vector<std::string>> findings;
  // Gives each rule an entry, even an empty one, so callers can use at() without a check.
  for (Rule rule : all_rules) findings[rule] = check(file, rule);
  return findings;
}

// The baseline for the broken copies. It shows that writing and rereading a copy adds no findings,
// and it backs the cases below that take the base's own header values as the expected ones.
TEST(CopyOfAModule, KeepsEveryRuleWhenUnchanged) {
  const std::map<Rule, std::vector<std::string>> findings = findings_for(copy_of_base());
  for (Rule rule : all_rules)
    EXPECT_TRUE(findings.at(rule).empty()) << "an unchanged copy of " << arguments().broken_copy_base << " breaks the "
                                           << rule_name(rule) << " rule:\n" << listed(findings.at(rule));
}

// Lower-case digits without padding, the form the expected messages use: 0 gives "0x0" and 6699
// gives "0x1a2b".
std::string hex(uint64_t value) {
  std::ostringstream out;
  out << "0x" << std::hex << value;
  return out.str();
}

struct BrokenCopy {
  // Used unchanged as the test's name, so it must be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  // The rule whose findings are searched for the expected words. Other rules may report the same
  // copy too.
  Rule rule;
  // Breaks the copy and returns words the rule must report about it, worked
  // out from the copy's own header values before the change.
  std::string (*breaks)(ModuleBytes&);
};

// The base is the navigation indicator, the deliverable with every kind of
// directory a module has: exports, imports, resources, relocations.
const BrokenCopy broken_copies[] = {
    {"empty_file", Rule::dos_header,
     [](ModuleBytes& m) -> std::string {
       m.bytes.clear();
       return "the file of 0 bytes is shorter than a DOS header";
     }},
    {"no_mz_signature", Rule::dos_header,
     [](ModuleBytes& m) -> std::string {
       m.edit_dos([](IMAGE_DOS_HEADER& d) { d.e_magic = 0x5A4E; });
       return "e_magic is 0x5a4e, not \"MZ\"";
     }},
    {"nt_headers_unaligned", Rule::dos_header,
     [](ModuleBytes& m) {
       // Saved first because move_headers changes e_lfanew. The base keeps a multiple of 4, so
       // adding 2 always breaks the alignment.
       const uint64_t to = m.nt_offset() + 2;
       m.move_headers(to);
       return "e_lfanew " + hex(to) + " is not a multiple of 4";
     }},
    // The section table then ends a few bytes into the first section's raw data.
    {"section_table_past_size_of_headers", Rule::dos_header,
     [](ModuleBytes& m) {
       const uint64_t size_of_headers = m.optional().SizeOfHeaders;
       // Aims the table's end 8 bytes past SizeOfHeaders, then rounds the start down to a multiple
       // of 4, so that e_lfanew stays aligned and the table still ends at least 5 bytes past. With
       // SizeOfHeaders 0x400 and headers of 0x1c0 bytes, they move to 0x248 and end at 0x408.
       m.move_headers((size_of_headers - m.headers_length() + 8) & ~uint64_t{3});
       return "past SizeOfHeaders " + hex(size_of_headers);
     }},
    {"cut_inside_nt_headers", Rule::dos_header,
     [](ModuleBytes& m) {
       // Leaves the 4-byte signature and 16 of the file header's 20 bytes. From here nt() would
       // throw, so the message uses nt_offset, which needs just the DOS header.
       m.bytes.resize(m.nt_offset() + sizeof(IMAGE_FILE_HEADER));
       return "the NT headers at e_lfanew " + hex(m.nt_offset()) + " run past the end of the file";
     }},

    {"cut_inside_section_table", Rule::dos_header,
     [](ModuleBytes& m) {
       // Worked out before the cut, which leaves 20 of the last section header's 40 bytes. The NT
       // headers stay whole, so the table itself is what runs out.
       const uint64_t end = m.nt_offset() + m.headers_length();
       m.bytes.resize(end - sizeof(IMAGE_SECTION_HEADER) / 2);
       return "the section table ends at " + hex(end) + ", past the end of the file";
     }},

    {"no_pe_signature", Rule::nt_headers,
     [](ModuleBytes& m) -> std::string {
       m.edit_nt([](IMAGE_NT_HEADERS32& n) { n.Signature = IMAGE_OS2_SIGNATURE; });
       return "Signature is 0x454e, not \"PE\\0\\0\"";
     }},
    {"machine_amd64", Rule::nt_headers,
     [](ModuleBytes& m) -> std::string {
       m.edit_nt([](IMAGE_NT_HEADERS32& n) { n.FileHeader.Machine = IMAGE_FILE_MACHINE_AMD64; });
       return "Machine 0x8664, not i386 (0x14c)";
     }},
    {"optional_header_size", Rule::nt_headers,
     [](ModuleBytes& m) -> std::string {
       // The literal 0xf0 in the message holds because an unbroken module has 0xe0 here. The
       // section table is then looked for 16 bytes too far on, so other rules may object as well.
       m.edit_nt([](IMAGE_NT_HEADERS32& n) { n.FileHeader.SizeOfOptionalHeader += 0x10; });
       return "SizeOfOptionalHeader 0xf0, not 0xe0";
     }},
    {"pe32_plus_magic", Rule::nt_headers,
     [](ModuleBytes& m) -> std::string {
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.Magic = IMAGE_NT_OPTIONAL_HDR64_MAGIC; });
       return "Magic 0x20b, not 0x10b (PE32)";
     }},
    {"not_a_dll", Rule::nt_headers,
     [](ModuleBytes& m) -> std::string {
       m.edit_nt([](IMAGE_NT_HEADERS32& n) { n.FileHeader.Characteristics &= ~IMAGE_FILE_DLL; });
       return "lack IMAGE_FILE_DLL";
     }},
    {"fifteen_directories", Rule::nt_headers,
     [](ModuleBytes& m) -> std::string {
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.NumberOfRvaAndSizes = 15; });
       return "NumberOfRvaAndSizes 15, not 16";
     }},

    {"section_alignment_8k", Rule::alignment,
     [](ModuleBytes& m) -> std::string {
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.SectionAlignment = 0x2000; });
       return "SectionAlignment 0x2000, not 0x1000";
     }},
    {"file_alignment_4k", Rule::alignment,
     [](ModuleBytes& m) -> std::string {
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.FileAlignment = 0x1000; });
       return "FileAlignment 0x1000, not 0x200";
     }},
    {"size_of_headers_not_in_blocks", Rule::alignment,
     [](ModuleBytes& m) {
       // Half a block less: a SizeOfHeaders of 0x400 becomes 0x300. The message is built after the
       // edit and so carries the new value.
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.SizeOfHeaders -= 0x100; });
       return "SizeOfHeaders " + hex(m.optional().SizeOfHeaders) + " is not a multiple of FileAlignment 0x200";
     }},

    {"first_section_address_a_page_late", Rule::section_layout,
     [](ModuleBytes& m) {
       const uint64_t address = m.section(0).VirtualAddress;
       m.edit_section(0, [](IMAGE_SECTION_HEADER& s) { s.VirtualAddress += 0x1000; });
       return "VirtualAddress " + hex(address + 0x1000) + ", expected " + hex(address) + " (SizeOfHeaders " +
              hex(m.optional().SizeOfHeaders) + " rounded up to SectionAlignment)";
     }},
    // Headers a block longer than the file gives them: the first section's
    // raw data no longer starts where they end.
    {"headers_a_block_longer", Rule::section_layout,
     [](ModuleBytes& m) {
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.SizeOfHeaders += 0x200; });
       return ": raw data at " + hex(m.section(0).PointerToRawData) + ", expected " +
              hex(m.optional().SizeOfHeaders) + " (SizeOfHeaders)";
     }},
    {"section_address_moved", Rule::section_layout,
     [](ModuleBytes& m) {
       // Index 1 is the second section, which the message calls "section 2". A base with a single
       // section would make this throw.
       const uint64_t address = m.section(1).VirtualAddress;
       m.edit_section(1, [](IMAGE_SECTION_HEADER& s) { s.VirtualAddress += 0x1000; });
       return m.section_name(1) + " (section 2 of " + std::to_string(m.section_count()) + "): VirtualAddress " +
              hex(address + 0x1000) + ", expected " + hex(address);
     }},
    // One block later: a gap before it and an overlap with the next section.
    {"raw_data_moved", Rule::section_layout,
     [](ModuleBytes& m) {
       const uint64_t at = m.section(1).PointerToRawData;
       // Moves by a full block, so the offset stays a multiple of FileAlignment and the fault is
       // the position, not the alignment.
       m.edit_section(1, [](IMAGE_SECTION_HEADER& s) { s.PointerToRawData += 0x200; });
       return ": raw data at " + hex(at + 0x200) + ", expected " + hex(at);
     }},
    {"raw_data_off_a_block", Rule::section_layout,
     [](ModuleBytes& m) {
       m.edit_section(1, [](IMAGE_SECTION_HEADER& s) { s.PointerToRawData += 0x10; });
       return ": PointerToRawData " + hex(m.section(1).PointerToRawData) + " is not a multiple of FileAlignment";
     }},
    {"raw_size_off_a_block", Rule::section_layout,
     [](ModuleBytes& m) {
       // Taken from the last section, so that no later section's expected raw data offset depends
       // on the changed size.
       m.edit_section(m.last_section(), [](IMAGE_SECTION_HEADER& s) { s.SizeOfRawData -= 0x100; });
       return ": SizeOfRawData " + hex(m.section(m.last_section()).SizeOfRawData) +
              " is not a multiple of FileAlignment";
     }},
    {"raw_size_beyond_virtual_size", Rule::section_layout,
     [](ModuleBytes& m) {
       const IMAGE_SECTION_HEADER s = m.section(1);
       // Rounds up to a multiple of 0x200: 0x1234 + 0x1ff = 0x1433, and clearing the low nine bits
       // gives 0x1400. The raw size is then set to 0x1600, one block more than the virtual size
       // can account for.
       const uint64_t in_blocks = (s.Misc.VirtualSize + 0x1FFu) & ~0x1FFu;
       m.edit_section(1, [&](IMAGE_SECTION_HEADER& e) { e.SizeOfRawData = in_blocks + 0x200; });
       return ": SizeOfRawData " + hex(in_blocks + 0x200) + " exceeds VirtualSize " + hex(s.Misc.VirtualSize) +
              " rounded up to FileAlignment (" + hex(in_blocks) + ")";
     }},
    {"block_appended", Rule::section_layout,
     [](ModuleBytes& m) {
       // The old file size stands for the end of the last section's raw data, because an unbroken
       // module ends exactly there. The same holds for last_block_cut.
       const uint64_t end = m.bytes.size();
       m.bytes.resize(end + 0x200, 0);
       return "512 bytes follow the end of the last section's raw data at " + hex(end);
     }},
    {"last_block_cut", Rule::section_layout,
     [](ModuleBytes& m) {
       const uint64_t end = m.bytes.size();
       m.bytes.resize(end - 0x200);
       return "the file ends at " + hex(end - 0x200) + ", before the last section's raw data ends at " + hex(end) +
              ": it is truncated";
     }},

    {"image_size_a_page_long", Rule::image_sizes,
     [](ModuleBytes& m) {
       const uint64_t size = m.optional().SizeOfImage;
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.SizeOfImage += 0x1000; });
       return "SizeOfImage " + hex(size + 0x1000) + ", expected " + hex(size);
     }},
    {"size_of_code_zero", Rule::image_sizes,
     [](ModuleBytes& m) {
       // The base must have a SizeOfCode other than zero, or the copy would not be broken.
       const uint64_t size = m.optional().SizeOfCode;
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.SizeOfCode = 0; });
       return "SizeOfCode 0x0, expected " + hex(size);
     }},
    {"initialized_data_a_block_long", Rule::image_sizes,
     [](ModuleBytes& m) {
       const uint64_t size = m.optional().SizeOfInitializedData;
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.SizeOfInitializedData += 0x200; });
       return "SizeOfInitializedData " + hex(size + 0x200) + ", expected " + hex(size);
     }},
    {"uninitialized_data_a_block_long", Rule::image_sizes,
     [](ModuleBytes& m) {
       const uint64_t size = m.optional().SizeOfUninitializedData;
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.SizeOfUninitializedData += 0x200; });
       return "SizeOfUninitializedData " + hex(size + 0x200) + ", expected " + hex(size);
     }},

    {"resource_directory_past_its_section", Rule::directories_and_entry,
     [](ModuleBytes& m) {
       // Works while fewer than 0x1000 bytes of the section's virtual range follow the directory.
       // With more room than that, the longer directory would still fit.
       m.edit_directory(IMAGE_DIRECTORY_ENTRY_RESOURCE, [](IMAGE_DATA_DIRECTORY& d) { d.Size += 0x1000; });
       const IMAGE_DATA_DIRECTORY d = m.directory(IMAGE_DIRECTORY_ENTRY_RESOURCE);
       return "the resource directory at RVA " + hex(d.VirtualAddress) + " (" + hex(d.Size) +
              " bytes) lies in no single section's virtual range";
     }},
    // The section's virtual size grows to hold the longer directory, its raw
    // data does not: the directory would read bytes the file never had.
    {"export_directory_past_raw_data", Rule::directories_and_entry,
     [](ModuleBytes& m) {
       const IMAGE_DATA_DIRECTORY d = m.directory(IMAGE_DIRECTORY_ENTRY_EXPORT);
       const uint64_t index = m.section_holding(d.VirtualAddress);
       const IMAGE_SECTION_HEADER s = m.section(index);
       // Makes the directory end 0x10 bytes past its section's raw data. For a section at 0x2000
       // with 0x600 raw bytes and a directory at 0x2100, the size is 0x2600 - 0x2100 + 0x10 =
       // 0x510.
       const auto size = static_cast<DWORD>(s.VirtualAddress + s.SizeOfRawData - d.VirtualAddress + 0x10);
       m.edit_section(index, [&](IMAGE_SECTION_HEADER& e) {
         // Grows the virtual size just enough to reach the directory's new end, and keeps it if it
         // is larger already. Without this the directory would leave the virtual range, which is a
         // different finding.
         e.Misc.VirtualSize = std::max<DWORD>(e.Misc.VirtualSize, e.SizeOfRawData + 0x10);
       });
       m.edit_directory(IMAGE_DIRECTORY_ENTRY_EXPORT, [&](IMAGE_DATA_DIRECTORY& e) { e.Size = size; });
       return "the export directory at RVA " + hex(d.VirtualAddress) + " (" + hex(size) +
              " bytes) runs past the raw data of " + m.section_name(index);
     }},
    {"export_directory_shorter_than_its_header", Rule::directories_and_entry,
     [](ModuleBytes& m) -> std::string {
       m.edit_directory(IMAGE_DIRECTORY_ENTRY_EXPORT, [](IMAGE_DATA_DIRECTORY& d) { d.Size = 0x10; });
       return "the export directory's 16 bytes cannot hold its header";
     }},
    {"export_address_inside_export_directory", Rule::directories_and_entry,
     [](ModuleBytes& m) {
       const IMAGE_DATA_DIRECTORY d = m.directory(IMAGE_DIRECTORY_ENTRY_EXPORT);
       const auto exports = m.get<IMAGE_EXPORT_DIRECTORY>(m.file_offset(d.VirtualAddress));
       // Overwrites the first entry of the address table, whose ordinal is Base. A loader takes an
       // export address inside the export directory for a forwarder string, not code. Adding 0x10
       // stays inside, since the directory's header alone is 40 bytes.
       m.edit<DWORD>(m.file_offset(exports.AddressOfFunctions), [&](DWORD& a) { a = d.VirtualAddress + 0x10; });
       return "export address 0 (ordinal " + std::to_string(exports.Base) + ") is RVA " +
              hex(d.VirtualAddress + 0x10) + ", inside the export directory";
     }},
    {"import_directory_unaligned", Rule::directories_and_entry,
     [](ModuleBytes& m) {
       // Size shrinks by the same 2 bytes, so the directory still ends where it did and just its
       // alignment is wrong.
       m.edit_directory(IMAGE_DIRECTORY_ENTRY_IMPORT, [](IMAGE_DATA_DIRECTORY& d) {
         d.VirtualAddress += 2;
         d.Size -= 2;
       });
       return "the import directory at RVA " + hex(m.directory(IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress) +
              " is not 4-byte aligned";
     }},
    // Only the first descriptor, which names a library, is left inside.
    {"import_directory_without_zero_descriptor", Rule::directories_and_entry,
     [](ModuleBytes& m) -> std::string {
       m.edit_directory(IMAGE_DIRECTORY_ENTRY_IMPORT,
                        [](IMAGE_DATA_DIRECTORY& d) { d.Size = sizeof(IMAGE_IMPORT_DESCRIPTOR); });
       return "no zero descriptor ends the import directory within its 0x14 bytes";
     }},
    {"entry_point_in_data", Rule::directories_and_entry,
     [](ModuleBytes& m) {
       uint64_t index = 0;
       while ((m.section(index).Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0) ++index;
       const DWORD address = m.section(index).VirtualAddress;
       m.edit_optional([&](IMAGE_OPTIONAL_HEADER32& o) { o.AddressOfEntryPoint = address; });
       return "AddressOfEntryPoint " + hex(address) + " lies in " + m.section_name(index) + ", which is not executable";
     }},
    // The code section's virtual size grows past its raw data, and the entry
    // point moves there: into bytes the loader fills with zeros.
    {"entry_point_past_code_bytes", Rule::directories_and_entry,
     [](ModuleBytes& m) {
       const uint64_t index = m.section_holding(m.optional().AddressOfEntryPoint);
       const IMAGE_SECTION_HEADER s = m.section(index);
       // Eight bytes past the raw data, inside the 0x10 extra bytes of virtual size set next. For
       // a section at 0x1000 with 0x800 raw bytes, the entry point is 0x1808 and the virtual size
       // 0x810.
       const DWORD entry = s.VirtualAddress + s.SizeOfRawData + 0x8;
       m.edit_section(index, [&](IMAGE_SECTION_HEADER& e) { e.Misc.VirtualSize = e.SizeOfRawData + 0x10; });
       m.edit_optional([&](IMAGE_OPTIONAL_HEADER32& o) { o.AddressOfEntryPoint = entry; });
       return "AddressOfEntryPoint " + hex(entry) + " lies past the raw data of " + m.section_name(index);
     }},
    {"entry_point_past_the_image", Rule::directories_and_entry,
     [](ModuleBytes& m) {
       // SizeOfImage is the first address after the image, so no section can hold it.
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.AddressOfEntryPoint = o.SizeOfImage; });
       return "AddressOfEntryPoint " + hex(m.optional().SizeOfImage) + " lies in no section";
     }},

    {"certificate_table", Rule::directories_and_entry,
     [](ModuleBytes& m) {
       const auto end = static_cast<DWORD>(m.bytes.size());
       m.edit_directory(IMAGE_DIRECTORY_ENTRY_SECURITY, [&](IMAGE_DATA_DIRECTORY& d) {
         // Unlike the other directories, this one holds a file offset, not an RVA. No certificate
         // bytes are appended, so the directory entry is all that changes.
         d.VirtualAddress = end;
         d.Size = 0x100;
       });
       return "the module names a certificate table at file offset " + hex(end);
     }},

    {"symbol_table_pointer", Rule::symbol_table,
     [](ModuleBytes& m) {
       const auto end = static_cast<DWORD>(m.bytes.size());
       m.edit_nt([&](IMAGE_NT_HEADERS32& n) { n.FileHeader.PointerToSymbolTable = end; });
       return "PointerToSymbolTable " + hex(end) + ", not 0";
     }},
    {"symbol_count", Rule::symbol_table,
     [](ModuleBytes& m) -> std::string {
       m.edit_nt([](IMAGE_NT_HEADERS32& n) { n.FileHeader.NumberOfSymbols = 12; });
       return "NumberOfSymbols 12, not 0";
     }},

    {"checksum_off_by_one", Rule::checksum,
     [](ModuleBytes& m) {
       // The sum is computed without the CheckSum field itself, so changing the field leaves
       // imagehlp's result at the old value.
       const uint64_t sum = m.optional().CheckSum;
       m.edit_optional([](IMAGE_OPTIONAL_HEADER32& o) { o.CheckSum += 1; });
       return "CheckSum " + hex(sum + 1) + " in the header, imagehlp computes " + hex(sum);
     }},
    // A byte of the bitmaps changed after linking, every header untouched.
    {"resource_byte_changed", Rule::checksum,
     [](ModuleBytes& m) {
       const uint64_t at = m.file_offset(m.directory(IMAGE_DIRECTORY_ENTRY_RESOURCE).VirtualAddress) + 0x1000;
       // Flipping a bit always changes the byte, whatever it held. The new sum is not worked out
       // here, so the expected text stops just before it.
       m.edit<unsigned char>(at, [](unsigned char& b) { b ^= 0x01; });
       return "CheckSum " + hex(m.optional().CheckSum) + " in the header, imagehlp computes ";
     }},
};

// Has GoogleTest print the case's name instead of the object's raw bytes. It is found through the
// argument's type, so it must stay in the same namespace as BrokenCopy.
void PrintTo(const BrokenCopy& broken, std::ostream* out) { *out << broken.name; }

class BrokenCopyOfAModule : public ::testing::TestWithParam<BrokenCopy> {};

TEST_P(BrokenCopyOfAModule, IsReportedByTheRuleItBreaks) {
  const BrokenCopy& broken = GetParam();
  ModuleBytes copy = copy_of_base();
  // Must run before findings_for, because this one call both edits the copy and works out the
  // expected words.
  const std::string expected = broken.breaks(copy);
  const std::map<Rule, std::vector<std::string>> findings = findings_for(copy);
  const std::vector<std::string>& reported = findings.at(broken.rule);
  // One finding that contains the words is enough, and further findings do not fail the test. A
  // single edit can upset several rules, the checksum above all, so the other rules' results are
  // not compared.
  const bool found = std::any_of(reported.begin(), reported.end(),
                                 [&](const std::string& f) { return f.find(expected) != std::string::npos; });
  EXPECT_TRUE(found) << "expected the " << rule_name(broken.rule) << " rule to report \"" << expected
                     << "\"; it reported:\n" << listed(reported);
}

INSTANTIATE_TEST_SUITE_P(NavigationIndicator, BrokenCopyOfAModule, ::testing::ValuesIn(broken_copies),
                         [](const ::testing::TestParamInfo<BrokenCopy>& info) { return std::string(info.param.name); });

}  // namespace

// The module paths must be known before InitGoogleTest, which instantiates
// the parameterised suites; GoogleTest's own flags are left for it.
int main(int argc, char** argv) {
  // InitGoogleTest expects the program name first, as in argv.
  std::vector<char*> kept{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // As the last argument, with no value after it, the option falls through to the flags, the
    // base stays empty and the usage text is printed. GoogleTest flags must be written
    // --flag=value, since a separate value would be taken for a module.
    if (argument == "--broken-copies-of" && i + 1 < argc)
      arguments().broken_copy_base = argv[++i];
    else if (argument.starts_with("--"))
      kept.push_back(argv[i]);
    else
      arguments().modules.emplace_back(argument);
  }
  // Checked before GoogleTest sees its flags, so even --gtest_list_tests needs the module
  // arguments.
  if (arguments().modules.empty() || arguments().broken_copy_base.empty()) {
    std::fprintf(stderr, "usage: %s [gtest flags] --broken-copies-of MODULE MODULE...\n", argv[0]);
    return 2;
  }
  // Counted before the closing null pointer is added, as argc leaves out the null at argv[argc].
  // InitGoogleTest takes its own flags out of the array and lowers the count, so both must be
  // modifiable.
  int kept_count = static_cast<int>(kept.size());
  kept.push_back(nullptr);
  ::testing::InitGoogleTest(&kept_count, kept.data());
  return RUN_ALL_TESTS();
}
