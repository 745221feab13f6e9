# Run by ctest (see SuiteTests.cmake): lists a GoogleTest binary's suites
# and writes one ctest entry per suite, or with `shuffled` on one entry for
# the whole binary in shuffled order.
function(qo_write_suite_tests executable target tests_file working_dir environment shuffled shards)
  if(shuffled)
    # ctest starts the entries of the highest cost first; the largest
    # binaries hold the most tests, so their size stands for their time and
    # the longest runs do not start last.
    file(SIZE "${executable}" bytes)
    math(EXPR cost "${bytes} / 100000")
    if(shards LESS_EQUAL 1)
      file(WRITE "${tests_file}"
           "add_test(\"${target}\" \"${executable}\" --gtest_shuffle --gtest_brief=1)\n"
           "set_tests_properties(\"${target}\" PROPERTIES WORKING_DIRECTORY \"${working_dir}\""
           " ENVIRONMENT \"${environment}\" COST ${cost})\n")
      return()
    endif()
    # Each shard is one entry of the binary's cost, named <target>.shard<i>.
    set(content "")
    math(EXPR last "${shards} - 1")
    foreach(i RANGE ${last})
      string(APPEND content
             "add_test(\"${target}.shard${i}\" \"${executable}\" --gtest_shuffle --gtest_brief=1)\n"
             "set_tests_properties(\"${target}.shard${i}\" PROPERTIES WORKING_DIRECTORY \"${working_dir}\""
             " ENVIRONMENT \"${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}\" COST ${cost})\n")
    endforeach()
    file(WRITE "${tests_file}" "${content}")
    return()
  endif()
  execute_process(COMMAND "${executable}" --gtest_list_tests
                  WORKING_DIRECTORY "${working_dir}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
                  TIMEOUT 120)
  if(NOT status EQUAL 0)
    # A binary that cannot even list its tests fails as one entry, with
    # what it printed.
    file(WRITE "${tests_file}"
         "add_test(\"${target}.list\" \"${executable}\" --gtest_list_tests)\n"
         "set_tests_properties(\"${target}.list\" PROPERTIES WORKING_DIRECTORY \"${working_dir}\")\n")
    return()
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(content "")
  foreach(line IN LISTS lines)
    # A suite line starts in the first column and ends its name with a dot
    # ("Suite." or "Prefix/Suite.  # TypeParam = ..."); test lines are
    # indented.
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
      set(suite "${CMAKE_MATCH_1}")
      set(name "${target}.${suite}")
      string(APPEND content
             "add_test(\"${name}\" \"${executable}\" \"--gtest_filter=${suite}.*\" --gtest_brief=1)\n"
             "set_tests_properties(\"${name}\" PROPERTIES WORKING_DIRECTORY \"${working_dir}\""
             " ENVIRONMENT \"${environment}\")\n")
    endif()
  endforeach()
  file(WRITE "${tests_file}" "${content}")
endfunction()
