# A gauge folder may describe its own simulator variables and events in
# catalogue files (*.catalogue, the format `gaugehost catalogue` prints).
# gaugehost reads them over its built-in set wherever the build runs it for
# that gauge: its scenarios and its picture. The Windows build reads them
# first (check_gauge_catalogues), so that a bad line stops the build.

# gauge_catalogue_options(<out> <gauge folder>): `--catalogue FILE` for each
# catalogue file of the folder, in name order.
function(gauge_catalogue_options out folder)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.catalogue)
  list(SORT files)
  set(options "")
  foreach(file ${files})
    get_filename_component(file ${file} ABSOLUTE)
    list(APPEND options --catalogue ${file})
  endforeach()
  set(${out} ${options} PARENT_SCOPE)
endfunction()

# check_gauge_catalogues(<gauge target> <gauge folder>): before the gauge's
# module is made, check_catalogue (build_machine_tools.cmake) reads the
# folder's catalogue files as gaugehost will, again whenever one changes;
# a bad line fails the build with `FILE:LINE: what is wrong`.
function(check_gauge_catalogues target folder)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.catalogue)
  if(NOT files)
    return()
  endif()
  list(SORT files)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_catalogue.read)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${GAUGE_CHECK_CATALOGUE} ${files}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${GAUGE_CHECK_CATALOGUE}
    COMMENT "Reading the catalogue of ${target}"
    VERBATIM)
  add_custom_target(${target}_catalogue DEPENDS ${stamp})
  add_dependencies(${target}_catalogue build_machine_tools)
  add_dependencies(${target}_module ${target}_catalogue)
endfunction()
