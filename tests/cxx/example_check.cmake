# The README's C++ example: README.md holds example.cpp verbatim, and the
# program prints example.out.
#
#   cmake -DPROGRAM=... -DSOURCE=example.cpp -DEXPECTED=example.out -DREADME=README.md -P example_check.cmake
file(READ "${SOURCE}" source)
file(READ "${README}" readme)
string(FIND "${readme}" "${source}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "README.md does not hold ${SOURCE} as it is")
endif()
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "the example exits with ${result}:\n${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the example prints\n${output}\ninstead of\n${expected}")
endif()
