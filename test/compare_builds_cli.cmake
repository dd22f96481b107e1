# SPDX-License-Identifier: MIT
# nelta-compare-builds finds what differs, in the environment it differs in,
# and nothing where nothing does:
# - the library against itself rebuilt (the load probe, the same sources
#   with one more export): exit 0;
# - the library against a stand-in that plants one difference in cbrt
#   rounding downward and one in hypot's NaNs with subnormals flushed: exit
#   1, each counted in its own column only, the two NaNs printed apart;
# - a usage error and a report it cannot write: exit 2.
#
# Inputs: COMPARE, LIBRARY, REBUILT, PLANTED.
function(compare expected_rc)
  execute_process(COMMAND ${COMPARE} --count 20000 --jobs 2 ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL expected_rc)
    message(FATAL_ERROR "nelta-compare-builds ${ARGN}: exit ${rc}, not ${expected_rc}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

compare(0 ${LIBRARY} ${REBUILT})
if(NOT out MATCHES "\nidentical: every result and every errno, in every environment\n$")
  message(FATAL_ERROR "the library against itself:\n${out}")
endif()

compare(1 ${LIBRARY} ${PLANTED})
set(zero " +0")
string(REPEAT "${zero}" 4 four_zeros)
foreach(row
    "cbrt +20000${zero}${zero} +[1-9][0-9]*${zero}${four_zeros}"
    "hypot +20000${four_zeros} +[1-9][0-9]*${zero}${zero}${zero}"
    "erf +20000${four_zeros}${four_zeros}")
  if(NOT out MATCHES "\n${row}\n")
    message(FATAL_ERROR "no row '${row}' in\n${out}")
  endif()
endforeach()
string(REGEX MATCHALL "\n[a-z0-9]+ +20000( +[0-9]+)+" rows "${out}")
list(LENGTH rows row_count)
if(NOT row_count EQUAL 26)
  message(FATAL_ERROR "not one row for each of the 26 functions:\n${out}")
endif()
string(REGEX MATCH "  hypot\\([^\n]*\\) nearest/ftz: (nan\\(0x[0-9a-f]+\\)) \\(errno untouched\\) against (nan\\(0x[0-9a-f]+\\))"
  example "${out}")
if(NOT example OR CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "the two NaNs of hypot are not shown apart:\n${out}")
endif()
if(NOT out MATCHES "  cbrt\\([^\n]*\\) downward: ")
  message(FATAL_ERROR "no example of the cbrt difference:\n${out}")
endif()

compare(2 --rounding sideways ${LIBRARY} ${REBUILT})
if(NOT err MATCHES "^nelta-compare-builds: --rounding takes nearest, upward, downward, towardzero, not 'sideways'\n")
  message(FATAL_ERROR "a wrong rounding mode:\n${err}")
endif()
if(EXISTS /dev/full)
  execute_process(COMMAND ${COMPARE} --count 100 --rounding nearest --subnormals kept ${LIBRARY} ${REBUILT}
    OUTPUT_FILE /dev/full RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "cannot write the report")
    message(FATAL_ERROR "a report written to a full disk: exit ${rc}\n${err}")
  endif()
endif()
