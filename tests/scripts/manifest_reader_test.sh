#!/usr/bin/env bash
# scripts/lib/manifest.sh: the facts of one kind, and of one first field,
# each whole; a kind or a path that only begins like another's is not
# that one; a tree with no manifest fails, naming the file.
#
# usage: manifest_reader_test.sh WORK_DIR
set -euo pipefail
source "$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/manifest.sh"
tree=$1/manifest_reader_test
fail() { echo "manifest_reader_test: $*" >&2; exit 1; }
tab=$'\t'

mkdir -p "$tree"
printf '%s\n' \
  "deliverable${tab}/dist/A.gau" \
  "deliverable_list${tab}/elsewhere.txt" \
  "settings${tab}/dist/A.gau.old${tab}/old.scn" \
  "deliverable${tab}/dist/B C.gau" \
  "settings${tab}/dist/A.gau${tab}/a.scn" \
  "bench_sweep${tab}/dist/A.gau${tab}0x2D=1" \
  "bench_sweep${tab}/dist/A.gau${tab}0x28=1" \
  "routine_cost${tab}/cost/a driver${tab}A" \
  "fuzz_target${tab}/fuzz/f${tab}/corpus/f${tab}256${tab}" >"$tree/manifest.tsv"

# case: kind | first field (- for none) | what manifest prints, lines joined by |
cases=(
  "deliverable|-|/dist/A.gau|/dist/B C.gau"
  "settings|/dist/A.gau|/a.scn"
  "settings|/dist/A.gau.old|/old.scn"
  "bench_sweep|/dist/A.gau|0x2D=1|0x28=1"
  "bench_sweep|/dist/A|"
  "routine_cost|-|/cost/a driver${tab}A"
  "fuzz_target|-|/fuzz/f${tab}/corpus/f${tab}256${tab}"
  "animation|-|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r kind first expected <<<"$row"
  if [ "$first" = - ]; then
    got=$(manifest "$tree" "$kind" | paste -sd'|')
  else
    got=$(manifest "$tree" "$kind" "$first" | paste -sd'|')
  fi
  [ "$got" = "$expected" ] || fail "manifest $kind ${first#-}: expected '$expected', got '$got'"
done

# While one `read` takes a fact apart, an empty last field stays empty.
IFS=$'\t' read -r file corpus max_len seeds < <(manifest "$tree" fuzz_target)
[ "$file|$corpus|$max_len|$seeds" = "/fuzz/f|/corpus/f|256|" ] ||
  fail "fuzz_target read apart: expected '/fuzz/f|/corpus/f|256|', got '$file|$corpus|$max_len|$seeds'"

if message=$(manifest "$1/no_such_tree" deliverable 2>&1); then
  fail "a tree with no manifest: expected a failure, got success printing '$message'"
fi
[[ $message == *"$1/no_such_tree/manifest.tsv is missing"* ]] ||
  fail "a tree with no manifest: expected the message to name its manifest.tsv, got '$message'"
echo "manifest_reader_test: ${#cases[@]} queries and the missing tree as expected"
