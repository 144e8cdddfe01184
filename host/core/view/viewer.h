// The viewer without its window: the module shown, reloaded as a build
// rewrites it (ReloadingSession) with the model kept; the frames and their
// pause; the face point under the pointer and clicks on it; the events not
// yet logged; frames saved as PNG; and the status line. The window
// (host/windows/viewer/view_window.h) shows what it says and hands it the
// pointer, the clicks, the keys and the timer's ticks.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "module/reloading_session.h"
#include "records/panel_variables.h"
#include "view/viewer_text.h"

class Viewer {
 public:
  // Loads and installs the kept copy: throws HostError when it cannot.
  Viewer(ModulePort& port, ModuleCopySource& copies, Catalogue catalogue, int scale);

  SimulatorModel& model() { return model_; }
  int scale() const { return scale_; }
  // The session shown; null when no module loads, or once closed.
  GaugeSession* session() { return reloading_ ? reloading_->session() : nullptr; }
  // Kills the gauge, runs module_deinit and unloads the module.
  void close() { reloading_.reset(); }

  // Takes the face's size from the module now loaded, as drawn by a first
  // frame (1 x 1 when none is drawn), and returns the variables the panel
  // offers for it.
  std::vector<PanelVariable> lay_out();
  int face_width() const { return face_width_; }
  int face_height() const { return face_height_; }

  // A frame: update, generate and draw, unless paused or no module is
  // loaded; true when the face was drawn anew.
  bool frame();
  // The face drawn last, when it has the size laid out; else null, shown
  // black.
  const Canvas* face();
  bool paused() const { return paused_; }
  void toggle_pause() { paused_ = !paused_; }

  // The pointer at pixel (x, y) of the face control: the cursor number of
  // the face point under it, none off the face.
  std::optional<int32_t> point_at(int x, int y);
  void pointer_left() { pointer_text_ = kPointerOutsideFace; }
  // A click at pixel (x, y) of the face control goes through the module's
  // mouse list exactly as a scenario's does.
  void click(int x, int y);
  // The event log's lines for the events sent since the last asking.
  std::vector<std::string> new_event_lines();

  // The module file as it is now, or one poll of it; a reload that
  // replaced the session leaves no face drawn until the next frame.
  ReloadNote reload() { return reloaded(reloading_->reload()); }
  std::optional<ReloadNote> watch();

  // Saves the face drawn last at the viewer's scale as <module>-N.png in
  // the working folder, past every name that `exists`; the notice says how
  // it went.
  void save_frame(const std::function<bool(const std::string&)>& exists);
  void set_notice(std::string notice) { notice_ = std::move(notice); }
  std::string status(const PanelVariable* selected) const;

 private:
  ReloadNote reloaded(ReloadNote note);

  const std::string path_;
  const int scale_;
  SimulatorModel model_;
  std::unique_ptr<ReloadingSession> reloading_;
  int face_width_ = 1, face_height_ = 1;
  bool paused_ = false;
  bool drawn_ = false;
  size_t events_shown_ = 0;
  std::string pointer_text_ = kPointerOutsideFace;
  std::string notice_;
  int saved_count_ = 0;
};
