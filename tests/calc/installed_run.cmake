# The calculator after `cmake --install` into a fresh prefix, run as
# `cmake -P` by CTest: the installed program evaluates from its installed
# place, and the manual page is installed beside it.
#   -DBUILD_DIR=...  the build tree to install
#   -DWORK_DIR=...   scratch directory of this test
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

# (arguments, standard input, standard output, exit status)
function(expect_run arguments input want_out want_status)
  file(WRITE ${WORK_DIR}/input "${input}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${programs} ${arguments}
    INPUT_FILE ${WORK_DIR}/input
    RESULT_VARIABLE status OUTPUT_VARIABLE got ERROR_VARIABLE err)
  if(NOT status STREQUAL "${want_status}" OR NOT got STREQUAL "${want_out}")
    message(FATAL_ERROR "installed decima ${arguments}: exit ${status}, stdout [${got}], stderr [${err}]; "
      "want exit ${want_status}, stdout [${want_out}]")
  endif()
endfunction()

expect_run("sqrt(2);30!;-2^2" "" "1.414213562373095048801688724209698078569671875376948073176\n265252859812191058636308480000000\n-4\n" 0)
expect_run("-d;20;pi*1E+100" "" "3.1415926535897932385e+100\n" 0)
expect_run("" "x=2; x^10\n" "1024\n" 0)
expect_run("ln(-1)" "" "" 1)
