# SPDX-License-Identifier: MIT
# The subproject example (examples/subproject, which adds this source tree
# with add_subdirectory) configured without a build type and with flags that
# would change results if the library took them (-O0, fast-math,
# -frounding-math): the build type must stay empty, the program must print
# the C example's output, the library it built must give every result and
# errno of this build (nelta-compare-builds: a million arguments a function
# to nearest, and a hundred thousand in each of the eight rounding and
# subnormal environments), and installing
# it must install the program and the shared library it runs with, and
# nothing else of nelta math; the installed program must run as it is.
#
# Inputs: SOURCE, WORK, GENERATOR, C_COMPILER, CXX_COMPILER, PLATFORM (the
# value of NELTA_PLATFORM_ELEMENTARY), SANITIZE (NELTA_SANITIZE), COMPARE
# (nelta-compare-builds, or empty without the tools) and LIBRARY, this
# build's library.
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
set(build ${WORK}/build)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} -S ${SOURCE}/examples/subproject -B ${build} -G ${GENERATOR}
  -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  "-DCMAKE_CXX_FLAGS=-O0 -ffast-math -frounding-math" -DNELTA_PLATFORM_ELEMENTARY=${PLATFORM})
file(STRINGS ${build}/CMakeCache.txt build_type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT build_type MATCHES "^CMAKE_BUILD_TYPE:[A-Z]+=$")
  message(FATAL_ERROR "the subproject set the enclosing project's build type: ${build_type}")
endif()
run(${CMAKE_COMMAND} --build ${build} --parallel 2)
run(${build}/nelta_subproject_example)
file(READ ${SOURCE}/examples/c/expected_output.txt expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the subproject example printed\n${out}\ninstead of\n${expected}")
endif()
if(COMPARE)
  set(built ${build}/nelta_math/libnelta_math_c99.so)
  run(${COMPARE} --jobs 2 --rounding nearest --subnormals kept ${LIBRARY} ${built})
  # An instrumented build (NELTA_SANITIZE) compiles fmax and fmin as
  # branches, which with MXCSR's DAZ set return a subnormal argument itself,
  # where -O2 makes them maxsd and minsd and returns it flushed to zero: there
  # subnormals are compared kept only.
  set(subnormals kept,flushed)
  if(SANITIZE)
    set(subnormals kept)
  endif()
  run(${COMPARE} --jobs 2 --count 100000 --subnormals ${subnormals} ${LIBRARY} ${built})
endif()

set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
file(GLOB_RECURSE installed RELATIVE ${prefix} LIST_DIRECTORIES false ${prefix}/*)
list(SORT installed)
file(STRINGS ${build}/CMakeCache.txt libdir REGEX "^CMAKE_INSTALL_LIBDIR:")
string(REGEX REPLACE "^[^=]*=" "" libdir "${libdir}")
file(STRINGS ${SOURCE}/CMakeLists.txt version REGEX "^project\\(nelta_math_c99 VERSION ")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" version "${version}")
string(REGEX MATCH "^[0-9]+" major "${version}")
set(expected_files bin/nelta_subproject_example ${libdir}/libnelta_math_c99.so.${major}
  ${libdir}/libnelta_math_c99.so.${version})
if(NOT installed STREQUAL expected_files)
  message(FATAL_ERROR "installing the enclosing project installed: ${installed}\nnot: ${expected_files}")
endif()
# Run from the prefix as it is, with nothing on the loader's path.
run(${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${prefix}/bin/nelta_subproject_example)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the installed subproject example printed\n${out}\ninstead of\n${expected}")
endif()
