#!/usr/bin/env bash
# scripts/lib/private-tmp: the command sees an empty /tmp of its own, with
# the folders it keeps at their paths, also under /tmp, while the machine's
# /tmp stays as it was; where no mount namespace can be made, it fails,
# saying so, and never runs the command.
#
# usage: private_tmp_test.sh WORK_DIR
set -euo pipefail
private_tmp=$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/private-tmp
work=$1/private_tmp_test
fail() { echo "private_tmp_test: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/bin"
outside=$(mktemp -d /tmp/private-tmp-test.XXXXXX)
trap 'rm -rf "$outside"' EXIT
mkdir "$outside/kept"
echo kept >"$outside/kept/file"

# What the command sees: /tmp holds only the way to the kept folder, whose
# file is there; what it writes into /tmp stays in its own.
out=$(bash "$private_tmp" --keep "$outside/kept" bash -c '
  ls -A /tmp; cat "$0/kept/file"; : >/tmp/written-inside' "$outside") || fail "the command failed: $out"
[ "$out" = "${outside#/tmp/}
kept" ] || fail "the command saw more than an empty /tmp and the kept folder: $out"
[ ! -e /tmp/written-inside ] || { rm -f /tmp/written-inside; fail "a file written into the private /tmp reached the machine's"; }
[ -e "$outside/kept/file" ] || fail "the kept folder's file is gone"

# No namespace: unshare fails; the command must not run.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/unshare"
chmod +x "$work/bin/unshare"
if out=$(PATH=$work/bin:$PATH bash "$private_tmp" touch "$work/ran" 2>&1); then
  fail "it succeeded without a namespace: $out"
fi
[ ! -e "$work/ran" ] || fail "the command ran on the machine's /tmp"
grep -q "no mount namespace can be made" <<<"$out" || fail "it failed without saying why: $out"
echo "private_tmp_test: passed"
