#!/usr/bin/env bash
# scripts/test's stage selection: --help lists every stage with a line
# each; an unknown stage, alone or beside a known one, is refused with the
# same list before anything runs (no install, no build, no "===" stage
# line), so a typo costs nothing.
#
# usage: test_stages_test.sh
set -euo pipefail
test_script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/test
fail() { echo "test_stages_test: $*" >&2; exit 1; }

help=$(bash "$test_script" --help) || fail "--help exited $?"
# The stage lines: two spaces, a name, its description.
stages=$(sed -n 's/^  \([a-z-]*\)  *[^ ].*/\1/p' <<<"$help")
[ -n "$stages" ] || fail "--help lists no stage: $help"
for stage in tools native fuzz windows; do
  grep -qx "$stage" <<<"$stages" || fail "--help does not list the stage $stage: $help"
done

for arguments in "nonsense" "native nonsense"; do
  # shellcheck disable=SC2086 # the arguments are words
  if out=$(bash "$test_script" $arguments 2>&1); then fail "'scripts/test $arguments' succeeded"; else code=$?; fi
  [ "$code" -eq 2 ] || fail "'scripts/test $arguments' exited $code, expected 2: $out"
  grep -q "unknown stage 'nonsense'" <<<"$out" || fail "'scripts/test $arguments' did not name the stage: $out"
  [ "$(sed -n 's/^  \([a-z-]*\)  *[^ ].*/\1/p' <<<"$out")" = "$stages" ] ||
    fail "'scripts/test $arguments' did not list the stages as --help does: $out"
  ! grep -q '^===' <<<"$out" || fail "'scripts/test $arguments' ran something before refusing: $out"
done
echo "test_stages_test: passed"
