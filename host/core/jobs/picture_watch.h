// `gaugehost watch`: the picture that `render` draws (picture.h), drawn
// again whenever what it is drawn from changes: the module file, rebuilt,
// or a file its model is read from (the settings and catalogue files),
// edited. It stays up between pictures because starting a Windows program
// is what costs: under Wine in a guest emulated in software, even with the
// guest and Wine's server standing, `gaugehost --help` takes about as long
// as a `render` (tens of seconds each: Wine's own start, its libraries
// loaded and run under the emulator), so nearly all of a render there is
// the start. So `scripts/watch FOLDER --render OUT.png` starts one watch
// and needs nothing per save but the build.
//
// The module is read as the viewer reads it, through private copies
// (ModuleCopySource, module_copies.h) taken once the build has stopped
// writing it and it holds a whole PE file; the other files are taken once
// they stood still between two polls. A panel file in place of the module
// is drawn as `render` draws it, each module it named when the watch
// started read through copies of its own and drawn again when any of them
// is rebuilt; the panel file, its catalogues and background are among the
// files watched (a module the file names later is loaded where it lies). Every picture starts afresh, as a
// `render` process does: a new model read from the files, the module
// loaded anew, and unloaded once its picture is written. No last good
// module is kept loaded (as the viewer's ReloadingSession keeps one): the
// last good picture is what stays. The PNG is written beside OUT and
// moved into place whole, so that an image viewer never reads half of
// one. A picture that cannot be drawn (the module does not load, validate
// or install; a settings or catalogue line is wrong) leaves OUT as it was,
// and the line says why.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "module_file/module_file_watch.h"
#include "module_file/reloading_session.h"

// What a picture is drawn from besides the module.
struct PictureInputs {
  // Every file `model` reads, watched for changes.
  std::vector<std::string> files;
  // A fresh model, with the catalogue files merged and the settings set.
  // Throws HostError naming the file and line of a fault.
  std::function<SimulatorModel()> model;
  std::string out;  // the PNG
  int scale;
  // The panel file drawn, or empty for a module's picture.
  std::string panel = {};
};

class PictureWatch {
 public:
  // `copies`: the module's, or one per module of the panel. `stamp` reads
  // a file's directory entry as the system does.
  PictureWatch(ModulePort& port, std::vector<ModuleCopySource*> copies, PictureInputs inputs,
               std::function<FileStamp(const std::string&)> stamp);

  // The first picture, of the copies the sources hold: one line for the log.
  std::string draw();
  // One poll of the files: when one changed and settled, a new picture
  // (or its refusal) and its line.
  std::optional<std::string> poll();

 private:
  // Draws from one copy per source, in their order.
  std::string draw_from(const std::vector<std::string>& copies);
  void draw_into(const std::vector<std::string>& copies, SimulatorModel& model, const std::string& png);
  // Every source keeps its last good copy alone.
  void keep_kept();

  ModulePort& port_;
  std::vector<ModuleCopySource*> copies_;
  PictureInputs inputs_;
  std::function<FileStamp(const std::string&)> stamp_;
  std::vector<ModuleFileWatch> file_watches_;  // one per inputs_.files
};

// The lines `gaugehost watch` prints, each after "gaugehost watch: ".
std::string picture_drawn_line(const std::string& out);
std::string picture_refused_line(const std::string& why, const std::string& out);
