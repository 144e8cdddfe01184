#!/usr/bin/env bash
# scripts/wine-run on a /tmp that no earlier run has touched, and on one
# where Wine's folder (/tmp/.wine-UID) was left as Wine would refuse it.
# Each case starts from an empty private /tmp (scripts/lib/private-tmp),
# lays what it names there, and runs --keep-server and --stop-server with
# stand-ins for Wine: the folder must end up the user's own with mode 0700,
# or wine-run must fail and say what to remove.
#
# usage: wine_run_tmp_folder_test.sh WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)
work=$1/wine_run_tmp_folder_test
if [ "${2:-}" != --inside ]; then
  rm -rf "$work"
  mkdir -p "$work/bin" "$work/prefix"
  : >"$work/prefix/.made-by-wine-run"
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/wineserver"
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/wine"
  chmod +x "$work/bin/"*
  exec bash "$checkout/scripts/lib/private-tmp" --keep "$work" bash "$0" "$1" --inside
fi
fail() { echo "wine_run_tmp_folder_test: $*" >&2; exit 1; }
export PATH=$work/bin:$PATH GAUGE_MACHINE=native GAUGE_WINEPREFIX=$work/prefix GAUGE_SERVER_KEEPER=test
uid=$(id -u)
folder=/tmp/.wine-$uid
# Empty but for the way to this test's own folder, where that lies in /tmp.
seen=$(ls -A /tmp)
case "$work" in /tmp/*) top=${work#/tmp/}; seen=$(grep -vxF "${top%%/*}" <<<"$seen" || true) ;; esac
[ -z "$seen" ] || fail "the private /tmp is not empty: $seen"

# case: what lies at the folder's path first | made (0700, the user's) or refused
cases=(
  "nothing|made"
  "an open folder of the user's|made"
  "a file|refused"
  "a link to a closed folder|refused"
  "another user's folder|refused"
)
lay() {
  rm -rf "$folder" /tmp/elsewhere
  case "$1" in
    nothing) ;;
    "an open folder of the user's") mkdir -m 0755 "$folder" ;;
    "a file") : >"$folder" ;;
    "a link to a closed folder") mkdir -m 0700 /tmp/elsewhere && ln -s /tmp/elsewhere "$folder" ;;
    "another user's folder") mkdir -m 0700 "$folder" && chown 65534 "$folder" 2>/dev/null ;;
  esac
}
for row in "${cases[@]}"; do
  first=${row%%|*} want=${row#*|}
  if ! lay "$first"; then
    echo "wine_run_tmp_folder_test: '$first' cannot be laid here (no other user in this namespace); case left out"
    continue
  fi
  if bash "$checkout/scripts/wine-run" --keep-server >"$work/out" 2>&1 &&
     bash "$checkout/scripts/wine-run" --stop-server >>"$work/out" 2>&1; then
    [ "$want" = made ] || fail "$first: wine-run used it; it must refuse it"
    [ -d "$folder" ] && [ ! -L "$folder" ] || fail "$first: no folder at $folder"
    [ "$(stat -c '%u %a' "$folder")" = "$uid 700" ] ||
      fail "$first: $folder is $(stat -c 'user %u, mode %a' "$folder"); Wine needs user $uid, mode 700"
  else
    [ "$want" = refused ] || fail "$first: wine-run failed: $(cat "$work/out")"
    grep -qF "rm -rf $folder" "$work/out" || fail "$first: refused without saying what to remove: $(cat "$work/out")"
  fi
done
echo "wine_run_tmp_folder_test: passed"
