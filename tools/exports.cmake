# Reads an export file (lib/exports: "name ordinal kind shape [key=value ...]
# [# comment]", see tools/registry/registry.py) and derives the export
# definitions of a shared library from it:
#   - an ELF version script that makes exactly those names global and hides
#     everything else;
#   - a Windows module-definition file that exports them under their ordinals
#     and their decorated names (_bcdadd), or with PLAIN_NAMES under their
#     own names.

# decima_export_entries(EXPORTS_FILE OUT): OUT is the list of the file's
# exports as "name:ordinal:kind" in the file's order. A line that is not a
# comment and does not start with a name, an ordinal and a kind of func or
# data stops the configuration.
function(decima_export_entries exports_file out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${exports_file})
  file(STRINGS ${exports_file} lines)
  set(entries "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)[ \t]+([0-9]+)[ \t]+(func|data)[ \t]+[a-z_]+")
      message(FATAL_ERROR "${exports_file}: malformed export line: ${line}")
    endif()
    list(APPEND entries "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}:${CMAKE_MATCH_3}")
  endforeach()
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

# decima_export_files(EXPORTS_FILE MAP_FILE DEF_FILE [LIBRARY name]
#                     [PLAIN_NAMES]): writes the version script and the
# module-definition file of the library (the DLL named by LIBRARY, by default
# decima).
function(decima_export_files exports_file map_file def_file)
  cmake_parse_arguments(PARSE_ARGV 3 arg "PLAIN_NAMES" "LIBRARY" "")
  set(dll_name decima)
  if(arg_LIBRARY)
    set(dll_name ${arg_LIBRARY})
  endif()
  decima_export_entries(${exports_file} entries)
  set(map "{\n  global:\n")
  set(def "LIBRARY ${dll_name}\nEXPORTS\n")
  foreach(entry IN LISTS entries)
    string(REPLACE ":" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 ordinal)
    list(GET fields 2 kind)
    string(APPEND map "    ${name};\n")
    # "_bcdadd = bcdadd @28": the export is named with the leading
    # underscore of the 32-bit C decoration and refers to the C function.
    set(export_name "_${name} = ${name}")
    if(arg_PLAIN_NAMES)
      set(export_name "${name}")
    endif()
    if(kind STREQUAL "data")
      string(APPEND def "  ${export_name} @${ordinal} DATA\n")
    else()
      string(APPEND def "  ${export_name} @${ordinal}\n")
    endif()
  endforeach()
  string(APPEND map "  local:\n    *;\n};\n")
  file(WRITE ${map_file} "${map}")
  file(WRITE ${def_file} "${def}")
endfunction()
