# Each gauge's picture: one frame of its module drawn by `gaugehost render`
# at scale 2, with the variables of tests/host/away_from_rest.scn set so that
# needles, card, bars and levers stand away from rest, and with the gauge's
# own catalogue files (gauge_catalogue.cmake). A deliverable's
# picture is the README's, docs/<MODULE>.png; any other gauge's lies in its
# own folder, picture.png. The target gauge_renders draws them all into
# renders/ of the build tree, and scripts/docs copies each where it belongs
# (gauge_pictures.txt: one "drawn committed" pair a line). Drawing runs
# gaugehost, so it is no part of the default build, which runs no Windows
# program.
#
# Test <folder's name>_picture_is_current checks the committed picture
# against what gaugehost draws now, so `ctest -R <folder>` runs it with the
# gauge's other tests.

# Called by add_gauge for a gauge of GAUGE_FOLDERS (Windows build).
function(remember_gauge_picture module name shipped)
  if(shipped)
    set(committed ${CMAKE_SOURCE_DIR}/docs/${name}.png)
  else()
    set(committed ${CMAKE_CURRENT_SOURCE_DIR}/picture.png)
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set_property(GLOBAL APPEND PROPERTY GAUGE_PICTURES
    "${module}|${name}|${folder}|${committed}|${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# Once gaugehost is declared: the drawing rules, the target and the checks.
function(add_gauge_pictures)
  get_property(pictures GLOBAL PROPERTY GAUGE_PICTURES)
  set(settings ${CMAKE_SOURCE_DIR}/tests/host/away_from_rest.scn)
  set(renders "")
  set(manifest "")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/renders ${CMAKE_BINARY_DIR}/picture_check)
  foreach(picture ${pictures})
    string(REPLACE "|" ";" picture "${picture}")
    list(GET picture 0 module)
    list(GET picture 1 name)
    list(GET picture 2 folder)
    list(GET picture 3 committed)
    list(GET picture 4 folder_dir)
    gauge_catalogue_options(catalogues ${folder_dir})
    set(png ${CMAKE_BINARY_DIR}/renders/${name}.png)
    set(render ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:gaugehost> render $<TARGET_FILE:${module}>
      --settings ${settings} ${catalogues} --scale 2 -o)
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
