// The bitmap resources of a module file (type 2, numbered), found through
// the file's own resource directory: nothing of the module is loaded, so a
// module whose records are broken, or whose code would not run, still hands
// over its art. The directory is untrusted like every other part of the
// file: each table, entry and bitmap it places is checked to lie inside the
// raw data of one section before a byte of it is read.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct FileBitmapResource {
  uint32_t number;                // 1 to 0xFFFF
  std::span<const uint8_t> bytes;  // the resource's data, inside the file's bytes
};

// In resource order. Empty when the file has no bitmap resource. Throws
// HostError "PATH: ..." when `file` is no whole 32-bit PE file or its
// resource directory is broken, and for a bitmap that is named rather than
// numbered, listed twice, or given in more than one language (gaugehost
// finds a bitmap by its number alone).
std::vector<FileBitmapResource> file_bitmap_resources(std::span<const uint8_t> file, const std::string& path);
