#include "system_copy_files.h"

#include <windows.h>

#include "base/host_error.h"

FileStamp SystemCopyFiles::stamp(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return {};
  // Windows gives size and time as two 32-bit halves. A file of 4 GiB and 10 bytes has a high half
  // of 1 and a low half of 10, joined here to 4294967306.
  return {.exists = true,
          .size = uint64_t(data.nFileSizeHigh) << 32 | data.nFileSizeLow,
          .written = uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32 | data.ftLastWriteTime.dwLowDateTime};
}

std::vector<uint8_t> SystemCopyFiles::read(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    throw HostError(path + ": cannot be read (Windows error " + std::to_string(GetLastError()) + ")");
  // Read block by block until 0 bytes come back, without asking for the size first, since that may
  // change while the file is being written.
  std::vector<uint8_t> bytes;
  uint8_t block[65536];
  DWORD got = 0;
  while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0) bytes.insert(bytes.end(), block, block + got);
  CloseHandle(file);
  return bytes;
}

bool SystemCopyFiles::make_folder(const std::string& path, bool may_exist) {
  // An existing folder counts as success only when the caller allows it; otherwise true means that
  // this call made the folder.
  return CreateDirectoryA(path.c_str(), nullptr) || (may_exist && GetLastError() == ERROR_ALREADY_EXISTS);
}

bool SystemCopyFiles::write_new(const std::string& path, const std::vector<uint8_t>& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  // A short write counts as failure too. The handle is closed in both cases, but a partial file
  // stays for the caller to remove.
  bool ok = file != INVALID_HANDLE_VALUE && WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return ok;
}

bool SystemCopyFiles::folder_exists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void SystemCopyFiles::remove_file(const std::string& path) { DeleteFileA(path.c_str()); }

// Works on an empty folder only, so the files in it must be removed first.
void SystemCopyFiles::remove_folder(const std::string& path) { RemoveDirectoryA(path.c_str()); }

std::string copy_folder(const std::string& command) {
  char buffer[MAX_PATH + 1];
  DWORD n = GetTempPathA(sizeof buffer, buffer);
  if (n == 0 || n > MAX_PATH) throw HostError(command + ": the system names no temporary folder for the module's copies");
  return std::string(buffer, n) + "gaugehost-" + command + "-" + std::to_string(GetCurrentProcessId());
}
