# run_check(<definition> <result_var> <output_var>): runs the check script ${CHECK} with the one
# definition given (-DNAME=value), its exit code into result_var and all it printed into
# output_var.
function(run_check definition result_var output_var)
  execute_process(COMMAND ${CMAKE_COMMAND} ${definition} -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()
