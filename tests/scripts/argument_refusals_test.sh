#!/usr/bin/env bash
# The commands that take few or no arguments refuse any other with one line
# saying what is wrong, then their usage line, and exit status 2, before
# they build, probe or start anything: run from a copy of scripts/ alone,
# they leave the copy as it was and write nothing into HOME.
#
# usage: argument_refusals_test.sh WORK_DIR
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
work=$1/argument_refusals_test
rm -rf "$work"
mkdir -p "$work/checkout"
cp -r "$scripts" "$work/checkout/scripts"
fail() { echo "argument_refusals_test: $*" >&2; exit 1; }
before=$(cd "$work/checkout" && find . | sort)
# command and arguments | what its first line says
while IFS='|' read -r command expected; do
  name=${command%% *}
  # shellcheck disable=SC2086 # the arguments are words
  status=0 out=$(HOME=$work/home bash "$work/checkout/scripts/"$command 2>&1) || status=$?
  [ "$status" = 2 ] || fail "$command exited $status, not 2: $out"
  mapfile -t lines <<<"$out"
  [ "${#lines[@]}" = 2 ] || fail "$command said ${#lines[@]} lines, not the refusal and the usage: $out"
  [ "${lines[0]}" = "$name: $expected" ] || fail "$command said \"${lines[0]}\", not \"$name: $expected\""
  [[ ${lines[1]} == "usage: "*"$name"* ]] || fail "$command's second line is no usage line: ${lines[1]}"
done <<'CASES'
build foo|takes no arguments; got: foo
docs extra|takes no arguments; got: extra
soak abc|CYCLES 'abc' is not a whole number above 0
soak 0|CYCLES '0' is not a whole number above 0
soak 10 20|takes one argument at most, CYCLES; got: 10 20
bench --frmes 10|unknown option or argument '--frmes'
bench --frames 10 extra --publish|unknown option or argument 'extra'
bench --frames|--frames takes a whole number above 0; got ''
bench --frames ten|--frames takes a whole number above 0; got 'ten'
CASES
after=$(cd "$work/checkout" && find . | sort)
[ "$before" = "$after" ] || fail "a refusal changed the checkout: $(diff <(echo "$before") <(echo "$after") | head -5)"
[ ! -e "$work/home" ] || fail "a refusal wrote into HOME: $(find "$work/home" | head -5)"
echo "argument_refusals_test: passed"
