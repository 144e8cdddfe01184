# Sourced by the scripts that run the gauges: what a gauge's add_gauge()
# states for them and what a panel's gauges state, from the windows tree's
# manifest (scripts/lib/manifest.sh).
#   gauge_stated FILE KEY   prints each value of KEY for the module or
#   panel: settings (its faces away from rest), soak_scenario, bench_sweep
#   stated_panels           prints each panel file, in the build's order
source scripts/lib/manifest.sh
gauge_stated() {
  manifest "$windows_tree" "$2" "$1"
}
stated_panels() {
  manifest "$windows_tree" panel
}
