#include "commands/bitmaps_command.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/host_error.h"
#include "drawing/png_file.h"
#include "module_file/file_bitmap_resources.h"
#include "module_file/module_file_check.h"

#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace fs = std::filesystem;

namespace {

std::string path_in(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + name;
  return folder + "/" + name;
}

// Writes a file that must not exist yet: made with O_EXCL, so that a file
// that appeared after the check is refused too, never replaced.
void write_new_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY, 0666);
  if (file < 0) {
    if (errno == EEXIST) throw HostError(path + ": exists; gaugehost bitmaps writes over no file");
    throw HostError(path + ": cannot be made (" + std::strerror(errno) + ")");
  }
  size_t written = 0;
  while (written < bytes.size()) {
    auto step = write(file, bytes.data() + written, unsigned(bytes.size() - written));
    if (step <= 0) break;
    written += size_t(step);
  }
  bool closed = close(file) == 0;
  if (written != bytes.size() || !closed) throw HostError(path + ": cannot be written (" + std::strerror(errno) + ")");
}

}  // namespace

std::string bitmap_png_name(uint32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%04x.png", number);
  return text;
}

std::vector<BitmapFile> module_bitmap_files(std::span<const uint8_t> file, const std::string& path) {
  std::vector<BitmapFile> files;
  for (const FileBitmapResource& resource : file_bitmap_resources(file, path)) {
    char what[32];
    std::snprintf(what, sizeof what, "bitmap resource 0x%04X", resource.number);
    files.push_back({resource.number, bitmap_png_name(resource.number),
                     decode_bitmap_resource(resource.bytes, path + ": " + what)});
  }
  if (files.empty()) throw HostError(path + ": has no bitmap resources");
  return files;
}

void write_bitmap_files(const std::vector<BitmapFile>& bitmaps, const std::string& folder, bool black_see_through,
                        const std::function<void(const std::string&)>& wrote) {
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error))
    throw HostError(folder + ": is a file, not a folder");
  for (const BitmapFile& b : bitmaps)
    if (fs::exists(fs::symlink_status(path_in(folder, b.name), error)))
      throw HostError(path_in(folder, b.name) + ": exists; gaugehost bitmaps writes over no file, and wrote none");
  if (!fs::create_directories(folder, error) && error)
    throw HostError(folder + ": cannot be made (" + error.message() + ")");
  for (const BitmapFile& b : bitmaps) {
    const std::string path = path_in(folder, b.name);
    write_new_file(path, bitmap_png(b.bitmap, black_see_through));
    char head[64];
    std::snprintf(head, sizeof head, "bitmap 0x%04X, %d x %d: ", b.number, b.bitmap.width, b.bitmap.height);
    wrote(head + path);
  }
}

int bitmaps_command(const CommandLine& line) {
  const std::string& module = line.operand(0);
  check_module_file(module);
  std::ifstream in(module, std::ios::binary);
  const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw HostError(module + ": cannot be read");
  std::vector<BitmapFile> bitmaps = module_bitmap_files(file, module);
  // Each line as its file is written, so that a failure later leaves a
  // true account of what was made.
  write_bitmap_files(bitmaps, line.operand(1), line.given("--transparent"),
                     [](const std::string& written) { std::printf("%s\n", written.c_str()); });
  return 0;
}
