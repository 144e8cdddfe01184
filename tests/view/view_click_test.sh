#!/usr/bin/env bash
# Drives `gaugehost view` on a virtual X display: waits for the face, checks
# that a region of it shows what `gaugehost render` draws with the model at
# rest, clicks a face point a number of times, and waits until the region
# shows what `render --set SETTING` draws. Then closes the window with
# Alt+F4 and requires a clean exit (gauge_kill, module_deinit, unload).
#
# usage: view_click_test.sh GAUGEHOST MODULE SCALE X Y CLICKS RX,RY,RW,RH SETTING WORK_DIR
#   X, Y      the face point to click
#   RX..RH    the face region compared (face pixels)
#   SETTING   VAR=VALUE that the clicks must bring about
# Every wait is bounded; on failure the screenshots stay in WORK_DIR.
set -euo pipefail
if [ $# -ne 9 ]; then
  sed -n '2,12p' "$0" >&2
  exit 2
fi
gaugehost=$1 module=$2 scale=$3 click_x=$4 click_y=$5 clicks=$6 region=$7 setting=$8
test_name=view_click_test
source "$(dirname "$0")/viewer_on_xvfb.sh"
xvfb_start "$9"

# The expected pictures, cropped to the region at the viewer's scale.
render rest "$module" --scale "$scale" && crop rest "$region" "$scale"
render set "$module" --set "$setting" --scale "$scale" && crop set "$region" "$scale"
[ "$(differing "$work/rest_region.png" "$work/set_region.png")" != 0 ] ||
  fail "the region looks the same at rest and with $setting; it cannot show the clicks"

view_start "$gaugehost" "$module" "$scale"
wait_for 30 shows before "$work/rest_region.png" "$region" ||
  fail "the viewer's region differs from the render at rest (see $work/before_region.png)"

click_at_x=$((face_x + click_x * scale + scale / 2)) click_at_y=$((face_y + click_y * scale + scale / 2))
for ((i = 0; i < clicks; i++)); do
  xdotool mousemove "$click_at_x" "$click_at_y" click 1
  sleep 0.1
done
wait_for 30 shows after "$work/set_region.png" "$region" ||
  fail "after $clicks click(s) at ($click_x, $click_y) the region differs from the render with $setting (see $work/after_region.png; log: $(cat "$work/view.out"))"

view_close
echo "view_click_test: $module: $clicks click(s) at ($click_x, $click_y) show $setting"
