#!/usr/bin/env bash
# scripts/lib/figures.sh: a measuring command's page goes into the build
# tree, and over the committed page only with --publish, wherever it stands
# among the arguments, which the command then sees without it.
#
# usage: figures_page_test.sh WORK_DIR
set -euo pipefail
figures=$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/figures.sh
work=$1/figures_page_test
fail() { echo "figures_page_test: $*" >&2; exit 1; }

# case: the command's arguments | the arguments it sees after | published (yes/no)
cases=(
  "--frames 10|--frames 10|no"
  "|<none>|no"
  "--publish|<none>|yes"
  "--frames 10 --publish|--frames 10|yes"
  "--render --publish 3|--render 3|yes"
)
for row in "${cases[@]}"; do
  IFS='|' read -r given seen published <<<"$row"
  rm -rf "$work"
  mkdir -p "$work/docs/figures"
  echo "the committed page" >"$work/docs/figures/sample.md"
  # The command, as a measuring script is written: it sources the piece in
  # the checkout, writes its page and says where it went.
  # shellcheck disable=SC2086 # the arguments are words
  out=$(cd "$work" && env -u GAUGE_PUBLISH_FIGURES bash -c '
    source "$0"
    echo "args: ${*:-<none>}"
    echo "this run" >"$(figures_page sample)"
    figures_written sample' "$figures" $given) || fail "'$given': the command failed: $out"
  grep -qxF "args: $seen" <<<"$out" || fail "'$given': the command saw $(grep '^args' <<<"$out"), not '$seen'"
  [ "$(cat "$work/build/figures/sample.md")" = "this run" ] || fail "'$given': no page in build/figures/"
  committed=$(cat "$work/docs/figures/sample.md")
  case "$published" in
    yes) [ "$committed" = "this run" ] || fail "'$given': the committed page was not written" ;;
    no) [ "$committed" = "the committed page" ] || fail "'$given': the committed page changed without --publish" ;;
  esac
  grep -q "build/figures/sample.md" <<<"$out" || fail "'$given': the command does not say where the page went: $out"
done
echo "figures_page_test: passed"
