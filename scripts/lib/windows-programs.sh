# Whether scripts/wine-run hands a Windows program to the kernel, for the
# scripts that source this. A kernel starts such a program itself where
# binfmt_misc has an enabled entry for files that begin with "MZ": WSL's
# interop registers one (WSLInterop, which starts the program on Windows),
# and so does Debian's wine-binfmt (wine, which starts it under Wine).
# There wine-run runs the program as it is, so that under WSL gaugehost's
# window opens on the Windows desktop; everywhere else through Wine.
# GAUGE_THROUGH_WINE=1 takes Wine whatever is registered (scripts/test's
# Windows tier, whose tests watch an X display). GAUGE_BINFMT_DIR stands in
# for /proc/sys/fs/binfmt_misc in the tests.
#
#   windows_program_starts_directly PROGRAM   true for the kernel's way
#   start_directly PROGRAM ARG...              runs it so, in place of the
#                                              caller: where wslpath is
#                                              (WSL), each absolute path
#                                              among the arguments whose
#                                              folder exists as Windows
#                                              names it
windows_program_starts_directly() {
  [ "${GAUGE_THROUGH_WINE:-0}" != 1 ] || return 1
  # The kernel runs only a file it may execute.
  [ -f "$1" ] && [ -x "$1" ] || return 1
  local dir=${GAUGE_BINFMT_DIR:-/proc/sys/fs/binfmt_misc} entry
  [ "$(cat "$dir/status" 2>/dev/null)" = enabled ] || return 1
  for entry in "$dir"/*; do
    case ${entry##*/} in register | status) continue ;; esac
    [ -f "$entry" ] || continue
    grep -qx enabled "$entry" && grep -qx 'offset 0' "$entry" && grep -qx 'magic 4d5a' "$entry" && return 0
  done
  return 1
}

start_directly() {
  local program=$1 arg arguments=()
  [[ $program == */* ]] || program=./$program
  shift
  for arg in "$@"; do
    if command -v wslpath >/dev/null 2>&1 && [[ $arg == /* ]] && [ -d "$(dirname "$arg")" ]; then
      arg=$(wslpath -w "$arg")
    fi
    arguments+=("$arg")
  done
  exec "$program" "${arguments[@]}"
}
