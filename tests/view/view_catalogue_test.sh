#!/usr/bin/env bash
# Opens `gaugehost view` with a catalogue file on a virtual X display and
# requires the viewer to offer each variable the catalogue gives a range
# with that range and step, as it prints the panel's rows on start; then
# closes the window with Alt+F4 and requires a clean exit.
#
# usage: view_catalogue_test.sh GAUGEHOST MODULE CATALOGUE WORK_DIR ROW...
#   ROW  a row as the viewer prints it: "0x500 vertical_speed, -2000 to 2000 step 100"
set -euo pipefail
if [ $# -lt 5 ]; then
  sed -n '2,8p' "$0" >&2
  exit 2
fi
gaugehost=$1 module=$2 catalogue=$3
test_name=view_catalogue_test
source "$(dirname "$0")/viewer_on_xvfb.sh"
xvfb_start "$4"
shift 4

view_start "$gaugehost" "$module" 1 --catalogue "$catalogue"
for row in "$@"; do
  grep -qF "gaugehost view: variable $row" "$work/view.out" ||
    fail "the viewer does not offer \"$row\"; it printed: $(cat "$work/view.out")"
done

# Focus the window with a click where the test gauge's mouse list does
# nothing (its top region, face point 60, 2), then close it.
xdotool mousemove $((face_x + 60)) $((face_y + 2)) click 1
sleep 0.5
view_close
echo "view_catalogue_test: $module offers $# catalogued row(s) as the catalogue states them"
