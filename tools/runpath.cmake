# decima_program_runpath(TARGET): lets the loader find libdecima.so for a
# program of this project through run path entries relative to the
# executable ($ORIGIN): the way from the installed binary to the installed
# library, and the way from the program's build directory to the library's
# build directory (the same "../lib" in the usual layout). The binary is
# linked with its final run path, so no build-time path with an empty
# (current directory) entry is ever written; the entries are DT_RUNPATH, not
# DT_RPATH. Nothing on Windows, where the DLL is found beside the program.
function(decima_program_runpath target)
  if(WIN32)
    return()
  endif()
  file(RELATIVE_PATH installed_rel ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  get_target_property(program_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT program_dir)
    get_target_property(program_dir ${target} BINARY_DIR)
  endif()
  get_target_property(library_dir decima LIBRARY_OUTPUT_DIRECTORY)
  if(NOT library_dir)
    get_target_property(library_dir decima BINARY_DIR)
  endif()
  file(RELATIVE_PATH build_rel ${program_dir} ${library_dir})
  set(runpath "$ORIGIN/${installed_rel}" "$ORIGIN/${build_rel}")
  list(REMOVE_DUPLICATES runpath)
  set_target_properties(${target} PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "${runpath}")
  target_link_options(${target} PRIVATE -Wl,--enable-new-dtags)
endfunction()
