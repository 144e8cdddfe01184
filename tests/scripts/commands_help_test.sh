#!/usr/bin/env bash
# Every command in scripts/ answers --help with its usage and exit code 0,
# and does nothing else: run from a copy of scripts/ alone, it leaves the
# copy as it was (no build, no probe, no prefix made).
#
# usage: commands_help_test.sh WORK_DIR
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
work=$1/commands_help_test
rm -rf "$work"
mkdir -p "$work/checkout"
cp -r "$scripts" "$work/checkout/scripts"
fail() { echo "commands_help_test: $*" >&2; exit 1; }
before=$(cd "$work/checkout" && find . | sort)
for command in "$work/checkout/scripts"/*; do
  [ -f "$command" ] || continue
  name=${command##*/}
  out=$(HOME=$work/home bash "$command" --help 2>&1) || fail "$name --help exited $?: $out"
  grep -q "usage: .*$name" <<<"$out" || fail "$name --help prints no usage line: $out"
done
after=$(cd "$work/checkout" && find . | sort)
[ "$before" = "$after" ] || fail "--help changed the checkout: $(diff <(echo "$before") <(echo "$after") | head -5)"
[ ! -e "$work/home" ] || fail "--help wrote into HOME: $(find "$work/home" | head -5)"
echo "commands_help_test: passed"
