# cmake -DSTORE=<vestro-office-store> -DFIXTURES=<folder> [-DWRITER=<vestro-content>] -DOUT=<folder>
#       -DSTAMP=<file> -P StoreOfficeCorpus.cmake
# Gathers the flat OpenDocument files of the office tests (the content builder's office corpus,
# when WRITER is given, and the hand-made fixtures of FIXTURES), stores them through the
# trainer's own office backend as .doc, .xls and .ppt, and puts the result in place of OUT: the
# stored files, and the flat files they came from in OUT/flat.
foreach(var STORE FIXTURES OUT STAMP)
  if(NOT ${var})
    message(FATAL_ERROR "StoreOfficeCorpus.cmake: ${var} is not set")
  endif()
endforeach()

string(RANDOM LENGTH 12 tag)
set(fresh "${OUT}.new-${tag}")
file(REMOVE_RECURSE "${fresh}")
file(MAKE_DIRECTORY "${fresh}/flat")
if(WRITER)
  execute_process(COMMAND "${WRITER}" office-corpus "${fresh}/flat" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE "${fresh}")
    message(FATAL_ERROR "vestro-content office-corpus ${fresh}/flat failed: ${rc}")
  endif()
endif()
file(GLOB fixtures "${FIXTURES}/*.fodt" "${FIXTURES}/*.fods" "${FIXTURES}/*.fodp")
if(fixtures)
  file(COPY ${fixtures} DESTINATION "${fresh}/flat")
endif()
# The store hosts the office's UNO runtime, whose threads LeakSanitizer's exit scan now and then
# crashes on (see vestro_test's OFFICE_* kinds): its leak scan is off, the rest of
# AddressSanitizer stays on.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
                        "${STORE}" "${fresh}/flat" "${fresh}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE_RECURSE "${fresh}")
  message(FATAL_ERROR "vestro-office-store ${fresh}/flat failed: ${rc}")
endif()

file(REMOVE_RECURSE "${OUT}")
file(RENAME "${fresh}" "${OUT}" RESULT moved)
if(NOT moved EQUAL 0)
  # Another build of this tree put its complete corpus in place between the removal and the rename.
  file(REMOVE_RECURSE "${fresh}")
  if(NOT EXISTS "${OUT}/flat")
    message(FATAL_ERROR "cannot move ${fresh} to ${OUT}: ${moved}")
  endif()
endif()
file(TOUCH "${STAMP}")
