#include "resource_bitmaps.h"

#include <span>

#include "base/number_text.h"

Bitmap ResourceBitmaps::load(uint32_t resource_id) {
  const std::string what = "bitmap resource " + hex(resource_id);
  if (resource_id == 0 || resource_id > 0xFFFF) throw HostError(what + " is not a resource number (1 to 0xFFFF)");
  HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(resource_id), reinterpret_cast<LPCSTR>(RT_BITMAP));
  if (!found) throw HostError(what + " is missing from the module");
  DWORD size = SizeofResource(module_, found);
  HGLOBAL loaded = LoadResource(module_, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) throw HostError(what + " cannot be loaded");
  if (!image_.holds(bytes, size))
    throw HostError(what + ": the resource directory places its " + std::to_string(size) + " bytes at " +
                    hex(reinterpret_cast<uintptr_t>(bytes)) + ", outside the module image");
  return decode_bitmap_resource(std::span(static_cast<const uint8_t*>(bytes), size), what);
}

static BOOL CALLBACK collect(HMODULE module, LPCSTR, LPSTR name, LONG_PTR out) {
  auto* entries = reinterpret_cast<std::vector<BitmapResource>*>(out);
  // A numbered resource carries its number in the pointer itself; a named one gets 0xFFFFFFFF,
  // which load rejects.
  uint32_t id = IS_INTRESOURCE(name) ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(name)) : 0xFFFFFFFF;
  HRSRC found = FindResourceA(module, name, reinterpret_cast<LPCSTR>(RT_BITMAP));
  entries->push_back({id, found ? static_cast<uint32_t>(SizeofResource(module, found)) : 0});
  return TRUE;
}

std::vector<BitmapResource> ResourceBitmaps::list() const {
  std::vector<BitmapResource> entries;
  EnumResourceNamesA(module_, reinterpret_cast<LPCSTR>(RT_BITMAP), collect, reinterpret_cast<LONG_PTR>(&entries));
  return entries;
}
