#include "jobs/frame_recorder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/host_error.h"
#include "drawing/png_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "frame-";
constexpr std::string_view kSuffix = ".png";
constexpr size_t kLeastDigits = 4;

[[noreturn]] void refuse(const std::string& folder, const std::string& why) {
  throw HostError("--record " + folder + ": " + why);
}

}  // namespace

std::string recorded_frame_name(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%04d.png", number);
  return name;
}

bool is_recorded_frame_name(std::string_view name) {
  if (name.size() < kPrefix.size() + kLeastDigits + kSuffix.size()) return false;
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  for (char d : digits)
    if (d < '0' || d > '9') return false;
  // A number past 9999 has no leading zero: frame-10000.png, never frame-010000.png.
  return digits.size() == kLeastDigits || digits[0] != '0';
}

FrameRecorder::FrameRecorder(std::string folder, int scale) : folder_(std::move(folder)), scale_(scale) {
  if (scale < 1 || scale > 16) throw HostError("scale " + std::to_string(scale) + " is outside 1 to 16");
  std::error_code error;
  fs::file_status status = fs::status(folder_, error);
  if (fs::exists(status) && !fs::is_directory(status)) refuse(folder_, "is a file, not a folder");
  if (!fs::exists(status)) {
    // The outermost of the folders about to be made, for discard.
    for (fs::path at = fs::path(folder_).lexically_normal(); !at.empty() && !fs::exists(at, error);
         at = at.parent_path()) {
      made_ = at.string();
      if (at == at.parent_path()) break;
    }
    if (!fs::create_directories(folder_, error) && error) {
      made_.clear();
      refuse(folder_, "cannot make the folder: " + error.message());
    }
  }

  // Every entry is looked at before any is removed.
  std::vector<fs::path> earlier;
  for (fs::directory_iterator at(folder_, error), end; !error && at != end; at.increment(error)) {
    std::string name = at->path().filename().string();
    if (!is_recorded_frame_name(name) || !at->is_regular_file())
      refuse(folder_, "holds " + name + ", which is no recorded frame; record into an empty or a new folder");
    earlier.push_back(at->path());
  }
  if (error) refuse(folder_, "cannot read the folder: " + error.message());
  for (const fs::path& frame : earlier)
    if (!fs::remove(frame, error) && error)
      refuse(folder_, "cannot remove the earlier frame " + frame.filename().string() + ": " + error.message());
}

void FrameRecorder::record(const Bitmap& frame) {
  write_png(frame, (fs::path(folder_) / recorded_frame_name(frames_ + 1)).string(), scale_);
  ++frames_;
}

void FrameRecorder::discard() {
  std::error_code error;
  for (int n = frames_; n >= 1; --n) fs::remove(fs::path(folder_) / recorded_frame_name(n), error);
  frames_ = 0;
  if (!made_.empty()) fs::remove_all(made_, error);
  made_.clear();
}
