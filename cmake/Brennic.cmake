# One library per layer directory: every .cpp below the directory is part of it, so adding a
# source file never means editing a shared list.
function(brennic_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# One GoogleTest program per test directory, run by ctest (each test case is its own ctest entry,
# but for the shared-process tests below).
# BRENNIC_TEST_DIRS (a list, empty for all) keeps a build to the test programs it names: the
# optimised CI build runs only the record manager's and the upgrade's.
function(brennic_test dir)
  if(BRENNIC_TEST_DIRS AND NOT dir IN_LIST BRENNIC_TEST_DIRS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${dir}")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} brennic_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  if(DEFINED BRENNIC_SHARED_PROCESS_TESTS_${dir})
    brennic_shared_process_tests(${name} "${BRENNIC_SHARED_PROCESS_TESTS_${dir}}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# Tests that share one costly fixture per process (the upgraded sample installation, made on first
# use) run as a few processes that each take their share of them, rather than one process per
# test that each pays for the fixture again. filter is a GoogleTest filter naming those tests;
# every other test of the program stays its own ctest entry.
set(BRENNIC_SHARED_PROCESS_SHARDS 4)
function(brennic_shared_process_tests name filter)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${filter}" PROPERTIES TIMEOUT 600)
  math(EXPR last "${BRENNIC_SHARED_PROCESS_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(test ${name}_shared_${shard})
    add_test(NAME ${test} COMMAND ${name} "--gtest_filter=${filter}")
    # Started first (high cost): each runs longer than any single test.
    set_tests_properties(${test} PROPERTIES TIMEOUT 3600 COST 10000
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${BRENNIC_SHARED_PROCESS_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
