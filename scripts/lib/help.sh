# Sourced first by every command in scripts/, before it builds, probes or
# starts anything: `--help` or `-h` as the first argument prints the
# comment at the command's top (its lines after the #! line, up to the
# first that is no comment) and exits 0; and defines refuse_usage.
#   source "$(dirname "$0")/lib/help.sh"
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  sed -n '2,${/^#/!q;s/^# \{0,1\}//;p}' "$0"
  exit 0
fi

# refuse_usage WHY: what a command does not take, refused before it does
# anything: "NAME: WHY" and the command's usage line on standard error,
# exit status 2.
refuse_usage() {
  echo "${0##*/}: $1" >&2
  sed -n 's/^# \(usage: .*\)/\1/p' "$0" | head -1 >&2
  exit 2
}
