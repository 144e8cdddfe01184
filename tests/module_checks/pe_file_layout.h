// A module file read as bytes, never loaded, and held against the layout the
// loaders of Windows 95/98 and NT 4.0 take for granted. The checks read the
// headers through <winnt.h>'s own structures and share nothing with the
// tools that build a module, so a fault in those tools cannot hide here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pe_file_layout {

// One group of related header fields per rule; a test names the rule it
// expects a broken file to break.
enum class Rule {
  dos_header,             // MZ, e_lfanew, headers within SizeOfHeaders
  nt_headers,             // PE signature, i386, PE32 optional header, DLL
  alignment,              // SectionAlignment, FileAlignment, SizeOfHeaders
  section_layout,         // addresses and raw data of every section, file end
  image_sizes,            // SizeOfImage, SizeOfCode, SizeOf*Data
  directories_and_entry,  // data directories, exports, imports, entry point
  symbol_table,           // no COFF symbol table
  checksum,               // CheckSum as imagehlp computes it
};

inline constexpr std::array all_rules{
    Rule::dos_header,   Rule::nt_headers,   Rule::alignment,    Rule::section_layout,
    Rule::image_sizes,  Rule::directories_and_entry, Rule::symbol_table, Rule::checksum,
};

std::string_view rule_name(Rule rule);

struct ModuleFile {
  std::string path;  // as Windows names it, for imagehlp
  std::vector<unsigned char> bytes;
  std::string read_error;  // empty when the whole file was read
};

ModuleFile read_module_file(const std::string& path);

// Every way the file breaks the rule, one sentence each; empty when it holds.
// A rule that cannot be checked because the headers it reads are unusable
// reports that too: an unreadable module never passes.
std::vector<std::string> check(const ModuleFile& file, Rule rule);

}  // namespace pe_file_layout
