# A gauge folder may describe its own simulator variables and events in
# catalogue files (*.catalogue, the format `gaugehost catalogue` prints).
# gaugehost reads them over its built-in set wherever the build runs it for
# that gauge: its scenarios and its picture.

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
