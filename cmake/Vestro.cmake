# vestro_compile_alone(ALONE <files...>): the files of the calling folder named stay out of the
# unity build's batches.
function(vestro_compile_alone)
  cmake_parse_arguments(ARG "" "" "ALONE" ${ARGN})
  foreach(file IN LISTS ARG_ALONE)
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${file} PROPERTIES
      SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# vestro_library(<target> [DEPS <targets...>] [EXCLUDE <files...>] [ALONE <files...>])
# Builds every .cpp of the calling folder and of its dialogroad/ sub-folder (the page windows of the
# dialog road, kept apart from what the main window's pages use; no other sub-folder) into one
# static library. ALONE
# names files that a unity build (CMAKE_UNITY_BUILD, as ./test.sh builds) compiles on their own,
# because a name of theirs at file scope clashes with one of a neighbour's.
function(vestro_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;ALONE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/dialogroad/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  if(NOT sources)
    # Headers only, for now.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  vestro_compile_alone(ALONE ${ARG_ALONE})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# vestro_test(<target> [SAMPLE] [OFFICE_CORPUS] [OFFICE_FIXTURES] [SHARDS <n>] [TIMEOUT <s>]
#             [DEPS <targets...>] [LABELS <labels...>] [ALONE <files...>])
# Builds every .cpp of the calling test folder into one GoogleTest binary registered with CTest.
# SAMPLE: its tests copy the sample installation the build prepares (tests/support/SampleHome.h),
# so that is written before the binary is. OFFICE_CORPUS: its tests open the office documents the
# build stores (VESTRO_OFFICE_CORPUS_DIR), so those are stored first. OFFICE_FIXTURES: its tests
# grade the real tasks' office documents the build writes (VESTRO_OFFICE_FIXTURES_DIR). Both
# kinds host the office's UNO runtime, whose threads LeakSanitizer's scan at exit now and then
# crashes on (its tracer takes a SIGSEGV after every test passed); their leak scan is off, the
# rest of AddressSanitizer stays on. TIMEOUT: each shard's own limit in seconds, for binaries whose
# shards run for minutes on a loaded machine (the test command's --timeout is for the others).
function(vestro_test target)
  cmake_parse_arguments(ARG "SAMPLE;OFFICE_CORPUS;OFFICE_FIXTURES" "SHARDS;TIMEOUT" "DEPS;LABELS;ALONE"
    ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  vestro_compile_alone(ALONE ${ARG_ALONE})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    VESTRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VESTRO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(ARG_SAMPLE)
    add_dependencies(${target} vestro_test_sample)
    target_compile_definitions(${target} PRIVATE VESTRO_TEST_SAMPLE_DIR="${VESTRO_TEST_SAMPLE_DIR}")
  endif()
  if(ARG_OFFICE_CORPUS)
    add_dependencies(${target} vestro_office_corpus)
    target_compile_definitions(${target} PRIVATE
      VESTRO_OFFICE_CORPUS_DIR="${VESTRO_OFFICE_CORPUS_DIR}")
  endif()
  if(ARG_OFFICE_FIXTURES)
    add_dependencies(${target} vestro_office_fixtures)
    target_compile_definitions(${target} PRIVATE
      VESTRO_OFFICE_FIXTURES_DIR="${VESTRO_OFFICE_FIXTURES_DIR}")
  endif()
  set(environment)
  if(ARG_OFFICE_CORPUS OR ARG_OFFICE_FIXTURES)
    set(environment "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  endif()
  # Each binary runs as a few shards (GoogleTest's own sharding), not as a process per test: a
  # sanitized process costs about half a second of CPU to start and to scan for leaks at exit,
  # which over the whole suite came to more than many tests themselves. The tests of a shard
  # share their process, so no test may leave state behind that the next one sees.
  set(shards ${VESTRO_TEST_SHARDS})
  if(ARG_SHARDS)
    set(shards ${ARG_SHARDS})
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(name ${target}.${index})
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_property(TEST ${name} PROPERTY ENVIRONMENT ${environment}
      GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${index})
    if(ARG_LABELS)
      set_property(TEST ${name} PROPERTY LABELS ${ARG_LABELS})
    endif()
    if(ARG_TIMEOUT)
      set_property(TEST ${name} PROPERTY TIMEOUT ${ARG_TIMEOUT})
    endif()
  endforeach()
endfunction()
