# One ctest entry per GoogleTest suite of a test binary, or, with
# QO_TESTS_SHUFFLED on, one per test binary that runs all its tests in one
# process in shuffled order.
#
# A test process pays its start (loading the binary, the sanitizers' set-up,
# the layer's globals) before its first test; one process per test paid it
# two thousand times over. One process per suite keeps suites apart and lets
# ctest spread them over the cores; the tests of one suite share a process,
# the shuffled one-process run of every binary checks that no test depends
# on what another left behind. CI runs only the shuffled entries: a test
# that passes among all the others of its binary in a random order passes
# among those of its suite, and the sanitizers' start is paid once a binary.
#
# The suites are listed when ctest runs (as gtest_discover_tests' PRE_TEST
# mode does): the binary is asked for its tests once after each build, and
# the entries are written to a file ctest includes.
#
# With QO_TESTS_SHUFFLED on and SHARDS n above 1, the binary's tests are
# split into n entries (GoogleTest's sharding: test k of the listing runs in
# entry k mod n), each run in one process in shuffled order: a binary that
# takes far longer than the others no longer runs alone at the end.
#
# qo_add_suite_tests(<target> [SHARDS <n>] [ENVIRONMENT <var=value>...])
option(QO_TESTS_SHUFFLED "ctest runs each test binary once, in shuffled order" OFF)

function(qo_add_suite_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "ENVIRONMENT")
  if(NOT arg_SHARDS)
    set(arg_SHARDS 1)
  endif()
  set(ctest_file_base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(include_file "${ctest_file_base}_suites_include.cmake")
  # The entries of each mode have their own file, so switching the option
  # lists the binary again.
  if(QO_TESTS_SHUFFLED)
    set(tests_file "${ctest_file_base}_shuffled.cmake")
  else()
    set(tests_file "${ctest_file_base}_suites.cmake")
  endif()
  string(REPLACE ";" "\\;" environment "${arg_ENVIRONMENT}")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(\"$<TARGET_FILE:${target}>\" IS_NEWER_THAN \"${tests_file}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/SuiteTestsList.cmake\")
  qo_write_suite_tests(\"$<TARGET_FILE:${target}>\" \"${target}\" \"${tests_file}\"
                       \"${CMAKE_CURRENT_BINARY_DIR}\" \"${environment}\" \"${QO_TESTS_SHUFFLED}\"
                       \"${arg_SHARDS}\")
endif()
include(\"${tests_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
