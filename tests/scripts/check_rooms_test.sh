#!/usr/bin/env bash
# scripts/check-rooms on small trees of rooms: each names the circle it
# must report (rooms, or headers inside one room), or none; an include of
# a file outside the rooms is no edge.
#
# usage: check_rooms_test.sh WORK_DIR
set -euo pipefail
check=$(cd "$(dirname "$0")/../../scripts" && pwd)/check-rooms
work=$1/check_rooms_test
fail() { echo "check_rooms_test: $*" >&2; exit 1; }

# tree NAME FILE=INCLUDE,INCLUDE ...: the files, each including those named.
tree() {
  local dir=$work/$1
  shift
  rm -rf "$dir"
  for entry in "$@"; do
    local file=${entry%%=*} includes=${entry#*=}
    mkdir -p "$dir/$(dirname "$file")"
    : >"$dir/$file"
    [ "$includes" = "$entry" ] && continue
    IFS=, read -ra named <<<"$includes"
    for n in "${named[@]}"; do echo "#include \"$n\"" >>"$dir/$file"; done
  done
  echo "$dir"
}

# expect DIR CODE LINES...: check-rooms on DIR exits CODE and prints LINES.
expect() {
  local dir=$1 code=$2
  shift 2
  local out got=0
  out=$(bash "$check" "$dir" 2>&1) || got=$?
  [ "$got" = "$code" ] || fail "${dir##*/}: exit $got, expected $code: $out"
  local expected=""
  for line in "$@"; do expected+="check-rooms: include circle: $line"$'\n'; done
  [ "$out"$'\n' = "$expected" ] || [ -z "$out$expected" ] ||
    fail "${dir##*/}: expected
${expected}got
$out"
}

expect "$(tree layered a/x.h=b/y.h a/x.cpp=a/x.h,b/y.h b/y.h=element_records.h b/y.cpp=b/y.h)" 0
expect "$(tree two_rooms a/x.cpp=b/y.h b/y.h b/y.cpp=a/x.h a/x.h)" 1 "a -> b -> a"
expect "$(tree three_rooms a/x.h=b/y.h b/y.h=c/z.h c/z.h c/z.cpp=a/x.h)" 1 "a -> b -> c -> a"
expect "$(tree headers a/p.h=a/q.h a/q.h=a/p.h a/p.cpp=a/p.h)" 1 "a/p.h -> a/q.h -> a/p.h"
expect "$(tree outside a/x.h=gtest/gtest.h,other/thing.h a/x.cpp=a/x.h)" 0
out=$(bash "$check" "$work/nowhere" 2>&1) && fail "a missing folder passed: $out"
echo "check_rooms_test: passed"
