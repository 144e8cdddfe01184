# The picture settings of a gauge without PICTURE, from its catalogue
# (gauge_default_picture_settings): each variable half-way from its start
# to the far end of its range, whole numbers toward the start for s32 and
# bits, and a comment, not a guess, for numbers that are no plain decimals.
#   cmake -DSOURCE_DIR=<checkout> -DWORK=<dir> -P default_picture_settings_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/gauge_picture.cmake)
set(folder ${WORK}/gauge)
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
# declaration | the line expected for it
set(cases
  "variable 0x500 airspeed f64 start=40 range=40..200 step=5|set 0x500 120  # airspeed"
  "variable 0x501 deviation f64 range=-127..127|set 0x501 63.5  # deviation"
  "variable 0x502 bug s32 start=3 range=-5..4|set 0x502 -1  # bug"
  "variable 0x503 flag s32 range=0..2|set 0x503 1  # flag"
  "variable 0x504 switch s32 range=0..1|set 0x504 1  # switch"
  "variable 0x505 flow f64 range=-10.5..2.25|set 0x505 -5.25  # flow"
  "variable 0x506 lamps bits range=0x0..0xFF|# lamps: its start or range is no plain decimal, left at its start"
  "  variable   0x507 spaced f64 start=-1.5 range=-2..8|set 0x507 3.25  # spaced")
set(catalogue "# a catalogue's comment\nevent 0x1007E down step 0x500 -1 wrap\n")
set(expected "")
foreach(case ${cases})
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 declaration)
  list(GET case 1 line)
  string(APPEND catalogue "${declaration}\n")
  string(APPEND expected "${line}\n")
endforeach()
file(WRITE ${folder}/gauge.catalogue "${catalogue}")
gauge_default_picture_settings(${WORK}/settings.scn ${folder})
file(STRINGS ${WORK}/settings.scn written REGEX "^(set|# [a-z_]+:)")
string(REPLACE ";" "\n" written "${written}")
if(NOT "${written}\n" STREQUAL expected)
  message(FATAL_ERROR "default picture settings:\nexpected\n${expected}got\n${written}\n")
endif()
