# cmake -DPYTHON=<python3> -DCHECK=<check_docs.py> -DFIXTURE=<fixture tree> -P CheckDocsTest.cmake
# The docs check must find each fault the fixture tree holds, and nothing the tree has right.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PYTHON} ${CHECK} ${FIXTURE} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "The docs check passed a tree with faults")
endif()
set(expected
  "docs/widgets.md:4: `Widget::Hide` is not in the code"
  "docs/widgets.md:5: `Widget::Resize` is not in the code"
  "docs/widgets.md:5: `Widget::scale` is not in the code"
  "docs/widgets.md:6: a heading cut by a line break"
  "the index of widgets.md names \"Gone heading\", which is no heading of it"
  "cfg.ini [Settings] Unlisted is not in"
  "widgets/Widget.cpp:20: cfg.ini [Mode] Secret is not in"
  "cfg.ini [Server] Port is not in"
  "widgets/Caller.cpp:4: cfg.ini [Test] Other is not in")
foreach(fault IN LISTS expected)
  string(FIND "${output}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The docs check missed: ${fault}")
  endif()
endforeach()
set(right Widget::Show Widget::Width widgets::Paint Widget::m_nSize std::vector "Widget life" "Words that are no members" "[Settings] Listed"
  "[Mode] Known")
foreach(name IN LISTS right)
  string(FIND "${output}" "${name}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The docs check faulted what the tree has right: ${name}")
  endif()
endforeach()
