// What gaugehost reads of a module's PE image (pe_layout.h), as offsets
// from the PE signature, where e_lfanew points, and from the start of the
// records that follow; words read byte by byte, wherever they lie.
#pragma once
#include <cstddef>
#include <cstdint>

#include "pe_layout.h"

namespace pe_format {

inline uint32_t u16_at(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
inline uint32_t u32_at(const uint8_t* p) { return u16_at(p) | u16_at(p + 2) << 16; }

constexpr uint32_t kDosMagic = pe::dos_magic;
constexpr size_t kDosHeaderSize = pe::dos_header_size;
constexpr size_t kPeOffsetField = pe::dos_e_lfanew;
constexpr uint32_t kPeSignature = pe::signature;
// The file header's fields, from the signature.
constexpr size_t kCoffSectionCount = pe::signature_size + pe::FileHeader::number_of_sections;
constexpr size_t kCoffSymbolTable = pe::signature_size + pe::FileHeader::pointer_to_symbol_table;
constexpr size_t kCoffSymbolCount = pe::signature_size + pe::FileHeader::number_of_symbols;
constexpr size_t kCoffOptionalSize = pe::signature_size + pe::FileHeader::size_of_optional_header;
// The optional header's, from the signature.
constexpr size_t kOptionalHeader = pe::signature_size + pe::FileHeader::size;
constexpr uint32_t kPe32Magic = pe::pe32_magic;
constexpr size_t kOptionalImageSize = kOptionalHeader + pe::OptionalHeader::size_of_image;
constexpr size_t kOptionalDirectoryCount = kOptionalHeader + pe::OptionalHeader::number_of_rva_and_sizes;
constexpr size_t kOptionalDirectories = kOptionalHeader + pe::OptionalHeader::data_directory;
constexpr size_t kDirectoryEntrySize = pe::data_directory_entry_size;
constexpr uint32_t kExportDirectoryEntry = uint32_t(pe::Directory::export_table);
constexpr uint32_t kResourceDirectoryEntry = uint32_t(pe::Directory::resource_table);
constexpr size_t kSectionHeaderSize = pe::SectionHeader::size;
constexpr size_t kSectionVirtualSize = pe::SectionHeader::virtual_size;
constexpr size_t kSectionVirtualAddress = pe::SectionHeader::virtual_address;
constexpr size_t kSectionRawSize = pe::SectionHeader::size_of_raw_data;
constexpr size_t kSectionRawPointer = pe::SectionHeader::pointer_to_raw_data;
constexpr size_t kSectionCharacteristics = pe::SectionHeader::characteristics;
constexpr uint32_t kSectionExecutable = pe::section_executable;
constexpr size_t kSymbolSize = pe::Symbol::size;
constexpr size_t kExportDirectorySize = pe::ExportDirectory::size;
constexpr size_t kExportFunctionCount = pe::ExportDirectory::number_of_functions;
constexpr size_t kExportNameCount = pe::ExportDirectory::number_of_names;
constexpr size_t kExportFunctions = pe::ExportDirectory::address_of_functions;
constexpr size_t kExportNames = pe::ExportDirectory::address_of_names;
constexpr size_t kExportOrdinals = pe::ExportDirectory::address_of_name_ordinals;
constexpr size_t kResourceTableSize = pe::ResourceTable::size;
constexpr size_t kResourceNamedCount = pe::ResourceTable::number_of_named_entries;
constexpr size_t kResourceNumberedCount = pe::ResourceTable::number_of_numbered_entries;
constexpr size_t kResourceEntrySize = pe::ResourceEntry::size;
constexpr uint32_t kResourceHighBit = pe::resource_high_bit;
constexpr size_t kResourceDataEntrySize = pe::ResourceDataEntry::size;
constexpr uint32_t kBitmapResourceType = pe::resource_type_bitmap;

}  // namespace pe_format
