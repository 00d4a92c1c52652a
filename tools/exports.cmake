# Derives the export definitions of a shared library from its export list
# (lib/exports, cr/exports), one line per export: "name ordinal kind", with
# an optional fourth column (the shape) that this function ignores:
#   - an ELF version script that makes exactly those names global and hides
#     everything else;
#   - a Windows module-definition file that exports them under their ordinals
#     and their decorated names (_bcdadd), or with PLAIN_NAMES under their
#     own names.
#
#   decima_export_files(EXPORTS MAP DEF [LIBRARY name] [PLAIN_NAMES])
function(decima_export_files exports_file map_file def_file)
  cmake_parse_arguments(PARSE_ARGV 3 arg "PLAIN_NAMES" "LIBRARY" "")
  if(NOT arg_LIBRARY)
    set(arg_LIBRARY decima)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${exports_file})
  file(STRINGS ${exports_file} lines REGEX "^[a-z0-9_]+ [0-9]+ (func|data)( [a-z_]+)?$")
  set(map "{\n  global:\n")
  set(def "LIBRARY ${arg_LIBRARY}\nEXPORTS\n")
  foreach(line IN LISTS lines)
    string(REPLACE " " ";" fields "${line}")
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
