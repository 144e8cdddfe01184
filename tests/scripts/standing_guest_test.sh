#!/usr/bin/env bash
# A standing guest's control (scripts/guest with scripts/lib/guest-agent):
# a command's words, folder and GAUGE_* variables reach it as they were,
# its output and exit code come back, callers one after another and at
# once each get their own, a command run --beside holds up no other, an
# interrupted caller stops its command, a guest that died is reported and
# cleared, and the guest's folder must be private.
#
# No guest boots: the agent runs natively on a fifo standing in for the
# guest's control port, and its process stands in for qemu's. Wine is a
# stand-in that prints its arguments.
#
# usage: standing_guest_test.sh WORK_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1/standing_guest_test
rm -rf "$work"
mkdir -p "$work/bin" "$work/folder with space"
failures=0
fail() { echo "standing_guest_test: $*" >&2; exit 1; }
check() {  # check WHAT EXPECTED GOT
  if [ "$2" != "$3" ]; then
    echo "standing_guest_test: $1: expected [$2], got [$3]" >&2
    failures=$((failures + 1))
  fi
}
wait_for() {  # wait_for COMMAND...: up to 20 s
  local tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -le 200 ] || fail "timed out waiting for: $*"
    sleep 0.1
  done
}

cat >"$work/bin/wine" <<'STUB'
#!/bin/sh
echo "wine $*"
STUB
cat >"$work/bin/wineboot" <<'STUB'
#!/bin/sh
mkdir -p "$WINEPREFIX" && : >"$WINEPREFIX/system.reg"
STUB
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wineserver"
chmod +x "$work/bin/"*

export PATH=$work/bin:$PATH GAUGE_MACHINE=emulated GAUGE_WINEPREFIX=$work/prefix
export GAUGE_GUEST_STATE=$work/state
guest() { bash "$root/scripts/guest" "$@"; }
state=$(source "$root/scripts/lib/standing-guest.sh"; standing_folder)

agent_pid=
# stand_guest: what `guest start` leaves once the guest is up, with the
# agent in place of the guest.
stand_guest() {
  mkdir -m 0700 "$state" "$state/requests"
  mkfifo -m 0600 "$state/control.in"
  env -i PATH="$PATH" HOME="$work" GAUGE_MACHINE=native \
    bash "$root/scripts/lib/guest-agent" "$state" "$state/control.in" 2>"$work/agent.err" &
  agent_pid=$!
  echo "$agent_pid" >"$state/qemu.pid"
  wait_for test -f "$state/ready"
}
trap '[ -z "$agent_pid" ] || kill "$agent_pid" 2>/dev/null || true' EXIT
stand_guest

# What comes back: output on its own stream, the exit code, the words.
status=0
guest run -- sh -c 'echo to-out; echo to-err >&2; exit 7' >"$work/out" 2>"$work/err" || status=$?
check "exit code" 7 "$status"
check "standard output" to-out "$(cat "$work/out")"
check "standard error" to-err "$(cat "$work/err")"
check "words kept as they are" '[a  b][$HOME][*][]' "$(guest run -- printf '[%s]' 'a  b' '$HOME' '*' '')"
check "all of a long output" "20000 20000" "$(guest run -- seq 20000 | wc -l) $(guest run -- seq 20000 | tail -n 1)"

# The caller's folder and GAUGE_* variables; no other variable.
check "folder and variables" "$work/folder with space|one two|" \
  "$(cd "$work/folder with space" && GAUGE_SAMPLE='one two' OTHER=x guest run -- \
       sh -c 'printf "%s|%s|%s" "$PWD" "$GAUGE_SAMPLE" "${OTHER:-}"')"

# wine-run reaches the standing guest, where Wine runs.
check "wine-run in the standing guest" "wine program.exe --flag" \
  "$(bash "$root/scripts/wine-run" program.exe --flag)"

# Callers at once: each its own output and code, one command at a time.
callers=()
for n in 1 2 3; do
  (status=0; guest run -- sh -c "sleep 0.3; echo caller $n; exit $n" >"$work/caller$n.out" || status=$?
   echo $status >"$work/caller$n.status") &
  callers+=($!)
done
wait "${callers[@]}"
for n in 1 2 3; do
  check "caller $n at once" "caller $n/$n" "$(cat "$work/caller$n.out")/$(cat "$work/caller$n.status")"
done

# A command run --beside stays up while the others run one at a time
# (each within a few seconds, not after it), and stops when interrupted.
bash "$root/scripts/guest" run --beside -- sh -c 'echo $$ >"$0"; exec sleep 60' "$work/beside.pid" >/dev/null 2>&1 &
beside=$!
wait_for test -s "$work/beside.pid"
check "a command beside one that stays up" "ok" "$(timeout 10 bash "$root/scripts/guest" run -- echo ok)"
kill -TERM "$beside"
wait "$beside" || true
sleep 0.5
kill -0 "$(cat "$work/beside.pid")" 2>/dev/null && check "the interrupted command beside" stopped running

# A malformed line is ignored and the agent goes on.
printf 'run ../../escape\n' >"$state/control.in"
check "after a malformed line" ok "$(guest run -- echo ok)"

# An interrupted caller stops its command.
bash "$root/scripts/guest" run -- sh -c 'echo $$ >"$0"; exec sleep 60' "$work/command.pid" >/dev/null 2>&1 &
caller=$!
wait_for test -s "$work/command.pid"
kill -TERM "$caller"
status=0
wait "$caller" || status=$?
check "exit code of an interrupted caller" 143 "$status"
sleep 0.5
kill -0 "$(cat "$work/command.pid")" 2>/dev/null && check "the interrupted command" stopped running
check "requests left behind" "" "$(ls "$state/requests")"

# A guest that dies under a running command: the caller says so.
rm -f "$work/command.pid"
bash "$root/scripts/guest" run -- sh -c 'echo $$ >"$0"; exec sleep 60' "$work/command.pid" >/dev/null 2>"$work/err" &
caller=$!
wait_for test -s "$work/command.pid"
kill "$agent_pid"
status=0
wait "$caller" || status=$?
kill "$(cat "$work/command.pid")" 2>/dev/null || true
check "exit code when the guest dies" 1 "$status"
grep -q "the standing guest stopped while running" "$work/err" || check "message when the guest dies" "stopped while running" "$(cat "$work/err")"
check "folder of a dead guest" gone "$([ -d "$state" ] && echo left || echo gone)"

# A guest found dead: reported, cleared, and status says none stands.
stand_guest
kill "$agent_pid"
wait "$agent_pid" 2>/dev/null || true
status=0
guest status >"$work/out" 2>"$work/err" || status=$?
check "status of a dead guest" 1 "$status"
grep -q "has stopped" "$work/err" || check "report of a dead guest" "has stopped" "$(cat "$work/err")"
check "folder of a guest found dead" gone "$([ -d "$state" ] && echo left || echo gone)"

# stop: the agent ends and the folder goes.
stand_guest
guest stop 2>"$work/err" || check "stop's exit code" 0 "$?"
wait_for sh -c "! kill -0 $agent_pid 2>/dev/null"
check "folder after stop" gone "$([ -d "$state" ] && echo left || echo gone)"
grep -q "stopped the guest" "$work/err" || check "stop's message" "stopped the guest" "$(cat "$work/err")"

# Only a private folder holds guests.
chmod 0755 "$GAUGE_GUEST_STATE"
status=0
guest status 2>"$work/err" || status=$?
check "exit code with an open state folder" 1 "$status"
grep -q "no one else may enter" "$work/err" || check "open state folder" refused "$(cat "$work/err")"

[ "$failures" -eq 0 ] || fail "$failures check(s) failed"
echo "standing_guest_test: passed"
