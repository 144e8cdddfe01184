// The viewer's window: the gauge's face, or the panel's picture of its
// gauges, at a whole-number scale, redrawn by a timer (update, generate,
// draw every kFrameMilliseconds), a status line with the pointer's gauge,
// face point, cursor number and help id, the event log, and the variable
// column beside the face; its keys are view_keys.h's.
//
// Each module file is watched: once a build has rewritten it, the new
// module replaces the old one with the model kept (the face load_face
// loads from ModuleCopies, all in one folder; a module that fails to load
// keeps the last good one), and the log says so.
//
// Closing the window kills the gauges, runs module_deinit and unloads the
// modules.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "system_copy_files.h"
#include "variable_column.h"
#include "view/viewer.h"

class ViewWindow {
 public:
  static constexpr UINT kFrameMilliseconds = 40;  // 25 frames a second

  // Loads and installs the module, or the panel file's modules, first:
  // throws HostError when it cannot.
  ViewWindow(const std::string& path, int scale, Catalogue catalogue);
  ~ViewWindow();

  // Runs until the window closes; throws HostError when the gauge broke.
  void run();

 private:
  static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK face_procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT on_message(UINT message, WPARAM w, LPARAM l);
  LRESULT on_face_message(UINT message, WPARAM w, LPARAM l);
  bool on_key(const MSG& message);

  // The controls for the module now loaded; returns the variables offered.
  std::vector<UsedVariable> create_controls();
  void scroll(int bar, WORD request);
  void frame();
  void paint_face();
  void click(LPARAM at);
  void show_pointer();
  void show_new_events();
  void show_status();
  void save_picture();
  void after_reload(const std::vector<ReloadNote>& notes);
  void note(const std::string& text);
  void fail(const std::string& message);

  SystemCopyFiles files_;  // outlives the modules loaded from its copies
  Viewer viewer_;
  HWND window_ = nullptr, face_ = nullptr, status_ = nullptr, log_ = nullptr;
  std::unique_ptr<VariableColumn> column_;
  const int asked_scale_;      // the face's scale where the display has room
  int scroll_x_ = 0, scroll_y_ = 0;  // client pixels scrolled, where the window is smaller than its contents
  std::string failure_;
};
