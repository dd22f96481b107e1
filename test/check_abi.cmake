# SPDX-License-Identifier: MIT
# Compares LIBRARY with the ABI BASELINE (made by abidw from 1.1.0) with
# ABIDIFF, on the types the public header HEADER declares, and fails on any
# change abidiff reports: its exit status is a bit set, 1 an error, 2 a
# usage error, 4 a change of the ABI (a changed parameter or return type, an
# added function), 8 an incompatible one (a removed function).  A change made
# on purpose is named in the suppression file SUPPRESSIONS (libabigail's
# format) with the reason, or recorded in a new baseline with a new version.
# The library must carry debug information (READELF finds .debug_info):
# without it abidiff sees symbols but no types, and a changed signature
# passes.
execute_process(COMMAND ${READELF} -S -W ${LIBRARY} RESULT_VARIABLE rc OUTPUT_VARIABLE sections)
if(NOT rc EQUAL 0 OR NOT sections MATCHES "\\.debug_info ")
  message(FATAL_ERROR "${LIBRARY} has no debug information, so abidiff would see no types")
endif()
execute_process(COMMAND ${ABIDIFF} --no-show-locs --drop-private-types
    --suppressions ${SUPPRESSIONS} --header-file2 ${HEADER} ${BASELINE} ${LIBRARY}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc MATCHES "^[0-9]+$" OR rc GREATER_EQUAL 16)
  message(FATAL_ERROR "abidiff did not run: ${rc}\n${err}")
endif()
if(NOT rc EQUAL 0)
  math(EXPR change "${rc} & 12")
  if(change)
    message(FATAL_ERROR "${LIBRARY} changes the ABI of ${BASELINE} (abidiff exit ${rc}; "
      "a change made on purpose belongs in ${SUPPRESSIONS}):\n${out}${err}")
  endif()
  message(FATAL_ERROR "abidiff failed (exit ${rc}):\n${out}${err}")
endif()
