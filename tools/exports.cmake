# Derives the export definitions of the shared library from lib/exports, the
# single list of export names, ordinals and kinds:
#   - an ELF version script that makes exactly those names global and hides
#     everything else;
#   - a Windows module-definition file that exports them under their ordinals.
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
    if(kind STREQUAL "data")
      string(APPEND def "  ${name} @${ordinal} DATA\n")
    else()
      string(APPEND def "  ${name} @${ordinal}\n")
    endif()
  endforeach()
  string(APPEND map "  local:\n    *;\n};\n")
  file(WRITE ${map_file} "${map}")
  file(WRITE ${def_file} "${def}")
endfunction()
