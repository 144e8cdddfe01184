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
gaugehost=$1 module=$2 scale=$3 click_x=$4 click_y=$5 clicks=$6 region=$7 setting=$8 work=$9
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../scripts/wine-run
IFS=, read -r rx ry rw rh <<<"$region"

rm -rf "$work" && mkdir -p "$work"
# A prefix of its own: the Wine desktop of this prefix lives on this test's
# display, which goes away at the end. It starts as a copy of the project's
# prefix, which is quicker than making one.
cp -a "$("$wine_run" --prefix)" "$work/wineprefix"
export GAUGE_WINEPREFIX=$work/wineprefix

xvfb_pid= view_pid=
cleanup() {
  if [ -n "$view_pid" ] && kill -0 "$view_pid" 2>/dev/null; then kill "$view_pid" 2>/dev/null || true; fi
  if [ -d "$GAUGE_WINEPREFIX" ]; then WINEPREFIX=$GAUGE_WINEPREFIX wineserver -k 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT
fail() { echo "view_click_test: FAIL: $*" >&2; exit 1; }

# wait_for SECONDS COMMAND...: polls COMMAND every 0.2 s until it succeeds.
wait_for() {
  local limit=$(( $1 * 5 )); shift
  for ((i = 0; i < limit; i++)); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}

# A display of its own, on a number the server picks; every Wine program
# of the test runs on it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for 20 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(tr -dc 0-9 <"$work/display")

# The expected pictures, cropped to the region at the viewer's scale.
crop=$((rw * scale))x$((rh * scale))+$((rx * scale))+$((ry * scale))
"$wine_run" "$gaugehost" render "$module" --scale "$scale" -o "$work/rest.png"
"$wine_run" "$gaugehost" render "$module" --set "$setting" --scale "$scale" -o "$work/set.png"
convert "$work/rest.png" -crop "$crop" +repage "$work/rest_region.png"
convert "$work/set.png" -crop "$crop" +repage "$work/set_region.png"
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
[ "$(differing "$work/rest_region.png" "$work/set_region.png")" != 0 ] ||
  fail "the region looks the same at rest and with $setting; it cannot show the clicks"


"$wine_run" "$gaugehost" view "$module" --scale "$scale" >"$work/view.out" 2>&1 &
view_pid=$!
face_line() { grep -q 'gaugehost view: face' "$work/view.out" || ! kill -0 "$view_pid" 2>/dev/null; }
wait_for 120 face_line || fail "no window after 120 s"
read -r face_x face_y < <(sed -n 's/.*at screen (\(-\?[0-9]*\), \(-\?[0-9]*\)).*/\1 \2/p' "$work/view.out") || true
[ -n "${face_x:-}" ] || fail "the viewer stopped: $(cat "$work/view.out")"
screen_crop=$((rw * scale))x$((rh * scale))+$((face_x + rx * scale))+$((face_y + ry * scale))

# shows NAME EXPECTED: a screenshot of the region matches EXPECTED.
shows() {
  import -display "$DISPLAY" -window root "$work/$1_screen.png" 2>/dev/null || return 1
  convert "$work/$1_screen.png" -crop "$screen_crop" +repage "$work/$1_region.png"
  [ "$(differing "$work/$1_region.png" "$2")" = 0 ]
}
wait_for 30 shows before "$work/rest_region.png" ||
  fail "the viewer's region differs from the render at rest (see $work/before_region.png)"

click_at_x=$((face_x + click_x * scale + scale / 2)) click_at_y=$((face_y + click_y * scale + scale / 2))
for ((i = 0; i < clicks; i++)); do
  xdotool mousemove "$click_at_x" "$click_at_y" click 1
  sleep 0.1
done
wait_for 30 shows after "$work/set_region.png" ||
  fail "after $clicks click(s) at ($click_x, $click_y) the region differs from the render with $setting (see $work/after_region.png; log: $(cat "$work/view.out"))"

xdotool key alt+F4
wait_for 30 bash -c "! kill -0 $view_pid 2>/dev/null" || fail "the window did not close on Alt+F4"
status=0
wait "$view_pid" || status=$?
view_pid=
[ "$status" = 0 ] || fail "the viewer exited with $status: $(cat "$work/view.out")"
echo "view_click_test: $module: $clicks click(s) at ($click_x, $click_y) show $setting"
