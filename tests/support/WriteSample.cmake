# cmake -DBUILDER=<vestro-content> [-DOFFICE_FIXTURES=<folder>] -DOUT=<folder> -DSTAMP=<file>
#       -P WriteSample.cmake
# Writes the sample installation into a folder of its own, adds the office documents the office
# made for it (each OFFICE_FIXTURES/<script>/install tree, laid over the installation), then
# puts it in place of OUT, so that
# OUT is always a complete installation. Two builds of the same tree writing at once (make with
# several goals) each write their own folder; whichever comes last is kept.
foreach(var BUILDER OUT STAMP)
  if(NOT ${var})
    message(FATAL_ERROR "WriteSample.cmake: ${var} is not set")
  endif()
endforeach()

string(RANDOM LENGTH 12 tag)
set(fresh "${OUT}.new-${tag}")
file(REMOVE_RECURSE "${fresh}")
execute_process(COMMAND "${BUILDER}" sample "${fresh}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE_RECURSE "${fresh}")
  message(FATAL_ERROR "vestro-content sample ${fresh} failed: ${rc}")
endif()
if(OFFICE_FIXTURES)
  file(GLOB installs LIST_DIRECTORIES true "${OFFICE_FIXTURES}/*/install")
  foreach(tree IN LISTS installs)
    if(IS_DIRECTORY "${tree}")
      file(COPY "${tree}/" DESTINATION "${fresh}")
    endif()
  endforeach()
endif()

file(REMOVE_RECURSE "${OUT}")
file(RENAME "${fresh}" "${OUT}" RESULT moved)
if(NOT moved EQUAL 0)
  # Another writer put its complete installation in place between the removal and the rename.
  file(REMOVE_RECURSE "${fresh}")
  if(NOT EXISTS "${OUT}/cfg.ini")
    message(FATAL_ERROR "cannot move ${fresh} to ${OUT}: ${moved}")
  endif()
endif()
file(TOUCH "${STAMP}")
