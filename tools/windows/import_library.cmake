# The import library through which programs link decima.dll by ordinal.
#
# decima_ordinal_import_library(TARGET EXPORTS_FILE): after TARGET (the DLL)
# is linked, replace the import library that the linker wrote for it (which
# imports by name) with one made by dlltool from a module-definition file in
# which every export of EXPORTS_FILE is "name @ordinal NONAME": a program
# linked against it has only ordinals in its import table. The DLL itself
# keeps its export names; they are simply not used for binding.
function(decima_ordinal_import_library target exports_file)
  if(NOT CMAKE_DLLTOOL)
    message(FATAL_ERROR "dlltool is needed for the import library of ${target}")
  endif()
  decima_export_entries(${exports_file} entries)
  set(def "EXPORTS\n")
  foreach(entry IN LISTS entries)
    string(REPLACE ":" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 ordinal)
    list(GET fields 2 kind)
    # The C name (the compiler adds the underscore of the 32-bit decoration)
    # bound to the ordinal alone. Data has no call thunk, only __imp__name.
    if(kind STREQUAL "data")
      string(APPEND def "  ${name} @${ordinal} NONAME DATA\n")
    else()
      string(APPEND def "  ${name} @${ordinal} NONAME\n")
    endif()
  endforeach()
  set(def_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_by_ordinal.def)
  file(WRITE ${def_file} "${def}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def_file}
      --dllname $<TARGET_FILE_NAME:${target}>
      --output-lib $<TARGET_LINKER_FILE:${target}>
    COMMENT "Import library of ${target} binding by ordinal"
    VERBATIM)
endfunction()
