# The programs the Windows build runs on this machine: the art generator,
# which draws every gauge's bitmaps, check_catalogue, which reads every
# gauge's catalogue, finish_module, the last step of linking a module, and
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

# Declared once every gauge folder has been read: each gauge's module hangs
# on its own art-out/<gauge>/bitmaps.stamp (add_gauge), which the generator
# touches only when that gauge's bitmaps changed.
function(add_build_machine_tools)
  get_property(art_stamps GLOBAL PROPERTY GAUGE_ART_STAMPS)
  ExternalProject_Add(build_machine_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${GAUGE_TOOLS_DIR}
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    # The build machine's own compilers: nothing of this tree's toolchain.
    CMAKE_ARGS -DGAUGE_TARGET=tools -DCMAKE_BUILD_TYPE=Release -DGAUGE_COMPILER_CACHE=${GAUGE_COMPILER_CACHE}
    # What stopped it (a line of an art table, say) is printed again last,
    # below the outer build's long report of the failed step; so the step's
    # output is the build's to show in one piece, not the terminal's.
    BUILD_COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/lib/errors-last
      ${CMAKE_COMMAND} --build <BINARY_DIR> --target art finish_module check_catalogue repaint_bitmaps
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${art_stamps} ${GAUGE_FINISH_MODULE} ${GAUGE_CHECK_CATALOGUE} ${GAUGE_REPAINT_BITMAPS}
    INSTALL_COMMAND ""
    TEST_COMMAND "")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_build_machine_tools)
