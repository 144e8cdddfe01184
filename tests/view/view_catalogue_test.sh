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
gaugehost=$1 module=$2 catalogue=$3 work=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../scripts/wine-run

rm -rf "$work" && mkdir -p "$work"
cp -a "$("$wine_run" --prefix)" "$work/wineprefix"
export GAUGE_WINEPREFIX=$work/wineprefix

xvfb_pid= view_pid=
cleanup() {
  if [ -n "$view_pid" ] && kill -0 "$view_pid" 2>/dev/null; then kill "$view_pid" 2>/dev/null || true; fi
  if [ -d "$GAUGE_WINEPREFIX" ]; then WINEPREFIX=$GAUGE_WINEPREFIX wineserver -k 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT
fail() { echo "view_catalogue_test: FAIL: $*" >&2; exit 1; }

# wait_for SECONDS COMMAND...: polls COMMAND every 0.2 s until it succeeds.
wait_for() {
  local limit=$(( $1 * 5 )); shift
  for ((i = 0; i < limit; i++)); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for 20 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(tr -dc 0-9 <"$work/display")

"$wine_run" "$gaugehost" view "$module" --catalogue "$catalogue" >"$work/view.out" 2>&1 &
view_pid=$!
face_line() { grep -q 'gaugehost view: face' "$work/view.out" || ! kill -0 "$view_pid" 2>/dev/null; }
wait_for 120 face_line || fail "no window after 120 s"
grep -q 'gaugehost view: face' "$work/view.out" || fail "the viewer stopped: $(cat "$work/view.out")"
for row in "$@"; do
  grep -qF "gaugehost view: variable $row" "$work/view.out" ||
    fail "the viewer does not offer \"$row\"; it printed: $(cat "$work/view.out")"
done

# Focus the window with a click where the test gauge's mouse list does
# nothing (its top region, face point 60, 2), then close it.
read -r face_x face_y < <(sed -n 's/.*at screen (\(-\?[0-9]*\), \(-\?[0-9]*\)).*/\1 \2/p' "$work/view.out")
xdotool mousemove $((face_x + 60)) $((face_y + 2)) click 1
sleep 0.5
xdotool key alt+F4
wait_for 30 bash -c "! kill -0 $view_pid 2>/dev/null" || fail "the window did not close on Alt+F4"
status=0
wait "$view_pid" || status=$?
view_pid=
[ "$status" = 0 ] || fail "the viewer exited with $status: $(cat "$work/view.out")"
echo "view_catalogue_test: $module offers $# catalogued row(s) as the catalogue states them"
