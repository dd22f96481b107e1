# SPDX-License-Identifier: MIT
# The subproject example (examples/subproject, which adds this source tree
# with add_subdirectory) configured without a build type: the build type must
# stay empty, the program must print the C example's output, and installing
# it must install the program and nothing of nelta math.
#
# Inputs: SOURCE, WORK, GENERATOR, C_COMPILER, CXX_COMPILER.
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
set(build ${WORK}/build)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} -S ${SOURCE}/examples/subproject -B ${build} -G ${GENERATOR}
  -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
file(STRINGS ${build}/CMakeCache.txt build_type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT build_type MATCHES "^CMAKE_BUILD_TYPE:[A-Z]+=$")
  message(FATAL_ERROR "the subproject set the enclosing project's build type: ${build_type}")
endif()
run(${CMAKE_COMMAND} --build ${build} --parallel 6)
run(${build}/nelta_subproject_example)
file(READ ${SOURCE}/examples/c/expected_output.txt expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the subproject example printed\n${out}\ninstead of\n${expected}")
endif()
run(${CMAKE_COMMAND} --install ${build} --prefix ${WORK}/prefix)
file(GLOB_RECURSE installed RELATIVE ${WORK}/prefix ${WORK}/prefix/*)
if(NOT installed STREQUAL "bin/nelta_subproject_example")
  message(FATAL_ERROR "installing the enclosing project installed: ${installed}")
endif()
