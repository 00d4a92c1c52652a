# The lists generated from an export file at build time (generate.py).
#
# decima_registry_header(TARGET EXPORTS_FILE PREFIX HEADER): the interface
# library TARGET whose users can include HEADER, the X-macro list of
# EXPORTS_FILE's functions and data (PREFIX_FUNCTIONS, PREFIX_DATA); the
# header is written again when the export file or the generator changes.
# Needs find_package(Python3 COMPONENTS Interpreter) in the caller's scope.
function(decima_registry_header target exports_file prefix header)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(tools ${PROJECT_SOURCE_DIR}/tools/registry)
  add_custom_command(OUTPUT ${dir}/${header}
    COMMAND Python3::Interpreter ${tools}/generate.py ${exports_file} ${dir}/${header} --prefix ${prefix}
    DEPENDS ${exports_file} ${tools}/generate.py ${tools}/registry.py
    COMMENT "Generating ${header} from ${exports_file}"
    VERBATIM)
  add_custom_target(${target}_generate DEPENDS ${dir}/${header})
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${dir})
  add_dependencies(${target} ${target}_generate)
endfunction()
