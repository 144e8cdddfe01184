// A whole 32-bit PE file to test with, and the words to spoil it by.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

inline void put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
inline void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}

// A whole 32-bit PE file: DOS header, PE header at 0x40, a 224-byte
// optional header, two sections whose data fill 0x200 to 0x400, and
// a symbol table of 2 symbols with an 8-byte string table after it.
constexpr size_t kPe = 0x40;
constexpr size_t kSectionTable = kPe + 24 + 224;
constexpr size_t kSymbols = 0x400;
constexpr size_t kFileSize = kSymbols + 2 * 18 + 8;
inline std::vector<uint8_t> whole_pe() {
  std::vector<uint8_t> b(kFileSize, 0);
  b[0] = 'M', b[1] = 'Z';
  put32(b, 0x3C, kPe);
  std::memcpy(&b[kPe], "PE\0\0", 4);
  put16(b, kPe + 4 + 2, 2);     // sections
  put32(b, kPe + 4 + 8, kSymbols);
  put32(b, kPe + 4 + 12, 2);    // symbols
  put16(b, kPe + 4 + 16, 224);  // optional header size
  put16(b, kPe + 24, 0x10B);    // PE32
  for (size_t i = 0; i < 2; ++i) {
    size_t header = kSectionTable + i * 40;
    put32(b, header + 16, 0x100);              // raw size
    put32(b, header + 20, 0x200 + i * 0x100);  // raw data at 0x200, 0x300
  }
  put32(b, kSymbols + 2 * 18, 8);  // string table size
  return b;
}
