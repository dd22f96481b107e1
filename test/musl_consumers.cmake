# SPDX-License-Identifier: MIT
# The batch of calls of test/musl/calls.c from three programs: linked with
# glibc against the shared library, linked statically with musl against the
# library's objects, and linked with musl against the shared library, which
# musl's loader loads.  All three must print the same lines; the static one
# must need no loader at all.
#
# Inputs: GLIBC, STATIC, DYNAMIC (the three programs), READELF, WORK.
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
file(MAKE_DIRECTORY ${WORK})

run(${READELF} -l ${STATIC})
if(out MATCHES "INTERP")
  message(FATAL_ERROR "${STATIC} is not fully static")
endif()
run(${READELF} -l ${DYNAMIC})
if(NOT out MATCHES "ld-musl")
  message(FATAL_ERROR "${DYNAMIC} is not loaded by musl's loader")
endif()

foreach(program GLIBC STATIC DYNAMIC)
  # The output goes to a file: two programs that crash halfway differ there.
  execute_process(COMMAND ${${program}} OUTPUT_FILE ${WORK}/${program}.txt
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${${program}}: ${rc}\n${err}")
  endif()
endforeach()
foreach(program STATIC DYNAMIC)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/GLIBC.txt ${WORK}/${program}.txt
    RESULT_VARIABLE differ)
  if(differ)
    # diff (diffutils, essential on Debian) shows where.
    execute_process(COMMAND diff ${WORK}/GLIBC.txt ${WORK}/${program}.txt OUTPUT_VARIABLE lines)
    string(SUBSTRING "${lines}" 0 2000 lines)
    message(FATAL_ERROR "${${program}} differs from the glibc build (<: glibc):\n${lines}")
  endif()
endforeach()
