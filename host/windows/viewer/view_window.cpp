#include "view_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "cursor_mapping.h"
#include "module_file/module_file_watch.h"
#include "system_module_port.h"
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

// Messages sent while CreateWindowExA is still running arrive before the constructor has stored
// its pointer in the window; they find null here and get the default handling.
template <class Procedure>
LRESULT guarded(HWND window, Procedure procedure, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<ViewWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self) return DefWindowProcA(window, message, w, l);
  return (self->*procedure)(message, w, l);
}

void move(HWND control, const ViewBox& box) { MoveWindow(control, box.x, box.y, box.width, box.height, TRUE); }

// Writes only a changed text, which spares the control a repaint on every call. The buffer holds
// 511 characters, so a longer text never compares equal and is written each time.
void set_text(HWND control, const std::string& text) {
  char old[512] = {};
  GetWindowTextA(control, old, sizeof old);
  if (text != old) SetWindowTextA(control, text.c_str());
}

}  // namespace

ViewWindow::ViewWindow(const std::string& path, int scale, Catalogue catalogue)
    : viewer_(system_module_port(), path,
              [this, folder = copy_folder("view")](const std::string& module) {
                return std::make_unique<ModuleCopies>(files_, module, folder);
              },
              std::move(catalogue), scale),
      asked_scale_(scale) {
  INITCOMMONCONTROLSEX controls{.dwSize = sizeof controls, .dwICC = ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA window_class{.lpfnWndProc = window_procedure, .hInstance = instance,
                         .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                         .hbrBackground = GetSysColorBrush(COLOR_BTNFACE), .lpszClassName = kWindowClass};
  WNDCLASSA face_class{.lpfnWndProc = face_procedure, .hInstance = instance, .lpszClassName = kFaceClass};
  RegisterClassA(&window_class);
  RegisterClassA(&face_class);

  std::string title = "gaugehost view - " + viewer_.title();
  window_ = CreateWindowExA(0, kWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX),
                            CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, nullptr);
  face_ = CreateWindowExA(0, kFaceClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, window_, nullptr, instance, nullptr);
  log_ = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0,
                         0, 1, 1, window_, nullptr, instance, nullptr);
  status_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_SUNKEN, 0, 0, 1, 1,
                            window_, nullptr, instance, nullptr);
  if (!window_ || !face_ || !log_ || !status_) throw HostError(
        "view: cannot create the window (under Wine: is DISPLAY set to a running X display?)");
  for (HWND control : {log_, status_})
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(face_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  frame();
  std::vector<UsedVariable> offered = create_controls();
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  POINT origin{0, 0};
  ClientToScreen(face_, &origin);
  std::printf("gaugehost view: face %d x %d at screen (%ld, %ld), scale %d\n", viewer_.face_width(),
              viewer_.face_height(), origin.x, origin.y, viewer_.scale());
  for (const UsedVariable& v : offered)
    std::printf("gaugehost view: %s\n", variable_offer_line(v).c_str());
  std::fflush(stdout);
  SetTimer(window_, kFrameTimer, kFrameMilliseconds, nullptr);
  SetTimer(window_, kWatchTimer, ModuleFileWatch::kPollMilliseconds, nullptr);
}

// After a normal close the handle is stale, hence IsWindow. If the window still exists,
// DestroyWindow sends WM_DESTROY at once, and the module is unloaded while the members it needs
// are still alive.
ViewWindow::~ViewWindow() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

// Places face, log, variable column and status line for the face's size and the
// variables of the module now loaded, and sizes the window around them: at
// the scale asked for where the display's work area has room, else at the
// largest that fits, and where none does, as large as the work area, with
// scroll bars.
std::vector<UsedVariable> ViewWindow::create_controls() {
  column_.reset();
  std::vector<UsedVariable> variables = viewer_.lay_out();
  RECT room{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &room, 0);
  const DWORD style = GetWindowLongA(window_, GWL_STYLE) & ~(WS_HSCROLL | WS_VSCROLL);
  const DWORD ex_style = GetWindowLongA(window_, GWL_EXSTYLE);
  RECT edges{0, 0, 0, 0};
  AdjustWindowRectEx(&edges, style, FALSE, ex_style);
  const int room_width = int(room.right - room.left) - int(edges.right - edges.left);
  const int room_height = int(room.bottom - room.top) - int(edges.bottom - edges.top);
  viewer_.set_scale(fitting_scale(viewer_.face_width(), viewer_.face_height(), asked_scale_, variables.size(),
                                  room_width, room_height));
  ViewLayout at = view_layout(viewer_.face_width(), viewer_.face_height(), viewer_.scale(), variables.size());
  move(face_, at.face);
  move(log_, at.log);
  move(status_, at.status);
  column_ = std::make_unique<VariableColumn>(window_, at.column.x, at.column.y, at.column.width, variables, viewer_.model());

  // A scroll bar takes room from the other way too.
  bool wide = at.client_width > room_width, tall = at.client_height > room_height;
  tall = tall || (wide && at.client_height > room_height - GetSystemMetrics(SM_CYHSCROLL));
  wide = wide || (tall && at.client_width > room_width - GetSystemMetrics(SM_CXVSCROLL));
  const int shown_width = wide ? room_width - (tall ? GetSystemMetrics(SM_CXVSCROLL) : 0) : at.client_width;
  const int shown_height = tall ? room_height - (wide ? GetSystemMetrics(SM_CYHSCROLL) : 0) : at.client_height;
  scroll_x_ = scroll_y_ = 0;
  const DWORD bars = (wide ? WS_HSCROLL : 0) | (tall ? WS_VSCROLL : 0);
  SetWindowLongA(window_, GWL_STYLE, LONG(style | bars));
  for (auto [bar, whole, shown] : {std::tuple{SB_HORZ, at.client_width, shown_width}, {SB_VERT, at.client_height, shown_height}}) {
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE | SIF_PAGE | SIF_POS, .nMin = 0, .nMax = whole - 1,
                    .nPage = UINT(shown), .nPos = 0};
    SetScrollInfo(window_, bar, &info, TRUE);
  }
  RECT frame{0, 0, shown_width, shown_height};
  AdjustWindowRectEx(&frame, style | bars, FALSE, ex_style);
  const int frame_width = frame.right - frame.left, frame_height = frame.bottom - frame.top;
  // Moved into the work area where it would reach past it.
  RECT placed{};
  GetWindowRect(window_, &placed);
  UINT keep = SWP_NOMOVE;
  if (placed.left < room.left || placed.top < room.top || placed.left + frame_width > room.right ||
      placed.top + frame_height > room.bottom)
    keep = 0;
  SetWindowPos(window_, nullptr, room.left, room.top, frame_width, frame_height, keep | SWP_NOZORDER | SWP_FRAMECHANGED);
  show_status();
  return variables;
}

// A move of a scroll bar: the window's contents follow it.
void ViewWindow::scroll(int bar, WORD request) {
  SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
  if (!GetScrollInfo(window_, bar, &info)) return;
  const int line = 40, last = std::max(0, info.nMax - int(info.nPage) + 1);
  int to = info.nPos;
  switch (request) {
    case SB_LINEUP: to -= line; break;
    case SB_LINEDOWN: to += line; break;
    case SB_PAGEUP: to -= int(info.nPage); break;
    case SB_PAGEDOWN: to += int(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: to = info.nTrackPos; break;
    case SB_TOP: to = 0; break;
    case SB_BOTTOM: to = last; break;
    default: return;
  }
  to = std::clamp(to, 0, last);
  int& at = bar == SB_HORZ ? scroll_x_ : scroll_y_;
  const int by = at - to;
  if (by == 0) return;
  at = to;
  SetScrollPos(window_, bar, to, TRUE);
  ScrollWindowEx(window_, bar == SB_HORZ ? by : 0, bar == SB_VERT ? by : 0, nullptr, nullptr, nullptr, nullptr,
                 SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void ViewWindow::run() {
  MSG message;
  // GetMessageA returns 0 for WM_QUIT and -1 for an error, and both end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // on_key must come before IsDialogMessageA, which would otherwise use the arrow keys, Enter
    // and Escape for dialog navigation.
    if (message.message == WM_KEYDOWN && on_key(message)) continue;
    if (IsDialogMessageA(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  if (!failure_.empty()) throw HostError(failure_);
}

bool ViewWindow::on_key(const MSG& message) {
  if (!column_) return false;
  HWND focus = GetFocus();
  std::optional<ViewAction> action =
      key_action(uint32_t(message.wParam), column_->owns_edit(focus), GetKeyState(VK_CONTROL) < 0);
  if (!action) return false;
  try {
    switch (*action) {
      case ViewAction::step_up: column_->step(+1); break;
      case ViewAction::step_down: column_->step(-1); break;
      case ViewAction::select_previous: column_->select_next(-1); break;
      case ViewAction::select_next: column_->select_next(+1); break;
      case ViewAction::pause: viewer_.toggle_pause(); show_status(); break;
      case ViewAction::save_frame: save_picture(); break;
      case ViewAction::reload: after_reload(viewer_.reload()); break;
      case ViewAction::apply_box: viewer_.set_notice(column_->apply_edit(focus)); show_status(); break;
      case ViewAction::select_box_text: SendMessageA(focus, EM_SETSEL, 0, -1); break;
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
          after_reload(viewer_.watch());
        return 0;
      case WM_HSCROLL:
        if (!l) {
          scroll(SB_HORZ, LOWORD(w));
          return 0;
        }
        if (column_ && column_->on_scroll(reinterpret_cast<HWND>(l))) return 0;
        break;
      case WM_VSCROLL:
        if (!l) {
          scroll(SB_VERT, LOWORD(w));
          return 0;
        }
        break;
      case WM_MOUSEWHEEL:
        scroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(w) > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
      case WM_COMMAND:
        if (column_ && column_->on_command(reinterpret_cast<HWND>(l), HIWORD(w))) return 0;
        break;
      case WM_LBUTTONDOWN:
        SetFocus(window_);
        return 0;
      case WM_DESTROY:
        KillTimer(window_, kFrameTimer);
        KillTimer(window_, kWatchTimer);
        column_.reset();
        viewer_.close();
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
        viewer_.pointer_left();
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
  if (viewer_.frame() && face_) InvalidateRect(face_, nullptr, FALSE);
  if (column_) column_->show_values();
  show_new_events();
}

void ViewWindow::paint_face() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(face_, &paint);
  if (const Canvas* canvas = viewer_.face()) {
    BITMAPINFO info{};
    info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER), .biWidth = canvas->width, .biHeight = -canvas->height,
                      .biPlanes = 1, .biBitCount = 32, .biCompression = BI_RGB};
    SetStretchBltMode(dc, COLORONCOLOR);  // whole blocks, no smoothing
    const int scale = viewer_.scale();
    StretchDIBits(dc, 0, 0, canvas->width * scale, canvas->height * scale, 0, 0, canvas->width, canvas->height,
                  canvas->pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  } else {
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  EndPaint(face_, &paint);
}

void ViewWindow::click(LPARAM at) {
  viewer_.click(GET_X_LPARAM(at), GET_Y_LPARAM(at));
  show_new_events();
}

void ViewWindow::show_pointer() {
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(face_, &at);
  std::optional<int32_t> cursor = viewer_.point_at(at.x, at.y);
  SetCursor(LoadCursorA(nullptr, cursor ? system_cursor(cursor_shape(*cursor)) : IDC_ARROW));
  show_status();
}

void ViewWindow::show_new_events() {
  std::vector<std::string> lines = viewer_.new_event_lines();
  for (const std::string& line : lines) SendMessageA(log_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  if (!lines.empty()) SendMessageA(log_, LB_SETTOPINDEX, SendMessageA(log_, LB_GETCOUNT, 0, 0) - 1, 0);
}

void ViewWindow::show_status() { set_text(status_, viewer_.status(column_ ? column_->selected() : nullptr)); }

void ViewWindow::save_picture() {
  viewer_.save_frame(
      [](const std::string& name) { return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES; });
  show_status();
}

// After reloads (ReloadingSession, ReloadingPanel): the controls for the
// modules now loaded, or for none.
void ViewWindow::after_reload(const std::vector<ReloadNote>& reloaded) {
  bool replaced = false;
  for (const ReloadNote& n : reloaded) note(n.text), replaced = replaced || n.replaced;
  if (replaced) {
    column_.reset();
    if (viewer_.loaded()) {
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
  std::printf("gaugehost view: %s\n", text.c_str());
  std::fflush(stdout);
}

// Keeps the first message, since tearing down may cause further ones. DestroyWindow handles
// WM_DESTROY before it returns, so panel_, session_ and reloading_ are gone afterwards and callers
// must return without touching them.
void ViewWindow::fail(const std::string& message) {
  if (failure_.empty()) failure_ = message;
  DestroyWindow(window_);
}
