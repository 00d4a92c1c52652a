# The package used from outside the build tree, as its users use it; run by
# CTest as `cmake -P`. A failure of any step fails the test.
#   -DMODE=installed     `cmake --install --prefix` into a fresh prefix: the
#                        headers, the libraries with their SONAME links,
#                        decima.pc, decima-cr.pc and the CMake package are
#                        there; C programs built with the C compiler and
#                        `pkg-config --cflags --libs decima` (and decima-cr)
#                        run. Then a DESTDIR staging of another
#                        prefix, used where it lies (a relocated package): its
#                        decima.pc names the prefix without DESTDIR, and the
#                        consumer project, built through find_package with only
#                        that tree to search, runs its C program (decima::decima),
#                        its C++ program (decima::cxx, the installed headers
#                        under include/decima/) and its program of the
#                        correctly rounded library (decima::cr, found as the
#                        component cr). The version file accepts
#                        requests of the same major version up to VERSION.
#   -DMODE=subdirectory  the consumer project adds this source tree with
#                        add_subdirectory: it links the same decima::decima,
#                        none of the tests is configured, and installing the
#                        consumer project installs the library and the package
#                        files without the driver (DECIMA_BUILD_DRIVER=OFF).
# Other variables: SOURCE_DIR (of decima), VERSION, BUILD_DIR, CONFIG, CONSUMER_DIR,
# WORK_DIR (scratch directory of this test), GENERATOR, MAKE_PROGRAM,
# C_COMPILER, C_FLAGS, CXX_COMPILER, CXX_FLAGS, SANITIZED, LIBDIR, INCLUDEDIR,
# PKG_CONFIG, READELF.
cmake_minimum_required(VERSION 3.25)

# The programs of the consumer project and what each prints.
set(consumer_programs c_consumer cxx_consumer cr_consumer)
set(c_consumer_output "1414213562373095048801688724209698078569671875376948073176\n")
string(CONCAT cr_consumer_output
  "1.414213562373095048801688724209698078569671875376948073177 2\n"
  "0.3333333333333333333333333333333333333333333333333333333334 2\n")
# The libraries the cr program needs: decima_cr alone.
set(cr_consumer_libraries libdecima_cr)
set(pkg_config_cr_consumer_libraries libdecima_cr)
string(CONCAT cxx_consumer_output
  "1.414213562373095048801688724209698078569671875376948073177 1.4142135624 1.41421356237309504880e+00\n"
  "0.3333333333333333333333333333333333333333333333333333333333 0.3333333333 3.33333333333333333333e-01\n"
  "1.414213562373095048801688724209698078569671875376948073176 1.4142135624 1.41421356237309504880e+00\n"
  "0.3 0.3000000000 3.00000000000000000000e-01\n")
# The C++ program needs decima_cr too: the cxx component brings it.
set(cxx_consumer_libraries libdecima libdecima_cr)

# Strict warnings for the consumers' own code: the installed header must
# compile cleanly in a user's program.
set(consumer_c_flags "-Wall -Wextra -Wpedantic -Werror ${C_FLAGS}")
set(consumer_cxx_flags "-Wall -Wextra -Wpedantic -Wconversion -Werror ${CXX_FLAGS}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "0")
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${command}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

function(fresh_dir dir)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
endfunction()

function(expect_files root)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS ${root}/${file})
      message(FATAL_ERROR "not installed: ${root}/${file}")
    endif()
  endforeach()
endfunction()

# The program prints what it should, and its library dependencies are the
# SONAMEs (libdecima.so.1, and those its name lists in
# ${name}_libraries).
function(expect_consumer program expected)
  run(${READELF} -d -W ${program})
  get_filename_component(name ${program} NAME)
  set(libraries libdecima)
  if(DEFINED ${name}_libraries)
    set(libraries ${${name}_libraries})
  endif()
  foreach(library IN LISTS libraries)
    if(NOT run_output MATCHES "\\(NEEDED\\)[^\n]*\\[${library}\\.so\\.1\\]")
      message(FATAL_ERROR "${program} does not need ${library}.so.1:\n${run_output}")
    endif()
  endforeach()
  run(${CMAKE_COMMAND} -E env ${ARGN} ${program})
  if(NOT run_output STREQUAL expected)
    message(FATAL_ERROR "${program} printed\n[${run_output}]\ninstead of\n[${expected}]")
  endif()
endfunction()

# Configures and builds the consumer project with the given cache entries and
# checks each of its programs.
function(build_consumer build_dir)
  run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${build_dir}
    -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_C_FLAGS=${consumer_c_flags}" "-DCMAKE_CXX_FLAGS=${consumer_cxx_flags}"
    ${ARGN})
  run(${CMAKE_COMMAND} --build ${build_dir} --config Release)
  foreach(program IN LISTS consumer_programs)
    set(path ${build_dir}/${program})
    if(NOT EXISTS ${path})
      set(path ${build_dir}/Release/${program})  # a multi-configuration generator
    endif()
    expect_consumer(${path} "${${program}_output}" --unset=LD_LIBRARY_PATH)
  endforeach()
endfunction()

set(soname_files ${LIBDIR}/libdecima.so ${LIBDIR}/libdecima.so.1 ${LIBDIR}/libdecima.so.${VERSION}
  ${LIBDIR}/libdecima_cr.so ${LIBDIR}/libdecima_cr.so.1 ${LIBDIR}/libdecima_cr.so.${VERSION})
set(package_files ${INCLUDEDIR}/decima.h ${INCLUDEDIR}/decima/cr.h ${INCLUDEDIR}/decima/decimal.hpp
  ${INCLUDEDIR}/decima/iostream.hpp ${INCLUDEDIR}/decima/fmt.hpp
  ${LIBDIR}/pkgconfig/decima.pc ${LIBDIR}/pkgconfig/decima-cr.pc
  ${LIBDIR}/cmake/decima/decimaConfig.cmake ${LIBDIR}/cmake/decima/decimaConfigVersion.cmake
  ${LIBDIR}/cmake/decima/decimaTargets.cmake)

# The configuration to install (none in a build without a build type).
set(config "")
if(CONFIG)
  set(config --config ${CONFIG})
endif()

fresh_dir(${WORK_DIR})

if(MODE STREQUAL "installed")
  # Installed into a prefix given at install time.
  set(prefix ${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} ${config} --prefix ${prefix})
  expect_files(${prefix} ${soname_files} ${package_files})

  # pkg-config sees this prefix alone.
  set(pkg_env --unset=PKG_CONFIG_PATH PKG_CONFIG_LIBDIR=${prefix}/${LIBDIR}/pkgconfig)
  run(${CMAKE_COMMAND} -E env ${pkg_env} ${PKG_CONFIG} --cflags --libs decima)
  separate_arguments(pkg_flags UNIX_COMMAND "${run_output}")
  separate_arguments(c_flags UNIX_COMMAND "${consumer_c_flags}")
  run(${C_COMPILER} ${c_flags} ${CONSUMER_DIR}/consumer.c ${pkg_flags}
    -o ${WORK_DIR}/pkg_config_consumer)
  expect_consumer(${WORK_DIR}/pkg_config_consumer "${c_consumer_output}"
    LD_LIBRARY_PATH=${prefix}/${LIBDIR})
  run(${CMAKE_COMMAND} -E env ${pkg_env} ${PKG_CONFIG} --cflags --libs decima-cr)
  separate_arguments(pkg_flags UNIX_COMMAND "${run_output}")
  run(${C_COMPILER} ${c_flags} ${CONSUMER_DIR}/consumer_cr.c ${pkg_flags}
    -o ${WORK_DIR}/pkg_config_cr_consumer)
  expect_consumer(${WORK_DIR}/pkg_config_cr_consumer "${cr_consumer_output}"
    LD_LIBRARY_PATH=${prefix}/${LIBDIR})

  # Staged for /opt/decima, used from the staging directory.
  set(stage ${WORK_DIR}/stage)
  set(relocated ${stage}/opt/decima)
  run(${CMAKE_COMMAND} -E env DESTDIR=${stage}
    ${CMAKE_COMMAND} --install ${BUILD_DIR} ${config} --prefix /opt/decima)
  expect_files(${relocated} ${soname_files} ${package_files})
  run(${CMAKE_COMMAND} -E env --unset=PKG_CONFIG_PATH
    PKG_CONFIG_LIBDIR=${relocated}/${LIBDIR}/pkgconfig
    ${PKG_CONFIG} --variable=prefix decima)
  if(NOT run_output STREQUAL "/opt/decima\n")
    message(FATAL_ERROR "the staged decima.pc names the prefix '${run_output}'")
  endif()
  build_consumer(${WORK_DIR}/find_package
    -DCMAKE_PREFIX_PATH=${relocated}
    -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
    -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)

  # Same major version, and not older than requested.
  string(REPLACE "." ";" parts ${VERSION})
  list(GET parts 0 major)
  list(GET parts 1 minor)
  math(EXPR previous_major "${major} - 1")
  math(EXPR next_major "${major} + 1")
  math(EXPR next_minor "${minor} + 1")
  set(compatible ${major} ${major}.${minor} ${VERSION})
  set(incompatible ${previous_major}.9 ${major}.${next_minor} ${next_major}.0)
  foreach(request IN LISTS compatible incompatible)
    set(PACKAGE_FIND_VERSION ${request})
    string(REGEX MATCH "^[0-9]+" PACKAGE_FIND_VERSION_MAJOR ${request})
    set(PACKAGE_VERSION_COMPATIBLE "")
    include(${relocated}/${LIBDIR}/cmake/decima/decimaConfigVersion.cmake)
    if(request IN_LIST compatible)
      set(want TRUE)
    else()
      set(want FALSE)
    endif()
    if(NOT PACKAGE_VERSION_COMPATIBLE STREQUAL want)
      message(FATAL_ERROR "version ${PACKAGE_VERSION} for a request of ${request}: "
        "compatible '${PACKAGE_VERSION_COMPATIBLE}', want '${want}'")
    endif()
  endforeach()

elseif(MODE STREQUAL "subdirectory")
  set(build_dir ${WORK_DIR}/build)
  build_consumer(${build_dir}
    -DDECIMA_SOURCE_DIR=${SOURCE_DIR}
    -DDECIMA_BUILD_DRIVER=OFF
    -DDECIMA_SANITIZED=${SANITIZED}
    -DCMAKE_INSTALL_LIBDIR=${LIBDIR} -DCMAKE_INSTALL_INCLUDEDIR=${INCLUDEDIR})
  if(EXISTS ${build_dir}/decima/tests)
    message(FATAL_ERROR "the tests of decima were configured inside the consumer project")
  endif()
  set(prefix ${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} --install ${build_dir} --prefix ${prefix})
  expect_files(${prefix} ${soname_files} ${package_files})
  file(GLOB_RECURSE programs ${prefix}/*/decprobe*)
  if(programs)
    message(FATAL_ERROR "decprobe installed although DECIMA_BUILD_DRIVER is off: ${programs}")
  endif()

else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
