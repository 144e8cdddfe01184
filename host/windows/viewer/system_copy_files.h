// The system's file system for the copies of a module that the viewer and
// watch load (module_file/module_copies.h), in a folder of the system's
// temporary folder.
#pragma once
#include "module_file/module_copies.h"

class SystemCopyFiles : public CopyFiles {
 public:
  FileStamp stamp(const std::string& path) override;
  // Read while the build may write the file: every sharing mode is
  // allowed, so that the read never blocks the build.
  std::vector<uint8_t> read(const std::string& path) override;
  bool make_folder(const std::string& path, bool may_exist) override;
  bool folder_exists(const std::string& path) override;
  bool write_new(const std::string& path, const std::vector<uint8_t>& bytes) override;
  void remove_file(const std::string& path) override;
  void remove_folder(const std::string& path) override;
};

// %TEMP%\gaugehost-COMMAND-PID: this process's folder for the copies.
// Throws HostError when the system names no temporary folder.
std::string copy_folder(const std::string& command);
