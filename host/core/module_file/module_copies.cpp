#include "module_file/module_copies.h"

#include <algorithm>

#include "base/host_error.h"

namespace {

std::string file_name(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ModuleCopies::ModuleCopies(CopyFiles& files, const std::string& original, const std::string& folder)
    : files_(files), original_(original), folder_(folder), watch_(files.stamp(original)) {
  if (!files_.make_folder(folder_, true))
    throw HostError(folder_ + ": cannot make the folder for the viewer's copies of the module");
  try {
    keep_only(copy_original());
  } catch (...) {
    remove_all();
    throw;
  }
}

ModuleCopies::~ModuleCopies() { remove_all(); }

void ModuleCopies::remove_all() {
  for (const std::string& copy : std::vector<std::string>(copies_)) remove(copy);
  files_.remove_folder(folder_);
}

std::string ModuleCopies::copy_original() {
  // The stamp before the read: a write during the read changes the file
  // again, and the next poll offers it.
  FileStamp stamp = files_.stamp(original_);
  if (!stamp.exists) throw HostError(original_ + ": no such file");
  watch_.take(stamp);
  std::vector<uint8_t> bytes = files_.read(original_);
  std::string problem = pe_file_problem(bytes.data(), bytes.size());
  if (!problem.empty()) throw HostError(original_ + ": " + problem);
  return copy_of(bytes);
}

std::optional<std::string> ModuleCopies::poll() {
  if (!watch_.settled_change(files_.stamp(original_))) return std::nullopt;
  return copy_original();
}

std::string ModuleCopies::copy_of(const std::vector<uint8_t>& bytes) {
  std::string folder = folder_ + "\\" + std::to_string(++made_);
  while (files_.folder_exists(folder)) folder = folder_ + "\\" + std::to_string(++made_);
  if (!files_.make_folder(folder, false)) throw HostError(folder + ": cannot make the folder for a copy of the module");
  std::string copy = folder + "\\" + file_name(original_);
  copies_.push_back(copy);
  if (!files_.write_new(copy, bytes)) throw HostError(copy + ": cannot write the viewer's copy of the module");
  return copy;
}

void ModuleCopies::keep_only(const std::string& copy) {
  kept_ = copy;
  for (const std::string& other : std::vector<std::string>(copies_))
    if (other != copy) remove(other);
}

void ModuleCopies::remove(const std::string& copy) {
  files_.remove_file(copy);
  files_.remove_folder(copy.substr(0, copy.find_last_of('\\')));
  copies_.erase(std::find(copies_.begin(), copies_.end(), copy));
}

std::string ModuleCopies::about_original(std::string message) const {
  for (const std::string& copy : copies_)
    for (size_t at = message.find(copy); at != std::string::npos; at = message.find(copy, at + original_.size()))
      message.replace(at, copy.size(), original_);
  return message;
}
