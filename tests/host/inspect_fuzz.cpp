// A bounded fuzz of `gaugehost inspect` and `gaugehost render`: copies of a
// good module with a few words or bytes of its initialised data and
// resources changed, each inspected (or rendered) by a fresh gaugehost
// process. Each must end with exit code 0 or 1 within a time limit: a crash
// or a hang is a failure, and its module is kept.
//
//   inspect_fuzz GAUGEHOST MODULE WORK_DIR COUNT SEED [inspect|render]
//   inspect_fuzz --export-field MODULE OUT FIELD_OFFSET VALUE
//
// The second form makes one regression module: a copy of MODULE with the
// 32-bit field FIELD_OFFSET bytes into its export directory set to VALUE.
//
// Words that hold the address of code are never changed: a module that
// names the wrong routine of its own is a fault no host can see. Any
// section that is not code may change: the records in writable data, the
// read-only data, the exports and the bitmap and version resources; not the
// import tables (they close .data, from the import directory on) or the
// relocations, whose changes the system loader applies to code (again a
// wrong routine no host can see). Each change first picks a
// section, so that the small record sections are hit as often as the large
// resource section.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

struct Section {
  uint32_t rva, virtual_size, file_offset, file_size;
  bool executable, writable, initialised;
  std::string name;
};

struct ModuleFile {
  std::vector<uint8_t> bytes;
  uint32_t image_base = 0, image_size = 0;
  std::vector<Section> sections;
  size_t imports_begin = 0, imports_end = 0;  // file offsets of the import tables
};

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  uint32_t v;
  std::memcpy(&v, &b[at], 4);
  return v;
}

bool read_module(const std::string& path, ModuleFile& m) {
  std::ifstream in(path, std::ios::binary);
  m.bytes.assign(std::istreambuf_iterator<char>(in), {});
  if (m.bytes.size() < 0x200) return false;
  uint32_t pe = u32(m.bytes, 0x3C);
  if (pe + 0xF8 > m.bytes.size()) return false;
  uint16_t count, optional_size;
  std::memcpy(&count, &m.bytes[pe + 6], 2);
  std::memcpy(&optional_size, &m.bytes[pe + 20], 2);
  m.image_base = u32(m.bytes, pe + 24 + 28);
  m.image_size = u32(m.bytes, pe + 24 + 56);
  size_t table = pe + 24 + optional_size;
  for (uint16_t i = 0; i < count && table + 40 * (i + 1) <= m.bytes.size(); ++i) {
    size_t s = table + 40 * i;
    uint32_t flags = u32(m.bytes, s + 36);
    m.sections.push_back({u32(m.bytes, s + 12), u32(m.bytes, s + 8), u32(m.bytes, s + 20), u32(m.bytes, s + 16),
                          (flags & IMAGE_SCN_MEM_EXECUTE) != 0, (flags & IMAGE_SCN_MEM_WRITE) != 0,
                          (flags & IMAGE_SCN_CNT_INITIALIZED_DATA) != 0,
                          std::string(reinterpret_cast<const char*>(&m.bytes[s]), strnlen(reinterpret_cast<const char*>(&m.bytes[s]), 8))});
  }
  const uint32_t imports = u32(m.bytes, pe + 24 + 96 + 8);
  for (const Section& s : m.sections)
    if (imports != 0 && imports >= s.rva && imports - s.rva < s.file_size) {
      m.imports_begin = s.file_offset + (imports - s.rva);
      m.imports_end = size_t(s.file_offset) + s.file_size;
    }
  return true;
}

bool is_code_address(const ModuleFile& m, uint32_t value) {
  for (const Section& s : m.sections)
    if (s.executable && value >= m.image_base + s.rva && value < m.image_base + s.rva + s.virtual_size) return true;
  return false;
}

// Runs gaugehost; returns its exit code, or -1 when it had to be stopped.
long run(const std::string& gaugehost, const std::string& verb, const std::string& module, DWORD limit_ms) {
  std::string command = "\"" + gaugehost + "\" " + verb + " \"" + module + "\"";
  if (verb == "render") command += " -o \"" + module + ".png\"";
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = nul;
  start.hStdError = nul;
  PROCESS_INFORMATION process{};
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) {
    CloseHandle(nul);
    return -2;
  }
  long code = -1;
  if (WaitForSingleObject(process.hProcess, limit_ms) == WAIT_OBJECT_0) {
    DWORD exit_code = 0;
    GetExitCodeProcess(process.hProcess, &exit_code);
    code = static_cast<long>(exit_code);
  } else {
    TerminateProcess(process.hProcess, 99);
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  CloseHandle(nul);
  return code;
}

// Writes a copy of `module` whose export directory has one field changed.
int export_field(const char* module, const char* out, uint32_t field, uint32_t value) {
  ModuleFile m;
  if (!read_module(module, m)) {
    std::fprintf(stderr, "inspect_fuzz: %s is not a module it can read\n", module);
    return 2;
  }
  uint32_t pe = u32(m.bytes, 0x3C), rva = u32(m.bytes, pe + 24 + 96);
  for (const Section& s : m.sections)
    if (rva >= s.rva && rva - s.rva + field + 4 <= s.file_size) {
      std::memcpy(&m.bytes[s.file_offset + (rva - s.rva) + field], &value, 4);
      std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(m.bytes.data()), m.bytes.size());
      return 0;
    }
  std::fprintf(stderr, "inspect_fuzz: %s has no export directory in its sections\n", module);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && !std::strcmp(argv[1], "--export-field"))
    return export_field(argv[2], argv[3], std::strtoul(argv[4], nullptr, 0), std::strtoul(argv[5], nullptr, 0));
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr, "usage: inspect_fuzz GAUGEHOST MODULE WORK_DIR COUNT SEED [inspect|render]\n");
    return 2;
  }
  std::string verb = argc == 7 ? argv[6] : "inspect";
  if (verb != "inspect" && verb != "render") {
    std::fprintf(stderr, "inspect_fuzz: expected inspect or render, got \"%s\"\n", verb.c_str());
    return 2;
  }
  std::string gaugehost = argv[1], work = argv[3];
  int count = std::atoi(argv[4]);
  ModuleFile m;
  if (!read_module(argv[2], m)) {
    std::fprintf(stderr, "inspect_fuzz: %s is not a module it can read\n", argv[2]);
    return 2;
  }
  // The words of initialised data that may change, by section: not code
  // addresses, imports or relocations.
  std::vector<std::vector<size_t>> sections_offsets;
  for (const Section& s : m.sections) {
    if (s.executable || !(s.writable || s.initialised) || s.name == ".reloc") continue;
    std::vector<size_t> offsets;
    for (size_t at = s.file_offset; at + 4 <= size_t(s.file_offset) + s.file_size && at + 4 <= m.bytes.size(); at += 4)
      if (!is_code_address(m, u32(m.bytes, at)) && (at + 4 <= m.imports_begin || at >= m.imports_end))
        offsets.push_back(at);
    if (!offsets.empty()) sections_offsets.push_back(std::move(offsets));
  }
  if (sections_offsets.empty()) {
    std::fprintf(stderr, "inspect_fuzz: no data to change in %s\n", argv[2]);
    return 2;
  }
  std::mt19937 random(static_cast<uint32_t>(std::atoi(argv[5])));
  int failures = 0, rejected = 0;
  for (int i = 0; i < count; ++i) {
    std::vector<uint8_t> bytes = m.bytes;
    std::string changes;
    int changes_count = 1 + static_cast<int>(random() % 3);
    for (int c = 0; c < changes_count; ++c) {
      const std::vector<size_t>& offsets = sections_offsets[random() % sections_offsets.size()];
      size_t at = offsets[random() % offsets.size()];
      uint32_t value;
      switch (random() % 7) {
        case 0: value = 0; break;
        case 1: value = 0xFFFFFFFF; break;
        case 2: value = u32(bytes, at) ^ (1u << (random() % 32)); break;
        case 3: value = m.image_base + random() % (m.image_size + 64); break;  // somewhere in or just past the image
        case 4: value = random() % 16; break;
        case 5: value = u32(bytes, at) + (random() % 2 ? 1 : -1) * (1 + random() % 8); break;  // near the old value
        default: {  // one byte to 0, 0xFF or a random value
          uint32_t shift = 8 * (random() % 4), byte = random() % 3 == 0 ? 0 : random() % 2 ? 0xFF : random() & 0xFF;
          value = (u32(bytes, at) & ~(0xFFu << shift)) | (byte << shift);
          break;
        }
      }
      std::memcpy(&bytes[at], &value, 4);
      char text[48];
      std::snprintf(text, sizeof text, " [0x%X]=0x%X", static_cast<unsigned>(at), value);
      changes += text;
    }
    // A file of its own per case: a stopped process may still hold the last.
    std::string path = work + "/fuzz_case_" + std::to_string(i) + ".gau";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Two minutes: a hang never ends, while a fresh gaugehost in an emulated
    // guest that shares the machine with other work has taken over 30 s.
    long code = run(gaugehost, verb, path, 120000);
    if (code == 1) ++rejected;
    if (code != 0 && code != 1) {
      ++failures;
      std::string kept = work + "/fuzz_failure_" + std::to_string(i) + ".gau";
      CopyFileA(path.c_str(), kept.c_str(), FALSE);
      char got[32];
      std::snprintf(got, sizeof got, code == -1 ? "a hang, stopped" : "exit code 0x%lX", code);
      std::fprintf(stderr, "case %d:%s: expected exit code 0 or 1, got %s; kept as %s\n", i, changes.c_str(), got,
                   kept.c_str());
    }
    DeleteFileA(path.c_str());
    DeleteFileA((path + ".png").c_str());
  }
  std::printf("%s, %d mutated modules: %d rejected with a message, %d accepted, %d crashed or hung\n", verb.c_str(), count,
              rejected, count - rejected - failures, failures);
  return failures ? 1 : 0;
}
