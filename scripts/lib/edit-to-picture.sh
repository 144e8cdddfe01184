# Sourced by scripts/edit-to-seen --render, with its table of edits: runs
# `scripts/watch FOLDER --render` and, ROUNDS times, saves each edit and
# then the original back, timing each save to the new picture (the
# watch's file differs from the one before the save; polled every 0.1 s).
# The sources are restored on every way out.
# usage: source scripts/lib/edit-to-picture.sh ROUNDS
rounds=$1
work=$checkout/build/edit-to-picture
rm -rf "$work"
mkdir -p "$work"
fail() { echo "edit-to-seen: $*" >&2; exit 1; }
for i in "${!edit_files[@]}"; do
  grep -qF "${edit_from[$i]}" "$folder/${edit_files[$i]}" ||
    fail "$folder/${edit_files[$i]} no longer holds \"${edit_from[$i]}\" to change"
  cp -p "$folder/${edit_files[$i]}" "$work/original-${edit_files[$i]}"
done

watch_pid=
finish() {
  local i
  for i in "${!edit_files[@]}"; do
    cmp -s "$work/original-${edit_files[$i]}" "$folder/${edit_files[$i]}" ||
      cp "$work/original-${edit_files[$i]}" "$folder/${edit_files[$i]}"
  done
  if [ -n "$watch_pid" ]; then kill -- "-$watch_pid" 2>/dev/null || true; fi
}
trap finish EXIT

now() { date +%s.%N; }
picture=$work/face.png
# The watch in a process group of its own, so that it ends whole.
setsid bash scripts/watch "$folder" --render "$picture" >"$work/watch.out" 2>&1 &
watch_pid=$!
tries=0
until [ -f "$picture" ]; do
  kill -0 "$watch_pid" 2>/dev/null || fail "the watch ended: $(cat "$work/watch.out")"
  tries=$((tries + 1))
  [ $tries -lt 6000 ] || fail "no first picture within 600 s: $(cat "$work/watch.out")"
  sleep 0.1
done

# until_new SAVED: seconds from SAVED until the picture differs from
# $work/before.png.
until_new() {
  local deadline=$((SECONDS + 180))
  until ! cmp -s "$picture" "$work/before.png"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no new picture within 180 s of the save: $(tail -n 4 "$work/watch.out")"
    sleep 0.1
  done
  awk -v s="$1" -v e="$(now)" 'BEGIN {printf "%.1f", e - s}'
}

# save I FROM TO: replaces FROM by TO in edit I's file, in place.
save() {
  sed -i "s/$(sed 's/[][\.*^$/]/\\&/g' <<<"$2")/$3/" "$folder/${edit_files[$1]}"
}

results=()
seconds=()  # every save's seconds to its new picture, for the page
rows=()     # the same with its rebuild and load, as rows of the page
# timed_save ROUND I FROM TO SHOWS: one save of edit I, timed to its new
# picture, with the rebuild's seconds (the watch's line for it) and the
# machine's load when it was saved (the last minute's average).
timed_save() {
  local took load builds rebuilt
  cp "$picture" "$work/before.png"
  load=$(cut -d' ' -f1 /proc/loadavg)
  builds=$(grep -c ' rebuilt in ' "$work/watch.out" || true)
  saved=$(now)
  save "$2" "$3" "$4"
  took=$(until_new "$saved")
  rebuilt=-
  if [ "$(grep -c ' rebuilt in ' "$work/watch.out" || true)" -gt "$builds" ]; then
    rebuilt=$(grep ' rebuilt in ' "$work/watch.out" | tail -n 1 | sed 's/.* rebuilt in \([0-9.]*\) s.*/\1/')
  fi
  seconds+=("$took")
  results+=("$(printf 'round %s  %-12s %-42s new picture %5s s after the save (rebuilt in %s s), load %s' \
    "$1" "${edit_files[$2]}" "($5)" "$took" "$rebuilt" "$load")")
  rows+=("| $1 | \`${edit_files[$2]}\` | $5 | $took s | $rebuilt s | $load |")
}
for round in $(seq "$rounds"); do
  for i in "${!edit_files[@]}"; do
    timed_save "$round" "$i" "${edit_from[$i]}" "${edit_to[$i]}" "${edit_shows[$i]}"
    timed_save "$round" "$i" "${edit_to[$i]}" "${edit_from[$i]}" undone
  done
done
where="where Windows programs run"
kind=native
if [ "$(bash scripts/lib/probe --mode)" = emulated ]; then
  where="in the standing guest (emulated)"
  kind=emulated
fi
echo "=== save to new picture under scripts/watch --render, $where, $(nproc) cores"
printf '  %s\n' "${results[@]}"
echo "  the watch's lines:"
sed 's/^/    /' "$work/watch.out"

# The page holds one section per kind of machine; a run rewrites its own
# and keeps the other's (from the last run's page, else the committed one),
# so that both figures stand side by side.
page=$(figures_page edit-to-picture)
last_page=$page
[ -f "$last_page" ] || last_page=$(figures_published edit-to-picture)
declare -A heading=([native]="Where Windows programs run" [emulated]="Where Windows programs are emulated")
# section KIND: that kind's section of the page as it stands (empty when none).
section() {
  [ -f "$last_page" ] || return 0
  awk -v h="## ${heading[$1]}" '$0 == h { on = 1; print; next } /^## / { on = 0 } on' "$last_page"
}
this_section() {
  echo "## ${heading[$kind]}"
  echo
  echo "The last run: $(date -u +%Y-%m-%d), $where, $(nproc) cores, $rounds rounds."
  echo
  echo "| Saves | Fastest | Slowest |"
  echo "|---|---|---|"
  printf '%s\n' "${seconds[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "| %d | %.1f s | %.1f s |\n", NR, v[1], v[NR] }'
  echo
  echo "| Round | File | Edit | New picture | Rebuild | Load |"
  echo "|---|---|---|---|---|---|"
  printf '%s\n' "${rows[@]}"
  echo
}
native_section=$(section native) emulated_section=$(section emulated)
if [ "$kind" = native ]; then native_section=$(this_section); else emulated_section=$(this_section); fi
{
  echo "# Save to new picture"
  echo
  echo "Written by \`scripts/edit-to-seen --render\`; its next run on each kind of machine overwrites"
  echo "that kind's section. Seconds from saving a source of the example gauge to a new picture from"
  echo "\`scripts/watch FOLDER --render\`, each edit and its undo; of them, the rebuild's"
  echo "(the watch's line), and the machine's load when it was saved (the last minute's average). The"
  echo "rest is \`gaugehost watch\` noticing the new module and drawing it."
  for text in "$native_section" "$emulated_section"; do
    if [ -n "$text" ]; then printf '\n%s\n' "$text"; fi
  done
} >"$page"
figures_written edit-to-picture
