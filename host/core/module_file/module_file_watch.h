// When a module file that a build rewrites in place is ready to be read
// again. A build writes the file in steps (the linker, then a finishing
// pass over the same file), so a change is taken only once the file has
// stood still between two polls and holds a whole 32-bit PE file. An empty
// file must stand still for longer: the linker empties it first and may
// take seconds to write it on a slow machine, and an empty file refused
// in passing would only alarm.
//
//   ModuleFileWatch watch(stamp_when_loaded);
//   every poll:  if (watch.settled_change(stamp_now)) { read; check; load;
//                                                     watch.take(stamp_read); }
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A file's directory entry at one poll. `written` is the last write time in
// the system's own unit; stamps are only compared for equality.
struct FileStamp {
  bool exists = false;
  uint64_t size = 0;
  uint64_t written = 0;
  bool operator==(const FileStamp&) const = default;
};

class ModuleFileWatch {
 public:
  // `taken`: the file as it was when the module now shown was read.
  explicit ModuleFileWatch(const FileStamp& taken) : taken_(taken), previous_(taken) {}

  // How often a watcher (the viewer, gaugehost watch) polls: a rebuilt
  // module shows within a quarter of a second of standing still.
  static constexpr int kPollMilliseconds = 250;
  // Polls an empty file must stand still for before it is offered (and
  // refused): 5 seconds.
  static constexpr int kEmptyFileStillPolls = 5000 / kPollMilliseconds;

  // One poll: true when the file exists, differs from the one last taken
  // and is as it was at the previous poll (at the previous
  // kEmptyFileStillPolls polls, when it is empty).
  bool settled_change(const FileStamp& now);
  // The file at this stamp was read, and loaded or refused: it is not
  // offered again until it changes.
  void take(const FileStamp& stamp) { taken_ = stamp; }

 private:
  FileStamp taken_;
  FileStamp previous_;
  int still_polls_ = 0;  // polls since the file last changed, up to kEmptyFileStillPolls
};

// Why `bytes` are not a whole 32-bit PE file, or "" when they are: the DOS
// and PE headers, the section table, every section's data and the symbol
// table (if any) lie inside them. A file cut short while it is written
// fails here.
std::string pe_file_problem(const uint8_t* bytes, size_t size);
