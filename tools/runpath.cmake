# decima_program_runpath(TARGET [LIBRARY...]): lets the loader find the
# project's shared libraries (libdecima.so, and the other LIBRARY targets
# named, such as decima_cr) for a program of this project through run path
# entries relative to the executable ($ORIGIN): the way from the installed
# binary to the installed libraries, and the ways from the program's build
# directory to the libraries' build directories (the same "../lib" in the
# usual layout). The binary is linked with its final run path, so no
# build-time path with an empty (current directory) entry is ever written;
# the entries are DT_RUNPATH, not DT_RPATH. Nothing on Windows, where the
# DLLs are found beside the program.
function(decima_program_runpath target)
  if(WIN32)
    return()
  endif()
  file(RELATIVE_PATH installed_rel ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  get_target_property(program_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT program_dir)
    get_target_property(program_dir ${target} BINARY_DIR)
  endif()
  set(runpath "$ORIGIN/${installed_rel}")
  foreach(library IN ITEMS decima ${ARGN})
    get_target_property(library_dir ${library} LIBRARY_OUTPUT_DIRECTORY)
    if(NOT library_dir)
      get_target_property(library_dir ${library} BINARY_DIR)
    endif()
    file(RELATIVE_PATH build_rel ${program_dir} ${library_dir})
    list(APPEND runpath "$ORIGIN/${build_rel}")
  endforeach()
  list(REMOVE_DUPLICATES runpath)
  set_target_properties(${target} PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "${runpath}")
  target_link_options(${target} PRIVATE -Wl,--enable-new-dtags)
endfunction()
