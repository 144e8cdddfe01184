#include "system_module_file.h"

#include <algorithm>
#include <vector>

#include "module_file/mapped_image.h"
#include "module_file/module_file_check.h"

namespace {

std::vector<HMODULE>& loaded_handles() {
  static std::vector<HMODULE> handles;
  return handles;
}

// The path made whole, of any length: the first call says how many bytes
// the second needs (the path may change in between, so it asks again).
std::string full_path(const std::string& path) {
  std::string buffer(MAX_PATH, '\0');
  for (int tries = 0; tries < 4; ++tries) {
    DWORD n = GetFullPathNameA(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (n == 0) return path;
    if (n < buffer.size()) return buffer.substr(0, n);
    buffer.assign(n, '\0');  // n counts the NUL when the buffer was too small
  }
  return path;
}

// Loads the whole path; a refusal names the path as the user wrote it.
HMODULE load(const std::string& written, const std::string& whole) {
  check_module_file(written);
  HMODULE handle = LoadLibraryA(whole.c_str());
  if (handle) return handle;
  DWORD error = GetLastError();
  if (error == ERROR_DLL_INIT_FAILED) throw HostError(written + ": its library entry routine refused to load");
  throw HostError(written + ": the system loader refuses it (Windows error " + std::to_string(error) +
                  "); it is not a 32-bit Windows library");
}

}  // namespace

SystemModuleFile::SystemModuleFile(const std::string& path)
    : written_(path),
      path_(full_path(path)),
      handle_(load(written_, path_)),
      image_(0, 0, {}),
      linkage_(nullptr),
      import_table_(nullptr),
      bitmaps_(handle_, image_) {
  try {
    image_ = mapped_image(reinterpret_cast<uintptr_t>(handle_), written_);
    linkage_ = mapped_export(image_, "Linkage", written_);
    import_table_ = mapped_export(image_, "ImportTable", written_);
    loaded_handles().push_back(handle_);
  } catch (...) {
    FreeLibrary(handle_);
    throw;
  }
}

SystemModuleFile::~SystemModuleFile() {
  auto& handles = loaded_handles();
  handles.erase(std::find(handles.begin(), handles.end(), handle_));
  FreeLibrary(handle_);
}

bool is_loaded_gauge_module(HMODULE handle) {
  const auto& handles = loaded_handles();
  return std::find(handles.begin(), handles.end(), handle) != handles.end();
}
