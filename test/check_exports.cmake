# SPDX-License-Identifier: MIT
# Compares the defined dynamic symbols of LIBRARY (demangled) with the lines
# of EXPECTED, ignoring order; and, when HEADER is given, EXPECTED with what
# the public header declares for export (its C functions, and its templates
# specialised for double), so that the list cannot drift from the header.
# Every symbol must carry VERSION as its default version ("name@@VERSION"),
# and the version node itself is the only other dynamic symbol.
execute_process(COMMAND nm -D --defined-only -C ${LIBRARY}
  OUTPUT_VARIABLE nm_out RESULT_VARIABLE nm_rc)
if(NOT nm_rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" nm_lines "${nm_out}")
string(REPLACE "." "\\." version_regex "${VERSION}")
set(actual)
set(unversioned)
set(have_node FALSE)
foreach(line IN LISTS nm_lines)
  # "<address> <type> <name>@@<version>"; the demangled name may contain
  # spaces.
  if(line MATCHES "^[0-9a-f]+ A (.+)$" AND CMAKE_MATCH_1 STREQUAL VERSION)
    set(have_node TRUE)
  elseif(line MATCHES "^[0-9a-f]+ [A-Za-z] (.+)@@${version_regex}$")
    list(APPEND actual "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^[0-9a-f]+ [A-Za-z] (.+)$")
    list(APPEND actual "${CMAKE_MATCH_1}")
    list(APPEND unversioned "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT have_node OR unversioned)
  message(FATAL_ERROR "every exported symbol must have the default version ${VERSION}\n"
    "  version node ${VERSION} defined: ${have_node}\n  symbols without it: ${unversioned}")
endif()
file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
if(DEFINED HEADER)
  file(STRINGS ${HEADER} exported_lines REGEX "NELTA_MATH_EXPORT [^(]+\\(")
  set(declared)
  foreach(line IN LISTS exported_lines)
    if(line MATCHES "^NELTA_MATH_EXPORT .* (nelta_[a-z0-9]+)\\(")
      list(APPEND declared "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^template <> NELTA_MATH_EXPORT ([a-z]+) ([a-z]+)<double>\\(double x\\);")
      list(APPEND declared "${CMAKE_MATCH_1} nelta::math::tr1::${CMAKE_MATCH_2}<double>(double)")
    endif()
  endforeach()
  list(SORT declared)
  set(listed ${expected})
  list(SORT listed)
  if(NOT declared STREQUAL listed)
    message(FATAL_ERROR "${EXPECTED} does not list what ${HEADER} declares\n"
      "  declared: ${declared}\n  listed: ${listed}")
  endif()
endif()
list(SORT actual)
list(SORT expected)
if(NOT actual STREQUAL expected)
  set(extra ${actual})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${actual})
  message(FATAL_ERROR "exported symbols differ\n  unexpected: ${extra}\n  missing: ${missing}")
endif()
list(LENGTH actual n)
message(STATUS "${n} exported symbols, as listed")
