/*
 * Loads a module through the system loader and finds what the rest needs of it: the mapped image
 * with its sections, and the exports Linkage and ImportTable. The constructor either obtains all
 * of these or throws HostError with the library released. The destructor releases the handle, so
 * pointers into the image are good only while the object lives.
 */
#include "loaded_module.h"

#include <vector>

namespace {

std::string full_path(const std::string& path) {
  char buffer[MAX_PATH * 2];
  DWORD n = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  // For a buffer that is too small the result is the size needed, so n must be below the buffer's
  // size. On either failure the path is kept as given.
  return n > 0 && n < sizeof buffer ? std::string(buffer, n) : path;
}

HMODULE load(const std::string& path) {
  // Asked before loading, so a missing file and a directory get messages of their own.
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) throw HostError(path + ": no such file");
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw HostError(path + ": is a directory, not a module");
  HMODULE handle = LoadLibraryA(path.c_str());
  if (handle) return handle;
  DWORD error = GetLastError();
  if (error == ERROR_DLL_INIT_FAILED) throw HostError(path + ": its library entry routine refused to load");
  throw HostError(path + ": the system loader refuses it (Windows error " + std::to_string(error) +
                  "); it is not a 32-bit Windows library");
}

// The image as the loader mapped it: SizeOfImage and the section table.
ModuleImage image_of(HMODULE handle, const std::string& path) {
  // The module handle is the address the image is mapped at.
  auto base = reinterpret_cast<uintptr_t>(handle);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  // The offset is bounded before it is followed to the PE header.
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
    // The larger size counts: a virtual size of 0x1800 with 0x1000 bytes of raw data gives 0x1800.
    uintptr_t end = begin + std::max<DWORD>(section->Misc.VirtualSize, section->SizeOfRawData);
    // Sections starting past the image are dropped and longer ones cut at its end, so every range
    // kept ends within SizeOfImage.
    if (section->VirtualAddress >= size) continue;
    if (end > base + size) end = base + size;
    sections.push_back({begin, end, (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0});
  }
  return ModuleImage(base, size, std::move(sections));
}

void* export_of(HMODULE handle, const char* name, const std::string& path) {
  void* address = reinterpret_cast<void*>(GetProcAddress(handle, name));
  if (!address) throw HostError(path + ": the module does not export " + name);
  return address;
}

}  // namespace

// load reads path_, so path_ must be declared before handle_: members are initialised in the order
// of declaration.
LoadedModule::LoadedModule(const std::string& path)
    : path_(full_path(path)), handle_(load(path_)), image_(0, 0, {}), linkage_(nullptr), import_table_(nullptr) {
  try {
    image_ = image_of(handle_, path_);
    linkage_ = export_of(handle_, "Linkage", path_);
    import_table_ = export_of(handle_, "ImportTable", path_);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the library is released here.
    FreeLibrary(handle_);
    throw;
  }
}

LoadedModule::~LoadedModule() { FreeLibrary(handle_); }
