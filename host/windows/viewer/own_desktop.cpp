#include "own_desktop.h"

#include <windows.h>

#include <string>

#include "base/host_error.h"

namespace {

constexpr char kDesktopPrefix[] = "gaugehost-view-";

bool runs_under_wine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

bool on_a_viewers_desktop() {
  char name[256] = {};
  HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
  if (!desktop || !GetUserObjectInformationA(desktop, UOI_NAME, name, sizeof name - 1, nullptr)) return false;
  return std::string(name).rfind(kDesktopPrefix, 0) == 0;
}

// A job that ends the viewer started again when this program ends, as a
// test's kill does; without one (a system that has none) the viewer runs on.
HANDLE job_ending_with_this_program() {
  HANDLE job = CreateJobObjectA(nullptr, nullptr);
  if (!job) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    CloseHandle(job);
    return nullptr;
  }
  return job;
}

}  // namespace

std::optional<int> view_on_a_desktop_of_its_own() {
  if (!runs_under_wine() || on_a_viewers_desktop()) return std::nullopt;
  std::string desktop = "WinSta0\\" + std::string(kDesktopPrefix) + std::to_string(GetCurrentProcessId());
  char program[MAX_PATH] = {};
  if (!GetModuleFileNameA(nullptr, program, sizeof program - 1))
    throw HostError("view: cannot find this program's file (error " + std::to_string(GetLastError()) + ")");
  std::string command_line = GetCommandLineA();
  STARTUPINFOA startup{.cb = sizeof startup, .lpDesktop = desktop.data()};
  PROCESS_INFORMATION started{};
  // The same standard handles: the viewer's lines reach whoever reads ours.
  if (!CreateProcessA(program, command_line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                      &startup, &started))
    throw HostError("view: cannot start the viewer on a desktop of its own (error " + std::to_string(GetLastError()) +
                    ")");
  HANDLE job = job_ending_with_this_program();
  if (job) AssignProcessToJobObject(job, started.hProcess);
  ResumeThread(started.hThread);
  CloseHandle(started.hThread);
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(started.hProcess, &code);
  CloseHandle(started.hProcess);
  if (job) CloseHandle(job);
  return static_cast<int>(code);
}
