#!/usr/bin/env bash
# scripts/lib/bench-figures turns one bench run's output into the page the
# README links: it takes the machine-readable lines among the report's
# other lines, keeps the run's order, names a sweep run by its label, lists
# a panel's runs again with what composing its picture costs, puts the runs
# it is told of in the table of the screen-sized panel instead, and writes a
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
  "P.panel:sweep=P.panel --sweep 0x2D=1" "table=F.panel:sweep=0x89=1" "table=F.panel:1" <<'RUN'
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
bench B.gau core_at_25_fps 0.024
bench B.gau:sweep frames_per_second 607.2
bench B.gau:sweep frame_us 1646.9
bench B.gau:sweep floor_us 429.1
bench B.gau:sweep frame_over_floor 3.838
bench B.gau:sweep core_at_25_fps 0.041
bench P.panel frames_per_second 3627.8
bench P.panel frame_us 275.6
bench P.panel floor_us 64.9
bench P.panel frame_over_floor 4.245
bench P.panel core_at_25_fps 0.007
bench P.panel gauges 4
bench P.panel compose_us 219.5
bench P.panel changed_gauges 0.000
bench P.panel:sweep frames_per_second 1000
bench P.panel:sweep frame_us 1000
bench P.panel:sweep floor_us 100
bench P.panel:sweep frame_over_floor 10
bench P.panel:sweep core_at_25_fps 0.025
bench P.panel:sweep gauges 4
bench P.panel:sweep compose_us 250
bench P.panel:sweep changed_gauges 3.000
bench F.panel:1 frames_per_second 50000
bench F.panel:1 frame_us 20
bench F.panel:1 floor_us 25
bench F.panel:1 frame_over_floor 0.8
bench F.panel:1 core_at_25_fps 0.0005
bench F.panel:1 gauges 1
bench F.panel:1 compose_us 0.1
bench F.panel:1 changed_gauges 0.000
bench F.panel:sweep=0x89=1 frames_per_second 2000
bench F.panel:sweep=0x89=1 frame_us 500
bench F.panel:sweep=0x89=1 floor_us 250
bench F.panel:sweep=0x89=1 frame_over_floor 2
bench F.panel:sweep=0x89=1 core_at_25_fps 0.0125
bench F.panel:sweep=0x89=1 gauges 26
bench F.panel:sweep=0x89=1 compose_us 100
bench F.panel:sweep=0x89=1 changed_gauges 5.000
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
expect_line '| `B.gau` | 1,042 | 960.0 µs | 359.4 µs | 2.67 | 2.40% |'
expect_line '| `B.gau --sweep 0x2D=1` | 607 | 1,646.9 µs | 429.1 µs | 3.84 | 4.10% |'
expect_line '| `P.panel` | 3,628 | 275.6 µs | 64.9 µs | 4.25 | 0.70% |'
expect_line '| `P.panel` | 4 | 0.0 | 220 µs | 0.80 |'
expect_line '| `P.panel --sweep 0x2D=1` | 4 | 3.0 | 250 µs | 0.25 |'
# The screen-sized panel's runs in its own table, in the order given, and
# nowhere else.
table=$(grep -A7 '^### A screen-sized panel' "$work/page.md" | tail -n 2)
[ "$table" = '| `F.panel:sweep=0x89=1` | 26 | 5.0 | 2,000 | 500.0 µs | 250.0 µs | 2.00 | 1.25% |
| `F.panel:1` | 1 | 0.0 | 50,000 | 20.0 µs | 25.0 µs | 0.80 | 0.05% |' ] ||
  fail "the screen-sized panel's table is not its runs in the order given:
$(cat "$work/page.md")"
[ "$(grep -c '^| `F.panel' "$work/page.md")" -eq 2 ] || fail "the screen-sized panel's runs were listed twice"
[ "$(grep -c '^| `B.gau' "$work/page.md")" -eq 2 ] || fail "a lone module's run was listed among the panels"
expect_line '| `B` | `to_icon_state` | 39 |'
expect_line '| `B` | `course_readout_text` without `wsprintfA` | 79 |'
[ "$(grep -c '^| `B' "$work/page.md")" -eq 4 ] || fail "the report's own lines were taken as figures"
echo "bench_figures_test: passed"
