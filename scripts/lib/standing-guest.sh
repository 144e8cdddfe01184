# A guest that stands (scripts/guest start, stop, status, and run while one
# stands), sourced by scripts/guest, whose functions it uses.
#
# One standing guest per Wine prefix and user: its folder STATE is
# /tmp/gauge-guest-UID/<prefix's name>-<hash of its path>; /tmp because the
# guest sees it there too (its /run is its own). The parent folder must be
# the user's own with mode 0700, so that no one else can send a request or
# read what comes back. STATE holds:
#   qemu.pid virtiofsd.pid    the guest's processes on this machine
#   control.in control.out    the fifos of the guest's control port; a
#                             request is one line (scripts/lib/guest-agent)
#   ready                     written by the agent once it reads the port
#   requests/                 one folder per request
#   lock                      held by the caller whose command runs
#                             (but one run --beside)
#   prefix, logs
# STATE.lock, beside it, is held while the guest boots.
source "$root/scripts/lib/wine-prefix.sh"

standing_folder() {
  local base=${GAUGE_GUEST_STATE:-/tmp/gauge-guest-$(id -u)}
  private_folder "$base"
  local name
  name=$(basename "$wine_prefix")
  name=${name//[!A-Za-z0-9._-]/_}
  echo "$base/${name#.}-$(printf '%s' "$wine_prefix" | sha256sum | cut -c1-8)"
}

# private_folder DIR: makes DIR, or checks that it is a folder only this
# user can enter.
private_folder() {
  mkdir -m 0700 "$1" 2>/dev/null || true
  local owner mode
  [ ! -L "$1" ] && [ -d "$1" ] && owner=$(stat -c %u "$1") && mode=$(stat -c %a "$1") &&
    [ "$owner" = "$(id -u)" ] && [ "$mode" = 700 ] ||
    fail "$1 must be a folder of yours that no one else may enter (mode 0700), and is not; remove it or set GAUGE_GUEST_STATE"
}

alive() { [ -n "$1" ] && kill -0 "$1" 2>/dev/null; }
qemu_of() { cat "$1/qemu.pid" 2>/dev/null || true; }

# standing_up STATE [--booting-is-stale]: whether a guest stands there,
# ready for requests; one still booting is waited for, unless the caller
# holds the boot lock itself. One that has stopped is said so (its logs'
# last lines) and its folder removed.
standing_up() {
  local state=$1 boot_lock
  [ -d "$state" ] || return 1
  if [ ! -f "$state/ready" ] && [ "${2:-}" != --booting-is-stale ]; then
    # Booting: `guest start` holds STATE.lock until the guest is ready.
    exec {boot_lock}>"$state.lock"
    flock -s -w "${GAUGE_GUEST_BOOT_SECONDS:-300}" "$boot_lock" || true
    exec {boot_lock}>&-
  fi
  if [ -f "$state/ready" ] && alive "$(qemu_of "$state")"; then return 0; fi
  [ -d "$state" ] || return 1
  standing_found_dead=1
  echo "guest: the standing guest for $wine_prefix has stopped; removing what it left in $state" >&2
  show_logs "$state"
  remove_standing "$state"
  return 1
}

remove_standing() {
  local pid
  for pid in "$(qemu_of "$1")" "$(cat "$1/virtiofsd.pid" 2>/dev/null || true)"; do
    alive "$pid" && kill "$pid" 2>/dev/null
  done
  rm -rf "$1"
}

# send STATE LINE: one line to the guest's agent. A fifo that no process
# reads would hold the writer: hence the time limit.
send() {
  timeout 10 bash -c 'printf "%s\n" "$1" >"$2"' send "$2" "$1/control.in" ||
    fail "the standing guest in $1 does not take requests"
}

# run_in_standing STATE [--beside] CMD...: CMD in the standing guest, one
# caller at a time, or with --beside whenever it comes, without the lock;
# its output is copied through as the guest writes it; returns its exit
# code.
run_in_standing() {
  local state=$1 command_lock
  shift
  exec {command_lock}>"$state/lock"
  # A command that stays up is not timed either.
  local limit=${GAUGE_GUEST_RUN_SECONDS:-5400}
  if [ "$1" = --beside ]; then shift; limit=0; else flock "$command_lock"; fi
  local qemu
  qemu=$(qemu_of "$state")
  alive "$qemu" || fail "the standing guest for $wine_prefix stopped while this command waited: $*"
  request=$(mktemp -d "$state/requests/r.XXXXXX")
  printf '%s\0' "$@" >"$request/argv"
  {
    printf 'HOME=%s\0' "${HOME:-/root}"
    local name
    while read -r name; do printf '%s=%s\0' "$name" "${!name}"; done < <(passed_variables)
  } >"$request/env"
  printf '%s' "$PWD" >"$request/cwd"
  : >"$request/out"
  : >"$request/err"
  waiter= out_copy= err_copy=
  trap 'cancel_request "$state"; exit 130' INT
  trap 'cancel_request "$state"; exit 143' TERM
  send "$state" "run ${request##*/}"

  (
    started=$SECONDS
    until [ -f "$request/status" ]; do
      alive "$qemu" || exit 3
      [ "$limit" = 0 ] || [ $((SECONDS - started)) -lt "$limit" ] || exit 4
      sleep 0.1
    done
  ) &
  waiter=$!
  # tail reads once more after the waiter has ended, so nothing the
  # command wrote before its status is lost.
  tail -c +1 -s 0.1 -f --pid="$waiter" "$request/out" &
  out_copy=$!
  tail -c +1 -s 0.1 -f --pid="$waiter" "$request/err" >&2 &
  err_copy=$!
  local waited=0
  wait "$waiter" || waited=$?
  wait "$out_copy" "$err_copy" || true
  trap - INT TERM
  exec {command_lock}>&-
  case $waited in
    0) ;;
    3) echo "guest: the standing guest stopped while running: $*" >&2
       show_logs "$state"
       remove_standing "$state"
       exit 1 ;;
    *) send "$state" "cancel ${request##*/}"
       fail "the command did not end within $limit s (GAUGE_GUEST_RUN_SECONDS): $*" ;;
  esac
  local status
  status=$(cat "$request/status")
  rm -rf "$request"
  return "$status"
}

# cancel_request STATE: on an interruption, the command is stopped too.
cancel_request() {
  trap - INT TERM
  send "$1" "cancel ${request##*/}" 2>/dev/null || true
  local tries=0
  while [ ! -f "$request/status" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
  kill $waiter $out_copy $err_copy 2>/dev/null || true
  rm -rf "$request"
}

machine_mode() { echo "${GAUGE_MACHINE:-$(bash "$root/scripts/lib/probe" --mode)}"; }

start_standing() {
  if [ "$(machine_mode)" = native ]; then
    GAUGE_SERVER_KEEPER=standing bash "$root/scripts/wine-run" --keep-server
    echo "guest: this machine runs Windows programs itself, so there is no guest to keep; Wine's server for $wine_prefix stays up until scripts/guest stop" >&2
    return 0
  fi
  local state boot_lock
  state=$(standing_folder)
  exec {boot_lock}>"$state.lock"
  flock -n "$boot_lock" ||
    { echo "guest: a guest for $wine_prefix is booting already; waiting for it" >&2; flock "$boot_lock"; }
  if standing_up "$state" --booting-is-stale; then
    echo "guest: a guest stands for $wine_prefix since $(date -r "$state/ready" +%T); scripts/guest stop ends it" >&2
    return 0
  fi
  local dir
  dir=$(ready_to_boot)
  local started=$SECONDS
  mkdir -m 0700 "$state" "$state/requests"
  printf '%s' "$wine_prefix" >"$state/prefix"
  mkfifo -m 0600 "$state/control.in" "$state/control.out"
  start_virtiofsd "$state" 1 {boot_lock}>&-
  # A session of its own: the caller's terminal's Ctrl+C and hang-up do
  # not reach it.
  qemu_launcher=setsid start_qemu "$dir" "$state" gauge_stand=1 \
    -chardev pipe,id=control,path="$state/control" -device virtserialport,chardev=control,name=control \
    </dev/null >/dev/null 2>"$state/qemu.log" {boot_lock}>&- &
  echo $! >"$state/qemu.pid"
  local limit=${GAUGE_GUEST_BOOT_SECONDS:-300}
  until [ -f "$state/ready" ]; do
    if ! alive "$(qemu_of "$state")" || [ $((SECONDS - started)) -ge "$limit" ]; then
      echo "guest: the standing guest did not come up within $limit s (GAUGE_GUEST_BOOT_SECONDS)" >&2
      show_logs "$state"
      remove_standing "$state"
      exit 1
    fi
    sleep 0.2
  done
  exec {boot_lock}>&-
  run_in_standing "$state" env GAUGE_SERVER_KEEPER=standing bash "$root/scripts/wine-run" --keep-server ||
    echo "guest: Wine's server could not be kept up in the guest; every program starts its own" >&2
  echo "guest: a guest stands for $wine_prefix (up in $((SECONDS - started)) s); scripts/wine-run and scripts/guest run use it until scripts/guest stop" >&2
}

stop_standing() {
  if [ "$(machine_mode)" = native ]; then
    GAUGE_SERVER_KEEPER=standing bash "$root/scripts/wine-run" --stop-server
    echo "guest: stopped Wine's server for $wine_prefix (no guest to stop on this machine)" >&2
    return 0
  fi
  local state command_lock
  state=$(standing_folder)
  if ! standing_up "$state"; then
    echo "guest: no guest stands for $wine_prefix" >&2
    return 0
  fi
  exec {command_lock}>"$state/lock"
  flock -w 5 "$command_lock" ||
    { echo "guest: waiting for the command running in the guest to end" >&2; flock "$command_lock"; }
  send "$state" stop
  local qemu tries=0
  qemu=$(qemu_of "$state")
  while alive "$qemu" && [ $tries -lt 600 ]; do sleep 0.1; tries=$((tries + 1)); done
  alive "$qemu" && echo "guest: the guest did not shut down within 60 s; killing it" >&2
  remove_standing "$state"
  echo "guest: stopped the guest for $wine_prefix" >&2
}

status_standing() {
  local state
  state=$(standing_folder)
  if [ "$(machine_mode)" != native ] && standing_up "$state"; then
    echo "guest: a guest stands for $wine_prefix since $(date -r "$state/ready" '+%F %T') (qemu $(qemu_of "$state"))"
    return 0
  fi
  echo "guest: no guest stands for $wine_prefix"
  return 1
}
