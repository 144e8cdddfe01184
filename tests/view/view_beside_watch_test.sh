#!/usr/bin/env bash
# The viewer opens whatever ran first in its Wine prefix. `gaugehost watch`
# starts first without a display, as scripts/watch --render starts it, and
# so makes the prefix's default desktop display-less; then a viewer of
# OTHER opens, and beside it a viewer of MODULE, whose region shows what
# `gaugehost render` draws. The second closes cleanly on Alt+F4; the first,
# its starting program killed, ends with it.
#
# usage: view_beside_watch_test.sh GAUGEHOST MODULE OTHER RX,RY,RW,RH WORK_DIR
#   RX..RH    the face region of MODULE compared (face pixels)
# Every wait is bounded; on failure the screenshots stay in WORK_DIR.
set -euo pipefail
if [ $# -ne 5 ]; then
  sed -n '2,11p' "$0" >&2
  exit 2
fi
gaugehost=$1 module=$2 region=$4
test_name=view_beside_watch_test
source "$(dirname "$0")/viewer_on_xvfb.sh"
xvfb_start "$5"
watch_pid= other_pid=
trap 'status=$?; [ -z "$watch_pid" ] || kill "$watch_pid" 2>/dev/null || true; [ -z "$other_pid" ] || kill "$other_pid" 2>/dev/null || true; view_cleanup $status' EXIT

env -u DISPLAY "$wine_run" "$gaugehost" watch "$module" -o "$work/watched.png" >"$work/watch.out" 2>&1 &
watch_pid=$!
wait_for 120 grep -q 'gaugehost watch: drew' "$work/watch.out" || fail "the watch drew nothing: $(cat "$work/watch.out")"

# The other module under a name of this test's own, to find its program by.
cp "$3" "$work/other.gau"
"$wine_run" "$gaugehost" view "$work/other.gau" >"$work/other.out" 2>&1 &
other_pid=$!
wait_for 120 grep -q 'gaugehost view: face' "$work/other.out" ||
  fail "no window of the first viewer after the watch: $(cat "$work/other.out")"

render rest "$module" --scale 1 && crop rest "$region" 1
view_start "$gaugehost" "$module" 1
wait_for 30 shows beside "$work/rest_region.png" "$region" ||
  fail "the second viewer's region differs from the render (see $work/beside_region.png)"
view_close

# The viewer runs in a program it starts again on a desktop of its own.
viewer_of_other() { pgrep -f "gaugehost.exe view .*${work##*/}.other.gau" >/dev/null; }
no_viewer_of_other() { ! viewer_of_other; }
viewer_of_other || fail "the first viewer ended with the second: $(cat "$work/other.out")"
kill "$other_pid"
wait "$other_pid" 2>/dev/null || true
other_pid=
wait_for 20 no_viewer_of_other || fail "the first viewer outlived the program that started it"
kill -0 "$watch_pid" 2>/dev/null || fail "the watch ended: $(cat "$work/watch.out")"
echo "view_beside_watch_test: two viewers beside a watch started first without a display"
