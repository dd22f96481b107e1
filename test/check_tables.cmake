# SPDX-License-Identifier: MIT
# The elementary functions' tables are printed by their generators, never
# edited by hand: each generator named in GENERATORS (as NAME=PROGRAM) runs,
# its output goes to OUTPUT_DIR/NAME.hpp, and that must be the header
# SOURCE_DIR/NAME.hpp byte for byte.
set(failures)
file(MAKE_DIRECTORY ${OUTPUT_DIR})
foreach(entry IN LISTS GENERATORS)
  string(REPLACE "=" ";" parts ${entry})
  list(GET parts 0 name)
  list(GET parts 1 program)
  set(generated ${OUTPUT_DIR}/${name}.hpp)
  execute_process(COMMAND ${program} OUTPUT_FILE ${generated} ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND failures "${program} failed (${status}): ${errors}")
    continue()
  endif()
  file(READ ${generated} new_text)
  file(READ ${SOURCE_DIR}/${name}.hpp old_text)
  if(NOT new_text STREQUAL old_text)
    list(APPEND failures "${SOURCE_DIR}/${name}.hpp is not what ${program} prints (${generated}); "
      "compare them with diff -u, and regenerate the header rather than edit it")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
