# The programs the Windows build runs on this machine: the art generator,
# which draws every gauge's bitmaps, check_catalogue, which reads every
# gauge's catalogue, file_facts, which tells the configure what a file
# says, finish_module, the last step of linking a module, and
# repaint_bitmaps, the bitmaps round trip's way back in (tests/host). They
# are the tools tree of this same source, configured and built for the build
# machine inside this tree (build/<tree>/tools), so that one configure and
# one build make everything from an empty folder.
# The tools tree is built on every build; when nothing changed, that is one
# quick check.
include(ExternalProject)

set(GAUGE_TOOLS_DIR ${CMAKE_BINARY_DIR}/tools)
set(GAUGE_ART_OUT ${GAUGE_TOOLS_DIR}/art-out)
set(GAUGE_FINISH_MODULE ${GAUGE_TOOLS_DIR}/module_layout/finish_module)
set(GAUGE_CHECK_CATALOGUE ${GAUGE_TOOLS_DIR}/host/catalogue_check/check_catalogue)
set(GAUGE_REPAINT_BITMAPS ${GAUGE_TOOLS_DIR}/tests/art/repaint_bitmaps)

# file_facts (host/file_facts) says what a catalogue, a panel or a scenario
# holds, read by gaugehost's own readers: the default picture settings
# (gauge_picture.cmake), a panel's modules and catalogues and the panel an
# animation plays (gauge_panel.cmake). Those are needed as this tree
# configures, so the tools tree is configured, if it is not yet, and
# file_facts built in it now; the build goes on in the same tree.
set(GAUGE_FILE_FACTS ${GAUGE_TOOLS_DIR}/host/file_facts/file_facts)
set(GAUGE_TOOLS_CMAKE_ARGS -DGAUGE_TARGET=tools -DCMAKE_BUILD_TYPE=Release
  -DGAUGE_COMPILER_CACHE=${GAUGE_COMPILER_CACHE})
function(build_file_facts)
  if(NOT EXISTS ${GAUGE_TOOLS_DIR}/CMakeCache.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${GAUGE_TOOLS_DIR} -G ${CMAKE_GENERATOR}
        ${GAUGE_TOOLS_CMAKE_ARGS}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status)
      message(FATAL_ERROR "configuring the tools tree ${GAUGE_TOOLS_DIR} failed:\n${output}")
    endif()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${GAUGE_TOOLS_DIR} --target file_facts
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status)
    message(FATAL_ERROR "building file_facts in ${GAUGE_TOOLS_DIR} failed:\n${output}")
  endif()
endfunction()
build_file_facts()

# gauge_file_facts(<arguments>...): runs file_facts; a file it refuses
# stops the configure with the reader's `FILE:LINE: what is wrong`.
function(gauge_file_facts)
  execute_process(COMMAND ${GAUGE_FILE_FACTS} ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE error)
  if(status)
    string(STRIP "${error}" error)
    message(FATAL_ERROR "${error}")
  endif()
endfunction()

# Declared once every gauge is known (finish_gauge_build): each gauge's
# module hangs on its own art-out/<gauge>/bitmaps.stamp (add_gauge), which
# the generator touches only when that gauge's bitmaps changed.
function(add_build_machine_tools)
  gauge_records(art_stamps gauge WITH ART)
  list(TRANSFORM art_stamps PREPEND ${GAUGE_ART_OUT}/)
  list(TRANSFORM art_stamps APPEND /bitmaps.stamp)
  ExternalProject_Add(build_machine_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${GAUGE_TOOLS_DIR}
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    # The build machine's own compilers: nothing of this tree's toolchain.
    CMAKE_ARGS ${GAUGE_TOOLS_CMAKE_ARGS}
    # What stopped it (a line of an art table, say) is printed again last,
    # below the outer build's long report of the failed step; so the step's
    # output is the build's to show in one piece, not the terminal's.
    BUILD_COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/lib/errors-last
      ${CMAKE_COMMAND} --build <BINARY_DIR> --target art finish_module check_catalogue file_facts repaint_bitmaps
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${art_stamps} ${GAUGE_FINISH_MODULE} ${GAUGE_CHECK_CATALOGUE} ${GAUGE_REPAINT_BITMAPS}
    INSTALL_COMMAND ""
    TEST_COMMAND "")
endfunction()
