#!/usr/bin/env bash
# The release as a Windows user meets it: the zip unpacked into
# C:\Panel Tools\ of a fresh Wine prefix that has no drive but C:, so that
# nothing of the build tree is reachable, and every command typed into
# cmd.exe (each step a batch file, run by `cmd /c`). It requires:
#   - inspect and render of a module by a relative path, a drive-letter
#     path, a path with a space and one with forward slashes, each picture
#     the same bytes as the build's gaugehost draws of the build's module;
#   - the zip's panel drawn, and its scenario passed, from another current
#     folder, the picture the same as the build's panel's;
#   - a panel and a scenario of the user's, naming modules by quoted paths
#     with spaces, backslashes and drive letters, drawn and passed;
#   - view of the zip's panel on a virtual X display showing that picture,
#     closed by Alt+F4 with exit code 0;
#   - each refusal one line, exit code 1, naming the path as it was typed.
# The prefix's Wine server is kept up for the whole test. Every wait is
# bounded; on failure the steps' output stays in WORK_DIR.
#
# usage: windows_user_test.sh ZIP DIST_DIR GAUGEHOST PANEL WORK_DIR
#   DIST_DIR, GAUGEHOST, PANEL: the build's modules, gaugehost and the
#   panel the zip's is made from, for the pictures to compare with
set -euo pipefail
if [ $# -ne 5 ]; then
  sed -n '2,21p' "$0" >&2
  exit 2
fi
zip=$1 dist=$2 build_gaugehost=$3 build_panel=$4 work=$5
wine_run=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run
build_prefix=$("$wine_run" --prefix)
fail() { echo "windows_user_test: FAIL: $*" >&2; exit 1; }
wait_for() {
  local limit=$(($1 * 5)) i
  shift
  for ((i = 0; i < limit; i++)); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}

rm -rf "$work" && mkdir -p "$work/reference"
prefix=$work/prefix
drive_c=$prefix/drive_c

xvfb_pid= view_pid=
cleanup() {
  if [ -n "$view_pid" ] && kill -0 "$view_pid" 2>/dev/null; then kill "$view_pid" 2>/dev/null || true; fi
  if [ -d "$prefix" ]; then GAUGE_WINEPREFIX=$prefix GAUGE_SERVER_KEEPER=windows-user-test "$wine_run" --stop-server || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# The display first: the prefix's desktop lives on the display its first
# program finds.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for 20 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(tr -dc 0-9 <"$work/display")

# The pictures of the build, drawn through the build's own prefix.
reference() {
  local name=$1
  shift
  GAUGE_WINEPREFIX=$build_prefix "$wine_run" "$build_gaugehost" render "$@" -o "$work/reference/$name.png" \
    >"$work/reference/$name.out" 2>&1 || fail "the build's gaugehost did not draw $name: $(cat "$work/reference/$name.out")"
}
reference nav "$dist/ZEPT_NAVDIAL.gau" --set 0x2D=90
reference igniter "$dist/Zub.Igniter.gau" --set 0x84=1
reference fuel "$dist/ZEPT_GPHDUAL.gau" --set 0x89=12.5 --set 0xAC=20
reference panel "$build_panel"
# The user's panel below, as the build's modules make it.
printf 'panel 634 337\ngauge nav %s at=10,17\ngauge fuel %s at=322,17\n' "$dist/ZEPT_NAVDIAL.gau" "$dist/ZEPT_GPHDUAL.gau" \
  >"$work/reference/two_gauges.panel"
reference two_gauges "$work/reference/two_gauges.panel"

# A fresh prefix of the test's own, then every drive but C: taken away.
export GAUGE_WINEPREFIX=$prefix GAUGE_SERVER_KEEPER=windows-user-test
"$wine_run" --prefix >/dev/null
for drive in "$prefix"/dosdevices/?:; do
  [ "${drive##*/}" = c: ] || rm "$drive"
done
(cd "$prefix/drive_c" && "$wine_run" --keep-server)
mkdir -p "$drive_c/Panel Tools" "$drive_c/steps"
python3 -m zipfile -e "$zip" "$drive_c/Panel Tools/"

# step NAME FOLDER COMMAND: C:\steps\NAME.bat runs COMMAND in FOLDER, as
# typed at cmd.exe's prompt; its output goes to WORK/NAME.out and .err, its
# exit code to $status. Wine starts in C:\, never in a folder of the build.
step() {
  local name=$1 folder=$2 command=$3
  [[ $folder != *" "* ]] || folder=\"$folder\"
  printf '@echo off\r\ncd /d %s\r\nif errorlevel 1 exit /b 9\r\n%s\r\nexit /b %%errorlevel%%\r\n' "$folder" "$command" \
    >"$drive_c/steps/$name.bat"
  status=0
  (cd "$drive_c" && "$wine_run" cmd /c "C:\\steps\\$name.bat") </dev/null >"$work/$name.out" 2>"$work/$name.err" || status=$?
}
succeeds() {
  step "$@"
  [ "$status" = 0 ] || fail "$1: $3 (in $2) exited $status: $(cat "$work/$1.err")"
}
same_picture() {
  cmp -s "$1" "$work/reference/$2.png" || fail "$1 differs from the build's picture $work/reference/$2.png"
}

step no_other_drive 'C:\' 'dir Z:\'
[ "$status" != 0 ] || fail "drive Z: is still there: $(cat "$work/no_other_drive.out")"
succeeds folders 'C:\' 'mkdir "C:\My Panels" C:\Gauges && copy "C:\Panel Tools\Zub.Igniter.gau" C:\Gauges\ >NUL'

# A module by each kind of path: inspect names it made whole, render draws
# what the build draws.
while IFS='|' read -r name folder inspect whole render picture unix_picture; do
  succeeds "${name}_inspect" "$folder" "$inspect"
  first=$(head -n 1 "$work/${name}_inspect.out" | tr -d '\r')
  [ "$first" = "module $whole" ] || fail "$name: $inspect printed \"$first\", not \"module $whole\""
  succeeds "${name}_render" "$folder" "$render"
  same_picture "$drive_c/$unix_picture" "$picture"
done <<'CASES'
relative|C:\Panel Tools|gaugehost.exe inspect ZEPT_NAVDIAL.gau|C:\Panel Tools\ZEPT_NAVDIAL.gau|gaugehost.exe render ZEPT_NAVDIAL.gau -o nav.png --set 0x2D=90|nav|Panel Tools/nav.png
drive_letter|C:\|"C:\Panel Tools\gaugehost.exe" inspect C:\Gauges\Zub.Igniter.gau|C:\Gauges\Zub.Igniter.gau|"C:\Panel Tools\gaugehost.exe" render C:\Gauges\Zub.Igniter.gau -o C:\Gauges\igniter.png --set 0x84=1|igniter|Gauges/igniter.png
space|C:\|"Panel Tools\gaugehost.exe" inspect "Panel Tools\ZEPT_GPHDUAL.gau"|C:\Panel Tools\ZEPT_GPHDUAL.gau|"Panel Tools\gaugehost.exe" render "Panel Tools\ZEPT_GPHDUAL.gau" -o "My Panels\fuel flow.png" --set 0x89=12.5 --set 0xAC=20|fuel|My Panels/fuel flow.png
forward_slashes|C:\My Panels|"C:\Panel Tools\gaugehost.exe" inspect "C:/Panel Tools/ZEPT_NAVDIAL.gau"|C:\Panel Tools\ZEPT_NAVDIAL.gau|"C:\Panel Tools\gaugehost.exe" render "../Panel Tools/ZEPT_NAVDIAL.gau" -o "nav 90.png" --set 0x2D=90|nav|My Panels/nav 90.png
CASES

# The zip's panel from another folder: its picture, its scenario.
succeeds panel_render 'C:\My Panels' '"C:\Panel Tools\gaugehost.exe" render "..\Panel Tools\panel\four_gauges.panel" -o panel.png'
same_picture "$drive_c/My Panels/panel.png" panel
succeeds panel_run 'C:\My Panels' '"C:\Panel Tools\gaugehost.exe" run "C:\Panel Tools\panel\four_gauges.scn"'
grep -q 'four_gauges.scn: passed' "$work/panel_run.out" || fail "the scenario did not say it passed: $(cat "$work/panel_run.out")"

# The user's own files, written as Notepad writes them, name modules by
# quoted paths with spaces, backslashes and drive letters.
crlf() { sed 's/$/\r/' >"$drive_c/$1"; }
crlf 'My Panels/two gauges.panel' <<'FILE'
panel 634 337
gauge nav "C:\Panel Tools\ZEPT_NAVDIAL.gau" at=10,17
gauge fuel "..\Panel Tools\ZEPT_GPHDUAL.gau" at=322,17
FILE
crlf 'My Panels/my check.scn' <<'FILE'
load "..\Panel Tools\Zub.Igniter.gau"
click 124 147   # LEFT START
tick
expect-var 0x84 1
render "My Pictures\igniter.png"
FILE
crlf 'My Panels/broken.panel' <<'FILE'
panel 634 337
gauge nav "..\My Gauges\NO_SUCH.gau" at=10,17
FILE
crlf 'My Panels/broken.scn' <<<'load "C:\My Gauges\NO_SUCH.gau"'
mkdir -p "$drive_c/My Panels/My Pictures"
succeeds user_panel 'C:\' '"Panel Tools\gaugehost.exe" render "My Panels\two gauges.panel" -o "My Panels\two gauges.png"'
same_picture "$drive_c/My Panels/two gauges.png" two_gauges
succeeds user_scenario 'C:\My Panels' '"C:\Panel Tools\gaugehost.exe" run "my check.scn"'
same_picture "$drive_c/My Panels/My Pictures/igniter.png" igniter

# The panel live in a window: it shows the panel's picture, and closes.
printf '@echo off\r\ncd /d "C:\\My Panels"\r\n"C:\\Panel Tools\\gaugehost.exe" view "C:\\Panel Tools\\panel\\four_gauges.panel"\r\nexit /b %%errorlevel%%\r\n' \
  >"$drive_c/steps/view.bat"
(cd "$drive_c" && exec "$wine_run" cmd /c 'C:\steps\view.bat') </dev/null >"$work/view.out" 2>&1 &
view_pid=$!
face_line() { grep -q 'gaugehost view: face' "$work/view.out" || ! kill -0 "$view_pid" 2>/dev/null; }
wait_for 120 face_line || fail "no window after 120 s"
read -r face_x face_y < <(sed -n 's/.*at screen (\(-\?[0-9]*\), \(-\?[0-9]*\)).*/\1 \2/p' "$work/view.out") || true
[ -n "${face_x:-}" ] || fail "the viewer stopped: $(cat "$work/view.out")"
size=$(identify -format '%wx%h' "$work/reference/panel.png")
shows_panel() {
  import -display "$DISPLAY" -window root "$work/screen.png" 2>/dev/null || return 1
  convert "$work/screen.png" -crop "$size+$face_x+$face_y" +repage "$work/view_panel.png"
  [ "$(compare -metric AE "$work/view_panel.png" "$work/reference/panel.png" null: 2>&1 || true)" = 0 ]
}
wait_for 30 shows_panel || fail "the window does not show the panel's picture (see $work/view_panel.png)"
xdotool key alt+F4
wait_for 30 bash -c "! kill -0 $view_pid 2>/dev/null" || fail "the window did not close on Alt+F4"
status=0
wait "$view_pid" || status=$?
view_pid=
[ "$status" = 0 ] || fail "view exited with $status: $(cat "$work/view.out")"

# Refusals: one line, exit code 1, naming the path as typed: the line
# starts with START and holds WHY.
number=0
while IFS='|' read -r folder command start why; do
  number=$((number + 1))
  step "refusal_$number" "$folder" "$command"
  [ "$status" = 1 ] || fail "$command (in $folder) exited $status, not 1: $(cat "$work/refusal_$number.err")"
  said=$(tr -d '\r' <"$work/refusal_$number.err")
  [[ $said == "gaugehost: error: $start"* && $said != *$'\n'* && $said == *"$why"* ]] ||
    fail "$command (in $folder) said \"$said\", not one line \"gaugehost: error: $start...$why...\""
done <<'CASES'
C:\Panel Tools|gaugehost.exe inspect "My Gauges\NO_SUCH.gau"|My Gauges\NO_SUCH.gau: |no such file
C:\My Panels|"C:\Panel Tools\gaugehost.exe" render C:\Gauges\NO_SUCH.gau -o x.png|C:\Gauges\NO_SUCH.gau: |no such file
C:\My Panels|"C:\Panel Tools\gaugehost.exe" inspect "C:/My Panels/NO_SUCH.gau"|C:/My Panels/NO_SUCH.gau: |no such file
C:\Panel Tools|gaugehost.exe view README.txt|README.txt: |not a 32-bit Windows library
C:\Panel Tools|gaugehost.exe bitmaps panel\four_gauges.scn "My Bitmaps"|panel\four_gauges.scn: |not a 32-bit Windows library
C:\Panel Tools|gaugehost.exe run "My Checks\none.scn"|My Checks\none.scn: |cannot open the scenario
C:\Panel Tools|gaugehost.exe render "panel\no panel.panel" -o x.png|panel\no panel.panel: |cannot open the panel file
C:\Panel Tools|gaugehost.exe render ZEPT_NAVDIAL.gau -o "No Folder\nav.png"|cannot write No Folder\nav.png: |its folder does not exist
C:\Panel Tools|gaugehost.exe inspect ZEPT_NAVDIAL.gau --catalogue "My Gauges\my.catalogue"|My Gauges\my.catalogue: |cannot open the catalogue file
C:\Panel Tools|gaugehost.exe render ZEPT_NAVDIAL.gau -o x.png --settings "My Gauges\away.scn"|My Gauges\away.scn: |cannot open the settings file
C:\My Panels|"C:\Panel Tools\gaugehost.exe" render broken.panel -o x.png|broken.panel:2: ..\My Gauges\NO_SUCH.gau: no such file|
C:\My Panels|"C:\Panel Tools\gaugehost.exe" run broken.scn|broken.scn:1: C:\My Gauges\NO_SUCH.gau: no such file|
CASES

# Passed: the prefix (hundreds of MB) goes; a failure leaves it to look at.
cleanup
trap - EXIT
rm -rf "$prefix"
echo "windows_user_test: passed, the zip unpacked in C:\\Panel Tools of a fresh prefix"
