# Sourced by the scripts that run the gauges: what a gauge's add_gauge()
# states for them, from the build's gauge_module_settings.txt
# ("<module file> <key> <value>" a line, written by cmake/gauge_module.cmake).
#   gauge_stated MODULE_FILE KEY   prints each value of KEY for the module:
#   settings (its face away from rest), soak_scenario, bench_sweep
gauge_settings_list=$windows_tree/gauge_module_settings.txt
gauge_stated() {
  awk -v file="$1" -v key="$2" '$1 == file && $2 == key { print $3 }' "$gauge_settings_list"
}
