# decima_find_mpmath_python(): sets DECIMA_MPMATH_PYTHON to a Python 3
# interpreter that can import mpmath, for the table generators
# (tools/gentables) and the tests that take mpmath as their reference. The
# candidates, in order: DECIMA_MPMATH_PYTHON when the user sets it, the
# interpreter find_package(Python3) chooses, the python3 first on PATH, and
# the system's own /usr/bin/python3, where Debian's python3-mpmath (which
# tools/install-deps.sh installs) is found even when another python3 comes
# first on PATH. The first one that imports mpmath is kept in the cache;
# without one the variable is empty and a warning says what to install.
function(decima_find_mpmath_python)
  if(DECIMA_MPMATH_PYTHON)
    return()
  endif()
  find_package(Python3 COMPONENTS Interpreter QUIET)
  find_program(decima_path_python3 NAMES python3 NO_CACHE)
  set(candidates ${Python3_EXECUTABLE} ${decima_path_python3} /usr/bin/python3)
  list(REMOVE_DUPLICATES candidates)
  foreach(candidate IN LISTS candidates)
    if(NOT EXISTS ${candidate})
      continue()
    endif()
    execute_process(COMMAND ${candidate} -c "import mpmath"
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(rc STREQUAL "0")
      set(DECIMA_MPMATH_PYTHON ${candidate} CACHE FILEPATH "A Python 3 interpreter that imports mpmath")
      message(STATUS "Python with mpmath: ${candidate}")
      return()
    endif()
  endforeach()
  message(WARNING "No Python 3 interpreter here imports mpmath (tried: ${candidates}), so the "
    "check of the generated tables will be skipped. Install Debian's python3-mpmath "
    "(tools/install-deps.sh does), or set DECIMA_MPMATH_PYTHON to an interpreter that has it.")
endfunction()
