#!/usr/bin/env bash
# scripts/wine-run where the kernel starts Windows programs itself, for
# real: in a user namespace of its own, with binfmt_misc mounted there,
# Wine is registered for files that begin with "MZ" as Debian's wine-binfmt
# registers it. A kernel of 6.7 or later keeps each user namespace's
# registrations to itself, so nothing outside the test sees this one, and
# it goes with the namespace. There `wine-run GAUGEHOST inspect MODULE`
# must start gaugehost through the kernel (a `wine` first on PATH that
# fails shows that wine-run did not call it) and print what it prints
# through Wine. Exit code 77 (skipped) where the kernel gives a user
# namespace no binfmt_misc of its own, and where Windows programs are
# emulated.
#
# usage: wine_binfmt_test.sh GAUGEHOST MODULE WORK_DIR
set -euo pipefail
if [ $# -ne 3 ]; then
  sed -n '2,14p' "$0" >&2
  exit 2
fi
gaugehost=$1 module=$2 work=$3
wine_run=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run
fail() { echo "wine_binfmt_test: FAIL: $*" >&2; exit 1; }
rm -rf "$work" && mkdir -p "$work/bin"
# Found before the failing wine is first on PATH: the probe asks Wine.
GAUGE_MACHINE=${GAUGE_MACHINE:-$(bash "$(dirname "$wine_run")/lib/probe" --mode)}
export GAUGE_MACHINE
if [ "$GAUGE_MACHINE" = emulated ]; then
  echo "wine_binfmt_test: skipped: where Windows programs are emulated, wine-run hands each to the guest's Wine"
  exit 77
fi
printf '#!/bin/sh\necho "wine-run called wine: $*" >&2\nexit 97\n' >"$work/bin/wine"
chmod +x "$work/bin/wine"

GAUGE_THROUGH_WINE=1 "$wine_run" "$gaugehost" inspect "$module" >"$work/through_wine.out" 2>&1 ||
  fail "through Wine: $(cat "$work/through_wine.out")"

# Inside: binfmt_misc of the namespace's own, Wine registered as
# wine-binfmt does (magic MZ at offset 0, interpreter /usr/bin/wine).
inside='mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc || exit 77
[ -z "$(ls /proc/sys/fs/binfmt_misc | grep -vx -e register -e status)" ] || exit 77
echo ":wine:M::MZ::/usr/bin/wine:" >/proc/sys/fs/binfmt_misc/register || exit 77
PATH=$0:$PATH "$1" "$2" inspect "$3"'
status=0
env -u GAUGE_THROUGH_WINE unshare --user --map-root-user --mount bash -c "$inside" "$work/bin" "$wine_run" "$gaugehost" "$module" \
  >"$work/direct.out" 2>&1 || status=$?
if [ "$status" = 77 ] || grep -q "^unshare: " "$work/direct.out"; then
  echo "wine_binfmt_test: skipped: this kernel gives a user namespace no binfmt_misc of its own: $(head -n 2 "$work/direct.out")"
  exit 77
fi
[ "$status" = 0 ] || fail "started directly, exit code $status: $(cat "$work/direct.out")"
cmp -s "$work/direct.out" "$work/through_wine.out" ||
  fail "started directly it printed otherwise than through Wine: $(diff "$work/through_wine.out" "$work/direct.out" | head -5)"
echo "wine_binfmt_test: passed, gaugehost started by the kernel through a binfmt_misc registration of Wine"
