# Sourced by the scripts that run many Windows programs in a row, or 32-bit
# programs that scripts/run32 cannot start (valgrind's own 32-bit tools):
# on a machine that runs them only through emulation (scripts/lib/probe), the
# calling script runs again, whole, in one guest (scripts/guest), where they
# run natively.
#
# usage, from a script in scripts/, after `cd` to the checkout:
#   source scripts/lib/whole-run-in-guest.sh "$0" "$@"
if [ "${GAUGE_MACHINE:-$(bash scripts/lib/probe --mode)}" = emulated ]; then
  exec bash scripts/guest run -- bash "scripts/${1##*/}" "${@:2}"
fi
