#include "view_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstdio>

#include "cursor_mapping.h"
#include "drawing/png_file.h"
#include "view/face_point.h"
#include "view/view_keys.h"
#include "view/view_layout.h"
#include "view/viewer_text.h"

namespace {

// The key table is written in the system's key codes.
static_assert(view_key::kEnter == VK_RETURN && view_key::kPause == VK_PAUSE && view_key::kEscape == VK_ESCAPE &&
              view_key::kSpace == VK_SPACE && view_key::kPageUp == VK_PRIOR && view_key::kPageDown == VK_NEXT &&
              view_key::kUp == VK_UP && view_key::kDown == VK_DOWN && view_key::kF2 == VK_F2 && view_key::kF5 == VK_F5);

constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT_PTR kWatchTimer = 2;
constexpr char kWindowClass[] = "GaugehostView";
constexpr char kFaceClass[] = "GaugehostViewFace";

template <class Procedure>
LRESULT guarded(HWND window, Procedure procedure, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<ViewWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self) return DefWindowProcA(window, message, w, l);
  return (self->*procedure)(message, w, l);
}

void move(HWND control, const ViewBox& box) { MoveWindow(control, box.x, box.y, box.width, box.height, TRUE); }

void set_text(HWND control, const std::string& text) {
  char old[512] = {};
  GetWindowTextA(control, old, sizeof old);
  if (text != old) SetWindowTextA(control, text.c_str());
}

}  // namespace

ViewWindow::ViewWindow(const std::string& module_path, int scale, Catalogue catalogue)
    : path_(module_path), scale_(scale), model_(std::move(catalogue)) {
  copies_ = std::make_unique<ModuleCopies>(files_, path_, viewer_copy_folder());
  reloading_ = std::make_unique<ReloadingSession>(system_module_port(), *copies_, model_);
  session_ = reloading_->session();

  INITCOMMONCONTROLSEX controls{.dwSize = sizeof controls, .dwICC = ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA window_class{.lpfnWndProc = window_procedure, .hInstance = instance,
                         .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                         .hbrBackground = GetSysColorBrush(COLOR_BTNFACE), .lpszClassName = kWindowClass};
  WNDCLASSA face_class{.lpfnWndProc = face_procedure, .hInstance = instance, .lpszClassName = kFaceClass};
  RegisterClassA(&window_class);
  RegisterClassA(&face_class);

  std::string title = "gaugehost view - " + session_->graph().gauges[0].name;
  window_ = CreateWindowExA(0, kWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX),
                            CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, nullptr);
  face_ = CreateWindowExA(0, kFaceClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, window_, nullptr, instance, nullptr);
  log_ = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0,
                         0, 1, 1, window_, nullptr, instance, nullptr);
  status_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_SUNKEN, 0, 0, 1, 1,
                            window_, nullptr, instance, nullptr);
  if (!window_ || !face_ || !log_ || !status_) throw HostError("view: cannot create the window");
  for (HWND control : {log_, status_})
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(face_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  frame();
  create_controls();
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  POINT origin{0, 0};
  ClientToScreen(face_, &origin);
  std::printf("gaugehost view: face %d x %d at screen (%ld, %ld), scale %d\n", face_width_, face_height_, origin.x,
              origin.y, scale_);
  for (const PanelVariable& v : panel_variables())
    std::printf("gaugehost view: %s\n", variable_offer_line(v).c_str());
  std::fflush(stdout);
  SetTimer(window_, kFrameTimer, kFrameMilliseconds, nullptr);
  SetTimer(window_, kWatchTimer, kWatchMilliseconds, nullptr);
}

ViewWindow::~ViewWindow() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

std::vector<PanelVariable> ViewWindow::panel_variables() const {
  const ElementHost& host = session_->host();
  const std::optional<MouseTree>& mouse = host.mouse_tree();
  auto also_used =
      variables_looked_up_or_acted_on(host.looked_up_variables(), mouse ? &*mouse : nullptr, model_.catalogue());
  return ::panel_variables(host.gauge(), also_used, model_.catalogue());
}

// Places face, log, panel and status line for the face's size and the
// variables of the module now loaded, and sizes the window around them.
void ViewWindow::create_controls() {
  panel_.reset();
  const ElementHost& host = session_->host();
  face_width_ = host.canvas() ? host.canvas()->width : 1;
  face_height_ = host.canvas() ? host.canvas()->height : 1;
  auto variables = panel_variables();
  ViewLayout at = view_layout(face_width_, face_height_, scale_, variables.size());
  move(face_, at.face);
  move(log_, at.log);
  move(status_, at.status);
  panel_ = std::make_unique<VariablePanel>(window_, at.panel.x, at.panel.y, at.panel.width, std::move(variables), model_);

  RECT frame{0, 0, at.client_width, at.client_height};
  AdjustWindowRectEx(&frame, GetWindowLongA(window_, GWL_STYLE), FALSE, GetWindowLongA(window_, GWL_EXSTYLE));
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
  show_status();
}

void ViewWindow::run() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_KEYDOWN && on_key(message)) continue;
    if (IsDialogMessageA(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  if (!failure_.empty()) throw HostError(failure_);
}

bool ViewWindow::on_key(const MSG& message) {
  if (!panel_) return false;
  HWND focus = GetFocus();
  std::optional<ViewAction> action = key_action(uint32_t(message.wParam), panel_->owns_edit(focus));
  if (!action) return false;
  try {
    switch (*action) {
      case ViewAction::step_up: panel_->step(+1); break;
      case ViewAction::step_down: panel_->step(-1); break;
      case ViewAction::select_previous: panel_->select_next(-1); break;
      case ViewAction::select_next: panel_->select_next(+1); break;
      case ViewAction::pause: paused_ = !paused_; show_status(); break;
      case ViewAction::save_frame: save_picture(); break;
      case ViewAction::reload: after_reload(reloading_->reload()); break;
      case ViewAction::apply_box: notice_ = panel_->apply_edit(focus); show_status(); break;
      case ViewAction::leave_box: SetFocus(window_); break;
    }
  } catch (const std::exception& e) {
    fail(e.what());
  }
  return true;
}

LRESULT CALLBACK ViewWindow::window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  return guarded(window, &ViewWindow::on_message, message, w, l);
}

LRESULT CALLBACK ViewWindow::face_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  return guarded(window, &ViewWindow::on_face_message, message, w, l);
}

// No exception may cross the system's frames: a failure closes the window
// and run() reports it.
LRESULT ViewWindow::on_message(UINT message, WPARAM w, LPARAM l) {
  try {
    switch (message) {
      case WM_TIMER:
        if (w == kFrameTimer) frame();
        if (w == kWatchTimer)
          if (std::optional<ReloadNote> reloaded = reloading_->watch()) after_reload(*reloaded);
        return 0;
      case WM_HSCROLL:
        if (panel_ && panel_->on_scroll(reinterpret_cast<HWND>(l))) return 0;
        break;
      case WM_COMMAND:
        if (panel_ && panel_->on_command(reinterpret_cast<HWND>(l), HIWORD(w))) return 0;
        break;
      case WM_LBUTTONDOWN:
        SetFocus(window_);
        return 0;
      case WM_DESTROY:
        KillTimer(window_, kFrameTimer);
        KillTimer(window_, kWatchTimer);
        panel_.reset();
        session_ = nullptr;
        reloading_.reset();  // gauge_kill, module_deinit, unload
        PostQuitMessage(0);
        return 0;
    }
  } catch (const std::exception& e) {
    fail(e.what());
    return 0;
  }
  return DefWindowProcA(window_, message, w, l);
}

LRESULT ViewWindow::on_face_message(UINT message, WPARAM w, LPARAM l) {
  try {
    switch (message) {
      case WM_PAINT:
        paint_face();
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_LBUTTONDOWN:
        SetFocus(window_);
        click(l);
        return 0;
      case WM_MOUSEMOVE: {
        TRACKMOUSEEVENT leave{.cbSize = sizeof leave, .dwFlags = TME_LEAVE, .hwndTrack = face_};
        TrackMouseEvent(&leave);
        show_pointer();
        return 0;
      }
      case WM_MOUSELEAVE:
        pointer_text_ = kPointerOutsideFace;
        show_status();
        return 0;
      case WM_SETCURSOR:
        if (LOWORD(l) != HTCLIENT) break;
        show_pointer();
        return TRUE;
    }
  } catch (const std::exception& e) {
    fail(e.what());
    return 0;
  }
  return DefWindowProcA(face_, message, w, l);
}

void ViewWindow::frame() {
  if (session_ && !paused_) {
    session_->tick();
    drawn_ = true;
    if (face_) InvalidateRect(face_, nullptr, FALSE);
  }
  if (panel_) panel_->show_values();
  show_new_events();
}

void ViewWindow::paint_face() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(face_, &paint);
  const Canvas* canvas = session_ && drawn_ ? session_->host().canvas() : nullptr;
  if (canvas && canvas->width == face_width_ && canvas->height == face_height_) {
    BITMAPINFO info{};
    info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER), .biWidth = canvas->width, .biHeight = -canvas->height,
                      .biPlanes = 1, .biBitCount = 32, .biCompression = BI_RGB};
    SetStretchBltMode(dc, COLORONCOLOR);  // whole blocks, no smoothing
    StretchDIBits(dc, 0, 0, canvas->width * scale_, canvas->height * scale_, 0, 0, canvas->width, canvas->height,
                  canvas->pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  } else {
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  EndPaint(face_, &paint);
}

// A click goes through the module's mouse list exactly as a scenario's does.
void ViewWindow::click(LPARAM at) {
  std::optional<FacePoint> point = face_point(GET_X_LPARAM(at), GET_Y_LPARAM(at), scale_, face_width_, face_height_);
  if (!session_ || !point) return;
  session_->host().click(point->x, point->y);
  show_new_events();
}

void ViewWindow::show_pointer() {
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(face_, &at);
  std::optional<FacePoint> point = face_point(at.x, at.y, scale_, face_width_, face_height_);
  if (!session_ || !point) {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    pointer_text_ = kPointerOutsideFace;
  } else {
    PointerInfo info = session_->host().pointer_at(point->x, point->y);
    SetCursor(LoadCursorA(nullptr, system_cursor(cursor_shape(info.cursor))));
    pointer_text_ = face_point_text(point->x, point->y, info.cursor, info.help_id);
  }
  show_status();
}

void ViewWindow::show_new_events() {
  const auto& events = model_.events();
  if (events_shown_ == events.size()) return;
  for (; events_shown_ < events.size(); ++events_shown_) {
    std::string line = event_line(events_shown_ + 1, events[events_shown_]);
    SendMessageA(log_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  SendMessageA(log_, LB_SETTOPINDEX, SendMessageA(log_, LB_GETCOUNT, 0, 0) - 1, 0);
}

void ViewWindow::show_status() {
  set_text(status_, status_line(pointer_text_, paused_, panel_ ? panel_->selected() : nullptr, notice_));
}

void ViewWindow::save_picture() {
  if (!session_ || !drawn_ || !session_->host().canvas()) {
    notice_ = "no frame to save";
  } else {
    std::string name = next_picture_name(module_stem(path_), saved_count_, [](const std::string& name) {
      return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
    });
    try {
      write_png(*session_->host().canvas(), name, scale_);
      notice_ = "saved " + name;
    } catch (const HostError& e) {
      notice_ = e.what();
    }
  }
  show_status();
}

// After a reload (ReloadingSession): the controls for the module now
// loaded, or for none.
void ViewWindow::after_reload(const ReloadNote& reloaded) {
  note(reloaded.text);
  if (reloaded.replaced) {
    panel_.reset();
    session_ = reloading_->session();
    drawn_ = false;
    if (session_) {
      frame();
      create_controls();
    }
    InvalidateRect(face_, nullptr, FALSE);
  }
  show_status();
}

// A line in the log under the face, on the status line, and on standard
// output for scripts that drive the viewer.
void ViewWindow::note(const std::string& text) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  std::string line = timed_line(now.wHour, now.wMinute, now.wSecond, text);
  SendMessageA(log_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  SendMessageA(log_, LB_SETTOPINDEX, SendMessageA(log_, LB_GETCOUNT, 0, 0) - 1, 0);
  notice_ = text;
  std::printf("gaugehost view: %s\n", text.c_str());
  std::fflush(stdout);
}

void ViewWindow::fail(const std::string& message) {
  if (failure_.empty()) failure_ = message;
  DestroyWindow(window_);
}
