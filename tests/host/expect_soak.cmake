# Runs COMMAND (a list: gaugehost soak MODULE --cycles N) and passes when it
# exits with code 0 and its report shows no drift and no growth: no frame
# differing from the first cycle's, live allocations the same before and
# after.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "expected exit code 0, got ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT out MATCHES "frames differing from the first cycle's: 0\n")
  message(FATAL_ERROR "expected no frame differing from the first cycle's, got:\n${out}")
endif()
if(NOT out MATCHES "live allocations +([0-9]+) -> +([0-9]+)\n")
  message(FATAL_ERROR "expected a line of live allocations, got:\n${out}")
endif()
if(NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "expected live allocations to stay at ${CMAKE_MATCH_1}, got ${CMAKE_MATCH_2}")
endif()
if(NOT out MATCHES "soak [^ ]+ cycles ${CYCLES}\n")
  message(FATAL_ERROR "expected ${CYCLES} cycles, got:\n${out}")
endif()
