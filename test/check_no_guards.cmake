# SPDX-License-Identifier: MIT
# No function-local static of the library is filled at run time: its code
# never calls the C++ runtime's __cxa_guard_acquire, on any path, reached by
# a test or not.  LIBRARY is the shared library or the archive; NM the nm to
# read it with.
if(LIBRARY MATCHES "\\.a$")
  set(dynamic)
else()
  set(dynamic -D)
endif()
execute_process(COMMAND ${NM} ${dynamic} --undefined-only ${LIBRARY}
  OUTPUT_VARIABLE nm_out RESULT_VARIABLE nm_rc)
if(NOT nm_rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
if(nm_out MATCHES "__cxa_guard_acquire")
  message(FATAL_ERROR "${LIBRARY} calls __cxa_guard_acquire: a function-local static is "
    "filled at its first use, under a guard that concurrent first calls wait on")
endif()
