# SPDX-License-Identifier: MIT
# The ABI check (check_abi.cmake) against a baseline of test/abi/fixture.c:
# the library it was made from passes; a changed parameter type, a changed
# return type, a removed function and a library without debug information
# each fail.
#
# Inputs: SOURCE (test/), WORK, C_COMPILER, ABIDW, ABIDIFF, READELF.
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(fixture ${SOURCE}/abi/fixture.c)
file(WRITE ${WORK}/none.abignore "# no suppressions\n")

# variant: name, then the compiler's extra arguments.
function(fixture_library name)
  run(${C_COMPILER} -shared -fPIC -O2 ${ARGN} ${fixture} -o ${WORK}/${name}.so)
endfunction()
fixture_library(baseline -g)
run(${ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs --drop-undefined-syms
  ${WORK}/baseline.so)
file(WRITE ${WORK}/baseline.abi "${out}")

function(check name expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DABIDIFF=${ABIDIFF} -DREADELF=${READELF}
      -DLIBRARY=${WORK}/${name}.so -DBASELINE=${WORK}/baseline.abi
      -DSUPPRESSIONS=${WORK}/none.abignore -DHEADER=${fixture} -P ${SOURCE}/check_abi.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "pass" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "the check refuses the library of the baseline itself:\n${out}${err}")
  elseif(expected STREQUAL "fail" AND rc EQUAL 0)
    message(FATAL_ERROR "the check lets ${name} through:\n${out}${err}")
  endif()
endfunction()
check(baseline pass)
foreach(variant "parameter;-DPARAMETER=float" "result;-DRESULT=float" "removed;-DREMOVED")
  list(GET variant 0 name)
  list(GET variant 1 definition)
  fixture_library(${name} -g ${definition})
  check(${name} fail)
endforeach()
fixture_library(no_debug_info)
check(no_debug_info fail)
