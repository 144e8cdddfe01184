# The gauges: each folder declares its module with one add_gauge() line. A
# new gauge is a folder and one line here, which scripts/new-gauge appends.
# scripts read the list through cmake/print_gauge_lists.cmake.
set(GAUGE_FOLDERS "")
list(APPEND GAUGE_FOLDERS navigation_indicator)
list(APPEND GAUGE_FOLDERS engine_start_panel)
list(APPEND GAUGE_FOLDERS fuel_flow_indicator)
list(APPEND GAUGE_FOLDERS examples/course_indicator)
list(APPEND GAUGE_FOLDERS examples/painted_vor)
