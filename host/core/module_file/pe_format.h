// Where the PE format keeps what gaugehost reads of a module, in a file or
// as the loader mapped it: offsets in the DOS header, then after the PE
// signature (COFF header of 20 bytes, then the optional header), in a
// 40-byte section header, in the export directory and in the resource
// directory. Words are little
// endian and read byte by byte, wherever they lie.
#pragma once
#include <cstddef>
#include <cstdint>

namespace pe_format {

inline uint32_t u16_at(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
inline uint32_t u32_at(const uint8_t* p) { return u16_at(p) | u16_at(p + 2) << 16; }

constexpr uint32_t kDosMagic = 0x5A4D;  // "MZ"
constexpr size_t kDosHeaderSize = 64;
constexpr size_t kPeOffsetField = 0x3C;
constexpr uint32_t kPeSignature = 0x4550;  // "PE\0\0"
constexpr size_t kCoffSectionCount = 4 + 2;
constexpr size_t kCoffSymbolTable = 4 + 8;
constexpr size_t kCoffSymbolCount = 4 + 12;
constexpr size_t kCoffOptionalSize = 4 + 16;
constexpr size_t kOptionalHeader = 4 + 20;
constexpr uint32_t kPe32Magic = 0x10B;
constexpr size_t kOptionalImageSize = kOptionalHeader + 56;
constexpr size_t kOptionalDirectoryCount = kOptionalHeader + 92;
constexpr size_t kOptionalDirectories = kOptionalHeader + 96;
constexpr size_t kDirectoryEntrySize = 8;  // address, then size
constexpr uint32_t kExportDirectoryEntry = 0;
constexpr uint32_t kResourceDirectoryEntry = 2;
constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kSectionVirtualSize = 8;
constexpr size_t kSectionVirtualAddress = 12;
constexpr size_t kSectionRawSize = 16;
constexpr size_t kSectionRawPointer = 20;
constexpr size_t kSectionCharacteristics = 36;
constexpr uint32_t kSectionExecutable = 0x20000000;
constexpr size_t kSymbolSize = 18;
constexpr size_t kExportDirectorySize = 40;
constexpr size_t kExportFunctionCount = 20;
constexpr size_t kExportNameCount = 24;
constexpr size_t kExportFunctions = 28;
constexpr size_t kExportNames = 32;
constexpr size_t kExportOrdinals = 36;

// The resource directory is a tree three tables deep (type, then name or
// number, then language). A table is 16 bytes, then its entries, 8 bytes
// each: named ones first, then numbered ones.
//   table:  0 characteristics, 4 time stamp, 8 version,
//           12 named entry count (u16), 14 numbered entry count (u16)
//   entry:  0 number, or a name's offset with the top bit set;
//           4 offset of a lower table with the top bit set, else of a
//           16-byte data entry: 0 address of the data, 4 its size in bytes
// Offsets count from the start of the resource directory.
constexpr size_t kResourceTableSize = 16;
constexpr size_t kResourceNamedCount = 12;
constexpr size_t kResourceNumberedCount = 14;
constexpr size_t kResourceEntrySize = 8;
constexpr uint32_t kResourceHighBit = 0x80000000;
constexpr size_t kResourceDataEntrySize = 16;
constexpr uint32_t kBitmapResourceType = 2;

}  // namespace pe_format
