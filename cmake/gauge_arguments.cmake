# The keywords of add_gauge(), for cmake_parse_arguments: stated once for the
# build (gauge_module.cmake) and for what prints a gauge's record
# (print_gauge_record.cmake).
set(GAUGE_OPTION_KEYWORDS NOT_SHIPPED ON_PROJECT_SHEET)
set(GAUGE_VALUE_KEYWORDS MODULE RESOURCES ART PICTURE ANIMATION SOAK_SCENARIO SHARES)
set(GAUGE_LIST_KEYWORDS SOURCES IMPORTS VERSION_TEXTS BENCH_SWEEPS)
