# Runs COMMAND (a list) and passes when it exits with CODE and its error
# output, stripped, matches PATTERN ("^$" for none). With ALLOW, the name
# of the warning found, COMMAND --allow ALLOW must then exit 0 and print no
# error output: the warning said meant is not printed.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${err}" err)
if(NOT code EQUAL CODE)
  message(FATAL_ERROR "expected exit code ${CODE}, got ${code}\nstderr: ${err}")
endif()
if(NOT err MATCHES "${PATTERN}")
  message(FATAL_ERROR "expected error output matching \"${PATTERN}\", got \"${err}\"")
endif()
if(ALLOW)
  execute_process(COMMAND ${COMMAND} --allow ${ALLOW} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${err}" err)
  if(NOT code EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "expected --allow ${ALLOW} to leave exit code 0 and no error output, got ${code}: \"${err}\"")
  endif()
endif()
