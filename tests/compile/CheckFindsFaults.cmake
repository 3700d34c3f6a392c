# Runs the compile-alone check on its fixture, a library whose second file builds only inside its
# batch, and fails unless the check fails and names that file and no other.
execute_process(COMMAND ${PYTHON} ${CHECK} ${FIXTURE} ${WORK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a file that does not compile on its own:\n${output}")
endif()
if(NOT output MATCHES "Ticks.cpp does not compile on its own" OR output MATCHES "Reads.cpp does not")
  message(FATAL_ERROR "the check named the wrong files:\n${output}${errors}")
endif()
