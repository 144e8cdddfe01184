# Prints what a gauge folder's add_gauge() line states, read by CMake
# itself, so that no script reads a CMake file: one "KEY VALUE" a line,
# "target T", "module M", and where the line has them "shares S" and
# "not_shipped 1".
#   cmake -DFOLDER=<gauge folder> -P cmake/print_gauge_record.cmake
if(NOT FOLDER OR NOT EXISTS ${FOLDER}/CMakeLists.txt)
  message(FATAL_ERROR "print_gauge_record: give -DFOLDER=<a gauge folder with a CMakeLists.txt>")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/gauge_arguments.cmake)
set(lines "")
# The folder's add_gauge() call, with its arguments as the build parses them.
function(add_gauge target)
  cmake_parse_arguments(G "${GAUGE_OPTION_KEYWORDS}" "${GAUGE_VALUE_KEYWORDS}" "${GAUGE_LIST_KEYWORDS}" ${ARGN})
  string(APPEND lines "target ${target}\nmodule ${G_MODULE}\n")
  if(G_SHARES)
    string(APPEND lines "shares ${G_SHARES}\n")
  endif()
  if(G_NOT_SHIPPED)
    string(APPEND lines "not_shipped 1\n")
  endif()
  set(lines "${lines}" PARENT_SCOPE)
endfunction()
set(CMAKE_CURRENT_SOURCE_DIR ${FOLDER})
include(${FOLDER}/CMakeLists.txt)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${lines}")
