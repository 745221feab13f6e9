# One ctest entry per GoogleTest suite of a test binary.
#
# A test process pays its start (loading the binary, the sanitizers' set-up,
# the layer's globals) before its first test; one process per test paid it
# two thousand times over. One process per suite keeps suites apart and lets
# ctest spread them over the cores; the tests of one suite share a process,
# and the shuffled one-process run of every binary checks that no test
# depends on what another left behind.
#
# The suites are listed when ctest runs (as gtest_discover_tests' PRE_TEST
# mode does): the binary is asked for its tests once after each build, and
# the entries are written to a file ctest includes.
#
# qo_add_suite_tests(<target> [ENVIRONMENT <var=value>...])
function(qo_add_suite_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  set(ctest_file_base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(include_file "${ctest_file_base}_suites_include.cmake")
  set(tests_file "${ctest_file_base}_suites.cmake")
  string(REPLACE ";" "\\;" environment "${arg_ENVIRONMENT}")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(\"$<TARGET_FILE:${target}>\" IS_NEWER_THAN \"${tests_file}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/SuiteTestsList.cmake\")
  qo_write_suite_tests(\"$<TARGET_FILE:${target}>\" \"${target}\" \"${tests_file}\"
                       \"${CMAKE_CURRENT_BINARY_DIR}\" \"${environment}\")
endif()
include(\"${tests_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
