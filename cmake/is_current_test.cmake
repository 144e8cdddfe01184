# add_is_current_test(<test> COMMITTED <file> DRAWN <file> COMMAND <command>...)
#
# Test <test>: COMMAND draws DRAWN afresh, and it passes when DRAWN has the
# bytes of the COMMITTED picture or animation (expect_current_picture.cmake).
# The one way each gauge's and each panel's picture and animation checks
# are made.
include_guard(GLOBAL)

function(add_is_current_test test)
  cmake_parse_arguments(C "" "COMMITTED;DRAWN" "COMMAND" ${ARGN})
  list(JOIN C_COMMAND "$<SEMICOLON>" command)
  add_test(NAME ${test}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${command}" -DDRAWN=${C_DRAWN}
      -DCOMMITTED=${C_COMMITTED} -P ${CMAKE_SOURCE_DIR}/cmake/expect_current_picture.cmake)
endfunction()
