# Where a measuring command writes its page of figures: into the build tree,
# build/figures/NAME.md, so that a run leaves the checkout as it was. The
# committed page, docs/figures/NAME.md (the one the README links), changes
# only when the user asks: with --publish among the command's arguments the
# page is copied there too. Sourced without arguments, after `cd` to the
# checkout, it takes --publish out of the caller's arguments (sourcing
# without arguments shares them) and exports GAUGE_PUBLISH_FIGURES=1, which
# reaches the command where it runs again in a guest:
#   source scripts/lib/figures.sh
#   ... >"$(figures_page NAME)"
#   figures_written NAME
figures_kept=()
for figures_arg in "$@"; do
  if [ "$figures_arg" = --publish ]; then export GAUGE_PUBLISH_FIGURES=1; else figures_kept+=("$figures_arg"); fi
done
set -- "${figures_kept[@]}"
unset figures_arg figures_kept

# figures_page NAME: the page's path in the build tree (its folder made).
figures_page() {
  mkdir -p build/figures
  echo "build/figures/$1.md"
}
# figures_published NAME: the committed page's path.
figures_published() { echo "docs/figures/$1.md"; }
# figures_written NAME: says where the page went; copies it over the
# committed one when --publish was given.
figures_written() {
  if [ "${GAUGE_PUBLISH_FIGURES:-0}" = 1 ]; then
    mkdir -p docs/figures
    cp "build/figures/$1.md" "$(figures_published "$1")"
    echo "=== figures written to build/figures/$1.md and $(figures_published "$1")"
  else
    echo "=== figures written to build/figures/$1.md ($(figures_published "$1"), the committed page, changes with --publish)"
  fi
}
