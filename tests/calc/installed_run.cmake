# The calculator after `cmake --install` into a fresh prefix, run as
# `cmake -P` by CTest: the manual page is installed beside the program, and
# every table of calc_test passes against the installed program, run from its
# installed place without LD_LIBRARY_PATH.
#   -DBUILD_DIR=...  the build tree to install
#   -DWORK_DIR=...   scratch directory of this test
#   -DCALC_TEST=...  the calc_test program
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

file(GLOB_RECURSE programs ${WORK_DIR}/prefix/*/decima)
list(LENGTH programs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one installed decima, found: ${programs}")
endif()
file(GLOB_RECURSE pages ${WORK_DIR}/prefix/decima.1)
if(NOT pages MATCHES "/man1/decima.1$")
  message(FATAL_ERROR "the manual page decima.1 is not installed")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH DECIMA_CALC_PROGRAM=${programs}
    ${CALC_TEST} --gtest_brief=1
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "calc_test against the installed ${programs} failed (${rc}):\n${out}\n${err}")
endif()
message(STATUS "calc_test passed against the installed ${programs}")
