# Derives the export definitions of the shared library from lib/exports, the
# single list of export names, ordinals and kinds:
#   - an ELF version script that makes exactly those names global and hides
#     everything else;
#   - a Windows module-definition file that exports them under their ordinals
#     and their decorated names (_bcdadd).
function(decima_export_files exports_file map_file def_file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${exports_file})
  file(STRINGS ${exports_file} lines REGEX "^[a-z0-9]+ [0-9]+ (func|data)$")
  set(map "{\n  global:\n")
  set(def "LIBRARY decima\nEXPORTS\n")
  foreach(line IN LISTS lines)
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 name)
    list(GET fields 1 ordinal)
    list(GET fields 2 kind)
    string(APPEND map "    ${name};\n")
    # "_bcdadd = bcdadd @28": the export is named with the leading
    # underscore of the 32-bit C decoration and refers to the C function.
    if(kind STREQUAL "data")
      string(APPEND def "  _${name} = ${name} @${ordinal} DATA\n")
    else()
      string(APPEND def "  _${name} = ${name} @${ordinal}\n")
    endif()
  endforeach()
  string(APPEND map "  local:\n    *;\n};\n")
  file(WRITE ${map_file} "${map}")
  file(WRITE ${def_file} "${def}")
endfunction()
