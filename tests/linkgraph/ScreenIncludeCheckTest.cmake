# cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -DCHECK=<CheckScreenIncludes.cmake> -P ...
# Runs the screen include check on the source tree, then on a copy of the screens' folders in
# which the exam screen includes the practice screen's header, and then on one in which a window
# of the dialog road in video/dialogroad/ includes one in practice/dialogroad/.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/RunCheck.cmake)

# The project as it stands: no screen includes another.
run_check("-DSOURCE=${SOURCE}" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The project's screens fail the include check:\n${output}")
endif()

# A copy of the screens (all the check reads) with one include of another screen added.
file(REMOVE_RECURSE "${WORK}")
foreach(screen practice exam review video stats realtask update)
  file(COPY "${SOURCE}/${screen}" DESTINATION "${WORK}/tree")
endforeach()
file(READ "${WORK}/tree/exam/ExamScreen.cpp" text)
file(WRITE "${WORK}/tree/exam/ExamScreen.cpp" "#include \"practice/PracticeScreen.h\"\n${text}")
run_check("-DSOURCE=${WORK}/tree" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "An include of practice/ from exam/ passed the check:\n${output}")
endif()
if(NOT output MATCHES "exam/ExamScreen.cpp: #include \"practice/PracticeScreen.h\"")
  message(FATAL_ERROR "The check failed without naming the file and its include:\n${output}")
endif()

# The same from a window of the dialog road, in a screen's dialogroad/ sub-folder, into another
# screen's sub-folder.
file(READ "${SOURCE}/exam/ExamScreen.cpp" text)
file(WRITE "${WORK}/tree/exam/ExamScreen.cpp" "${text}")
file(READ "${WORK}/tree/video/dialogroad/CVideoDlg.cpp" text)
file(WRITE "${WORK}/tree/video/dialogroad/CVideoDlg.cpp"
     "#include \"practice/dialogroad/CExerDlg.h\"\n${text}")
run_check("-DSOURCE=${WORK}/tree" result output)
if(result EQUAL 0 OR NOT output MATCHES
   "video/dialogroad/CVideoDlg.cpp: #include \"practice/dialogroad/CExerDlg.h\"")
  message(FATAL_ERROR "An include of practice/ from video/dialogroad/ was not named:\n${output}")
endif()
message(STATUS "The screens pass the include check; an include of another screen fails it")
