#!/usr/bin/env bash
# scripts/test --clean-slate (scripts/lib/clean-slate), with a stand-in for
# the test command in a small repository: it runs in a fresh clone of HEAD
# (an uncommitted edit and a file left in the last slate are not there),
# with an empty HOME and /tmp, none of the caller's variables but those it
# names, and the caches only when handed in. A full run that passed writes
# its page of times, keeping the committed page's section of the other kind
# of machine.
#
# usage: clean_slate_test.sh WORK_DIR
set -euo pipefail
checkout=$(cd "$(dirname "$0")/../.." && pwd)
work=$1/clean_slate_test
fail() { echo "clean_slate_test: $*" >&2; exit 1; }
rm -rf "$work"
repo=$work/repo
mkdir -p "$repo/scripts/lib"
cp "$checkout/scripts/lib/"{clean-slate,private-tmp,figures.sh,help.sh} "$repo/scripts/lib/"
# The stand-in reports what it sees, beside the slate's HOME, and writes a
# page of times as the test command does.
cat >"$repo/scripts/test" <<'STAND_IN'
#!/usr/bin/env bash
report=$HOME/../report
{
  echo "home: $(ls -A "$HOME" | tr '\n' ' ')"
  echo "tmp: $(ls -A /tmp | tr '\n' ' ')"
  echo "prefix: ${GAUGE_WINEPREFIX:-none}"
  echo "emulate: ${GAUGE_EMULATE:-none}"
  echo "ccache: ${CCACHE_DIR:-none}"
  echo "analysis: ${GAUGE_ANALYSIS_CACHE:-none}"
  echo "edit: $(cat edited)"
  echo "args: $*"
} >"$report"
mkdir -p build/figures
printf 'The last full run: day, 2 cores, the machine.\n\n| Stage | Time (m:ss) |\n|---|---|\n| build | 0:01 |\n| all | 0:02 |\n' \
  >build/figures/test-times.md
STAND_IN
echo committed >"$repo/edited"
mkdir -p "$repo/docs/figures"
printf '# Test stage times on a clean slate\n\n## Where 32-bit programs are emulated\n\nthe emulated figures\n' \
  >"$repo/docs/figures/clean-slate.md"
git -C "$repo" init -q
git -C "$repo" add -A
git -C "$repo" -c user.name=t -c user.email=t@t commit -qm fixture
echo uncommitted >"$repo/edited"
slate=$repo/build/clean-slate
# Empty but for the way to the slate, where the work folder lies in /tmp.
tmp_top=
case "$slate" in /tmp/*) tmp_top=${slate#/tmp/}; tmp_top="${tmp_top%%/*} " ;; esac

# case: caches handed in | the stage arguments | what the stand-in must see of the caches
cases=(
  "|native|none"
  "$work/caches||$work/caches"
)
for row in "${cases[@]}"; do
  IFS='|' read -r caches stages want <<<"$row"
  mkdir -p "$slate/home"
  echo stale >"$slate/home/left-by-the-last-run"
  # shellcheck disable=SC2086 # the stages are words
  out=$(cd "$repo" && GAUGE_WINEPREFIX=/somewhere GAUGE_EMULATE=0 GAUGE_CLEAN_SLATE_CACHES=$caches \
    bash scripts/lib/clean-slate $stages 2>&1) || fail "caches '$caches': it failed: $out"
  report=$(cat "$slate/report") || fail "caches '$caches': the test command did not run: $out"
  expect() { grep -qxF "$1" <<<"$report" || fail "caches '$caches': the test command saw $(grep "^${1%%:*}:" <<<"$report"), not '$1'"; }
  expect "home: "
  expect "tmp: $tmp_top"
  expect "prefix: none"
  expect "emulate: 0"
  expect "edit: committed"
  expect "args: $stages"
  if [ "$want" = none ]; then
    expect "ccache: none"
    expect "analysis: none"
  else
    expect "ccache: $want/ccache"
    expect "analysis: $want/gauge-analysis"
  fi
  grep -q "uncommitted changes are not in it" <<<"$out" || fail "it did not say the uncommitted edit is left out: $out"
done
# The second case was a full run: its page names its caches and its times.
page=$repo/build/figures/clean-slate.md
[ -f "$page" ] || fail "a full run that passed wrote no page"
grep -qF "handed in from $work/caches" "$page" || fail "the page does not name the caches: $(cat "$page")"
grep -qxF "| build | 0:01 |" "$page" || fail "the page lacks the run's stage times: $(cat "$page")"
grep -qxF "the emulated figures" "$page" || fail "the other kind's section was dropped: $(cat "$page")"
git -C "$repo" diff --quiet -- docs || fail "the committed page was written without --publish"
echo "clean_slate_test: passed"
