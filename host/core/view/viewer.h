// The viewer without its window: the module or panel shown, as load_face
// loads it from copies of its module files (panel/loaded_face.h), each
// module reloaded as a build rewrites it with the model kept; the
// frames and their pause; the gauge and face point under the pointer and
// clicks on it; the events not yet logged; frames saved as PNG; and the
// status line. The window (host/windows/viewer/view_window.h) shows what it
// says and hands it the pointer, the clicks, the keys and the timer's
// ticks.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel/loaded_face.h"
#include "records/used_variables.h"
#include "view/viewer_text.h"

class Viewer {
 public:
  // The copies a module file is loaded from, their first one made
  // (module_file/module_copies.h): one source per module file.
  using CopiesOf = ReloadingPanel::CopiesOf;

  // `path` names a module, or a panel file when its name ends in ".panel"
  // (panel/panel_file.h). Loads and installs from the first copies: throws
  // HostError when it cannot.
  Viewer(ModulePort& port, const std::string& path, const CopiesOf& copies_of, Catalogue catalogue, int scale);

  SimulatorModel& model() { return model_; }
  int scale() const { return scale_; }
  // The scale the window shows the face at from now on (1 to the
  // scale asked for), as fits the display.
  void set_scale(int scale) { scale_ = scale; }
  // The gauge's name, or the panel file's.
  std::string title() { return shown_ ? shown_->name() : path_; }
  // Whether a gauge is loaded to show; none once closed.
  bool loaded();
  // Kills the gauges, runs module_deinit and unloads the modules.
  void close() { shown_.reset(); }

  // Takes the face's size from the picture now shown, as drawn by a first
  // frame (1 x 1 when none is drawn), and returns the variables the panel
  // offers for it.
  std::vector<UsedVariable> lay_out();
  int face_width() const { return face_width_; }
  int face_height() const { return face_height_; }

  // A frame: update, generate and draw of every gauge, unless paused or no
  // gauge is loaded; true when the face was drawn anew.
  bool frame();
  // The picture drawn last (a gauge's face, or the panel's picture), when
  // it has the size laid out; else null, shown black.
  const Canvas* face();
  bool paused() const { return paused_; }
  void toggle_pause() { paused_ = !paused_; }

  // The pointer at pixel (x, y) of the face control: the cursor number of
  // the gauge's face point under it, none off every gauge.
  std::optional<int32_t> point_at(int x, int y);
  void pointer_left() { pointer_text_ = kPointerOutsideFace; }
  // A click at pixel (x, y) of the face control goes to the gauge under it,
  // through its mouse list exactly as a scenario's does.
  void click(int x, int y);
  // The event log's lines for the events sent since the last asking.
  std::vector<std::string> new_event_lines();

  // Every module file as it is now, or one poll of each: a note for each
  // module reloaded or refused. A reload that replaced a module leaves no
  // face drawn until the next frame.
  std::vector<ReloadNote> reload() { return reloaded(shown_ ? shown_->reload() : std::vector<ReloadNote>{}); }
  std::vector<ReloadNote> watch() { return reloaded(shown_ ? shown_->watch() : std::vector<ReloadNote>{}); }

  // Saves the picture drawn last at the viewer's scale as <stem>-N.png in the
  // working folder (the module's or panel file's name without its
  // extension), past every name that `exists`; the notice says how it went.
  void save_frame(const std::function<bool(const std::string&)>& exists);
  void set_notice(std::string notice) { notice_ = std::move(notice); }
  std::string status(const UsedVariable* selected) const;

 private:
  std::optional<PointedGauge> gauge_at(int x, int y);
  std::vector<ReloadNote> reloaded(std::vector<ReloadNote> notes);

  const std::string path_;
  int scale_;
  SimulatorModel model_;
  std::unique_ptr<LoadedFace> shown_;
  int face_width_ = 1, face_height_ = 1;
  bool paused_ = false;
  bool drawn_ = false;
  size_t events_shown_ = 0;
  std::string pointer_text_ = kPointerOutsideFace;
  std::string notice_;
  int saved_count_ = 0;
};
