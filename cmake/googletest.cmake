# GoogleTest from the sources Debian ships, built with each tree's compiler;
# they name their targets GTest::gtest and GTest::gtest_main too.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GCC 12 at -O2 takes a string concatenation in GoogleTest's own sources for
# an overlapping copy (-Wrestrict); the code is not ours and the warning is
# wrong, and left on it is the one warning every build prints.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(gtest PRIVATE -Wno-restrict)
endif()
# On Windows every program that links it starts GoogleTest's watcher thread
# before its first test (tests/harness/watcher_started_first.cpp says why).
if(WIN32)
  target_sources(gtest INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/tests/harness/watcher_started_first.cpp>)
endif()

# Registers a test program with CTest. Under Wine each program runs as one
# test (one emulator start per program), and its own output gives the totals.
# Test code is ours too: built with our warnings, as errors.
function(add_gauge_test target)
  target_link_libraries(${target} PRIVATE gauge_warnings)
  add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
endfunction()
