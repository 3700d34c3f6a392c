# cmake -DSOURCE=<source tree> -P CheckScreenIncludes.cmake
# Fails, naming each file and the line, when a screen of the main window includes a header of
# another screen. The screens share the kits below them (roadkit/, pages/), the host interface
# (screens/) and the core; a piece two screens need goes into a kit, never from one screen into
# the other. A screen's files include those of its sub-folders (its dialogroad/ windows).
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED SOURCE OR NOT IS_DIRECTORY "${SOURCE}")
  message(FATAL_ERROR "CheckScreenIncludes: no source tree given (-DSOURCE=...)")
endif()

set(screens practice exam review video stats realtask update)
set(found "")
foreach(screen IN LISTS screens)
  set(others ${screens})
  list(REMOVE_ITEM others ${screen})
  list(JOIN others "|" others_regex)
  file(GLOB_RECURSE files LIST_DIRECTORIES FALSE "${SOURCE}/${screen}/*.h" "${SOURCE}/${screen}/*.cpp"
       "${SOURCE}/${screen}/*.inc")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${others_regex})/")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH relative "${SOURCE}" "${file}")
      string(STRIP "${line}" line)
      string(APPEND found "\n  ${relative}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "A screen includes another screen's header (move the shared piece into a "
                      "kit below the screens):${found}")
endif()
message(STATUS "No screen includes another screen's header")
