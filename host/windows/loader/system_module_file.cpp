#include "system_module_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "module/module_file_check.h"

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

HMODULE load(const std::string& path) {
  check_module_file(path);
  HMODULE handle = LoadLibraryA(path.c_str());
  if (handle) return handle;
  DWORD error = GetLastError();
  if (error == ERROR_DLL_INIT_FAILED) throw HostError(path + ": its library entry routine refused to load");
  throw HostError(path + ": the system loader refuses it (Windows error " + std::to_string(error) +
                  "); it is not a 32-bit Windows library");
}

// The image as the loader mapped it: SizeOfImage and the section table.
ModuleImage image_of(HMODULE handle, const std::string& path) {
  auto base = reinterpret_cast<uintptr_t>(handle);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew <= 0 || dos->e_lfanew > 0x10000)
    throw HostError(path + ": its mapped image has no PE header");
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
    throw HostError(path + ": it is not a 32-bit PE image");
  size_t size = nt->OptionalHeader.SizeOfImage;
  std::vector<ImageSection> sections;
  auto* section = IMAGE_FIRST_SECTION(nt);
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
    uintptr_t begin = base + section->VirtualAddress;
    // The declared size; the loader's zero fill past it holds no record.
    DWORD declared = section->Misc.VirtualSize ? section->Misc.VirtualSize : section->SizeOfRawData;
    uintptr_t end = begin + declared;
    if (section->VirtualAddress >= size) continue;
    if (end > base + size) end = base + size;
    sections.push_back({begin, end, (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0});
  }
  return ModuleImage(base, size, std::move(sections));
}

// The address of an export, read from the module's export directory with
// every table, name and address checked against the image: the system's own
// lookup trusts the directory and reads wherever a broken one points.
void* export_of(HMODULE handle, const ModuleImage& image, const char* name, const std::string& path) {
  auto base = reinterpret_cast<uintptr_t>(handle);
  size_t size = image.size();
  auto inside = [&](uint64_t rva, uint64_t bytes) { return rva <= size && bytes <= size - rva; };
  auto broken = [&](const std::string& what) {
    return HostError(path + ": its export directory is broken: " + what + " lies outside the module image");
  };
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  if (nt->OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_EXPORT)
    throw HostError(path + ": the module does not export " + name);
  const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (entry.VirtualAddress == 0) throw HostError(path + ": the module does not export " + name);
  if (!inside(entry.VirtualAddress, sizeof(IMAGE_EXPORT_DIRECTORY))) throw broken("the directory");
  auto* dir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  if (!inside(dir->AddressOfNames, uint64_t(dir->NumberOfNames) * 4)) throw broken("the name table");
  if (!inside(dir->AddressOfNameOrdinals, uint64_t(dir->NumberOfNames) * 2)) throw broken("the ordinal table");
  if (!inside(dir->AddressOfFunctions, uint64_t(dir->NumberOfFunctions) * 4)) throw broken("the address table");
  auto* names = reinterpret_cast<const DWORD*>(base + dir->AddressOfNames);
  auto* ordinals = reinterpret_cast<const WORD*>(base + dir->AddressOfNameOrdinals);
  auto* functions = reinterpret_cast<const DWORD*>(base + dir->AddressOfFunctions);
  size_t length = std::strlen(name);
  for (DWORD i = 0; i < dir->NumberOfNames; ++i) {
    if (!inside(names[i], length + 1)) continue;  // too close to the end to be this name
    if (std::memcmp(reinterpret_cast<const char*>(base + names[i]), name, length + 1) != 0) continue;
    if (ordinals[i] >= dir->NumberOfFunctions) throw broken(std::string("the ordinal of ") + name);
    DWORD rva = functions[ordinals[i]];
    if (rva == 0 || !inside(rva, 1)) throw broken(std::string("the address of ") + name);
    if (rva >= entry.VirtualAddress && rva - entry.VirtualAddress < entry.Size)
      throw HostError(path + ": its export " + name + " is forwarded to another library");
    return reinterpret_cast<void*>(base + rva);
  }
  throw HostError(path + ": the module does not export " + name);
}

}  // namespace

SystemModuleFile::SystemModuleFile(const std::string& path)
    : path_(full_path(path)),
      handle_(load(path_)),
      image_(0, 0, {}),
      linkage_(nullptr),
      import_table_(nullptr),
      bitmaps_(handle_, image_) {
  try {
    image_ = image_of(handle_, path_);
    linkage_ = export_of(handle_, image_, "Linkage", path_);
    import_table_ = export_of(handle_, image_, "ImportTable", path_);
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
