# Runs COMMAND (a list) and passes when it exits with code 1 and its error
# output is one line matching PATTERN: a clear message, not a crash.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${err}" err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "expected exit code 1, got ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT err MATCHES "${PATTERN}")
  message(FATAL_ERROR "expected an error matching \"${PATTERN}\", got \"${err}\"")
endif()
string(FIND "${err}" "\n" newline)
if(NOT newline EQUAL -1)
  message(FATAL_ERROR "expected one line of error output, got:\n${err}")
endif()
