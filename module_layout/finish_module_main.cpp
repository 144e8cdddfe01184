// finish_module LINKED OUTPUT: finishes a linked gauge module (see
// finish_module.h). OUTPUT may be LINKED: the result is written beside it
// and renamed over it only when complete, so a failure leaves the linked
// file as it was.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "finish_module.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot open " + path.string());
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

void write_file_whole(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(partial, ignored);
      throw std::runtime_error("cannot write " + partial.string());
    }
  }
  fs::rename(partial, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: finish_module LINKED OUTPUT\n");
    return 2;
  }
  try {
    write_file_whole(argv[2], module_layout::finish_module(read_file(argv[1])));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "finish_module: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
