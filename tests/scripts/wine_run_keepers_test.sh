#!/usr/bin/env bash
# scripts/wine-run --keep-server and --stop-server with two runs sharing the
# prefix, as two clones' test runs on one machine do: the second keeper
# finds the server up (wineserver -p fails then) and goes on; the first to
# let go leaves the server to the other; the last one stops it. A keeper
# whose process ended without letting go no longer holds the server.
#
# Wine is replaced by stand-ins: `wineserver -p` starts a "server" (a file)
# and fails when one is up already; `wineserver -k` removes it; `wine`
# succeeds only while it is up.
#
# usage: wine_run_keepers_test.sh WORK_DIR
set -euo pipefail
wine_run=$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine-run
work=$1/wine_run_keepers_test
rm -rf "$work"
mkdir -p "$work/bin" "$work/prefix"
fail() { echo "wine_run_keepers_test: $*" >&2; exit 1; }
: >"$work/prefix/.made-by-wine-run"
cat >"$work/bin/wineserver" <<STUB
#!/bin/sh
case "\$1" in
  -p) [ -e "$work/server" ] && exit 2; : >"$work/server" ;;
  -k) echo killed >>"$work/kills"; rm -f "$work/server" ;;
esac
STUB
printf '#!/bin/sh\n[ -e "%s/server" ]\n' "$work" >"$work/bin/wine"
chmod +x "$work/bin/"*
export PATH=$work/bin:$PATH GAUGE_MACHINE=native GAUGE_WINEPREFIX=$work/prefix
keepers=/tmp/.wine-$(id -u)/gauge-keepers-$(stat -c %d-%i "$work/prefix")
trap 'rm -rf "$keepers" "$keepers.lock"' EXIT
up() { [ -e "$work/server" ]; }
kills() { [ -e "$work/kills" ] && wc -l <"$work/kills" || echo 0; }
run() { GAUGE_SERVER_KEEPER=$1 bash "$wine_run" "$2" >"$work/out" 2>&1 || fail "$1 $2 failed: $(cat "$work/out")"; }

run a --keep-server
up || fail "the first keeper started no server"
run b --keep-server  # the server is up already: wineserver -p fails, b goes on
run a --stop-server
up || fail "the first keeper to let go stopped the server the second still keeps"
run b --stop-server
! up || fail "the last keeper let go and the server stays up"
[ "$(kills)" = 1 ] || fail "the server was stopped $(kills) times"

# A keeper by process that has ended holds nothing: a process id that is
# no more (one past the highest the kernel gives).
run 1 --keep-server  # init's, alive: kept
dead=$(($(cat /proc/sys/kernel/pid_max) + 1))
run "$dead" --keep-server
run 1 --stop-server
! up || fail "a keeper whose process ended still holds the server"
echo "wine_run_keepers_test: passed"
