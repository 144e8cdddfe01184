# Panels of the project's gauges (panels/): each is a panel file, which
# names its modules by paths relative to itself, and add_panel() states
# what is made of it. Everything else is read from the panel file: its
# gauges' modules (matched to the targets that build them), their settings
# and sweeps (each gauge's add_gauge() PICTURE and BENCH_SWEEPS), its
# catalogue files.
#
#   add_panel(<panel file> [COMMITTED <.png>] [ANIMATION <scenario>])
#
# Every panel is listed in the manifest of the build tree
# (build_manifest.cmake) as a `panel` fact, with the facts it states as a
# module does: settings (its gauges' settings files one after another, in
# the panel's order, so that a later gauge's value of a shared variable
# wins) and bench_sweep (every sweep its gauges name, once each).
# scripts/bench times each panel so (scripts/lib/gauge-settings.sh).
# Beside it, panels/<name>.arguments holds render's arguments but -o, for
# scripts/watch PANEL --render (a `render_arguments` fact).
#
# COMMITTED: where the panel's picture lies, drawn by `gaugehost render`
# with those settings.
# ANIMATION: a scenario that loads the panel (`panel FILE`), recorded as
# the gauges' animations are (scripts/lib/record-animation) into a GIF
# beside the picture, of the picture's name. The target panel_pictures
# makes both into panels/ of the build tree, and scripts/docs copies each
# where it belongs (`picture` and `animation` facts of the manifest).
# Tests panel_<name>_picture_is_current and panel_<name>_animation_is_current
# check the committed files against what gaugehost draws now.
#
# What add_panel() finds is the panel's record (gauge_records.cmake), on
# the target panel_<name>, which draws its picture and animation: among
# others NAMED, each path a gauge or catalogue line names, for a copy of
# the panel elsewhere (release/).
#
# The panel files name the modules where the windows preset's tree puts
# them (dist/, build/windows/test-modules/); a tree built elsewhere
# (scripts/check-reproducible's) leaves the panels out, in one line.

function(add_panel panel)
  cmake_parse_arguments(P "" "COMMITTED;ANIMATION" "" ${ARGN})
  get_filename_component(panel ${panel} ABSOLUTE)
  get_filename_component(name ${panel} NAME_WE)
  get_filename_component(panel_dir ${panel} DIRECTORY)
  file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${panel})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${panel})

  # Each module the gauges' folders build, by the file it makes.
  gauge_modules(targets WITH IN_FOLDERS)
  set(files "")
  foreach(target ${targets})
    get_target_property(dir ${target} LIBRARY_OUTPUT_DIRECTORY)
    get_target_property(file_name ${target} OUTPUT_NAME)
    list(APPEND files ${dir}/${file_name}.gau)
  endforeach()

  # The gauge and catalogue lines, as gaugehost reads them (file_facts
  # panel): the modules' targets, the catalogues.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/panels)
  gauge_file_facts(panel ${CMAKE_BINARY_DIR}/panels/${name}_lines.cmake ${panel})
  include(${CMAKE_BINARY_DIR}/panels/${name}_lines.cmake)
  set(modules "")
  set(named "")
  foreach(number module written IN ZIP_LISTS panel_gauge_lines panel_modules panel_modules_as_written)
    get_filename_component(module ${module} ABSOLUTE)
    list(FIND files ${module} at)
    if(at LESS 0)
      if(CMAKE_BINARY_DIR STREQUAL "${CMAKE_SOURCE_DIR}/build/windows"
         AND GAUGE_DIST_DIR STREQUAL "${CMAKE_SOURCE_DIR}/dist")
        message(FATAL_ERROR "${shown}:${number}: ${written} is no module a gauge of GAUGE_FOLDERS builds")
      endif()
      message(STATUS "${shown}: left out, its modules are not where this tree builds them")
      return()
    endif()
    list(GET targets ${at} target)
    list(APPEND modules ${target})
    list(APPEND named "${number}|${written}|${module}|${target}")
  endforeach()
  set(catalogues "")
  foreach(number catalogue written IN ZIP_LISTS panel_catalogue_lines panel_catalogues panel_catalogues_as_written)
    get_filename_component(catalogue ${catalogue} ABSOLUTE)
    list(APPEND catalogues ${catalogue})
    list(APPEND named "${number}|${written}|${catalogue}|")
  endforeach()
  if(NOT modules)
    message(FATAL_ERROR "${shown}: no gauge line")
  endif()

  # Its settings and sweeps, from its gauges' add_gauge().
  set(settings ${CMAKE_BINARY_DIR}/panels/${name}_settings.scn)
  set(settings_text "# Written by the build: the settings of ${shown}'s gauges, in its order.\n")
  set(setting_files "")
  set(sweeps "")
  foreach(target ${modules})
    get_target_property(file ${target} GAUGE_SETTINGS)
    get_target_property(target_sweeps ${target} GAUGE_BENCH_SWEEPS)
    if(NOT file IN_LIST setting_files)
      list(APPEND setting_files ${file})
      file(READ ${file} text)
      string(APPEND settings_text "${text}")
      if(NOT text MATCHES "\n$")
        string(APPEND settings_text "\n")
      endif()
    endif()
    list(APPEND sweeps ${target_sweeps})
  endforeach()
  list(REMOVE_DUPLICATES sweeps)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${setting_files})
  file(CONFIGURE OUTPUT ${settings} CONTENT "${settings_text}")
  # The panel's picture for `gaugehost watch` (scripts/watch PANEL
  # --render): render's arguments but -o, one a line.
  set(arguments ${CMAKE_BINARY_DIR}/panels/${name}.arguments)
  file(CONFIGURE OUTPUT ${arguments} CONTENT "${panel}\n--settings\n${settings}\n")

  if(P_ANIMATION AND NOT P_COMMITTED)
    message(FATAL_ERROR "add_panel(${shown}): ANIMATION needs COMMITTED, the picture beside which its GIF lies")
  endif()
  set(made "")
  set(committed "")
  set(gif "")
  set(committed_gif "")
  if(P_COMMITTED)
    draw_panel()
  endif()
  add_custom_target(panel_${name} DEPENDS ${made} ${gif})
  add_gauge_record(panel_${name} panel)
  set_gauge_record(panel_${name} PANEL ${panel})
  set_gauge_record(panel_${name} SETTINGS ${settings})
  set_gauge_record(panel_${name} SWEEPS ${sweeps})
  set_gauge_record(panel_${name} MODULES ${modules})
  set_gauge_record(panel_${name} NAMED ${named})
  set_gauge_record(panel_${name} RENDER_ARGUMENTS ${arguments})
  set_gauge_record(panel_${name} PICTURE_MADE ${made})
  set_gauge_record(panel_${name} PICTURE_COMMITTED ${committed})
  set_gauge_record(panel_${name} ANIMATION_MADE ${gif})
  set_gauge_record(panel_${name} ANIMATION_COMMITTED ${committed_gif})
endfunction()

# draw_panel(): in add_panel, the rules that draw the panel's picture and
# its animation, and their checks; sets made, committed, gif and
# committed_gif.
macro(draw_panel)
  get_filename_component(committed ${P_COMMITTED} ABSOLUTE)
  set(made ${CMAKE_BINARY_DIR}/panels/${name}.png)
  set(render ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:gaugehost> render ${panel} --settings ${settings} -o)
  add_custom_command(OUTPUT ${made}
    COMMAND ${render} ${made}
    DEPENDS gaugehost ${modules} ${panel} ${setting_files} ${catalogues}
    COMMENT "gaugehost render ${shown}"
    VERBATIM)
  set(drawn ${CMAKE_BINARY_DIR}/panels/check/${name}.png)
  add_is_current_test(panel_${name}_picture_is_current COMMITTED ${committed} DRAWN ${drawn} COMMAND ${render} ${drawn})

  if(P_ANIMATION)
    get_filename_component(scenario ${P_ANIMATION} ABSOLUTE)
    # The scenario plays this panel: its `panel` line names this file.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scenario})
    gauge_file_facts(scenario-panels ${CMAKE_BINARY_DIR}/panels/${name}_animation_panels.cmake ${scenario})
    include(${CMAKE_BINARY_DIR}/panels/${name}_animation_panels.cmake)
    set(loaded "")
    foreach(load ${scenario_panels})
      get_filename_component(load ${load} ABSOLUTE)
      list(APPEND loaded ${load})
    endforeach()
    if(NOT loaded STREQUAL panel)
      message(FATAL_ERROR "add_panel(${shown}): ANIMATION ${P_ANIMATION} must load this panel once, with one `panel` line")
    endif()
    string(REGEX REPLACE "\\.png$" ".gif" committed_gif ${committed})
    set(run ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:gaugehost> run ${scenario} --scale ${GAUGE_ANIMATION_SCALE})
    set(record bash ${CMAKE_SOURCE_DIR}/scripts/lib/record-animation)
    set(gif ${CMAKE_BINARY_DIR}/panels/${name}.gif)
    add_custom_command(OUTPUT ${gif}
      COMMAND ${record} ${CMAKE_BINARY_DIR}/panels/${name}-frames ${gif} ${run}
      DEPENDS gaugehost ${modules} ${panel} ${scenario} ${catalogues}
        ${CMAKE_SOURCE_DIR}/scripts/lib/record-animation ${CMAKE_SOURCE_DIR}/scripts/lib/animate
      COMMENT "gaugehost run --record ${shown}"
      VERBATIM)
    set(check ${CMAKE_BINARY_DIR}/panels/check/${name})
    add_is_current_test(panel_${name}_animation_is_current COMMITTED ${committed_gif} DRAWN ${check}.gif
      COMMAND ${record} ${check}-frames ${check}.gif ${run})
  endif()
endmacro()

# Once every panel is stated (finish_gauge_build): panel_pictures draws
# every panel's picture and animation, panel_modules builds every module a
# panel names, for scripts/bench.
function(add_panel_targets)
  gauge_records(panels panel)
  add_custom_target(panel_pictures)
  add_custom_target(panel_modules)
  foreach(panel ${panels})
    add_dependencies(panel_pictures ${panel})
    gauge_record(modules ${panel} MODULES)
    add_dependencies(panel_modules ${modules})
  endforeach()
endfunction()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/panels/check)
