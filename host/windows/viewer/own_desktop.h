// The viewer on a desktop of its own, where the system is Wine.
//
// Under Wine every program of a prefix starts on one default desktop, made
// by whichever program first needs one, with that program's display: a
// program started without a display (gaugehost watch or render beside a
// build, a test) makes it display-less, and a window created on it later
// cannot be shown. A program takes its desktop's display driver as it
// starts, so the viewer starts itself again, on a desktop named for it,
// which the new program makes with its own display, whatever ran before
// it and however many viewers run at once. On Windows the viewer stays on
// the desktop the user sees.
#pragma once
#include <optional>

// Under Wine, on the default desktop: runs this program again with its
// command line on a desktop of its own, waits for it and returns its exit
// code. Otherwise (on Windows, or already on its own desktop) returns
// nothing, and the viewer runs here. Throws HostError when the program
// cannot be started again.
std::optional<int> view_on_a_desktop_of_its_own();
