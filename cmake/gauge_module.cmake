# add_gauge(<target>
#   MODULE <file name without .gau>      e.g. ZEPT_NAVDIAL
#   SOURCES <records and routines>...
#   RESOURCES <resource script>          bitmaps and version resource
#   ART <folder under GAUGE_ART_DIR>     where the script's bitmaps lie
#   [IMPORTS <system libraries>...])     e.g. user32
#
# Makes <target>, a static library of the gauge's code with the frame, for
# test programs of both builds; on the Windows build also <target>_module,
# the deliverable <MODULE>.gau, written to dist/.
#
# A module is self-contained: no C runtime, no compiler runtime DLL, entry
# routine named directly, exactly the two exports of its .def, subsystem and
# OS version 4.0 and no timestamp, so that two builds give the same bytes.
set(GAUGE_DIST_DIR ${CMAKE_SOURCE_DIR}/dist CACHE PATH "Where the built modules go")
set(GAUGE_ART_DIR "" CACHE PATH "Bitmaps written by the art generator (tools build)")

function(add_gauge target)
  cmake_parse_arguments(G "" "MODULE;RESOURCES;ART" "SOURCES;IMPORTS" ${ARGN})
  add_library(${target} STATIC ${G_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC gauge_frame PRIVATE gauge_code_flags)

  if(NOT GAUGE_TARGET STREQUAL "windows")
    return()
  endif()
  if(NOT EXISTS "${GAUGE_ART_DIR}/${G_ART}")
    message(FATAL_ERROR "${G_MODULE}: no bitmaps in ${GAUGE_ART_DIR}/${G_ART}; build the tools preset first")
  endif()

  set(def ${CMAKE_CURRENT_BINARY_DIR}/${G_MODULE}.def)
  file(CONFIGURE OUTPUT ${def} CONTENT
"LIBRARY \"${G_MODULE}.gau\"
EXPORTS
  Linkage DATA
  ImportTable DATA
")
  set(module ${target}_module)
  add_library(${module} SHARED ${G_SOURCES} ${G_RESOURCES} ${def})
  target_include_directories(${module} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${GAUGE_ART_DIR}/${G_ART})
  target_link_libraries(${module} PRIVATE gauge_frame gauge_code_flags)
  set_source_files_properties(${G_RESOURCES} PROPERTIES
    OBJECT_DEPENDS ${GAUGE_ART_DIR}/contact_sheet.png)
  set_target_properties(${module} PROPERTIES
    OUTPUT_NAME ${G_MODULE} PREFIX "" SUFFIX ".gau"
    LIBRARY_OUTPUT_DIRECTORY ${GAUGE_DIST_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${GAUGE_DIST_DIR}
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    LINKER_LANGUAGE CXX)
  list(TRANSFORM G_IMPORTS PREPEND "-l")
  target_link_options(${module} PRIVATE
    -nostdlib -s
    -Wl,--entry,_gauge_library_entry@12
    -Wl,--no-insert-timestamp
    -Wl,--subsystem,windows:4.0
    -Wl,--major-os-version,4 -Wl,--minor-os-version,0
    -Wl,--disable-runtime-pseudo-reloc
    -Wl,--disable-auto-import)
  target_link_libraries(${module} PRIVATE ${G_IMPORTS} gcc)
  set_property(GLOBAL APPEND PROPERTY GAUGE_MODULES ${module})
endfunction()
