# build/<tree>/manifest.tsv: what the tree built, for the scripts, which
# read it through scripts/lib/manifest.sh alone. One fact a line, its
# fields separated by tabs, the kind of fact first:
#   module FILE FOLDER TARGET   a module of a gauge of GAUGE_FOLDERS: its
#                               file, its folder (relative to the checkout)
#                               and its target
#   deliverable FILE            a module written to dist/, in the order of
#                               GAUGE_FOLDERS
#   settings FILE SCENARIO      the `set` lines that move the faces of a
#                               module or a panel away from rest
#   soak_scenario FILE SCENARIO played before and after a module's soak
#   bench_sweep FILE VAR=STEP   a variable scripts/bench turns every frame
#                               (one fact a sweep)
#   panel FILE                  a panel file panels/ states, in its order
#   render_arguments FILE ARGS  a file of render's arguments but -o, one a
#                               line, that draw the module's or the panel's
#                               picture (scripts/watch --render)
#   picture MADE COMMITTED      a picture the tree draws (gauge_renders,
#   animation MADE COMMITTED    gauge_animations, panel_pictures) and where
#                               its committed copy lies (scripts/docs)
#   size_report FILE            the deliverables' size report
#   release FILE                the release zip
#   fuzz_target FILE CORPUS MAX_LEN SEEDS   a libFuzzer target, its kept
#                               corpus, its longest input and its folder of
#                               further seeds (or nothing)
#   routine_cost DRIVER MODULE  a routine cost driver and its module's
#                               name (the driver names the routines it
#                               counts: DRIVER --routines)
# No field holds a tab or a line end, and only the last may be empty.
# write_build_manifest(), called once every record is known
# (gauge_records.cmake), writes it from the records, in this order: the
# modules, the deliverables, what the modules state, their pictures and
# animations, the panels, the size report, the release, the fuzz targets,
# the routine cost drivers.

# manifest_fact(<kind> <field>...): one line of the caller's `facts`;
# fields may hold generator expressions.
macro(manifest_fact kind)
  set(_fields "${ARGN}")
  list(JOIN _fields "\t" _fields)
  string(APPEND facts "${kind}\t${_fields}\n")
endmacro()

function(write_build_manifest)
  set(facts "")
  if(GAUGE_TARGET STREQUAL "windows")
    manifest_fact(picture ${GAUGE_ART_OUT}/contact_sheet.png ${CMAKE_SOURCE_DIR}/docs/contact_sheet.png)
  endif()
  gauge_modules(modules WITH IN_FOLDERS)
  gauge_modules(deliverables WITH SHIPPED)
  foreach(module ${modules})
    get_target_property(folder ${module} SOURCE_DIR)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
    manifest_fact(module "$<TARGET_FILE:${module}>" ${folder} ${module})
  endforeach()
  foreach(module ${deliverables})
    manifest_fact(deliverable "$<TARGET_FILE:${module}>")
  endforeach()
  foreach(module ${modules})
    set(file "$<TARGET_FILE:${module}>")
    get_target_property(settings ${module} GAUGE_SETTINGS)
    get_target_property(scenario ${module} GAUGE_SOAK_SCENARIO)
    get_target_property(sweeps ${module} GAUGE_BENCH_SWEEPS)
    manifest_fact(settings "${file}" ${settings})
    if(scenario)
      manifest_fact(soak_scenario "${file}" ${scenario})
    endif()
    foreach(sweep ${sweeps})
      manifest_fact(bench_sweep "${file}" ${sweep})
    endforeach()
  endforeach()
  gauge_records(shown gauge WITH PICTURE_MADE)
  foreach(gauge ${shown})
    gauge_record(arguments ${gauge} RENDER_ARGUMENTS)
    gauge_record(made ${gauge} PICTURE_MADE)
    gauge_record(committed ${gauge} PICTURE_COMMITTED)
    manifest_fact(render_arguments "$<TARGET_FILE:${gauge}_module>" ${arguments})
    manifest_fact(picture ${made} ${committed})
  endforeach()
  gauge_records(animated gauge WITH ANIMATION_MADE)
  foreach(gauge ${animated})
    gauge_record(made ${gauge} ANIMATION_MADE)
    gauge_record(committed ${gauge} ANIMATION_COMMITTED)
    manifest_fact(animation ${made} ${committed})
  endforeach()
  gauge_records(panels panel)
  foreach(panel ${panels})
    foreach(field PANEL SETTINGS SWEEPS RENDER_ARGUMENTS PICTURE_MADE PICTURE_COMMITTED ANIMATION_MADE
        ANIMATION_COMMITTED)
      gauge_record(${field} ${panel} ${field})
    endforeach()
    manifest_fact(panel ${PANEL})
    manifest_fact(settings ${PANEL} ${SETTINGS})
    foreach(sweep ${SWEEPS})
      manifest_fact(bench_sweep ${PANEL} ${sweep})
    endforeach()
    manifest_fact(render_arguments ${PANEL} ${RENDER_ARGUMENTS})
    if(PICTURE_MADE)
      manifest_fact(picture ${PICTURE_MADE} ${PICTURE_COMMITTED})
    endif()
    if(ANIMATION_MADE)
      manifest_fact(animation ${ANIMATION_MADE} ${ANIMATION_COMMITTED})
    endif()
  endforeach()
  foreach(kind size_report release)
    gauge_records(records ${kind})
    foreach(record ${records})
      gauge_record(file ${record} FILE)
      manifest_fact(${kind} ${file})
    endforeach()
  endforeach()
  gauge_records(targets fuzz_target)
  foreach(target ${targets})
    gauge_record(corpus ${target} CORPUS)
    gauge_record(max_len ${target} MAX_LEN)
    gauge_record(seeds ${target} SEEDS)
    manifest_fact(fuzz_target "$<TARGET_FILE:${target}>" ${corpus} ${max_len} "${seeds}")
  endforeach()
  gauge_records(drivers routine_cost)
  foreach(driver ${drivers})
    gauge_record(module ${driver} COST_MODULE)
    manifest_fact(routine_cost "$<TARGET_FILE:${driver}>" ${module})
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/manifest.tsv CONTENT "${facts}")
endfunction()
