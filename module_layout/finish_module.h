// finish_module: the last step of linking a gauge module.
//
// The linker finds the export and import directories only in sections named
// .edata and .idata, and each section costs a whole file block. Our linker
// script puts those tables at the end of .data instead, between symbols
// (__gauge_export_directory ... _end, __gauge_import_directory ... _end,
// __gauge_import_address_table ... _end), and the module is linked with its
// symbol table kept. finish_module then, from that image:
//   - points the export, import and import address table directories at
//     the tables, from the symbols (the import pair only when the module
//     imports anything);
//   - drops the symbol table;
//   - swaps the linker's DOS program for a shorter one, so that the headers
//     fit in as few file blocks as they can, and moves the sections' raw
//     data down by what that saves;
//   - writes the checksum again.
// Nothing inside a section moves, so code, relocations and resources stay
// as the linker made them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace module_layout {

// Throws LayoutError when the image is not a linked module it can finish.
std::vector<std::uint8_t> finish_module(std::span<const std::uint8_t> linked);

}  // namespace module_layout
