# SPDX-License-Identifier: MIT
# Installs the built project into a fresh prefix under WORK and uses it the
# way a caller would: the layout, the SONAME and the package version, the
# installed nelta-eval, and both examples built once through find_package and
# once through pkg-config, their output compared with what they must print.
#
# Inputs: BUILD, SOURCE, WORK, CONFIG, GENERATOR, C_COMPILER, CXX_COMPILER,
# PKG_CONFIG, OBJDUMP, VERSION, LIBDIR, INCLUDEDIR, BINDIR, TOOLS, and
# SANITIZE, the sanitizers the library was built with: a program linked with
# an instrumented library must be linked with the same runtime.
foreach(dir LIBDIR INCLUDEDIR BINDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${dir} is absolute (${${dir}}); cannot install into a test prefix")
  endif()
endforeach()

set(sanitize)
if(SANITIZE)
  set(sanitize -fsanitize=${SANITIZE})
endif()

set(prefix ${WORK}/prefix)
set(libdir ${prefix}/${LIBDIR})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --config ${CONFIG})

# What is installed, and nothing else under include/: the public header
# declares everything the library exports.
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
set(soname libnelta_math_c99.so.${major})
foreach(link libnelta_math_c99.so ${soname})
  if(NOT IS_SYMLINK ${libdir}/${link})
    message(FATAL_ERROR "${libdir}/${link} is not a symbolic link")
  endif()
endforeach()
foreach(file ${LIBDIR}/libnelta_math_c99.so.${VERSION}
             ${LIBDIR}/cmake/nelta_math_c99/nelta_math_c99Config.cmake
             ${LIBDIR}/cmake/nelta_math_c99/nelta_math_c99ConfigVersion.cmake
             ${LIBDIR}/pkgconfig/nelta_math_c99.pc)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE headers RELATIVE ${prefix}/${INCLUDEDIR} ${prefix}/${INCLUDEDIR}/*)
if(NOT headers STREQUAL "nelta/math/tr1.h")
  message(FATAL_ERROR "installed headers: ${headers}")
endif()
run(${OBJDUMP} -p ${libdir}/libnelta_math_c99.so.${VERSION})
if(NOT out MATCHES "SONAME +${soname}\n")
  message(FATAL_ERROR "the library's SONAME is not ${soname}:\n${out}")
endif()

# A configuration for a directory the loader searches (/usr) gives the
# installed programs no run path; here they run from elsewhere.
set(lib_env ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir})
if(TOOLS)
  run(${lib_env} ${prefix}/${BINDIR}/nelta-eval log1p -1)
  if(NOT out MATCHES "errno  ERANGE")
    message(FATAL_ERROR "installed nelta-eval log1p -1:\n${out}")
  endif()
endif()

# Runs an example, with the library directory on the loader's path, and
# compares its output with the expected_output.txt beside its source.
function(check_example example program)
  run(${lib_env} ${program})
  file(READ ${SOURCE}/examples/${example}/expected_output.txt expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} printed\n${out}\ninstead of\n${expected}")
  endif()
endfunction()

# Through find_package, as the examples' own CMakeLists do it.
foreach(example c cpp)
  set(build ${WORK}/find_package-${example})
  run(${CMAKE_COMMAND} -S ${SOURCE}/examples/${example} -B ${build} -G ${GENERATOR}
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=${CONFIG} -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_EXE_LINKER_FLAGS=${sanitize}")
  file(STRINGS ${build}/CMakeCache.txt found REGEX "^nelta_math_c99_DIR:")
  if(NOT found STREQUAL "nelta_math_c99_DIR:PATH=${libdir}/cmake/nelta_math_c99")
    message(FATAL_ERROR "the ${example} example found the package elsewhere: ${found}")
  endif()
  run(${CMAKE_COMMAND} --build ${build} --config ${CONFIG})
  file(GLOB_RECURSE program ${build}/nelta_${example}_example)
  check_example(${example} ${program})
endforeach()

# Through pkg-config, with the compiler alone.
set(pc_env ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${libdir}/pkgconfig)
run(${pc_env} ${PKG_CONFIG} --modversion nelta_math_c99)
if(NOT out STREQUAL "${VERSION}\n")
  message(FATAL_ERROR "pkg-config reports version ${out}")
endif()
run(${pc_env} ${PKG_CONFIG} --cflags --libs nelta_math_c99)
separate_arguments(flags UNIX_COMMAND "${out}")
run(${C_COMPILER} -std=c99 -pedantic -Wall -Wextra -Werror ${SOURCE}/examples/c/main.c ${flags} ${sanitize}
  -o ${WORK}/pkg-config-c)
check_example(c ${WORK}/pkg-config-c)
run(${CXX_COMPILER} -std=c++11 -pedantic -Wall -Wextra -Werror ${SOURCE}/examples/cpp/main.cpp ${flags} ${sanitize}
  -o ${WORK}/pkg-config-cpp)
check_example(cpp ${WORK}/pkg-config-cpp)
