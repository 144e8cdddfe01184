#include "module_file/file_bitmap_resources.h"

#include <algorithm>
#include <cstdio>

#include "base/host_error.h"
#include "module_file/module_file_watch.h"
#include "module_file/pe_offsets.h"

using namespace pe_format;

namespace {

std::string hex4(uint32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", number);
  return text;
}

struct Section {
  uint64_t address, extent, raw;  // where it is mapped, how many raw bytes it maps there, where they lie in the file
};

// The file's sections and the reads into them by image address.
class FileImage {
 public:
  FileImage(std::span<const uint8_t> file, const std::string& path) : file_(file), path_(path) {
    const uint8_t* nt = file.data() + u32_at(file.data() + kPeOffsetField);
    size_t table = size_t(nt - file.data()) + kOptionalHeader + u16_at(nt + kCoffOptionalSize);
    for (uint32_t i = 0; i < u16_at(nt + kCoffSectionCount); ++i) {
      const uint8_t* s = file.data() + table + i * kSectionHeaderSize;
      uint64_t virtual_size = u32_at(s + kSectionVirtualSize), raw_size = u32_at(s + kSectionRawSize);
      // Past its raw data a section is zero fill, which is not in the file.
      uint64_t extent = virtual_size == 0 ? raw_size : std::min(virtual_size, raw_size);
      sections_.push_back({u32_at(s + kSectionVirtualAddress), extent, u32_at(s + kSectionRawPointer)});
    }
  }

  // The `length` bytes at image address `address`, or null when they do not
  // all lie in the raw data of one section.
  const uint8_t* at(uint64_t address, uint64_t length) const {
    for (const Section& s : sections_)
      if (address >= s.address && address - s.address + length <= s.extent)
        return file_.data() + (s.raw + (address - s.address));
    return nullptr;
  }

  HostError error(const std::string& why) const { return HostError(path_ + ": " + why); }

 private:
  std::span<const uint8_t> file_;
  const std::string& path_;
  std::vector<Section> sections_;
};

struct TableEntry {
  uint32_t name;    // a number, or a name's offset with the top bit set
  uint32_t target;  // a lower table's offset with the top bit set, else a data entry's
};

// The resource directory at `base`: its tables and data entries.
class ResourceDirectory {
 public:
  ResourceDirectory(const FileImage& image, uint64_t base) : image_(image), base_(base) {}

  std::vector<TableEntry> table(uint32_t offset, const std::string& what) const {
    const uint8_t* head = bytes(offset, kResourceTableSize, what);
    uint64_t count = uint64_t(u16_at(head + kResourceNamedCount)) + u16_at(head + kResourceNumberedCount);
    const uint8_t* entries = bytes(uint64_t(offset) + kResourceTableSize, count * kResourceEntrySize, what + "'s entries");
    std::vector<TableEntry> out;
    for (uint64_t i = 0; i < count; ++i)
      out.push_back({u32_at(entries + i * kResourceEntrySize), u32_at(entries + i * kResourceEntrySize + 4)});
    return out;
  }

  std::span<const uint8_t> data(uint32_t offset, const std::string& what) const {
    const uint8_t* entry = bytes(offset, kResourceDataEntrySize, what + "'s data entry");
    uint32_t address = u32_at(entry), size = u32_at(entry + 4);
    const uint8_t* data = image_.at(address, size);
    if (!data)
      throw image_.error(what + ": its " + std::to_string(size) + " bytes at " + hex4(address) +
                         " do not lie in the file's data of one section");
    return {data, size};
  }

 private:
  const uint8_t* bytes(uint64_t offset, uint64_t length, const std::string& what) const {
    const uint8_t* at = image_.at(base_ + offset, length);
    if (!at)
      throw image_.error("the resource directory places " + what + " at offset " + hex4(uint32_t(offset)) +
                         ", outside the file's data of its section");
    return at;
  }

  const FileImage& image_;
  uint64_t base_;
};

}  // namespace

std::vector<FileBitmapResource> file_bitmap_resources(std::span<const uint8_t> file, const std::string& path) {
  std::string problem = pe_file_problem(file.data(), file.size());
  if (!problem.empty()) throw HostError(path + ": " + problem);
  FileImage image(file, path);
  const uint8_t* nt = file.data() + u32_at(file.data() + kPeOffsetField);
  if (u16_at(nt + kCoffOptionalSize) < kOptionalDirectories - kOptionalHeader ||
      u32_at(nt + kOptionalDirectoryCount) <= kResourceDirectoryEntry)
    return {};
  // The directory count lies inside the optional header; the entry may not.
  uint64_t entry = kOptionalDirectories + kResourceDirectoryEntry * kDirectoryEntrySize;
  if (entry + kDirectoryEntrySize > kOptionalHeader + u16_at(nt + kCoffOptionalSize)) return {};
  uint32_t base = u32_at(nt + entry);
  if (base == 0) return {};
  ResourceDirectory directory(image, base);

  std::vector<FileBitmapResource> bitmaps;
  for (const TableEntry& type : directory.table(0, "its table of resource types")) {
    if (type.name != kBitmapResourceType) continue;
    if (!(type.target & kResourceHighBit)) throw image.error("the resource type of bitmaps leads to no table");
    for (const TableEntry& bitmap : directory.table(type.target & ~kResourceHighBit, "its table of bitmaps")) {
      if (bitmap.name & kResourceHighBit)
        throw image.error("a bitmap resource is named, not numbered; gaugehost finds bitmaps by number");
      const std::string what = "bitmap resource " + hex4(bitmap.name);
      if (bitmap.name == 0 || bitmap.name > 0xFFFF) throw image.error(what + " is not a resource number (1 to 0xFFFF)");
      if (!(bitmap.target & kResourceHighBit)) throw image.error(what + " leads to no table of languages");
      std::vector<TableEntry> languages = directory.table(bitmap.target & ~kResourceHighBit, what + "'s table of languages");
      if (languages.size() != 1)
        throw image.error(what + " is given in " + std::to_string(languages.size()) +
                          " languages; gaugehost finds a bitmap by its number alone, so it takes one");
      if (languages[0].target & kResourceHighBit) throw image.error(what + "'s language leads to a table, not its data");
      bitmaps.push_back({bitmap.name, directory.data(languages[0].target, what)});
    }
  }
  std::sort(bitmaps.begin(), bitmaps.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  for (size_t i = 1; i < bitmaps.size(); ++i)
    if (bitmaps[i].number == bitmaps[i - 1].number)
      throw image.error("bitmap resource " + hex4(bitmaps[i].number) + " is listed twice");
  return bitmaps;
}
