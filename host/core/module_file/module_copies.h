// The viewer's private copies of its module file. The viewer loads a copy,
// never the file the build writes: a loaded library cannot be overwritten
// on Windows, so the build can replace the original while it is shown.
// Each copy lies in a folder of its own, <folder>\N\, keeping the
// original's name; they all go when the copies do. <folder> names the
// process, and a process killed before it could remove its copies leaves
// them behind for a later one of the same number (Wine numbers processes
// afresh whenever its server starts again): a copy never takes a folder
// that exists, and leftovers are left as they are. So the copies of several
// module files may share one <folder>, as a panel's do in the viewer; the
// last of them to go removes it.
//
// The original is polled (ModuleFileWatch): a change is copied once the
// build has stopped writing it and it holds a whole PE file.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "module_file/module_file_watch.h"
#include "module_file/reloading_session.h"

// The file system the copies are made in: the system's own in the viewer
// (host/windows/viewer/system_copy_files.h). Paths are joined with '\'.
class CopyFiles {
 public:
  virtual ~CopyFiles() = default;
  // The file's directory entry; not `exists` for none or for a folder.
  virtual FileStamp stamp(const std::string& path) = 0;
  // The whole file. Throws HostError naming it.
  virtual std::vector<uint8_t> read(const std::string& path) = 0;
  // False when the folder cannot be made; one that exists already counts
  // as made only when `may_exist`.
  virtual bool make_folder(const std::string& path, bool may_exist) = 0;
  virtual bool folder_exists(const std::string& path) = 0;
  // A new file holding `bytes`; false when it cannot be written.
  virtual bool write_new(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
  virtual void remove_file(const std::string& path) = 0;
  virtual void remove_folder(const std::string& path) = 0;
};

class ModuleCopies : public ModuleCopySource {
 public:
  // Reads the original and makes the first copy under `folder`; throws
  // HostError naming the original when it cannot be read or is no whole PE
  // file, or naming a folder that cannot be made.
  ModuleCopies(CopyFiles& files, const std::string& original, const std::string& folder);
  // Removes every copy and their folders: unload the modules first.
  ~ModuleCopies() override;
  ModuleCopies(const ModuleCopies&) = delete;
  ModuleCopies& operator=(const ModuleCopies&) = delete;

  // ModuleCopySource; keep removes every other copy.
  const std::string& original() const override { return original_; }
  std::string copy_now() override { return copy_original(); }
  std::optional<std::string> poll() override;
  void keep(const std::string& copy) override { keep_only(copy); }
  const std::string& kept() const override { return kept_; }
  std::string about_original(std::string message) const override;

 private:
  // copy_now and keep, which the constructor calls too.
  std::string copy_original();
  void keep_only(const std::string& copy);
  std::string copy_of(const std::vector<uint8_t>& bytes);
  void remove(const std::string& copy);
  void remove_all();

  CopyFiles& files_;
  std::string original_;
  std::string folder_;
  std::vector<std::string> copies_;
  std::string kept_;
  int made_ = 0;
  ModuleFileWatch watch_;
};
