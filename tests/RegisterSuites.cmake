# Registers a GoogleTest executable's tests with ctest, run after each link: one ctest test per suite, so a process
# (and the sanitizers' start and leak check) serves a whole suite, and one per test for the suites in SPLIT_SUITES,
# the long ones, which start first and spread over the cores.
#
# In: TEST_EXECUTABLE, CTEST_FILE (written), WORKING_DIR, SPLIT_SUITES (a ;-list of suite names, without the
# instantiation prefix), TIMEOUT.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests WORKING_DIRECTORY "${WORKING_DIR}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${errors}")
endif()

string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(suite "")
set(split OFF)

function(add_one name filter cost)
  set(properties "TIMEOUT ${TIMEOUT}")
  if(cost)
    string(APPEND properties " COST ${cost}")
  endif()
  string(APPEND script "add_test([=[${name}]=] \"${TEST_EXECUTABLE}\" [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY \"${WORKING_DIR}\" ${properties})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^.*/" "" bare "${suite}")
    if(bare IN_LIST SPLIT_SUITES)
      set(split ON)
    else()
      set(split OFF)
      add_one("${suite}" "${suite}.*" "")
    endif()
  elseif(split AND line MATCHES "^  ([^ ]+)")
    add_one("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}" 1000)
  endif()
endforeach()

file(WRITE "${CTEST_FILE}" "${script}")
