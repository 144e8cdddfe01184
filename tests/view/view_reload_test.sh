#!/usr/bin/env bash
# Replaces the module file under an open `gaugehost view` on a virtual X
# display, as a build does, and checks what the viewer shows.
#
# The viewer opens a copy of MODULE (the watched file); a click at X, Y sets
# a variable that the region RX..RH then shows (SETTING, VAR=VALUE). Then:
#   replace  the watched file becomes OTHER: the viewer reloads and shows
#            OTHER's whole face as `render` draws it; it becomes MODULE
#            again: the region shows SETTING still (the model was kept)
#   refuse   the watched file becomes each BROKEN file in turn (and a copy
#            of MODULE cut short): the viewer says in its log that it
#            refuses it, and the region shows SETTING still (the last good
#            module stays)
# Either way the viewer ends cleanly on Alt+F4, and its private copies of
# the module are gone.
#
# usage: view_reload_test.sh replace GAUGEHOST MODULE X,Y RX,RY,RW,RH SETTING WORK_DIR OTHER
#        view_reload_test.sh refuse  GAUGEHOST MODULE X,Y RX,RY,RW,RH SETTING WORK_DIR BROKEN...
set -euo pipefail
if [ $# -lt 8 ] || { [ "$1" != replace ] && [ "$1" != refuse ]; }; then
  sed -n '2,19p' "$0" >&2
  exit 2
fi
mode=$1 gaugehost=$2 module=$3 point=$4 region=$5 setting=$6 work_dir=$7
shift 7
scale=2
test_name="view_reload_test $mode"
source "$(dirname "$0")/viewer_on_xvfb.sh"
xvfb_start "$work_dir"
watched=$work/watched.gau
cp "$module" "$watched"

render set "$module" --set "$setting" --scale "$scale" && crop set "$region" "$scale"
# The private copies lie in the prefix's temporary folder. Copies that a
# viewer killed in the project's prefix left there came along with it; they
# are not this viewer's.
copies() { find "$GAUGE_WINEPREFIX/drive_c" -path '*/gaugehost-view-*' -name '*.gau' 2>/dev/null | wc -l; }
find "$GAUGE_WINEPREFIX/drive_c" -depth -path '*/gaugehost-view-*' -delete 2>/dev/null || true
[ "$(copies)" = 0 ] || fail "cannot clear the copied prefix of earlier viewers' copies"
view_start "$gaugehost" "$watched" "$scale"
IFS=, read -r click_x click_y <<<"$point"
xdotool mousemove $((face_x + click_x * scale + 1)) $((face_y + click_y * scale + 1)) click 1
wait_for 30 shows clicked "$work/set_region.png" "$region" ||
  fail "the click at $point does not show $setting (see $work/clicked_region.png)"

[ "$(copies)" = 1 ] || fail "expected the viewer's one private copy of the module, found $(copies)"

# replace_with FILE NOTE: the watched file rewritten in place, as a build
# does, and the viewer's next line that starts with NOTE.
notes() { grep -c "^gaugehost view: $1" "$work/view.out" || true; }
replace_with() {
  local before
  before=$(notes "$2")
  cat "$1" >"$watched"
  wait_for 30 bash -c "[ \$(grep -c '^gaugehost view: $2' '$work/view.out') -gt $before ]" ||
    fail "after the watched file became $1, the viewer did not say \"$2\" (its output: $(cat "$work/view.out"))"
}

case $mode in
  replace)
    other=$1
    render other "$other" --scale "$scale"
    size=$(identify -format '%w,%h' "$work/other.png")
    crop other "0,0,$((${size%,*} / scale)),$((${size#*,} / scale))" "$scale"
    replace_with "$other" reloaded
    wait_for 30 shows other "$work/other_region.png" "0,0,$((${size%,*} / scale)),$((${size#*,} / scale))" ||
      fail "after the reload the face differs from the render of $other (see $work/other_region.png)"
    replace_with "$module" reloaded
    wait_for 30 shows back "$work/set_region.png" "$region" ||
      fail "back on $module the region no longer shows $setting: the model was not kept (see $work/back_region.png)"
    ;;
  refuse)
    head -c 20000 "$module" >"$work/cut_short.gau"
    for broken in "$@" "$work/cut_short.gau"; do
      replace_with "$broken" "reload refused"
      sleep 1  # some frames, drawn by whichever module is loaded now
      wait_for 5 shows "kept_${broken##*/}" "$work/set_region.png" "$region" ||
        fail "after refusing $broken the region no longer shows $setting (see $work/kept_${broken##*/}_region.png)"
    done
    grep '^gaugehost view: reload refused' "$work/view.out"
    ;;
esac

[ "$(copies)" = 1 ] || fail "expected the viewer's one private copy of the module, found $(copies)"
view_close
[ "$(copies)" = 0 ] || fail "the viewer left $(copies) private copies of the module behind"
echo "$test_name: passed"
