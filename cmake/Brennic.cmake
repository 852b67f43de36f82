# One library per layer directory: every .cpp below the directory is part of it, so adding a
# source file never means editing a shared list.
function(brennic_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  brennic_unity_groups(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
  if(dir IN_LIST BRENNIC_SECONDARY_LAYERS AND BRENNIC_SECONDARY_LAYER_OPTIONS)
    target_compile_options(${name} PRIVATE ${BRENNIC_SECONDARY_LAYER_OPTIONS})
  endif()
  brennic_precompile(${name} ${dir})
endfunction()

# A target's unity batches are made per folder: each folder's sources, in name order, are dealt
# into as few batches of at most BRENNIC_UNITY_BATCH_SIZE as hold them. A source added to a folder
# regroups only that folder's batches, so the file-local names that meet in a batch are those of
# neighbours in one folder. The batches are dealt once the whole tree is read, so that the sources
# a target is given after it is made (target_sources) are batched too.
function(brennic_unity_groups target)
  if(NOT BRENNIC_UNITY_BUILD)
    return()
  endif()
  set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
  # A deferred call reads its arguments when it runs: the target's name is put in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
                            CALL brennic_unity_deal [[${target}]])")
endfunction()

function(brennic_unity_deal target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(folders "")
  foreach(source IN LISTS sources)
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${target_dir}")
    get_filename_component(folder "${source}" DIRECTORY)
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND folders ${key})
    list(APPEND "in_${key}" "${source}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key IN LISTS folders)
    list(SORT "in_${key}")
    list(LENGTH "in_${key}" count)
    math(EXPR batches "(${count} + ${BRENNIC_UNITY_BATCH_SIZE} - 1) / ${BRENNIC_UNITY_BATCH_SIZE}")
    math(EXPR per "(${count} + ${batches} - 1) / ${batches}")
    set(index 0)
    foreach(source IN LISTS "in_${key}")
      math(EXPR batch "${index} / ${per}")
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP
                   "${key}_${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
endfunction()

# The headers a target precompiles: the standard library's everywhere, and above it the widest
# headers of the layers the target stands on (a layer never sees a header above it).
set(BRENNIC_PCH_STANDARD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
    <set> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(BRENNIC_PCH_FOUNDATION ${BRENNIC_PCH_STANDARD} <platform/text.h> <platform/exception.h>
    <platform/numbers.h> <platform/variant.h> <platform/datetime.h>)
set(BRENNIC_PCH_DB ${BRENNIC_PCH_FOUNDATION} <foundation/messages.h> <db/field/field.h>
    <db/table/table.h>)
set(BRENNIC_PCH_COMPANY ${BRENNIC_PCH_DB} <companydb/default_database.h>)

# A precompiled header is made once for each set of headers and flags and used by every target that
# would have made the same one: compiling it costs a unit's time.
function(brennic_precompile target layer)
  if(NOT BRENNIC_PRECOMPILED_HEADERS)
    return()
  endif()
  string(REGEX REPLACE "^tests/" "" below "${layer}")
  if(below MATCHES "^(platform|engine)$")
    set(kind STANDARD)
  elseif(below STREQUAL "foundation")
    set(kind FOUNDATION)
  elseif(below STREQUAL "db")
    set(kind DB)
  else()
    set(kind COMPANY)
  endif()
  set(headers ${BRENNIC_PCH_${kind}})
  if(layer MATCHES "^tests")
    list(APPEND headers <gtest/gtest.h>)
    string(APPEND kind _tests)
  elseif(layer IN_LIST BRENNIC_SECONDARY_LAYERS AND BRENNIC_SECONDARY_LAYER_OPTIONS)
    # Their own options: a header precompiled with other options would not be used.
    string(APPEND kind _secondary)
  endif()
  get_property(maker GLOBAL PROPERTY BRENNIC_PCH_MAKER_${kind})
  if(maker)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  else()
    set_property(GLOBAL PROPERTY BRENNIC_PCH_MAKER_${kind} ${target})
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

# One GoogleTest program per test directory, run by ctest as a few shards: processes that each run
# their share of the program's tests (tests/support/test_main.cpp), instead of one process per
# test that each pays for the program's start again.
# BRENNIC_TEST_DIRS (a list, empty for all) keeps a build to the test programs it names: the
# optimised CI build runs only the record manager's and the upgrade's.
set(BRENNIC_TEST_SHARDS 8 CACHE STRING "Processes that share one test program's tests")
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
  brennic_unity_groups(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} brennic_test_support brennic_test_main GTest::gtest
                        GTest::gmock)
  brennic_precompile(${name} tests/${dir})
  brennic_test_entries(${name} ${dir})
endfunction()

# A test program's ctest entries:
# - BRENNIC_OWN_PROCESS_TESTS_<dir>: a GoogleTest filter of the tests that need a process of their
#   own (they fork, kill or are the child another test starts): one entry a test, run with the
#   environment BRENNIC_OWN_PROCESS_ENVIRONMENT_<dir> (a list of NAME=VALUE) when it is set;
# - BRENNIC_SHARED_PROCESS_TESTS_<dir>: the tests that share one costly fixture per process (the
#   upgraded sample installation, made on first use): a few processes of their own, started first;
# - every other test: BRENNIC_TEST_SHARDS shards.
set(BRENNIC_SHARED_PROCESS_SHARDS 4)
function(brennic_test_entries name dir)
  set(own "*Child.*")
  if(DEFINED BRENNIC_OWN_PROCESS_TESTS_${dir})
    string(APPEND own ":${BRENNIC_OWN_PROCESS_TESTS_${dir}}")
  endif()
  set(apart "${own}")
  if(DEFINED BRENNIC_SHARED_PROCESS_TESTS_${dir})
    set(shared "${BRENNIC_SHARED_PROCESS_TESTS_${dir}}")
    string(APPEND apart ":${shared}")
    brennic_test_shards(${name} shared "${shared}" ${BRENNIC_SHARED_PROCESS_SHARDS} 10000)
  endif()
  # The process-level tests run the whole upgrade many times over: on a loaded or small machine
  # they need longer than a unit test, and they start ahead of the shards, so that the longest
  # entries do not run last while the other cores idle.
  set(environment "")
  if(DEFINED BRENNIC_OWN_PROCESS_ENVIRONMENT_${dir})
    set(environment ENVIRONMENT "${BRENNIC_OWN_PROCESS_ENVIRONMENT_${dir}}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${own}"
                       PROPERTIES TIMEOUT 1800 COST 5000 ${environment})
  brennic_test_shards(${name} shard "-${apart}" ${BRENNIC_TEST_SHARDS} 1000)
endfunction()

# count processes that run the tests filter selects, each its share; cost orders ctest's start.
function(brennic_test_shards name kind filter count cost)
  math(EXPR last "${count} - 1")
  foreach(shard RANGE ${last})
    set(test ${name}_${kind}_${shard})
    add_test(NAME ${test} COMMAND ${name} "--gtest_filter=${filter}")
    set_tests_properties(${test} PROPERTIES TIMEOUT 3600 COST ${cost}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
