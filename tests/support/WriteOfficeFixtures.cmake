# cmake -DPYTHON=/usr/bin/python3 -DDRIVER=<office_fixtures.py> -DSCRIPTS=<folder> -DOUT=<folder>
#       -DSTAMP=<file> -P WriteOfficeFixtures.cmake
# Runs every fixture script (*.py under SCRIPTS) with one office process (tests/support/office_fixtures.py) into a new
# folder that then takes the place of OUT, and records the complete writing in STAMP.
foreach(var PYTHON DRIVER SCRIPTS OUT STAMP)
  if(NOT ${var})
    message(FATAL_ERROR "WriteOfficeFixtures.cmake: ${var} is not set")
  endif()
endforeach()

string(RANDOM LENGTH 12 tag)
set(fresh "${OUT}.new-${tag}")
file(REMOVE_RECURSE "${fresh}")
file(MAKE_DIRECTORY "${fresh}")
file(GLOB_RECURSE scripts "${SCRIPTS}/*.py")
list(SORT scripts)
set(rc 0)
if(scripts)
  execute_process(COMMAND "${PYTHON}" "${DRIVER}" "${fresh}" ${scripts} RESULT_VARIABLE rc)
endif()
if(NOT rc EQUAL 0)
  file(REMOVE_RECURSE "${fresh}")
  message(FATAL_ERROR "the office fixtures could not be written (${rc})")
endif()

file(REMOVE_RECURSE "${OUT}")
file(RENAME "${fresh}" "${OUT}" RESULT moved)
if(NOT moved EQUAL 0)
  file(REMOVE_RECURSE "${fresh}")
  if(NOT EXISTS "${OUT}")
    message(FATAL_ERROR "cannot move ${fresh} to ${OUT}: ${moved}")
  endif()
endif()
file(TOUCH "${STAMP}")
