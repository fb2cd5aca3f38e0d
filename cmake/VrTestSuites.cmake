# Writes one ctest entry a test suite of a gtest binary (one process a suite, not one a case: a process
# start costs more than most cases under the sanitizers). Run after each build of the binary:
#   cmake -D TEST_BINARY=... -D OUT=... -D "TEST_ENV=NAME=VALUE|NAME=VALUE" [-D TEST_EMULATOR=...] -P VrTestSuites.cmake
# A cross build's binary runs under TEST_EMULATOR (a list: the emulator and its options).
execute_process(COMMAND ${TEST_EMULATOR} "${TEST_BINARY}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_BINARY} --gtest_list_tests failed (${status})")
endif()
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE "|" ";" env "${TEST_ENV}")
set(runner "")
foreach(word IN LISTS TEST_EMULATOR)
  string(APPEND runner "[=[${word}]=] ")
endforeach()
set(text "")
foreach(line IN LISTS lines)
  # A suite line is not indented and ends with a dot (a comment may follow: "Suite.  # TypeParam = int").
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND text "add_test([=[${suite}]=] ${runner}[=[${TEST_BINARY}]=] [=[--gtest_filter=${suite}.*]=])\n"
           "set_tests_properties([=[${suite}]=] PROPERTIES ENVIRONMENT \"${env}\")\n")
  endif()
endforeach()
file(WRITE "${OUT}.new" "${text}")
# Rewritten only when the list changed, so ctest's cost data keeps its names.
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
