# SPDX-License-Identifier: MIT
# Builds the library alone as an archive (BUILD_SHARED_LIBS=OFF), installs it
# into a fresh prefix under WORK and links the C example with it, once
# through find_package and once fully static through pkg-config --static;
# both programs must carry no dependency on a shared nelta library and print
# the example's expected output.
#
# Inputs: SOURCE, WORK, GENERATOR, C_COMPILER, CXX_COMPILER, PKG_CONFIG,
# READELF.
set(build ${WORK}/build)
set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

run(${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR}
  -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  -DBUILD_SHARED_LIBS=OFF -DNELTA_BUILD_TESTS=OFF -DNELTA_BUILD_TOOLS=OFF
  -DNELTA_BUILD_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=${prefix} -DCMAKE_INSTALL_LIBDIR=lib)
run(${CMAKE_COMMAND} --build ${build} --parallel 4)
run(${CMAKE_COMMAND} --install ${build})
if(NOT EXISTS ${prefix}/lib/libnelta_math_c99.a)
  message(FATAL_ERROR "not installed: lib/libnelta_math_c99.a")
endif()
file(GLOB shared ${prefix}/lib/libnelta_math_c99.so*)
if(shared)
  message(FATAL_ERROR "a static build installed ${shared}")
endif()

file(READ ${SOURCE}/examples/c/expected_output.txt expected)
function(check program)
  run(${READELF} -d ${program})
  if(out MATCHES "libnelta")
    message(FATAL_ERROR "${program} depends on a shared nelta library:\n${out}")
  endif()
  run(${program})
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} printed\n${out}\ninstead of\n${expected}")
  endif()
endfunction()

run(${CMAKE_COMMAND} -S ${SOURCE}/examples/c -B ${WORK}/find_package -G ${GENERATOR}
  -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK}/find_package)
check(${WORK}/find_package/nelta_c_example)

run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/lib/pkgconfig
  ${PKG_CONFIG} --static --cflags --libs nelta_math_c99)
separate_arguments(flags UNIX_COMMAND "${out}")
run(${C_COMPILER} -static -std=c99 -pedantic -Wall -Wextra -Werror ${SOURCE}/examples/c/main.c
  ${flags} -o ${WORK}/pkg-config-static)
check(${WORK}/pkg-config-static)
run(${READELF} -l ${WORK}/pkg-config-static)
if(out MATCHES "INTERP")
  message(FATAL_ERROR "${WORK}/pkg-config-static is not fully static")
endif()
