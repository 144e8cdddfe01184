#!/usr/bin/env bash
# scripts/wine-run makes Wine's prefix once, and a program started while
# another wine-run is still making it waits for the whole prefix: wineboot
# writes the registry early, so the registry's presence is not the sign.
#
# Wine is replaced by stand-ins: `wineboot` writes system.reg, says so and
# then holds until it is released; `wine` notes whether wineboot had been
# released when it ran. The second wine-run starts while the first one's
# wineboot holds.
#
# usage: wine_run_prefix_test.sh WORK_DIR
set -euo pipefail
wine_run=$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine-run
work=$1/wine_run_prefix_test
rm -rf "$work"
mkdir -p "$work/bin"
fail() { echo "wine_run_prefix_test: $*" >&2; exit 1; }
wait_for() {  # wait_for FILE: up to 60 s
  local tries=0
  until [ -e "$1" ]; do
    tries=$((tries + 1))
    [ $tries -le 600 ] || fail "$1 did not appear within 60 s"
    sleep 0.1
  done
}

cat >"$work/bin/wineboot" <<STUB
#!/bin/sh
mkdir -p "\$WINEPREFIX"
echo boots >>"$work/wineboot.log"
: >"\$WINEPREFIX/system.reg"
: >"$work/registry-written"
tries=0
while [ ! -e "$work/release" ] && [ \$tries -lt 600 ]; do sleep 0.1; tries=\$((tries + 1)); done
STUB
cat >"$work/bin/wine" <<STUB
#!/bin/sh
if [ -e "$work/release" ]; then echo "\$1 after" >>"$work/wine.log"; else echo "\$1 before" >>"$work/wine.log"; fi
STUB
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wineserver"
chmod +x "$work/bin/"*

export PATH=$work/bin:$PATH GAUGE_MACHINE=native GAUGE_WINEPREFIX=$work/prefix
bash "$wine_run" first.exe >"$work/first.out" 2>&1 &
first=$!
wait_for "$work/registry-written"
bash "$wine_run" second.exe >"$work/second.out" 2>&1 &
second=$!
# Time for a wine-run that does not wait to reach its program.
sleep 2
: >"$work/release"
wait "$first" || fail "the first wine-run failed: $(cat "$work/first.out")"
wait "$second" || fail "the second wine-run failed: $(cat "$work/second.out")"

[ "$(sort "$work/wine.log")" = "first.exe after
second.exe after" ] || fail "a program ran on a prefix still being made: $(cat "$work/wine.log")"
[ "$(wc -l <"$work/wineboot.log")" -eq 1 ] || fail "wineboot ran $(wc -l <"$work/wineboot.log") times"

# Made: a third wine-run boots nothing.
bash "$wine_run" third.exe >"$work/third.out" 2>&1 || fail "the third wine-run failed: $(cat "$work/third.out")"
[ "$(wc -l <"$work/wineboot.log")" -eq 1 ] || fail "wineboot ran again on a made prefix"

# A wineboot that leaves no registry is an error, and the prefix stays unmade.
rm -rf "$work/prefix" "$work/prefix.lock"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/wineboot"
if bash "$wine_run" fourth.exe >"$work/fourth.out" 2>&1; then fail "a prefix without a registry was used"; fi
grep -q "wineboot could not make the prefix" "$work/fourth.out" || fail "no message: $(cat "$work/fourth.out")"
echo "wine_run_prefix_test: passed"
