#!/usr/bin/env bash
# Opens `gaugehost view` on a panel file on a virtual X display: requires
# the viewer to offer each variable of the panel's gauges once, clicks a
# panel point a number of times, and waits until a region of the panel
# shows what `gaugehost render --set SETTING` draws of the panel, where it
# differs from the panel at rest. Then closes the window with Alt+F4 and
# requires a clean exit.
#
# usage: view_panel_test.sh GAUGEHOST PANEL X Y CLICKS RX,RY,RW,RH SETTING WORK_DIR VAR...
#   X, Y      the panel point to click, on one gauge
#   RX..RH    the panel region compared, on another gauge
#   SETTING   VAR=VALUE that the clicks must bring about
#   VAR       a variable number that the viewer must offer, e.g. 0x2D
# Every wait is bounded; on failure the screenshots stay in WORK_DIR.
set -euo pipefail
if [ $# -lt 9 ]; then
  sed -n '2,14p' "$0" >&2
  exit 2
fi
gaugehost=$1 panel=$2 click_x=$3 click_y=$4 clicks=$5 region=$6 setting=$7
test_name=view_panel_test
source "$(dirname "$0")/viewer_on_xvfb.sh"
xvfb_start "$8"
shift 8
scale=1

render rest "$panel" && crop rest "$region" "$scale"
render set "$panel" --set "$setting" && crop set "$region" "$scale"
[ "$(differing "$work/rest_region.png" "$work/set_region.png")" != 0 ] ||
  fail "the region looks the same at rest and with $setting; it cannot show the clicks"

view_start "$gaugehost" "$panel" "$scale"
offered=$(sed -n 's/^gaugehost view: variable \(0x[0-9A-F]*\) .*/\1/p' "$work/view.out")
[ -z "$(sort <<<"$offered" | uniq -d)" ] ||
  fail "the viewer offers a variable twice: $(sort <<<"$offered" | uniq -d | tr '\n' ' ')"
for var in "$@"; do
  grep -qx "$var" <<<"$offered" || fail "the viewer does not offer $var; it printed: $(cat "$work/view.out")"
done
wait_for 30 shows before "$work/rest_region.png" "$region" ||
  fail "the viewer's region differs from the render at rest (see $work/before_region.png)"

for ((i = 0; i < clicks; i++)); do
  xdotool mousemove $((face_x + click_x)) $((face_y + click_y)) click 1
  sleep 0.1
done
wait_for 30 shows after "$work/set_region.png" "$region" ||
  fail "after $clicks click(s) at ($click_x, $click_y) the region differs from the render with $setting (see $work/after_region.png; log: $(cat "$work/view.out"))"

view_close
echo "view_panel_test: $panel: $clicks click(s) at ($click_x, $click_y) show $setting in $region"
