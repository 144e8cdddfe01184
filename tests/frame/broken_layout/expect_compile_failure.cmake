# Compiles SOURCE with FLAGS (a list) and succeeds only if the compiler
# refuses it with REFUSAL (default: a failed static assertion) and EXPECTED in
# its messages, at a line of SOURCE itself when AT_SOURCE_LINE is set.
if(NOT DEFINED REFUSAL)
  set(REFUSAL "static assertion failed")
endif()
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(
  COMMAND ${COMPILER} ${flags} -std=c++20 -fsyntax-only -I${INCLUDE_DIR} ${SOURCE}
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but ${EXPECTED} must refuse it")
endif()
if(NOT errors MATCHES "${REFUSAL}" OR NOT errors MATCHES "${EXPECTED}")
  message(FATAL_ERROR "${SOURCE} failed for another reason than ${EXPECTED}:\n${errors}")
endif()
get_filename_component(source_name "${SOURCE}" NAME)
if(AT_SOURCE_LINE AND NOT errors MATCHES "${source_name}:[0-9]+:[0-9]+:")
  message(FATAL_ERROR "the refusal names no line of ${source_name}:\n${errors}")
endif()
message(STATUS "refused as expected: ${EXPECTED}")
