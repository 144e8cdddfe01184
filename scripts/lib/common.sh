# What every command in scripts/ shares, stated once. Sourced at the top:
#   source "$(dirname "$0")/lib/common.sh"
# It moves to the checkout's root and sets:
#   root          the checkout (the folder above scripts/)
#   windows_tree  the windows preset's build tree: build/windows, always
#                 (CMakePresets.json names it; no variable moves it)
#   jobs          build jobs: GAUGE_BUILD_JOBS, else the machine's cores
#                 (nproc), else 2
# and defines need_gaugehost, which every command that runs gaugehost calls
# first.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
windows_tree=build/windows
jobs=${GAUGE_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}
gaugehost=$windows_tree/host/gaugehost.exe

# need_gaugehost NAME: when gaugehost or the tree's manifest of what it
# built is missing, says so on standard error and builds them
# (scripts/build), so that every command that needs them behaves the same.
need_gaugehost() {
  if [ -x "$gaugehost" ] && [ -s "$windows_tree/manifest.tsv" ]; then return 0; fi
  echo "$1: gaugehost is not built yet; building it first (scripts/build)" >&2
  bash scripts/build >&2
}
