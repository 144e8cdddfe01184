#!/usr/bin/env bash
# gaugehost watch on a module file that is rewritten as a build rewrites
# it: its first picture is the one `render` draws of the same arguments;
# a file that is no module, or a module without exports, is not drawn,
# with the reason in a line that names the watched file, and the picture
# stays; the module back draws the picture again; a changed settings file
# alone draws the picture of the new settings. On Ctrl+C it ends and its
# private copies of the module are gone. With BESIDE, a module, the watch
# is of a panel file of BESIDE and the watched module, each read through
# copies of its own, and every picture is the panel's.
#
# usage: watch_test.sh GAUGEHOST MODULE NOT_A_MODULE NO_EXPORTS WORK_DIR [BESIDE]
set -euo pipefail
[ $# -eq 5 ] || [ $# -eq 6 ] || { sed -n '2,13p' "$0" >&2; exit 2; }
gaugehost=$1 module=$2 not_a_module=$3 no_exports=$4 work=$5 beside=${6:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
wine_run=$root/scripts/wine-run
# Where Windows programs are emulated, the whole test runs in one guest:
# its programs run at once there, and Ctrl+C reaches the watch itself.
if [ "${GAUGE_MACHINE:-$(bash "$root/scripts/lib/probe" --mode)}" = emulated ]; then
  exec bash "$root/scripts/guest" run -- bash "$0" "$@"
fi
fail() { echo "watch_test: FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
watched=$work/watched.gau
face=$work/face.png
settings=$work/settings.scn
cp "$module" "$watched"
# What is watched and drawn: the module, or the panel of both.
target=$watched drawn=$module
if [ -n "$beside" ]; then
  cp "$beside" "$work/beside.gau"
  printf 'panel 140 80\ngauge beside beside.gau\ngauge watched watched.gau at=70,0\n' >"$work/two.panel"
  target=$work/two.panel drawn=$work/two.panel
fi
# Copies that watches killed in this prefix left behind are not this one's.
prefix=$("$wine_run" --prefix)
copies() { find "$prefix/drive_c" -path '*/gaugehost-watch-*' 2>/dev/null | wc -l; }
copies_before=$(copies)
echo "set 0x2D 90" >"$settings"
options=(--settings "$settings" --scale 2)

# Started first, since a Windows program's start is what takes long; the
# pictures to compare with are drawn meanwhile.
"$wine_run" "$gaugehost" watch "$target" "${options[@]}" -o "$face" >"$work/watch.out" 2>&1 &
watch_pid=$!
trap 'kill "$watch_pid" 2>/dev/null || true' EXIT
"$wine_run" "$gaugehost" render "$drawn" "${options[@]}" -o "$work/at_90.png"
"$wine_run" "$gaugehost" render "$drawn" --set 0x2D=180 --scale 2 -o "$work/at_180.png"

# wait_for_line N PATTERN: until the watch has printed N lines, the last
# of which matches PATTERN (up to 300 s: a loaded emulated machine).
wait_for_line() {
  local tries=0
  until [ "$(grep -c '^gaugehost watch: ' "$work/watch.out" || true)" -ge "$1" ]; do
    kill -0 "$watch_pid" 2>/dev/null || fail "the watch ended: $(cat "$work/watch.out")"
    tries=$((tries + 1))
    [ $tries -lt 3000 ] || fail "no line $1 from the watch within 300 s: $(cat "$work/watch.out")"
    sleep 0.1
  done
  local line
  # A Windows program ends its lines with CR LF.
  line=$(tr -d '\r' <"$work/watch.out" | grep '^gaugehost watch: ' | sed -n "$1p")
  grep -qE "$2" <<<"$line" || fail "line $1 of the watch: expected /$2/, got: $line"
}
same() { cmp -s "$1" "$2" || fail "$3: $1 differs from $2"; }
# rewrite FILE: the watched file rewritten in place, as a linker does.
rewrite() { cat "$1" >"$watched"; }

wait_for_line 1 "^gaugehost watch: drew $face\$"
same "$face" "$work/at_90.png" "the first picture is not render's"

rewrite "$not_a_module"
wait_for_line 2 "^gaugehost watch: not drawn: (.*:[0-9]+: )?$watched: it is not a 32-bit Windows library .*; $face stays as it was\$"
rewrite "$no_exports"
wait_for_line 3 "^gaugehost watch: not drawn: .*does not export Linkage.*; $face stays as it was\$"
same "$face" "$work/at_90.png" "the picture changed with a module that was not drawn"
! grep -q 'gaugehost-watch-' "$work/watch.out" || fail "a line names the private copy, not the watched file: $(cat "$work/watch.out")"

rewrite "$module"
wait_for_line 4 "^gaugehost watch: drew $face\$"
same "$face" "$work/at_90.png" "the module back is not drawn as render draws it"

echo "set 0x2D 180" >"$settings"
wait_for_line 5 "^gaugehost watch: drew $face\$"
same "$face" "$work/at_180.png" "the new settings are not drawn as render draws them"
[ ! -e "$face.partial" ] || fail "the picture's partial file is left beside it"

# Ctrl+C: the watch ends within a few polls, its copies removed.
kill -INT "$watch_pid"
tries=0
while kill -0 "$watch_pid" 2>/dev/null; do
  tries=$((tries + 1))
  [ $tries -lt 600 ] || fail "the watch did not end within 60 s of Ctrl+C"
  sleep 0.1
done
trap - EXIT
[ "$(copies)" = "$copies_before" ] || fail "the watch left its copies in $prefix/drive_c"
echo "watch_test: passed"
