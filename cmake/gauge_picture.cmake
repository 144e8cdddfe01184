# Each gauge's picture: one frame of its module drawn by `gaugehost render`
# at scale 2 with the gauge's own settings, the `set` lines of the file its
# add_gauge() names as PICTURE, and with its own catalogue files
# (gauge_catalogue.cmake). A gauge that names none is drawn with each
# variable its catalogue declares set away from its start (see
# gauge_default_picture_settings). The same settings place the face
# for scripts/bench and scripts/soak. A deliverable's picture is the
# README's, docs/<MODULE>.png; any other gauge's lies in its own folder,
# picture.png. The target gauge_renders draws them all into renders/ of the
# build tree, and scripts/docs copies each where it belongs (a `picture`
# fact of the manifest, build_manifest.cmake); beside each,
# renders/<MODULE>.arguments holds render's arguments but -o, for
# scripts/watch --render to draw the same picture again (a
# `render_arguments` fact). Drawing runs
# gaugehost, so it is no part of the default build, which runs no Windows
# program.
#
# Test <folder's name>_picture_is_current checks the committed picture
# against what gaugehost draws now, so `ctest -R <folder>` runs it with the
# gauge's other tests.

# gauge_default_picture_settings(<file> <gauge folder>): writes <file>, a
# `set` line for each variable the folder's catalogue files declare, away
# from rest: file_facts picture-settings (host/file_facts/
# default_picture_settings.h) reads them as gaugehost does.
function(gauge_default_picture_settings file folder)
  file(GLOB catalogues ${folder}/*.catalogue)
  list(SORT catalogues)
  # Written again when a catalogue changes (gauge_catalogue_options
  # notices a new one).
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogues})
  get_filename_component(dir ${file} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  gauge_file_facts(picture-settings ${file} ${catalogues})
endfunction()

# gauge_showing(<gauge> <extension> <file in the folder>): sets, in the
# caller, what a gauge of GAUGE_FOLDERS is shown by (its picture, its
# animation), from its record: module (its target), name (its module's),
# folder (the last part of its folder), committed (a deliverable's
# docs/<module name>.<extension>, any other gauge's <file in the folder>)
# and catalogues (its --catalogue options).
macro(gauge_showing gauge extension local_file)
  set(module ${gauge}_module)
  gauge_record(name ${gauge} MODULE_NAME)
  gauge_record(_folder ${gauge} FOLDER)
  gauge_record(_shipped ${gauge} SHIPPED)
  gauge_record(_records_dir ${gauge} RECORDS_DIR)
  get_filename_component(folder ${_folder} NAME)
  if(_shipped)
    set(committed ${CMAKE_SOURCE_DIR}/docs/${name}.${extension})
  else()
    set(committed ${_folder}/${local_file})
  endif()
  gauge_catalogue_options(catalogues ${_records_dir})
endmacro()

# Once every gauge is known (finish_gauge_build, Windows build): the
# drawing rules, the target and the checks, each gauge's picture and its
# render arguments written to its record.
function(add_gauge_pictures)
  gauge_records(gauges gauge WITH IN_FOLDERS)
  set(renders "")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/renders ${CMAKE_BINARY_DIR}/picture_check)
  foreach(gauge ${gauges})
    gauge_showing(${gauge} png picture.png)
    get_target_property(settings ${module} GAUGE_SETTINGS)
    set(png ${CMAKE_BINARY_DIR}/renders/${name}.png)
    set(picture $<TARGET_FILE:${module}> --settings ${settings} ${catalogues} --scale 2)
    set(render ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:gaugehost> render ${picture} -o)
    # The same picture for `gaugehost watch` (scripts/watch --render): the
    # module and the options, one a line.
    list(JOIN picture "\n" picture)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/renders/${name}.arguments CONTENT "${picture}\n")
    set_gauge_record(${gauge} RENDER_ARGUMENTS ${CMAKE_BINARY_DIR}/renders/${name}.arguments)
    add_custom_command(OUTPUT ${png}
      COMMAND ${render} ${png}
      DEPENDS gaugehost ${module} ${settings}
      COMMENT "gaugehost render ${name}"
      VERBATIM)
    list(APPEND renders ${png})
    set_gauge_record(${gauge} PICTURE_MADE ${png})
    set_gauge_record(${gauge} PICTURE_COMMITTED ${committed})

    set(drawn ${CMAKE_BINARY_DIR}/picture_check/${name}.png)
    add_is_current_test(${folder}_picture_is_current COMMITTED ${committed} DRAWN ${drawn} COMMAND ${render} ${drawn})
  endforeach()
  add_custom_target(gauge_renders DEPENDS ${renders})
endfunction()
