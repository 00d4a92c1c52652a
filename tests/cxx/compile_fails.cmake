# Checks that ill-formed uses of the C++ layer are compile-time errors, for
# the right reason: each case is a one-line program that must fail to
# compile with its expected text in the diagnostics, and a well-formed
# control program must compile with the same command.
#
#   cmake -DCOMPILER=... -DFLAGS="..." -DWORK_DIR=... -DMODE=literals|fmt|std -P compile_fails.cmake
#
# In the lists below "@" stands for ";", which CMake takes as a list separator,
# and "|" separates a program's line from the text its diagnostics must hold.
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
file(MAKE_DIRECTORY "${WORK_DIR}")

if(MODE STREQUAL "literals")
  set(prelude "#include <decima/decimal.hpp>\nusing namespace decima::literals;\n")
  set(control "auto x = 1'000.000'1_dec + 0.1_dec + 012_dec@")
  set(cases
    "auto x = 0x10_dec@|decimal_literal_is_malformed"
    "auto x = 0x1p3_dec@|decimal_literal_is_malformed"
    "auto x = 0b101_dec@|decimal_literal_is_malformed"
    "auto x = 1e10000_dec@|decimal_literal_is_out_of_range"
    "auto x = 1e-10000_dec@|decimal_literal_is_out_of_range"
    "auto x = 99999999999999999999999999999999999999999999999999999999995e9941_dec@|decimal_literal_is_out_of_range"
    "decima::Decimal x = 1.5@|delete")
elseif(MODE STREQUAL "fmt")
  set(prelude "#include <decima/fmt.hpp>\n")
  set(control "std::string f(decima::Decimal x) { return fmt::format(\"{:+012.3e}\", x)@ }")
  set(cases
    "std::string f(decima::Decimal x) { return fmt::format(\"{:L}\", x)@ }|locale-specific"
    "std::string f(decima::Decimal x) { return fmt::format(\"{:d}\", x)@ }|invalid format type"
    "std::string f(decima::Decimal x) { return fmt::format(\"{:{}}\", x, 1.5)@ }|integer")
elseif(MODE STREQUAL "std")
  set(prelude "#include <decima/decimal.hpp>\n#include <format>\n")
  set(control "std::string f(decima::Decimal x) { return std::format(\"{:+012.3e}\", x)@ }")
  set(cases
    "std::string f(decima::Decimal x) { return std::format(\"{:L}\", x)@ }|locale-specific"
    "std::string f(decima::Decimal x) { return std::format(\"{:d}\", x)@ }|invalid format type")
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()

function(try_compile_line name line result_var output_var)
  set(source "${WORK_DIR}/${name}.cpp")
  string(REPLACE "@" ";" line "${line}")
  file(WRITE "${source}" "${prelude}${line}\n")
  execute_process(COMMAND ${COMPILER} ${flags} -fsyntax-only "${source}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

try_compile_line(control "${control}" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the control program does not compile:\n${control}\n${output}")
endif()

set(failures 0)
set(index 0)
foreach(entry IN LISTS cases)
  string(FIND "${entry}" "|" bar REVERSE)
  string(SUBSTRING "${entry}" 0 ${bar} line)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${entry}" ${after} -1 expected)
  try_compile_line(case${index} "${line}" result output)
  if(result EQUAL 0)
    message(SEND_ERROR "compiles, but must not: ${line}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT output MATCHES "${expected}")
    message(SEND_ERROR "fails without \"${expected}\" in its diagnostics: ${line}\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
list(LENGTH cases count)
message(STATUS "${MODE}: ${count} ill-formed programs rejected, the control compiles")
