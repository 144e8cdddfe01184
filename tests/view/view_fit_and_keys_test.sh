#!/usr/bin/env bash
# On a small virtual display (800 x 600): the viewer of MODULE, asked for
# scale 2, shows its face at scale 1, its window on the display; a PANEL
# too wide for it at any scale comes in a window that fits, with scroll
# bars. In MODULE's box of its first variable, VAR: Ctrl+A selects what
# the box shows, so that a number typed replaces it and Enter applies it
# (the face's REGION shows what `render --set VAR=42` draws); a number typed
# and then Escape leaves the box showing the value again.
#
# usage: view_fit_and_keys_test.sh GAUGEHOST MODULE PANEL VAR RX,RY,RW,RH WORK_DIR
# Every wait is bounded; on failure the screenshots stay in WORK_DIR.
set -euo pipefail
if [ $# -ne 6 ]; then
  sed -n '2,10p' "$0" >&2
  exit 2
fi
gaugehost=$1 module=$2 panel=$3 variable=$4 region=$5
test_name=view_fit_and_keys_test
source "$(dirname "$0")/viewer_on_xvfb.sh"
xvfb_start "$6" 800x600

# The viewer's window, as the X server has it: "X Y WIDTH HEIGHT".
window_geometry() {
  local id
  id=$(xdotool search --name '^gaugehost view - ' | head -n 1)
  [ -n "$id" ] || return 1
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}
fits_the_display() {
  local x y w h
  read -r x y w h < <(window_geometry) || fail "no viewer window on the display"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 800 ] && [ $((y + h)) -le 600 ] ||
    fail "$1: the window, ${w} x ${h} at ($x, $y), runs past the 800 x 600 display"
}

view_start "$gaugehost" "$panel" 1
[ "$view_scale" = 1 ] || fail "the panel is not shown at scale 1: $(head -n 1 "$work/view.out")"
fits_the_display "the panel"
view_close

render rest "$module" --set "$variable=17" && crop rest "$region" 1
render set "$module" --set "$variable=42" && crop set "$region" 1
view_start "$gaugehost" "$module" 2
[ "$view_scale" = 1 ] || fail "asked for scale 2 on an 800 x 600 display, the face is shown at $view_scale"
fits_the_display "the gauge"

# The first row's box, by the viewer's layout (host/core/view/view_layout.cpp,
# host/windows/viewer/variable_column.cpp): the face at client (8, 8), the
# column 8 past the face (at least 300 wide), 460 wide; the box its last 90
# pixels, 30 below the row's top, 22 high.
face_width=$(sed -n 's/.*face \([0-9]*\) x .*/\1/p' "$work/view.out")
column_x=$((8 + (face_width > 300 ? face_width : 300) + 8))
box_x=$((face_x - 8 + column_x + 460 - 90)) box_y=$((face_y - 8 + 8 + 30))
type_into_box() {
  xdotool mousemove $((box_x + 45)) $((box_y + 11)) click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type --delay 50 "$1"
  xdotool key "$2"
}
box_shot() {
  import -display "$DISPLAY" -window root "$work/screen_$1.png" 2>/dev/null &&
    convert "$work/screen_$1.png" -crop "90x22+$box_x+$box_y" +repage "$work/box_$1.png"
}

type_into_box 17 Return
wait_for 30 shows seventeen "$work/rest_region.png" "$region" ||
  fail "17 typed over the box's 0 and Enter: the face differs from render --set $variable=17 (see $work/seventeen_region.png)"
type_into_box 42 Return
wait_for 30 shows forty_two "$work/set_region.png" "$region" ||
  fail "Ctrl+A and 42 typed over 17: the face differs from render --set $variable=42 (see $work/forty_two_region.png)"
xdotool key Escape
sleep 0.3
box_shot applied
type_into_box 99 Escape
same_box() { box_shot restored && [ "$(differing "$work/box_applied.png" "$work/box_restored.png")" = 0 ]; }
wait_for 10 same_box || fail "99 typed and Escape: the box does not show 42 again (see $work/box_restored.png)"
shows still "$work/set_region.png" "$region" || fail "99 typed and Escape changed the face"
view_close
echo "view_fit_and_keys_test: scale 1 and scroll bars on 800 x 600; Ctrl+A, Enter and Escape in a box"
