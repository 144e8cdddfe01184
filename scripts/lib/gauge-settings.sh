# Sourced by the scripts that run the gauges: what a gauge's add_gauge()
# states for them, from the build's gauge_module_settings.txt
# ("<module file> <key> <value>" a line, written by cmake/gauge_module.cmake),
# and what a panel's gauges state, from panels.txt (the same lines, for the
# panel file, written by cmake/gauge_panel.cmake).
#   gauge_stated FILE KEY   prints each value of KEY for the module or
#   panel: settings (its faces away from rest), soak_scenario, bench_sweep
#   stated_panels           prints each panel file, in the build's order
gauge_settings_list=$windows_tree/gauge_module_settings.txt
panel_settings_list=$windows_tree/panels.txt
gauge_stated() {
  awk -v file="$1" -v key="$2" '$1 == file && $2 == key { print $3 }' "$gauge_settings_list" "$panel_settings_list"
}
stated_panels() {
  awk '!seen[$1]++ { print $1 }' "$panel_settings_list"
}
