# Runs COMMAND (a list), which draws DRAWN, and passes when DRAWN has the
# same bytes as the COMMITTED picture or animation (the test that
# add_is_current_test, cmake/is_current_test.cmake, makes).
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "drawing ${DRAWN} failed with exit code ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT EXISTS ${COMMITTED})
  message(FATAL_ERROR "${COMMITTED} is missing; run scripts/docs to draw it")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${DRAWN} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what gaugehost draws now (${DRAWN}); run scripts/docs")
endif()
