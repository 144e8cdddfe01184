# The build's records: what each gauge, panel, fuzz target and routine
# cost driver states, written once where it is stated (add_gauge(),
# add_panel(), ...) and read wherever it is needed through the functions
# below. A record is a target whose GAUGE_<FIELD> properties are its
# fields; GAUGE_RECORDS, the build's one global property, lists every
# record in the order it was stated. What needs every record (the art
# list, the pictures, the manifest) is made by finish_gauge_build(), once
# every folder is read.
#
# The kinds, their record targets and fields:
#   gauge         the gauge's target (in the tools tree a target of that
#                 name that builds nothing), from add_gauge():
#                   FOLDER            the folder of its add_gauge()
#                   RECORDS_DIR       the folder of its records, headers,
#                                     catalogue and tests: FOLDER, or that
#                                     of the gauge it SHARES
#                   MODULE_NAME       its module's name, MODULE
#                   IN_FOLDERS        TRUE for a gauge of GAUGE_FOLDERS
#                   SHIPPED           TRUE for a deliverable (written to
#                                     dist/), FALSE for NOT_SHIPPED
#                   ART               its art source (absolute), or empty
#                   ON_PROJECT_SHEET  TRUE for ON_PROJECT_SHEET
#                 and in the Windows build, for a gauge of GAUGE_FOLDERS:
#                   ANIMATION         its ANIMATION scenario (absolute)
#                 and from gauge_picture.cmake and gauge_animation.cmake
#                 PICTURE_MADE, PICTURE_COMMITTED,
#                 RENDER_ARGUMENTS, ANIMATION_MADE, ANIMATION_COMMITTED.
#                 Its module, <gauge>_module (Windows build), holds what
#                 the module's tests read: GAUGE_SETTINGS,
#                 GAUGE_SOAK_SCENARIO, GAUGE_BENCH_SWEEPS, GAUGE_LIBRARY_NAME
#                 ... (gauge_module.cmake).
#   panel         panel_<name>, which draws its picture and animation,
#                 from add_panel(): PANEL, SETTINGS, SWEEPS, MODULES (the
#                 module targets it names, in its order), NAMED (each path
#                 it names, "LINE|AS WRITTEN|ABSOLUTE|TARGET", TARGET empty
#                 for a catalogue), RENDER_ARGUMENTS, PICTURE_MADE,
#                 PICTURE_COMMITTED, ANIMATION_MADE, ANIMATION_COMMITTED
#   fuzz_target   the fuzz target: CORPUS, MAX_LEN, SEEDS
#   routine_cost  the driver: COST_MODULE (its module's name)
#   size_report   module_size_report: FILE
#   release       release: FILE
include_guard(GLOBAL)

# add_gauge_record(<record target> <kind>): lists the target as a record.
function(add_gauge_record record kind)
  set_property(GLOBAL APPEND PROPERTY GAUGE_RECORDS ${record})
  set_property(TARGET ${record} PROPERTY GAUGE_RECORD_KIND ${kind})
endfunction()

# set_gauge_record(<record> <FIELD> <value>...): writes one field.
function(set_gauge_record record field)
  set_property(TARGET ${record} PROPERTY GAUGE_${field} ${ARGN})
endfunction()

# gauge_record(<out> <record> <FIELD>): the field, empty where the record
# or the field is missing.
function(gauge_record out record field)
  set(value "")
  if(TARGET ${record})
    get_target_property(value ${record} GAUGE_${field})
    if(NOT value AND value MATCHES "-NOTFOUND$")
      set(value "")
    endif()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# gauge_records(<out> <kind> [WITH <FIELD>...] [WITHOUT <FIELD>...]): the
# records of <kind>, in the order stated, with each WITH field true and
# each WITHOUT field false.
function(gauge_records out kind)
  cmake_parse_arguments(R "" "" "WITH;WITHOUT" ${ARGN})
  get_property(records GLOBAL PROPERTY GAUGE_RECORDS)
  set(found "")
  foreach(record ${records})
    get_target_property(record_kind ${record} GAUGE_RECORD_KIND)
    if(NOT record_kind STREQUAL kind)
      continue()
    endif()
    set(wanted TRUE)
    foreach(field ${R_WITH})
      gauge_record(value ${record} ${field})
      if(NOT value)
        set(wanted FALSE)
      endif()
    endforeach()
    foreach(field ${R_WITHOUT})
      gauge_record(value ${record} ${field})
      if(value)
        set(wanted FALSE)
      endif()
    endforeach()
    if(wanted)
      list(APPEND found ${record})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# gauge_modules(<out> [WITH <FIELD>...] [WITHOUT <FIELD>...]): the module
# targets of those gauges, e.g. WITH SHIPPED for the deliverables; none
# but in the Windows build, the one that makes modules.
function(gauge_modules out)
  set(gauges "")
  if(GAUGE_TARGET STREQUAL "windows")
    gauge_records(gauges gauge ${ARGN})
    list(TRANSFORM gauges APPEND _module)
  endif()
  set(${out} ${gauges} PARENT_SCOPE)
endfunction()

# Once every folder is read, in the top folder: what needs every record.
function(finish_gauge_build)
  if(GAUGE_TARGET STREQUAL "tools")
    write_gauge_art_list()
  elseif(GAUGE_TARGET STREQUAL "windows")
    add_build_machine_tools()
    add_gauge_pictures()
    add_gauge_animations()
    add_module_size_report()
    gauge_modules(deliverables WITH SHIPPED)
    # Just the deliverables.
    add_custom_target(deliverables DEPENDS ${deliverables})
    add_panel_targets()
  endif()
  write_build_manifest()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL finish_gauge_build)
