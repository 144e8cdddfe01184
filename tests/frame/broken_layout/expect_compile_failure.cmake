# Compiles SOURCE and succeeds only if the compiler refuses it with a failed
# layout check naming EXPECTED.
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${INCLUDE_DIR} ${SOURCE}
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but its broken layout must be refused")
endif()
if(NOT errors MATCHES "static assertion failed" OR NOT errors MATCHES "${EXPECTED}")
  message(FATAL_ERROR "${SOURCE} failed for another reason than the layout check:\n${errors}")
endif()
message(STATUS "refused as expected: a layout check on ${EXPECTED} failed")
