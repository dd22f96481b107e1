# SPDX-License-Identifier: MIT
# The generated manual pages under MAN_DIR (man1/, man3/, man7/).
#   MODE=lint      renders every page with GROFF -t -ww -z -man (tables
#                  too), from MAN_DIR so that the .so links resolve, and
#                  fails on any warning; and requires the overview
#                  nelta_math(7) to list every page of section 3, and each
#                  of those to have its ATTRIBUTES (and a function's, its
#                  ACCURACY).
#   MODE=examples  compiles the program of every page's EXAMPLES with
#                  C_COMPILER against the header in SOURCE and LIBRARY, runs
#                  it, and compares its output with the block the page shows
#                  after it; SANITIZE names the sanitizers the library was
#                  built with, whose runtime the programs must link.
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
file(GLOB pages RELATIVE ${MAN_DIR} ${MAN_DIR}/man1/* ${MAN_DIR}/man3/* ${MAN_DIR}/man7/*)
if(NOT pages)
  message(FATAL_ERROR "no manual pages in ${MAN_DIR}")
endif()

if(MODE STREQUAL "lint")
  set(failed "")
  foreach(page IN LISTS pages)
    execute_process(COMMAND ${GROFF} -t -ww -z -man ${page} WORKING_DIRECTORY ${MAN_DIR}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR out OR err)
      string(APPEND failed "${page}: exit ${rc}\n${out}${err}\n")
    endif()
  endforeach()
  if(failed)
    message(FATAL_ERROR "groff -ww warns:\n${failed}")
  endif()
  # What a reader looks for: every page of section 3 in the overview
  # nelta_math(7), with its ATTRIBUTES, and the functions' with their
  # ACCURACY.
  if(NOT EXISTS ${MAN_DIR}/man7/nelta_math.7)
    message(FATAL_ERROR "no overview page man7/nelta_math.7")
  endif()
  file(READ ${MAN_DIR}/man7/nelta_math.7 overview)
  foreach(page IN LISTS pages)
    if(NOT page MATCHES "^man3/(.*)\\.3$")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    file(READ ${MAN_DIR}/${page} text)
    if(text MATCHES "^\\.so ")
      continue()
    endif()
    if(NOT overview MATCHES "\n\\.BR ${name} \\(3\\)\n")
      string(APPEND failed "${page}: not listed in nelta_math(7)\n")
    endif()
    if(NOT text MATCHES "\n\\.SH ATTRIBUTES\n")
      string(APPEND failed "${page}: no ATTRIBUTES\n")
    endif()
    if(text MATCHES "\n\\.SH NAME\nnelta_" AND NOT text MATCHES "\n\\.SH ACCURACY\n")
      string(APPEND failed "${page}: no ACCURACY\n")
    endif()
  endforeach()
  if(failed)
    message(FATAL_ERROR "${failed}")
  endif()
  return()
endif()

# The text of a roff example block as the reader sees it.
function(unroff text out_var)
  string(REPLACE "\\e" "<backslash>" text "${text}")
  string(REPLACE "\\-" "-" text "${text}")
  string(REPLACE "<backslash>" "\\" text "${text}")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

get_filename_component(library_dir ${LIBRARY} DIRECTORY)
set(work ${CMAKE_CURRENT_BINARY_DIR}/man_examples)
file(MAKE_DIRECTORY ${work})
set(checked 0)
foreach(page IN LISTS pages)
  file(READ ${MAN_DIR}/${page} text)
  string(FIND "${text}" "\n.SH EXAMPLES\n" at)
  if(at EQUAL -1)
    continue()
  endif()
  string(SUBSTRING "${text}" ${at} -1 examples)
  # The first example block is the program, the second what it prints
  # (variables, not a list: the program has semicolons).
  set(block_1 "")
  set(block_2 "")
  foreach(block 1 2)
    string(FIND "${examples}" "\n.EX\n" start)
    string(FIND "${examples}" "\n.EE\n" end)
    if(start EQUAL -1 OR end LESS start)
      break()
    endif()
    math(EXPR start "${start} + 5")
    math(EXPR length "${end} + 1 - ${start}")
    string(SUBSTRING "${examples}" ${start} ${length} content)
    unroff("${content}" block_${block})
    math(EXPR end "${end} + 5")
    string(SUBSTRING "${examples}" ${end} -1 examples)
  endforeach()
  if(NOT block_1 MATCHES "^#include <errno.h>")
    continue()
  endif()
  set(program "${block_1}")
  set(expected "${block_2}")
  get_filename_component(name ${page} NAME)
  file(WRITE ${work}/${name}.c "${program}")
  set(sanitize)
  if(SANITIZE)
    set(sanitize -fsanitize=${SANITIZE})
  endif()
  run(${C_COMPILER} -std=c99 -pedantic -Wall -Wextra -Werror ${sanitize} -I${SOURCE} ${work}/${name}.c
    -L${library_dir} -lnelta_math_c99 -lm -Wl,-rpath,${library_dir} -o ${work}/${name})
  run(${work}/${name})
  if(NOT out STREQUAL expected)
    message(SEND_ERROR "${page}: the example prints\n${out}instead of what the page shows\n${expected}")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
message(STATUS "${checked} examples as their pages show")
