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
    gauge_manifest_fact(render_arguments "$<TARGET_FILE:${module}>" ${CMAKE_BINARY_DIR}/renders/${name}.arguments)
    add_custom_command(OUTPUT ${png}
      COMMAND ${render} ${png}
      DEPENDS gaugehost ${module} ${settings}
      COMMENT "gaugehost render ${name}"
      VERBATIM)
    list(APPEND renders ${png})
    gauge_manifest_fact(picture ${png} ${committed})

    set(drawn ${CMAKE_BINARY_DIR}/picture_check/${name}.png)
    add_is_current_test(${folder}_picture_is_current COMMITTED ${committed} DRAWN ${drawn} COMMAND ${render} ${drawn})
  endforeach()
  add_custom_target(gauge_renders DEPENDS ${renders})
endfunction()
if(GAUGE_TARGET STREQUAL "windows")
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_gauge_pictures)
endif()
