# What the compiler says about the headers, run by CTest as `cmake -P`:
#   MODE=standard    below C++20 <decima/decimal.hpp> itself gives one error
#                    that says what it needs; in C++20 it compiles alone and includes
#                    none of the stream headers (<ostream>, <istream>,
#                    <iostream>), which <decima/iostream.hpp> brings.
#   MODE=std_format  with a standard library that has std::format without
#                    announcing it (libc++ 16 with -fexperimental-library):
#                    a use of the formatter without DECIMA_STD_FORMAT says how
#                    to turn it on, and DECIMA_STD_FORMAT where the library
#                    keeps <format> behind -fexperimental-library says so.
#
#   cmake -DCOMPILER=... -DFLAGS="..." -DWORK_DIR=... -DMODE=... -P compile_messages.cmake
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# compile(NAME SOURCE_TEXT RESULT OUTPUT [extra flags...])
function(compile name text result_var output_var)
  set(source "${WORK_DIR}/${name}.cpp")
  file(WRITE "${source}" "${text}")
  execute_process(COMMAND ${COMPILER} ${ARGN} "${source}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

# Fails unless the compilation failed with exactly one error whose text
# matches `expected`.
function(expect_one_error name text expected)
  compile(${name} "${text}" result output ${ARGN})
  string(REGEX MATCHALL "error:" errors "${output}")
  list(LENGTH errors count)
  if(result EQUAL 0)
    message(FATAL_ERROR "${name}: compiles, but must not:\n${text}")
  elseif(NOT output MATCHES "${expected}" OR NOT count EQUAL 1)
    message(FATAL_ERROR "${name}: want one error saying \"${expected}\", got ${count}:\n${output}")
  endif()
endfunction()

set(program "#include <decima/decimal.hpp>\nint main() { return decima::to_string(decima::sqrt(2)).empty() ? 1 : 0; }\n")
if(MODE STREQUAL "standard")
  set(cxx17_flags ${flags})
  list(TRANSFORM cxx17_flags REPLACE "^-std=c\\+\\+20$" "-std=c++17")
  expect_one_error(cxx17 "#include <decima/decimal.hpp>\nint main() {}\n" "needs C\\+\\+20" ${cxx17_flags} -fsyntax-only)

  compile(alone "${program}" result output ${flags} -fsyntax-only)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "<decima/decimal.hpp> alone does not compile:\n${output}")
  endif()
  compile(headers "${program}" result output ${flags} -M)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "listing the headers failed:\n${output}")
  endif()
  string(REGEX MATCHALL "[^ \t\n\\\\]*/(ostream|istream|iostream)[ \t\n]" streams "${output} ")
  if(streams)
    message(FATAL_ERROR "<decima/decimal.hpp> includes stream headers: ${streams}")
  endif()
  message(STATUS "below C++20 one error; in C++20 no stream header")
elseif(MODE STREQUAL "std_format")
  list(FILTER flags EXCLUDE REGEX "^-DDECIMA_STD_FORMAT")
  expect_one_error(std_format_off
    "#include <format>\n#include <string>\n${program}std::string f(decima::Decimal x) { return std::format(\"{}\", x); }\n"
    "define DECIMA_STD_FORMAT" ${flags} -fsyntax-only)
  set(no_experimental ${flags})
  list(FILTER no_experimental EXCLUDE REGEX "^-fexperimental-library$")
  expect_one_error(std_format_experimental "${program}" "fexperimental-library"
    ${no_experimental} -DDECIMA_STD_FORMAT=1 -fsyntax-only)
  message(STATUS "the std::formatter's absence is explained")
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
