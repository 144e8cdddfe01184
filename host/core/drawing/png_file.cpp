#include "drawing/png_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/host_error.h"
#include "image_files/png_file.h"

namespace {

// Why a file cannot be opened for writing at `path`, in the words a user
// would look for: its folder missing or a file, the path a folder, or
// the system's own reason (`error`, the errno of the failed write). The
// path is named once, so that a caller can show it as the user typed it.
std::string why_not_written(const std::string& path, int error) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  if (fs::is_directory(path, ignored)) return "it is a folder";
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) {
    const fs::file_status status = fs::status(folder, ignored);
    if (!fs::exists(status)) return "its folder does not exist";
    if (!fs::is_directory(status)) return "its folder is a file";
  }
  return error != 0 ? std::strerror(error) : "the file cannot be made";
}

}  // namespace

void write_png(const Bitmap& bitmap, const std::string& path, int scale) {
  if (scale < 1 || scale > 16) throw HostError("scale " + std::to_string(scale) + " is outside 1 to 16");
  const int64_t wide = int64_t{bitmap.width} * scale, high = int64_t{bitmap.height} * scale;
  if (wide * high > kLargestPngPixels)
    throw HostError(path + ": a bitmap of " + std::to_string(wide) + " x " + std::to_string(high) + " pixels (" +
                    std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) + " at scale " +
                    std::to_string(scale) + ") is more than gaugehost writes, " + std::to_string(kLargestImageSide) + " x " +
                    std::to_string(kLargestImageSide) + " pixels in all");
  const int w = int(wide), h = int(high);
  std::vector<uint8_t> rgb(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t p = bitmap.at(x / scale, y / scale);
      uint8_t* out = &rgb[(size_t(y) * w + x) * 3];
      out[0] = uint8_t(p >> 16), out[1] = uint8_t(p >> 8), out[2] = uint8_t(p);
    }
  errno = 0;
  if (!image_files::write_png_file(path, w, h, 3, rgb.data())) {
    const int error = errno;
    throw HostError("cannot write " + path + ": " + why_not_written(path, error));
  }
}

std::vector<uint8_t> bitmap_png(const Bitmap& bitmap, bool black_see_through) {
  const int channels = black_see_through ? 4 : 3;
  std::vector<uint8_t> pixels;
  pixels.reserve(bitmap.pixels.size() * size_t(channels));
  for (uint32_t p : bitmap.pixels) {
    pixels.insert(pixels.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    if (black_see_through) pixels.push_back(p == kUndrawn ? 0 : 255);
  }
  std::vector<uint8_t> file = image_files::png_bytes(bitmap.width, bitmap.height, channels, pixels.data());
  if (file.empty())
    throw HostError("cannot encode a " + std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) +
                    " bitmap as PNG");
  return file;
}
