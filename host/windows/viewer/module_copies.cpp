/*
 * Copies a module file into numbered folders and removes the copies again. copy_now stamps the
 * original, reads it, checks it and lets copy_of write it out; poll does so only when watch_
 * reports a settled change. The caller loads the new copy, unloads the old one and then calls
 * keep, which deletes all but the new, as Windows does not delete a library in use. copies_ lists
 * what remains to be removed.
 */
#include "module_copies.h"

#include <windows.h>

#include <algorithm>

#include "base/host_error.h"

namespace {

// A path that is missing or names a folder gives an empty stamp, which copy_now reports as no such
// file.
FileStamp stamp_of(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return {};
  return {.exists = true,
          .size = uint64_t(data.nFileSizeHigh) << 32 | data.nFileSizeLow,
          .written = uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32 | data.ftLastWriteTime.dwLowDateTime};
}

// The whole file, read while the build may write it: every sharing mode is
// allowed, so that the read never blocks the build.
std::vector<uint8_t> read_whole(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    throw HostError(path + ": cannot be read (Windows error " + std::to_string(GetLastError()) + ")");
  std::vector<uint8_t> bytes;
  uint8_t block[65536];
  // A successful read of 0 bytes marks the end of the file.
  DWORD got = 0;
  while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0) bytes.insert(bytes.end(), block, block + got);
  CloseHandle(file);
  return bytes;
}

void write_whole(const std::string& path, const std::vector<uint8_t>& bytes) {
  // CREATE_NEW fails if the file exists, so one copy never overwrites another; the share mode of 0
  // keeps others out until the handle is closed.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  bool ok = file != INVALID_HANDLE_VALUE && WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!ok) throw HostError(path + ": cannot write the viewer's copy of the module");
}

std::string file_name(const std::string& path) {
  // Either kind of slash ends the folder part: "gauges/a.dll" gives "a.dll", and a bare name comes
  // back whole.
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string temporary_folder() {
  char buffer[MAX_PATH + 1];
  // The result is the length without the final null, or the size needed when the buffer is too
  // small, hence the upper test. The path ends in a backslash, so the folder's name follows
  // directly.
  DWORD n = GetTempPathA(sizeof buffer, buffer);
  if (n == 0 || n > MAX_PATH) throw HostError("view: the system names no temporary folder for the module's copies");
  return std::string(buffer, n) + "gaugehost-view-" + std::to_string(GetCurrentProcessId());
}

}  // namespace

ModuleCopies::ModuleCopies(const std::string& original)
    : original_(original), folder_(temporary_folder()), watch_(stamp_of(original)) {
  if (!CreateDirectoryA(folder_.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    throw HostError(folder_ + ": cannot make the folder for the viewer's copies of the module");
  try {
    keep(copy_now());
  } catch (...) {
    // The destructor does not run after a throw here, so the clean-up is repeated. The loop walks
    // a copy of the list because remove erases from copies_.
    for (const std::string& copy : std::vector<std::string>(copies_)) remove(copy);
    RemoveDirectoryA(folder_.c_str());
    throw;
  }
}

ModuleCopies::~ModuleCopies() {
  for (const std::string& copy : std::vector<std::string>(copies_)) remove(copy);
  RemoveDirectoryA(folder_.c_str());
}

std::string ModuleCopies::copy_now() {
  // The stamp before the read: a write during the read changes the file
  // again, and the next poll offers it.
  FileStamp stamp = stamp_of(original_);
  if (!stamp.exists) throw HostError(original_ + ": no such file");
  // Taken before the contents are checked, so that poll reports a broken file once and not at each
  // call.
  watch_.take(stamp);
  std::vector<uint8_t> bytes = read_whole(original_);
  std::string problem = pe_file_problem(bytes.data(), bytes.size());
  if (!problem.empty()) throw HostError(original_ + ": " + problem);
  return copy_of(bytes);
}

std::optional<std::string> ModuleCopies::poll() {
  if (!watch_.settled_change(stamp_of(original_))) return std::nullopt;
  return copy_now();
}

std::string ModuleCopies::copy_of(const std::vector<uint8_t>& bytes) {
  // The number only goes up, so each copy has a path of its own. Windows would otherwise take a
  // second load under the same path for the module already loaded.
  std::string folder = folder_ + "\\" + std::to_string(++made_);
  if (!CreateDirectoryA(folder.c_str(), nullptr))
    throw HostError(folder + ": cannot make the folder for a copy of the module");
  std::string copy = folder + "\\" + file_name(original_);
  // Listed before it is written, so a copy that fails halfway is still removed by a later keep or
  // the destructor.
  copies_.push_back(copy);
  write_whole(copy, bytes);
  return copy;
}

void ModuleCopies::keep(const std::string& copy) {
  kept_ = copy;
  for (const std::string& other : std::vector<std::string>(copies_))
    if (other != copy) remove(other);
}

void ModuleCopies::remove(const std::string& copy) {
  DeleteFileA(copy.c_str());
  // The folder can go only once its file has, since RemoveDirectoryA takes empty folders alone.
  RemoveDirectoryA(copy.substr(0, copy.find_last_of('\\')).c_str());
  // The copy must be in the list: erasing at end() is undefined.
  copies_.erase(std::find(copies_.begin(), copies_.end(), copy));
}

std::string ModuleCopies::about_original(std::string message) const {
  // The search resumes behind the inserted path, so it ends even if the original's path contains
  // the copy's.
  for (const std::string& copy : copies_)
    for (size_t at = message.find(copy); at != std::string::npos; at = message.find(copy, at + original_.size()))
      message.replace(at, copy.size(), original_);
  return message;
}
