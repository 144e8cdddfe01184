# Sourced by every script that reads what a build tree made: the tree's
# manifest, build/<tree>/manifest.tsv, one fact a line, tab-separated, the
# kind first (cmake/build_manifest.cmake, its one writer, states each kind).
#   manifest TREE KIND [FIRST]   prints each fact of KIND, in the manifest's
#                                order, without its kind: its fields,
#                                tab-separated; with FIRST only the facts
#                                whose first field is FIRST, without it
# A tree with no manifest fails, naming it: configure the tree first.
manifest() {
  local file=$1/manifest.tsv kind=$2 line
  if [ ! -f "$file" ]; then
    echo "$file is missing: that tree is not configured (cmake --preset ...)" >&2
    return 1
  fi
  while IFS= read -r line; do
    [[ $line == "$kind"$'\t'* ]] || continue
    line=${line#"$kind"$'\t'}
    if [ $# -ge 3 ]; then
      [[ $line == "$3"$'\t'* ]] || continue
      line=${line#"$3"$'\t'}
    fi
    printf '%s\n' "$line"
  done <"$file"
}
