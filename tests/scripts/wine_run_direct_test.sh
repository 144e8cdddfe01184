#!/usr/bin/env bash
# scripts/wine-run hands a Windows program to the kernel where binfmt_misc
# starts such programs itself (an enabled entry for "MZ" at the start of a
# file, as WSL's interop and Debian's wine-binfmt register), and to Wine
# everywhere else; under WSL (where wslpath is) an absolute path among the
# arguments reaches the program as Windows names it.
#
# Every program is a stand-in: `wine` and the program itself note how they
# were started; the registrations lie in a folder of the test's own
# (GAUGE_BINFMT_DIR), so nothing is registered with the kernel.
#
# usage: wine_run_direct_test.sh WORK_DIR
set -euo pipefail
wine_run=$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine-run
work=$1/wine_run_direct_test
rm -rf "$work"
mkdir -p "$work/bin" "$work/wsl" "$work/prefix" "$work/out folder"
fail() { echo "wine_run_direct_test: $*" >&2; exit 1; }

printf '#!/bin/sh\necho "wine $*" >>"%s/log"\n' "$work" >"$work/bin/wine"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wineserver"
printf '#!/bin/sh\necho "direct $*" >>"%s/log"\n' "$work" >"$work/program.exe"
printf '#!/bin/sh\n[ "$1" = -w ] || exit 2\necho "W:$2"\n' >"$work/wsl/wslpath"
chmod +x "$work/bin/"* "$work/program.exe" "$work/wsl/wslpath"
: >"$work/prefix/.made-by-wine-run"
export PATH=$work/bin:$PATH GAUGE_MACHINE=native GAUGE_WINEPREFIX=$work/prefix GAUGE_BINFMT_DIR=$work/binfmt

# register STATUS [NAME STATE MAGIC]...: the folder binfmt_misc would show.
register() {
  rm -rf "$work/binfmt" && mkdir "$work/binfmt"
  echo "$1" >"$work/binfmt/status"
  : >"$work/binfmt/register"
  shift
  while [ $# -gt 0 ]; do
    printf '%s\ninterpreter /init\nflags: PF\noffset 0\nmagic %s\n' "$2" "$3" >"$work/binfmt/$1"
    shift 3
  done
}

# Each case: what is registered, the environment, how the program starts.
while IFS='|' read -r name registered environment expected; do
  # shellcheck disable=SC2086
  register $registered
  rm -f "$work/log"
  env $environment bash "$wine_run" "$work/program.exe" inspect A.gau >"$work/$name.out" 2>&1 ||
    fail "$name: wine-run failed: $(cat "$work/$name.out")"
  got=$(cat "$work/log")
  [ "$got" = "${expected//WORK/$work}" ] || fail "$name: started as \"$got\", not \"${expected//WORK/$work}\""
done <<'CASES'
nothing registered|enabled| |wine WORK/program.exe inspect A.gau
wsl interop|enabled WSLInterop enabled 4d5a| |direct inspect A.gau
wine-binfmt|enabled qemu-i386 enabled 7f454c4601010100 wine enabled 4d5a| |direct inspect A.gau
entry disabled|enabled WSLInterop disabled 4d5a| |wine WORK/program.exe inspect A.gau
binfmt_misc disabled|disabled WSLInterop enabled 4d5a| |wine WORK/program.exe inspect A.gau
another magic only|enabled qemu-i386 enabled 7f454c4601010100| |wine WORK/program.exe inspect A.gau
through Wine asked for|enabled WSLInterop enabled 4d5a|GAUGE_THROUGH_WINE=1|wine WORK/program.exe inspect A.gau
CASES

# A program the kernel may not execute goes through Wine.
register enabled WSLInterop enabled 4d5a
chmod -x "$work/program.exe"
rm -f "$work/log"
bash "$wine_run" "$work/program.exe" inspect A.gau >"$work/not_executable.out" 2>&1 || fail "not executable: wine-run failed"
[ "$(cat "$work/log")" = "wine $work/program.exe inspect A.gau" ] || fail "a program without x went: $(cat "$work/log")"
chmod +x "$work/program.exe"

# Under WSL: absolute paths whose folder exists are handed over as Windows
# names them; relative paths, options and paths into no folder as they are.
rm -f "$work/log"
(cd "$work" && PATH=$work/wsl:$PATH bash "$wine_run" program.exe render A.gau -o "$work/out folder/a.png" --set 0x2D=1 /no/such/folder/b) \
  >"$work/wsl.out" 2>&1 || fail "wslpath: wine-run failed: $(cat "$work/wsl.out")"
[ "$(cat "$work/log")" = "direct render A.gau -o W:$work/out folder/a.png --set 0x2D=1 /no/such/folder/b" ] ||
  fail "under WSL the program got: $(cat "$work/log")"
echo "wine_run_direct_test: passed"
