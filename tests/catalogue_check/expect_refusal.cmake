# cmake -DTOOL=check_catalogue -DFILE=<catalogue> -DEXPECTED=<message> -P expect_refusal.cmake
# Passes when the tool refuses FILE (exit code 1) with exactly EXPECTED on
# standard error, or, with EXPECTED empty, reads it (exit code 0, silent).
execute_process(COMMAND ${TOOL} ${FILE} RESULT_VARIABLE code ERROR_VARIABLE got OUTPUT_VARIABLE out)
string(STRIP "${got}" got)
if(EXPECTED STREQUAL "")
  if(NOT code EQUAL 0 OR NOT got STREQUAL "" OR NOT out STREQUAL "")
    message(FATAL_ERROR "expected ${FILE} to read silently, got exit code ${code}: ${got}${out}")
  endif()
elseif(NOT code EQUAL 1 OR NOT got STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "expected exit code 1 and \"${EXPECTED}\", got exit code ${code} and \"${got}\"")
endif()
