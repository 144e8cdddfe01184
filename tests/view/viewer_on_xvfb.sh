# Sourced by the viewer's tests: a virtual X display of the test's own,
# `gaugehost view` on it, and screenshots of face regions. Every wait is
# bounded; on failure the screenshots stay in the work folder.
#
#   xvfb_start WORK_DIR [WxH]     the work folder (emptied), a Wine prefix
#                                 and a display for this test (1280x1024)
#   wait_for SECONDS COMMAND...   polls COMMAND every 0.2 s until it succeeds
#   render NAME ARG...            `gaugehost render ARG... -o WORK/NAME.png`
#   crop NAME RX,RY,RW,RH SCALE   WORK/NAME_region.png: that face region
#   view_start GAUGEHOST MODULE SCALE [ARG...]
#                                 the viewer, with any further options,
#                                 and face_x, face_y on screen, and
#                                 view_scale, the scale it shows the face at
#   shows NAME EXPECTED RX,RY,RW,RH
#                                 the region on screen matches EXPECTED
#   view_close                    Alt+F4, and a clean exit required
#   fail MESSAGE                  "TEST: FAIL: MESSAGE", exit 1
# Set test_name first; the viewer's output is WORK/view.out.
view_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine_run=$view_tests/../../scripts/wine-run

fail() { echo "$test_name: FAIL: $*" >&2; exit 1; }

wait_for() {
  local limit=$(($1 * 5)) i
  shift
  for ((i = 0; i < limit; i++)); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}

xvfb_pid= view_pid=
view_cleanup() {
  local status=${1:-$?}
  if [ -n "$view_pid" ] && kill -0 "$view_pid" 2>/dev/null; then kill "$view_pid" 2>/dev/null || true; fi
  if [ -d "${GAUGE_WINEPREFIX:-}" ]; then WINEPREFIX=$GAUGE_WINEPREFIX wineserver -k 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  # A passed test's prefix is a copy of the project's, over half a gigabyte:
  # only a failed one's is kept, with its screenshots.
  if [ "$status" = 0 ] && [ -n "${work:-}" ]; then rm -rf "$work/wineprefix"; fi
}

xvfb_start() {
  work=$1
  rm -rf "$work" && mkdir -p "$work"
  # A prefix of its own: the Wine desktop of this prefix lives on this
  # test's display, which goes away at the end. It starts as a copy of the
  # project's prefix, which is quicker than making one.
  cp -a "$("$wine_run" --prefix)" "$work/wineprefix"
  export GAUGE_WINEPREFIX=$work/wineprefix
  trap view_cleanup EXIT
  # A display of its own, on a number the server picks; every Wine program
  # of the test runs on it.
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  wait_for 20 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(tr -dc 0-9 <"$work/display")
}

render() {
  local name=$1
  shift
  "$wine_run" "$gaugehost" render "$@" -o "$work/$name.png"
}

# The crop geometry of a face region at a scale, offset by a face origin.
geometry() {
  local rx ry rw rh
  IFS=, read -r rx ry rw rh <<<"$1"
  echo "$((rw * $2))x$((rh * $2))+$(($3 + rx * $2))+$(($4 + ry * $2))"
}

crop() { convert "$work/$1.png" -crop "$(geometry "$2" "$3" 0 0)" +repage "$work/$1_region.png"; }

differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

view_start() {
  gaugehost=$1 view_scale=$3
  "$wine_run" "$gaugehost" view "$2" --scale "$view_scale" "${@:4}" >"$work/view.out" 2>&1 &
  view_pid=$!
  face_line() { grep -q 'gaugehost view: face' "$work/view.out" || ! kill -0 "$view_pid" 2>/dev/null; }
  wait_for 120 face_line || fail "no window after 120 s"
  face_x= face_y=
  read -r face_x face_y view_scale < <(sed -n 's/.*at screen (\(-\?[0-9]*\), \(-\?[0-9]*\)), scale \([0-9]*\).*/\1 \2 \3/p' "$work/view.out") || true
  [ -n "$face_x" ] || fail "the viewer stopped: $(cat "$work/view.out")"
}

shows() {
  import -display "$DISPLAY" -window root "$work/$1_screen.png" 2>/dev/null || return 1
  convert "$work/$1_screen.png" -crop "$(geometry "$3" "$view_scale" "$face_x" "$face_y")" +repage \
    "$work/$1_region.png"
  [ "$(differing "$work/$1_region.png" "$2")" = 0 ]
}

view_close() {
  xdotool key alt+F4
  wait_for 30 bash -c "! kill -0 $view_pid 2>/dev/null" || fail "the window did not close on Alt+F4"
  local status=0
  wait "$view_pid" || status=$?
  view_pid=
  [ "$status" = 0 ] || fail "the viewer exited with $status: $(cat "$work/view.out")"
}
