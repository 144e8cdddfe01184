#!/usr/bin/env bash
# scripts/lib/bench-figures turns one bench run's output into the page the
# README links: it takes the machine-readable lines among the report's
# other lines, keeps the run's order, names a sweep run by its label, lists
# a panel's runs again with what composing its picture costs, and writes a
# page that says which command writes it.
#
# usage: bench_figures_test.sh WORK_DIR
set -euo pipefail
figures=$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/bench-figures
work=$1/bench_figures_test
rm -rf "$work"
mkdir -p "$work"
fail() { echo "bench_figures_test: $*" >&2; exit 1; }

python3 "$figures" "$work/page.md" "The last run: today." "B.gau:sweep=B.gau --sweep 0x2D=1" \
  "P.panel:sweep=P.panel --sweep 0x2D=1" <<'RUN'
=== size: bytes per module
A.gau
  file               187392 bytes
size A.gau file 187392
size A.gau bitmap_data 180440
size A.gau overhead 6952
size A.gau default_flags_file 272683
bench B.gau frames_per_second 1041.667
bench B.gau frame_us 960.012
bench B.gau update_us 12.5
bench B.gau floor_us 359.4
bench B.gau frame_over_floor 2.671
bench B.gau:sweep frames_per_second 607.2
bench B.gau:sweep frame_us 1646.9
bench B.gau:sweep floor_us 429.1
bench B.gau:sweep frame_over_floor 3.838
bench P.panel frames_per_second 3627.8
bench P.panel frame_us 275.6
bench P.panel floor_us 64.9
bench P.panel frame_over_floor 4.245
bench P.panel gauges 4
bench P.panel compose_us 219.5
bench P.panel:sweep frames_per_second 1000
bench P.panel:sweep frame_us 1000
bench P.panel:sweep floor_us 100
bench P.panel:sweep frame_over_floor 10
bench P.panel:sweep gauges 4
bench P.panel:sweep compose_us 250
  cost B to_icon_state        39 instructions per call
cost B to_icon_state 39
cost B course_readout_text_without_wsprintfA 79
RUN

expect_line() {
  grep -qxF -- "$1" "$work/page.md" || fail "the page lacks the line \"$1\"; it holds:
$(cat "$work/page.md")"
}
head -n 1 "$work/page.md" | grep -qx '# Bench figures' || fail "the page does not start with its title"
grep -q 'Written by `scripts/bench`' "$work/page.md" || fail "the page does not name the command that writes it"
expect_line "The last run: today."
expect_line '| `A.gau` | 187,392 | 180,440 | 6,952 | 272,683 |'
expect_line '| `B.gau` | 1,042 | 960 µs | 359 µs | 2.67 |'
expect_line '| `B.gau --sweep 0x2D=1` | 607 | 1,647 µs | 429 µs | 3.84 |'
expect_line '| `P.panel` | 3,628 | 276 µs | 65 µs | 4.25 |'
expect_line '| `P.panel` | 4 | 220 µs | 0.80 |'
expect_line '| `P.panel --sweep 0x2D=1` | 4 | 250 µs | 0.25 |'
[ "$(grep -c '^| `B.gau' "$work/page.md")" -eq 2 ] || fail "a lone module's run was listed among the panels"
expect_line '| `B` | `to_icon_state` | 39 |'
expect_line '| `B` | `course_readout_text` without `wsprintfA` | 79 |'
[ "$(grep -c '^| `B' "$work/page.md")" -eq 4 ] || fail "the report's own lines were taken as figures"
echo "bench_figures_test: passed"
