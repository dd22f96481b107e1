# SPDX-License-Identifier: MIT
# Compares LIBRARY with the ABI BASELINE (made by abidw from the 1.0.0
# release) with ABIDIFF, on the types the public header HEADER declares.
# abidiff's exit status is a bit set: 1 an error, 2 a usage error, 4 a change
# of the ABI, 8 an incompatible one.  A compatible change (a function added)
# passes with its report; anything incompatible fails.
execute_process(COMMAND ${ABIDIFF} --no-show-locs --drop-private-types
    --header-file2 ${HEADER} ${BASELINE} ${LIBRARY}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc MATCHES "^[0-9]+$" OR rc GREATER_EQUAL 16)
  message(FATAL_ERROR "abidiff did not run: ${rc}\n${err}")
endif()
math(EXPR failure "${rc} & 11")
if(failure)
  message(FATAL_ERROR "${LIBRARY} breaks the ABI of ${BASELINE} (abidiff exit ${rc}):\n${out}${err}")
endif()
if(rc EQUAL 4)
  message(STATUS "compatible ABI changes:\n${out}")
endif()
