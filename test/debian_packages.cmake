# SPDX-License-Identifier: MIT
# Builds the Debian packages as a packager would (a /usr configuration, then
# cpack -G DEB), has lintian check them for errors, unpacks them with dpkg -x
# into one tree, and builds and runs the C example against that tree through
# its pkg-config file.
#
# Inputs: SOURCE, WORK, GENERATOR, C_COMPILER, CXX_COMPILER, PKG_CONFIG,
# CPACK, LINTIAN, DPKG, DPKG_DEB, DPKG_GENSYMBOLS.
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
set(build ${WORK}/build)
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

build_debs(${build})

# Policy names: the runtime package is named after the SONAME.
file(STRINGS ${SOURCE}/nelta/math/tr1.h version REGEX "^#define NELTA_MATH_VERSION \"")
string(REGEX REPLACE ".*\"(.*)\"" "\\1" version "${version}")
string(REGEX MATCH "^[0-9]+" major "${version}")
set(packages libnelta-math-c99-${major} libnelta-math-c99-dev nelta-math-tools)
set(debs)
foreach(package IN LISTS packages)
  set(deb ${build}/${package}_${version}_amd64.deb)
  if(NOT EXISTS ${deb})
    file(GLOB made ${build}/*.deb)
    message(FATAL_ERROR "no ${deb}; cpack made: ${made}")
  endif()
  list(APPEND debs ${deb})
endforeach()

execute_process(COMMAND ${LINTIAN} --pedantic --fail-on error,warning,pedantic ${debs}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian --pedantic finds something (exit ${rc}):\n${out}\n${err}")
endif()
message(STATUS "lintian:\n${out}")

foreach(deb IN LISTS debs)
  run(${DPKG} -x ${deb} ${tree})
endforeach()

# What each package must hold, in the multiarch library directory.
run(${DPKG} --print-architecture)
string(STRIP "${out}" arch)
execute_process(COMMAND ${C_COMPILER} -print-multiarch OUTPUT_VARIABLE multiarch
  OUTPUT_STRIP_TRAILING_WHITESPACE)
set(libdir usr/lib/${multiarch})
foreach(file ${libdir}/libnelta_math_c99.so.${major} ${libdir}/libnelta_math_c99.so
             ${libdir}/pkgconfig/nelta_math_c99.pc
             ${libdir}/cmake/nelta_math_c99/nelta_math_c99Config.cmake
             usr/include/nelta/math/tr1.h usr/share/man/man3/nelta_erf.3.gz
             usr/share/man/man3/nelta_erfc.3.gz usr/share/man/man7/nelta_math.7.gz
             usr/bin/nelta-eval
             usr/share/man/man1/nelta-eval.1.gz)
  if(NOT EXISTS ${tree}/${file})
    message(FATAL_ERROR "the packages (${arch}) do not hold ${file}")
  endif()
endforeach()
foreach(package IN LISTS packages)
  if(NOT EXISTS ${tree}/usr/share/doc/${package}/copyright)
    message(FATAL_ERROR "${package} has no copyright file")
  endif()
endforeach()

# The runtime package's dependency information: the shlibs floor, and a
# symbols file that lists exactly what the library exports (dpkg-gensymbols
# -c4 fails on any symbol missing or new).
list(GET debs 0 runtime_deb)
run(${DPKG_DEB} -e ${runtime_deb} ${WORK}/control)
file(READ ${WORK}/control/shlibs shlibs)
if(NOT shlibs STREQUAL "libnelta_math_c99 ${major} libnelta-math-c99-${major} (>= 1.1.0)\n")
  message(FATAL_ERROR "the shlibs entry is not floored at 1.1.0, the first release with symbol versions:\n${shlibs}")
endif()
run(${DPKG_GENSYMBOLS} -plibnelta-math-c99-${major} -v${version}
  -e${tree}/${libdir}/libnelta_math_c99.so.${major} -I${WORK}/control/symbols -O${WORK}/symbols -c4)

# The C example against the unpacked tree, found through its .pc file.
set(pc_env ${CMAKE_COMMAND} -E env PKG_CONFIG_SYSROOT_DIR=${tree}
  PKG_CONFIG_LIBDIR=${tree}/${libdir}/pkgconfig)
run(${pc_env} ${PKG_CONFIG} --cflags --libs nelta_math_c99)
separate_arguments(flags UNIX_COMMAND "${out}")
run(${C_COMPILER} -std=c99 -pedantic -Wall -Wextra -Werror ${SOURCE}/examples/c/main.c ${flags}
  -o ${WORK}/example-c)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${tree}/${libdir} ${WORK}/example-c)
file(READ ${SOURCE}/examples/c/expected_output.txt expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the C example built against the packages printed\n${out}\ninstead of\n${expected}")
endif()
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${tree}/${libdir} ${tree}/usr/bin/nelta-eval log1p -1)
if(NOT out MATCHES "errno  ERANGE")
  message(FATAL_ERROR "the packaged nelta-eval log1p -1:\n${out}")
endif()

# The packaged nelta-accuracy measures on the glibc vectors of its own
# package: a vector made wrong in the unpacked tree must make it fail.
set(vectors ${tree}/usr/share/nelta-math/glibc-vectors)
if(NOT EXISTS ${vectors}/erf.tsv OR NOT EXISTS ${vectors}/README.md)
  message(FATAL_ERROR "nelta-math-tools does not hold glibc's vectors in ${vectors}")
endif()
set(accuracy ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${tree}/${libdir}
  ${tree}/usr/bin/nelta-accuracy --quick --function erf)
run(${accuracy})
file(WRITE ${vectors}/erf.tsv "x\texpected\tflags\n0x1p+0\t0x1p+0\tinexact-ok\n")
execute_process(COMMAND ${accuracy} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the packaged nelta-accuracy did not read ${vectors}:\n${out}\n${err}")
endif()
