# cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -DCHECK=<CheckLinkCycles.cmake> -P ...
# Writes the link graph of the source tree, then runs the cycle check on it and on a copy with a
# back-link from the lowest library up to the main window.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${WORK}/tree" -DVESTRO_TESTS=ON
          "--graphviz=${WORK}/graph/graph.dot"
  RESULT_VARIABLE configured OUTPUT_QUIET ERROR_VARIABLE configure_errors)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "The source tree did not configure:\n${configure_errors}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/RunCheck.cmake)

# The project as it stands links no circle.
run_check("-DGRAPH=${WORK}/graph/graph.dot" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The project's own link graph fails the check:\n${output}")
endif()

# plat_base linking the main window closes a circle through everything above it.
file(READ "${WORK}/graph/graph.dot" graph)
string(REGEX REPLACE "}[ \n]*$" "    \"back\" -> \"link\"  // plat_base -> vestro_mainwnd\n}\n"
       graph "${graph}")
file(WRITE "${WORK}/graph/back-link.dot" "${graph}")
run_check("-DGRAPH=${WORK}/graph/back-link.dot" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "A back-link from plat_base to vestro_mainwnd passed the check:\n${output}")
endif()
if(NOT output MATCHES "Link cycle between the project's libraries: [^\n]*plat_base"
   OR NOT output MATCHES "vestro_mainwnd")
  message(FATAL_ERROR "The check failed without naming the circle:\n${output}")
endif()
message(STATUS "The project passes the cycle check; a back-link fails it")
