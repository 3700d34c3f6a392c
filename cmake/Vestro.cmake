# vestro_library(<target> [DEPS <targets...>] [EXCLUDE <files...>])
# Builds every .cpp of the calling folder (not its sub-folders) into one static library.
function(vestro_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# vestro_test(<target> [SAMPLE] [OFFICE_CORPUS] [OFFICE_FIXTURES] [DEPS <targets...>]
#             [LABELS <labels...>])
# Builds every .cpp of the calling test folder into one GoogleTest binary registered with CTest.
# SAMPLE: its tests copy the sample installation the build prepares (tests/support/SampleHome.h),
# so that is written before the binary is. OFFICE_CORPUS: its tests open the office documents the
# build stores (VESTRO_OFFICE_CORPUS_DIR), so those are stored first. OFFICE_FIXTURES: its tests
# grade the real tasks' office documents the build writes (VESTRO_OFFICE_FIXTURES_DIR). Both
# kinds host the office's UNO runtime, whose threads LeakSanitizer's scan at exit now and then
# crashes on (its tracer takes a SIGSEGV after every test passed); their leak scan is off, the
# rest of AddressSanitizer stays on.
function(vestro_test target)
  cmake_parse_arguments(ARG "SAMPLE;OFFICE_CORPUS;OFFICE_FIXTURES" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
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
  set(properties LABELS "${ARG_LABELS}")
  if(ARG_OFFICE_CORPUS OR ARG_OFFICE_FIXTURES)
    set(properties ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1" ${properties})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()
