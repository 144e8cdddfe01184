#include "module_file/module_file_watch.h"

#include <algorithm>

#include "module_file/pe_offsets.h"

using namespace pe_format;

bool ModuleFileWatch::settled_change(const FileStamp& now) {
  still_polls_ = now == previous_ ? std::min(still_polls_ + 1, kEmptyFileStillPolls) : 0;
  previous_ = now;
  int needed = now.size == 0 ? kEmptyFileStillPolls : 1;
  return still_polls_ >= needed && now.exists && now != taken_;
}

std::string pe_file_problem(const uint8_t* bytes, size_t size) {
  auto cut_short = [&](const std::string& what, uint64_t end) {
    return "the file ends at byte " + std::to_string(size) + ", before the end of its " + what + " at byte " +
           std::to_string(end) + ": it is cut short";
  };
  const std::string not_a_library = "it is not a 32-bit Windows library ";
  if (size >= 2 && (bytes[0] != 'M' || bytes[1] != 'Z')) return not_a_library + "(no MZ where its DOS header begins)";
  if (size < kDosHeaderSize) return cut_short("DOS header", kDosHeaderSize);
  uint64_t pe = u32_at(bytes + kPeOffsetField);
  if (pe + kOptionalHeader + 2 > size) return cut_short("PE header", pe + kOptionalHeader + 2);
  const uint8_t* nt = bytes + pe;
  if (nt[0] != 'P' || nt[1] != 'E' || nt[2] != 0 || nt[3] != 0)
    return not_a_library + "(no PE signature where its DOS header points)";
  if (u16_at(nt + kOptionalHeader) != kPe32Magic) return not_a_library + "(not a 32-bit PE image)";
  uint64_t sections = u16_at(nt + kCoffSectionCount);
  uint64_t table = pe + kOptionalHeader + u16_at(nt + kCoffOptionalSize);
  if (table + sections * kSectionHeaderSize > size)
    return cut_short("section table", table + sections * kSectionHeaderSize);
  for (uint64_t i = 0; i < sections; ++i) {
    const uint8_t* section = bytes + table + i * kSectionHeaderSize;
    uint64_t raw_size = u32_at(section + kSectionRawSize);
    uint64_t end = u32_at(section + kSectionRawPointer) + raw_size;
    if (raw_size > 0 && end > size) return cut_short("section " + std::to_string(i + 1) + "'s data", end);
  }
  uint64_t symbols = u32_at(nt + kCoffSymbolTable);
  if (symbols != 0) {
    // The string table follows the symbols; it starts with its own size.
    uint64_t strings = symbols + uint64_t(u32_at(nt + kCoffSymbolCount)) * kSymbolSize;
    if (strings + 4 > size) return cut_short("symbol table", strings + 4);
    if (strings + u32_at(bytes + strings) > size) return cut_short("string table", strings + u32_at(bytes + strings));
  }
  return "";
}
