#include "module_file/mapped_image.h"

#include <cstring>
#include <vector>

#include "module_file/pe_offsets.h"

using namespace pe_format;

ModuleImage mapped_image(uintptr_t base, const std::string& path) {
  auto* bytes = reinterpret_cast<const uint8_t*>(base);
  auto pe = int32_t(u32_at(bytes + kPeOffsetField));
  if (u16_at(bytes) != kDosMagic || pe <= 0 || pe > 0x10000) throw HostError(path + ": its mapped image has no PE header");
  const uint8_t* nt = bytes + pe;
  if (u32_at(nt) != kPeSignature || u16_at(nt + kOptionalHeader) != kPe32Magic)
    throw HostError(path + ": it is not a 32-bit PE image");
  size_t size = u32_at(nt + kOptionalImageSize);
  std::vector<ImageSection> sections;
  const uint8_t* section = nt + kOptionalHeader + u16_at(nt + kCoffOptionalSize);
  for (uint32_t i = 0; i < u16_at(nt + kCoffSectionCount); ++i, section += kSectionHeaderSize) {
    uint32_t address = u32_at(section + kSectionVirtualAddress);
    uintptr_t begin = base + address;
    // The declared size; the loader's zero fill past it holds no record.
    uint32_t declared = u32_at(section + kSectionVirtualSize);
    uintptr_t end = begin + (declared ? declared : u32_at(section + kSectionRawSize));
    if (address >= size) continue;
    if (end > base + size) end = base + size;
    sections.push_back({begin, end, (u32_at(section + kSectionCharacteristics) & kSectionExecutable) != 0});
  }
  return ModuleImage(base, size, std::move(sections));
}

void* mapped_export(const ModuleImage& image, const char* name, const std::string& path) {
  uintptr_t base = image.base();
  size_t size = image.size();
  auto inside = [&](uint64_t rva, uint64_t bytes) { return rva <= size && bytes <= size - rva; };
  auto broken = [&](const std::string& what) {
    return HostError(path + ": its export directory is broken: " + what + " lies outside the module image");
  };
  auto* bytes = reinterpret_cast<const uint8_t*>(base);
  const uint8_t* nt = bytes + u32_at(bytes + kPeOffsetField);
  if (u32_at(nt + kOptionalDirectoryCount) <= kExportDirectoryEntry)
    throw HostError(path + ": the module does not export " + name);
  const uint8_t* entry = nt + kOptionalDirectories + kExportDirectoryEntry * kDirectoryEntrySize;
  uint32_t directory = u32_at(entry), directory_size = u32_at(entry + 4);
  if (directory == 0) throw HostError(path + ": the module does not export " + name);
  if (!inside(directory, kExportDirectorySize)) throw broken("the directory");
  const uint8_t* dir = bytes + directory;
  uint32_t function_count = u32_at(dir + kExportFunctionCount), name_count = u32_at(dir + kExportNameCount);
  uint32_t functions = u32_at(dir + kExportFunctions), names = u32_at(dir + kExportNames);
  uint32_t ordinals = u32_at(dir + kExportOrdinals);
  if (!inside(names, uint64_t(name_count) * 4)) throw broken("the name table");
  if (!inside(ordinals, uint64_t(name_count) * 2)) throw broken("the ordinal table");
  if (!inside(functions, uint64_t(function_count) * 4)) throw broken("the address table");
  size_t length = std::strlen(name);
  for (uint32_t i = 0; i < name_count; ++i) {
    uint32_t name_rva = u32_at(bytes + names + i * 4);
    if (!inside(name_rva, length + 1)) continue;  // too close to the end to be this name
    if (std::memcmp(bytes + name_rva, name, length + 1) != 0) continue;
    uint32_t ordinal = u16_at(bytes + ordinals + i * 2);
    if (ordinal >= function_count) throw broken(std::string("the ordinal of ") + name);
    uint32_t rva = u32_at(bytes + functions + ordinal * 4);
    if (rva == 0 || !inside(rva, 1)) throw broken(std::string("the address of ") + name);
    if (rva >= directory && rva - directory < directory_size)
      throw HostError(path + ": its export " + name + " is forwarded to another library");
    return reinterpret_cast<void*>(base + rva);
  }
  throw HostError(path + ": the module does not export " + name);
}
