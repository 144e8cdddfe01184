# Each gauge's picture: one frame of its module drawn by `gaugehost render`
# at scale 2 with the gauge's own settings, the `set` lines of the file its
# add_gauge() names as PICTURE, and with its own catalogue files
# (gauge_catalogue.cmake). A gauge that names none is drawn with each
# variable its catalogue declares set away from its start (see
# gauge_default_picture_settings below). The same settings place the face
# for scripts/bench and scripts/soak. A deliverable's picture is the
# README's, docs/<MODULE>.png; any other gauge's lies in its own folder,
# picture.png. The target gauge_renders draws them all into renders/ of the
# build tree, and scripts/docs copies each where it belongs
# (gauge_pictures.txt: one "drawn committed" pair a line); beside each,
# renders/<MODULE>.arguments holds render's arguments but -o, for
# scripts/watch --render to draw the same picture again. Drawing runs
# gaugehost, so it is no part of the default build, which runs no Windows
# program.
#
# Test <folder's name>_picture_is_current checks the committed picture
# against what gaugehost draws now, so `ctest -R <folder>` runs it with the
# gauge's other tests.

# gauge_decimal_to_micro(<out> <number>): a decimal number (-12, 0.25) in
# millionths, as an integer; <out> is empty for anything else (1e3, 0x10).
function(gauge_decimal_to_micro out number)
  set(${out} "" PARENT_SCOPE)
  if(NOT number MATCHES "^([-+]?)([0-9]+)(\\.([0-9]*))?$")
    return()
  endif()
  set(sign ${CMAKE_MATCH_1})
  set(whole ${CMAKE_MATCH_2})
  string(SUBSTRING "${CMAKE_MATCH_4}000000" 0 6 fraction)
  string(REGEX REPLACE "^0+([0-9])" "\\1" whole "${whole}")
  string(REGEX REPLACE "^0+([0-9])" "\\1" fraction "${fraction}")
  math(EXPR micro "${whole} * 1000000 + ${fraction}")
  if(sign STREQUAL "-")
    math(EXPR micro "0 - ${micro}")
  endif()
  set(${out} ${micro} PARENT_SCOPE)
endfunction()

# gauge_micro_to_decimal(<out> <millionths>): back to the shortest decimal.
function(gauge_micro_to_decimal out micro)
  set(sign "")
  if(micro LESS 0)
    set(sign "-")
    math(EXPR micro "0 - ${micro}")
  endif()
  math(EXPR whole "${micro} / 1000000")
  math(EXPR fraction "${micro} % 1000000 + 1000000")
  string(SUBSTRING ${fraction} 1 6 fraction)
  string(REGEX REPLACE "0+$" "" fraction "${fraction}")
  if(fraction)
    set(${out} "${sign}${whole}.${fraction}" PARENT_SCOPE)
  else()
    set(${out} "${sign}${whole}" PARENT_SCOPE)
  endif()
endfunction()

# gauge_default_picture_settings(<file> <gauge folder>): writes <file>, a
# `set` line for each variable the folder's catalogue files declare, at the
# middle between its start (start=, else 0) and the end of its range
# farther from the start (the upper one when both are as far): away from
# rest wherever the range allows, and inside it. An s32 or bits variable
# takes the whole number next to that middle toward the start, or the far
# end when that is the start itself. A variable whose numbers are not plain
# decimals is left out, with a comment that says so.
function(gauge_default_picture_settings file folder)
  file(GLOB catalogues ${folder}/*.catalogue)
  list(SORT catalogues)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    # Written again when a catalogue changes (gauge_catalogue_options
    # notices a new one).
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogues})
  endif()
  set(lines "# Written by the build: no PICTURE in add_gauge(), so each variable of the\n# gauge's catalogue half-way from its start to the far end of its range.\n")
  foreach(catalogue ${catalogues})
    file(STRINGS ${catalogue} declarations REGEX "^[ \t]*variable[ \t]")
    foreach(line ${declarations})
      if(NOT line MATCHES "^[ \t]*variable[ \t]+([^ \t]+)[ \t]+([^ \t]+)[ \t]+([a-z0-9]+)")
        continue()
      endif()
      set(number ${CMAKE_MATCH_1})
      set(name ${CMAKE_MATCH_2})
      set(type ${CMAKE_MATCH_3})
      set(start 0)
      if(line MATCHES "[ \t]start=([^ \t]+)")
        set(start ${CMAKE_MATCH_1})
      endif()
      if(NOT line MATCHES "[ \t]range=([^ \t]+)\\.\\.([^ \t]+)")
        string(APPEND lines "# ${name}: no range, left at its start\n")
        continue()
      endif()
      gauge_decimal_to_micro(low ${CMAKE_MATCH_1})
      gauge_decimal_to_micro(high ${CMAKE_MATCH_2})
      gauge_decimal_to_micro(start ${start})
      if(low STREQUAL "" OR high STREQUAL "" OR start STREQUAL "")
        string(APPEND lines "# ${name}: its start or range is no plain decimal, left at its start\n")
        continue()
      endif()
      math(EXPR up "${high} - ${start}")
      math(EXPR down "${start} - ${low}")
      set(far ${high})
      if(down GREATER up)
        set(far ${low})
      endif()
      math(EXPR value "(${start} + ${far}) / 2")
      if(NOT type STREQUAL "f64")
        # Whole numbers: truncating toward the start's side of the middle.
        math(EXPR value "(${value} - ${start}) / 1000000 * 1000000 + ${start}")
        if(value EQUAL start)
          set(value ${far})
        endif()
      endif()
      gauge_micro_to_decimal(value ${value})
      string(APPEND lines "set ${number} ${value}  # ${name}\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${lines}")
endfunction()

# remember_gauge_showing(<list> <module target> <module name> <shipped>
#                        <extension> <file in the folder> <input>)
#
# Appends to the global <list> what a gauge is shown by (its picture, its
# animation): the module, the committed file (a deliverable's
# docs/<module name>.<extension>, any other gauge's <file in the folder>),
# the folder of its catalogues and the input it is drawn from. Called from
# the gauge's folder; gauge_showing_fields() takes the record apart again.
function(remember_gauge_showing list module name shipped extension local_file input)
  if(shipped)
    set(committed ${CMAKE_SOURCE_DIR}/docs/${name}.${extension})
  else()
    set(committed ${CMAKE_CURRENT_SOURCE_DIR}/${local_file})
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  get_target_property(catalogue_dir ${module} GAUGE_CATALOGUE_DIR)
  set_property(GLOBAL APPEND PROPERTY ${list}
    "${module}|${name}|${folder}|${committed}|${catalogue_dir}|${input}")
endfunction()

# gauge_showing_fields(<record>): sets module, name, folder (its last
# part), committed, catalogue_dir and input in the caller.
macro(gauge_showing_fields record)
  string(REPLACE "|" ";" _fields "${record}")
  list(GET _fields 0 module)
  list(GET _fields 1 name)
  list(GET _fields 2 folder)
  list(GET _fields 3 committed)
  list(GET _fields 4 catalogue_dir)
  list(GET _fields 5 input)
endmacro()

# Called by add_gauge for a gauge of GAUGE_FOLDERS (Windows build), with
# the gauge's picture settings.
function(remember_gauge_picture module name shipped settings)
  remember_gauge_showing(GAUGE_PICTURES ${module} ${name} "${shipped}" png picture.png ${settings})
endfunction()

# Once gaugehost is declared: the drawing rules, the target and the checks.
function(add_gauge_pictures)
  get_property(pictures GLOBAL PROPERTY GAUGE_PICTURES)
  set(renders "")
  set(manifest "")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/renders ${CMAKE_BINARY_DIR}/picture_check)
  foreach(picture ${pictures})
    gauge_showing_fields("${picture}")
    set(settings ${input})
    gauge_catalogue_options(catalogues ${catalogue_dir})
    set(png ${CMAKE_BINARY_DIR}/renders/${name}.png)
    set(picture $<TARGET_FILE:${module}> --settings ${settings} ${catalogues} --scale 2)
    set(render ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:gaugehost> render ${picture} -o)
    # The same picture for `gaugehost watch` (scripts/watch --render): the
    # module and the options, one a line.
    list(JOIN picture "\n" picture)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/renders/${name}.arguments CONTENT "${picture}\n")
    add_custom_command(OUTPUT ${png}
      COMMAND ${render} ${png}
      DEPENDS gaugehost ${module} ${settings}
      COMMENT "gaugehost render ${name}"
      VERBATIM)
    list(APPEND renders ${png})
    string(APPEND manifest "${png} ${committed}\n")

    set(drawn ${CMAKE_BINARY_DIR}/picture_check/${name}.png)
    list(JOIN render "$<SEMICOLON>" render)
    add_test(NAME ${folder}_picture_is_current
      COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${render}$<SEMICOLON>${drawn}" -DDRAWN=${drawn}
        -DCOMMITTED=${committed} -P ${CMAKE_SOURCE_DIR}/cmake/expect_current_picture.cmake)
  endforeach()
  add_custom_target(gauge_renders DEPENDS ${renders})
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/gauge_pictures.txt CONTENT "${manifest}")
endfunction()
if(GAUGE_TARGET STREQUAL "windows")
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_gauge_pictures)
endif()
