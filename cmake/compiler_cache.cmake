# Compiling through a compiler cache. The test command (scripts/test) names
# one in the environment, GAUGE_COMPILER_CACHE=ccache; a tree configured
# with it keeps it, as CMake keeps a compiler launcher, and
# -DGAUGE_COMPILER_CACHE= turns it off. A plain build (scripts/build) on a
# fresh checkout names none and writes nothing outside its tree.
#
# The cache is keyed relative to this checkout (CCACHE_BASEDIR), and __FILE__
# names files relative to it, so that every clone on the machine shares the
# objects of a release tree. Trees with debug information also key on their
# own folder, as ccache does by default: their objects name their sources.
if(NOT DEFINED CACHE{GAUGE_COMPILER_CACHE} AND DEFINED ENV{GAUGE_COMPILER_CACHE})
  set(GAUGE_COMPILER_CACHE "$ENV{GAUGE_COMPILER_CACHE}" CACHE STRING "Compiler cache to compile through (ccache), or empty")
endif()
if(GAUGE_COMPILER_CACHE)
  find_program(GAUGE_COMPILER_CACHE_PROGRAM ${GAUGE_COMPILER_CACHE} REQUIRED)
  foreach(language C CXX)
    set(CMAKE_${language}_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${GAUGE_COMPILER_CACHE_PROGRAM})
  endforeach()
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-fmacro-prefix-map=${CMAKE_SOURCE_DIR}=.>")
