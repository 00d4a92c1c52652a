# Program-level checks of decprobe, run by CTest as `cmake -P`:
#   -DMODE=output          decprobe writes exactly the three expected lines
#                          on stdout, nothing on stderr, and exits with 0
#   -DMODE=relocated       a copy of decprobe with the library beside it in
#                          ../lib runs anywhere; without the library the copy
#                          does not start (the loader refuses it)
#   -DMODE=installed       `cmake --install` into a fresh prefix; the
#                          installed decprobe gives the expected output
#   -DMODE=binding         ELF: libdecima.so.1 is a needed entry, the run
#                          path is relative to the executable, and the
#                          twenty imports are bound by name
# Other variables: DECPROBE (the built program), LIBRARY (the built shared
# object), BUILD_DIR, WORK_DIR (scratch directory of this test), READELF.
cmake_minimum_required(VERSION 3.25)

set(expected_output
"+1.772453850905516027298167483341145182797549456122387128213E+0000
+8.862269254527580136490837416705725913987747280611935641013E-0001
+1.241391559253607267086228904737337503852148635467776000000E+0061
")

# The twenty exports decprobe imports.
set(import_functions
  bcdadd bcdcmp bcddiv bcdexp bcdfrac bcdlgamma bcdmov bcdmul bcdpoly bcdsin
  bcdsqrt bcdsub)
set(import_data factr gmma23d gmma23n k0 kmaxgam kp1 kpi kpmax)

# Runs `program` with no arguments and no input and checks the whole output.
function(expect_program_output program)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${program}
    INPUT_FILE /dev/null
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${program} exited with '${rc}'\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  if(NOT out STREQUAL expected_output)
    message(FATAL_ERROR "${program} wrote\n[${out}]\ninstead of\n[${expected_output}]")
  endif()
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "${program} wrote to stderr:\n${err}")
  endif()
endfunction()

function(fresh_dir dir)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
endfunction()

if(MODE STREQUAL "output")
  expect_program_output(${DECPROBE})

elseif(MODE STREQUAL "relocated")
  get_filename_component(program_name ${DECPROBE} NAME)
  get_filename_component(library_name ${LIBRARY} NAME)  # the soname
  fresh_dir(${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR}/bin ${WORK_DIR}/lib)
  file(COPY ${DECPROBE} DESTINATION ${WORK_DIR}/bin)
  set(copy ${WORK_DIR}/bin/${program_name})

  # With the library one level up, as in the build tree and an installation.
  file(COPY_FILE ${LIBRARY} ${WORK_DIR}/lib/${library_name})  # follows the symlink
  expect_program_output(${copy})

  # Without it the program must not start at all.
  file(REMOVE ${WORK_DIR}/lib/${library_name})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${copy}
    INPUT_FILE /dev/null
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc STREQUAL "0" OR NOT out STREQUAL "")
    message(FATAL_ERROR "decprobe ran without ${library_name}: exit '${rc}', stdout:\n${out}")
  endif()
  if(NOT err MATCHES "${library_name}")
    message(FATAL_ERROR "expected a loader error naming ${library_name}, got:\n${err}")
  endif()

elseif(MODE STREQUAL "installed")
  fresh_dir(${WORK_DIR})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
  endif()
  file(GLOB_RECURSE installed_programs ${WORK_DIR}/prefix/*/decprobe)
  list(LENGTH installed_programs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one installed decprobe, found: ${installed_programs}")
  endif()
  expect_program_output(${installed_programs})

elseif(MODE STREQUAL "binding")
  execute_process(COMMAND ${READELF} -d -W ${DECPROBE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE dynamic)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${READELF} -d failed")
  endif()
  if(NOT dynamic MATCHES "\\(NEEDED\\)[^\n]*\\[libdecima\\.so\\.1\\]")
    message(FATAL_ERROR "libdecima.so.1 is not a needed entry:\n${dynamic}")
  endif()
  if(NOT dynamic MATCHES "\\(RUNPATH\\)[^\n]*\\[\\$ORIGIN/")
    message(FATAL_ERROR "no RUNPATH relative to \$ORIGIN:\n${dynamic}")
  endif()
  if(dynamic MATCHES "\\(RPATH\\)")
    message(FATAL_ERROR "DT_RPATH present (want DT_RUNPATH only):\n${dynamic}")
  endif()

  # Every import is a dynamic relocation against its name, resolved by the
  # loader; the functions are undefined in decprobe itself (the data may be
  # copied into the executable by a copy relocation, still bound by name).
  execute_process(COMMAND ${READELF} --dyn-syms -W ${DECPROBE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE symbols)
  execute_process(COMMAND ${READELF} -r -W ${DECPROBE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE relocations)
  foreach(name IN LISTS import_functions import_data)
    if(NOT relocations MATCHES " ${name} \\+ 0\n")
      message(FATAL_ERROR "no dynamic relocation binds ${name}:\n${relocations}")
    endif()
  endforeach()
  foreach(name IN LISTS import_functions)
    if(NOT symbols MATCHES "FUNC +GLOBAL +DEFAULT +UND ${name}\n")
      message(FATAL_ERROR "${name} is not an undefined function of decprobe:\n${symbols}")
    endif()
  endforeach()
  # Nothing is loaded at run time.
  if(symbols MATCHES " dlopen[@\n]")
    message(FATAL_ERROR "decprobe imports dlopen")
  endif()

else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
