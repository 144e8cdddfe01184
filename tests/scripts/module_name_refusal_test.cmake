# add_gauge's check of a module's name, through cmake/gauge_module_name.cmake
# as add_gauge reads it: Windows's device names refused in any case and
# with any extension, with the reason; names that only begin like one pass.
#   cmake -DSOURCE_DIR=<checkout> -DWORK=<dir> -P module_name_refusal_test.cmake
cmake_minimum_required(VERSION 3.25)
set(refused CON nul Aux COM1 LPT9 Lpt1 con.gau prn.x.y)
set(accepted CONSOLE COM10 LPT0 COM MY_GAUGE NULL.gau)
file(MAKE_DIRECTORY ${WORK})
set(driver ${WORK}/check_one_name.cmake)
file(WRITE ${driver} "cmake_minimum_required(VERSION 3.25)\ninclude(${SOURCE_DIR}/cmake/gauge_module_name.cmake)\ncheck_gauge_module_name(\"\${NAME}\")\n")
set(failures "")
foreach(name ${refused} ${accepted})
  execute_process(COMMAND ${CMAKE_COMMAND} -DNAME=${name} -P ${driver}
    RESULT_VARIABLE result ERROR_VARIABLE message OUTPUT_QUIET)
  if(name IN_LIST refused)
    if(result EQUAL 0)
      string(APPEND failures "  ${name}: accepted, expected a refusal\n")
    elseif(NOT message MATCHES "module name '${name}' is Windows's device")
      string(APPEND failures "  ${name}: refused without the reason: ${message}\n")
    endif()
  elseif(NOT result EQUAL 0)
    string(APPEND failures "  ${name}: refused, expected it to pass: ${message}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "module names:\n${failures}")
endif()
