# cmake/write_gauge_call.cmake, as scripts/new-gauge runs it: a call written
# again reads back, through CMake, as the same arguments (values holding
# spaces, quotes, `$`, backslashes and parentheses; keywords in the call's
# order; a long list a value a line), and writing that again changes
# nothing; the named changes make the call a copy's; what it cannot write
# is refused with the reason.
#   cmake -DSOURCE_DIR=<checkout> -DWORK=<dir> -P write_gauge_call_test.cmake
cmake_minimum_required(VERSION 3.25)
set(writer ${SOURCE_DIR}/cmake/write_gauge_call.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/gauge ${WORK}/copy ${WORK}/again)

function(expect what got expected)
  if(NOT "${got}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}:\n  expected \"${expected}\"\n  got      \"${got}\"")
  endif()
endfunction()

# The arguments of a folder's add_gauge() as CMake reads them, one a line.
function(arguments_of out folder)
  file(WRITE ${WORK}/arguments.cmake "function(add_gauge)
  string(JOIN \"\\n\" text \${ARGV})
  file(WRITE ${WORK}/arguments.txt \"\${text}\")
endfunction()
include(${folder}/CMakeLists.txt)
")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/arguments.cmake RESULT_VARIABLE status)
  expect("reading ${folder}" "${status}" 0)
  file(READ ${WORK}/arguments.txt text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(write folder out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DOUT=${out} ${ARGN} -P ${writer}
    RESULT_VARIABLE status ERROR_VARIABLE error)
  expect("writing ${folder}'s call" "${status}:${error}" "0:")
endfunction()

file(WRITE ${WORK}/gauge/CMakeLists.txt [=[
# A gauge of odd values.
add_gauge(odd_gauge
  MODULE ODD.GAUGE
  ON_PROJECT_SHEET
  SOURCES records.cpp "my routines/one.cpp" two.cpp three_with_a_long_name.cpp four_with_a_long_name.cpp
  VERSION_TEXTS "FileDescription=An odd (very) gauge" "Comments=costs $5, C:\\odd\\x" [[Quoted="yes"]]
  BENCH_SWEEPS 0x28=1  # the needle
  PICTURE away_from_rest.scn
  NOT_SHIPPED)
]=])
write(${WORK}/gauge ${WORK}/copy/CMakeLists.txt)
arguments_of(original ${WORK}/gauge)
arguments_of(copied ${WORK}/copy)
expect("the arguments read back" "${copied}" "${original}")
file(READ ${WORK}/copy/CMakeLists.txt written)
expect("the call written" "${written}" [=[add_gauge(odd_gauge
  MODULE ODD.GAUGE
  ON_PROJECT_SHEET
  SOURCES
    records.cpp
    "my routines/one.cpp"
    two.cpp
    three_with_a_long_name.cpp
    four_with_a_long_name.cpp
  VERSION_TEXTS
    "FileDescription=An odd (very) gauge"
    "Comments=costs \$5, C:\\odd\\x"
    "Quoted=\"yes\""
  BENCH_SWEEPS 0x28=1
  PICTURE away_from_rest.scn
  NOT_SHIPPED)
]=])
write(${WORK}/copy ${WORK}/again/CMakeLists.txt)
file(READ ${WORK}/again/CMakeLists.txt again)
expect("the call written again" "${again}" "${written}")

# A copy: its own target and module, keywords dropped, an option added
# once, renames in every value.
write(${WORK}/gauge ${WORK}/copy/CMakeLists.txt -DTARGET=my_copy -DMODULE=MY_COPY
  "-DDROP=ON_PROJECT_SHEET\;PICTURE" "-DADD=NOT_SHIPPED" "-DRENAME=odd=even\;An even=A plain\;_with_a_long_name=")
file(READ ${WORK}/copy/CMakeLists.txt written)
expect("the copy's call" "${written}" [=[add_gauge(my_copy
  MODULE MY_COPY
  SOURCES records.cpp "my routines/one.cpp" two.cpp three.cpp four.cpp
  VERSION_TEXTS
    "FileDescription=A plain (very) gauge"
    "Comments=costs \$5, C:\\even\\x"
    "Quoted=\"yes\""
  BENCH_SWEEPS 0x28=1
  NOT_SHIPPED)
]=])
file(WRITE ${WORK}/gauge/CMakeLists.txt "add_gauge(shipped\n  MODULE SHIPPED\n  SOURCES records.cpp)\n")
write(${WORK}/gauge ${WORK}/copy/CMakeLists.txt -DADD=NOT_SHIPPED)
file(READ ${WORK}/copy/CMakeLists.txt written)
expect("an option added" "${written}" "add_gauge(shipped\n  MODULE SHIPPED\n  SOURCES records.cpp\n  NOT_SHIPPED)\n")

# Refusals, each with its reason and no file written.
set(refusals
  "set(x 1)|-DADD=|calls no add_gauge()"
  "add_gauge(g MODULE G SORCES a.cpp)|-DADD=|holds \"SORCES a.cpp\", which no keyword takes"
  "add_gauge(g MODULE G)|-DADD=MODULE|ADD MODULE: add_gauge() has no option of that name")
foreach(refusal IN LISTS refusals)
  string(REPLACE "|" ";" refusal "${refusal}")
  list(GET refusal 0 call)
  list(GET refusal 1 option)
  list(GET refusal 2 reason)
  file(WRITE ${WORK}/gauge/CMakeLists.txt "${call}\n")
  file(REMOVE ${WORK}/refused.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${WORK}/gauge -DOUT=${WORK}/refused.txt ${option} -P ${writer}
    RESULT_VARIABLE status ERROR_VARIABLE error)
  # CMake wraps a message's lines.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  string(FIND "${error}" "${reason}" at)
  if(status EQUAL 0 OR at EQUAL -1 OR EXISTS ${WORK}/refused.txt)
    message(FATAL_ERROR "${call}: expected a refusal with \"${reason}\", got status ${status}: ${error}")
  endif()
endforeach()
