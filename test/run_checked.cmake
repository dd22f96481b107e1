# SPDX-License-Identifier: MIT
# run(COMMAND...): runs a command of a test script, fails the test with its
# output if it exits nonzero, and leaves its standard output in out.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " cmd "${ARGN}")
    message(FATAL_ERROR "${cmd}: exit ${rc}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# build_debs(BUILD): configures BUILD as a packager would (a /usr
# configuration with Debian's hardening flags, no tests), builds it and
# runs cpack -G DEB there.  Needs SOURCE, GENERATOR, C_COMPILER,
# CXX_COMPILER and CPACK.
function(build_debs build)
  run(${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR}
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_INSTALL_PREFIX=/usr -DNELTA_PACKAGE_FLAGS=ON -DNELTA_BUILD_TESTS=OFF
    -DNELTA_BUILD_BENCHMARKS=OFF)
  run(${CMAKE_COMMAND} --build ${build} --parallel 6)
  run(${CPACK} -G DEB WORKING_DIRECTORY ${build})
endfunction()
