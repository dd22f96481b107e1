# SPDX-License-Identifier: MIT
# Compares the export table of the Windows DLL LIBRARY (read with OBJDUMP,
# demangled with CXXFILT) with the lines of EXPECTED, ignoring order: a DLL
# exports what the ELF library exports, and nothing more.
execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE table RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(actual)
foreach(line IN LISTS lines)
  # "\t[   3] name" in the table of export names
  if(line MATCHES "^\t\\[ *[0-9]+\\] ([^ ]+)$")
    execute_process(COMMAND ${CXXFILT} "${CMAKE_MATCH_1}" OUTPUT_VARIABLE name
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND actual "${name}")
  endif()
endforeach()
file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
list(SORT actual)
list(SORT expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "the DLL's exports differ from ${EXPECTED}\n  exported: ${actual}")
endif()
