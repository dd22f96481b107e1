# SPDX-License-Identifier: MIT
# The library's results must not depend on the CPU or the C library, so no
# transcendental function may come from either.  Three checks:
#
# - the library file (LIBRARY) calls none of the C library's transcendental
#   functions (nm -D --undefined-only): expl, logl, log1pl, powl, sinl and
#   log1p are the library's own, and it calls no other;
# - its code holds none of the x87 transcendental instructions, whose last
#   bits differ between CPU vendors (objdump -d);
# - no source of the library (SOURCE, under nelta/ and libs/) other than the
#   seam and libs/math/src/elementary/ calls such a function directly.
#
# PLATFORM is ON for a build with NELTA_PLATFORM_ELEMENTARY, whose seam
# (nelta/math/tools/elementary.hpp) calls the six on purpose: only the
# instructions and the sources are checked then.
set(failures)

# exp, log, pow, sin and kin with their float and long double forms; sqrt is
# an exact operation and may come from anywhere.
set(transcendental exp exp2 exp10 expm1 log log2 log10 log1p pow sin cos tan sincos
  asin acos atan atan2 sinh cosh tanh asinh acosh atanh erf erfc tgamma lgamma cbrt hypot)
set(names)
foreach(f IN LISTS transcendental)
  list(APPEND names ${f} ${f}f ${f}l)
endforeach()
list(JOIN names "|" names_alternation)

if(NOT PLATFORM)
  # The dynamic symbols of a shared library; every member's of an archive.
  set(dynamic -D)
  if(LIBRARY MATCHES "\\.a$")
    set(dynamic)
  endif()
  execute_process(COMMAND ${NM} ${dynamic} --undefined-only ${LIBRARY}
    OUTPUT_VARIABLE nm_out RESULT_VARIABLE nm_rc)
  if(NOT nm_rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
  endif()
  string(REGEX MATCHALL " U (${names_alternation})(@[^\n]*)?\n" called "${nm_out}")
  string(REGEX REPLACE " U |@[^\n]*|\n" "" called "${called}")
  list(REMOVE_ITEM called "")
  if(called)
    list(JOIN called ", " called)
    list(APPEND failures "${LIBRARY} calls the C library's ${called}")
  endif()
endif()

execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY}
  OUTPUT_VARIABLE code RESULT_VARIABLE objdump_rc)
if(NOT objdump_rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "\n *[0-9a-f]+:\t(f2xm1|fyl2x|fyl2xp1|fsin|fcos|fsincos|fptan|fpatan|fprem|fprem1)[ \n]"
  x87 "${code}")
if(x87)
  string(REGEX REPLACE "\n *|[ \n]$" "" x87 "${x87}")
  string(REPLACE "\t" " " x87 "${x87}")
  list(JOIN x87 ", " x87)
  list(APPEND failures "${LIBRARY} holds x87 transcendental instructions (address: instruction): ${x87}")
endif()

# Direct calls: std::NAME( or ::NAME( for any of them, and an unqualified call
# of a name the library never defines itself (its own log1p, erf, ... are
# called unqualified on purpose).
set(unqualified exp exp2 log log2 log10 pow sin cos tan)
foreach(f IN LISTS transcendental)
  list(APPEND unqualified ${f}f ${f}l)
endforeach()
list(JOIN unqualified "|" unqualified)
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/nelta/* ${SOURCE}/libs/*)
list(FILTER sources EXCLUDE REGEX "^(nelta/math/tools/elementary\\.hpp|libs/math/src/elementary/)")
foreach(source IN LISTS sources)
  file(READ ${SOURCE}/${source} text)
  # Comments and string literals name functions without calling them.
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" text "${text}")
  string(REGEX MATCHALL "(std::|(^|[^A-Za-z0-9_:])::)(__builtin_)?(${names_alternation})[ \t\n]*\\(" qualified "${text}")
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_:.>])(__builtin_)?(${unqualified})[ \t\n]*\\(" plain "${text}")
  set(calls)
  foreach(call IN LISTS qualified plain)
    string(REGEX MATCH "[A-Za-z_:][A-Za-z0-9_:]*" call "${call}")
    list(APPEND calls ${call})
  endforeach()
  if(calls)
    list(JOIN calls ", " calls)
    list(APPEND failures "${source} calls ${calls} directly, not through nelta/math/tools/elementary.hpp")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "the platform's transcendental functions are still used:\n  ${failures}")
endif()
message(STATUS "no transcendental function or instruction of the platform outside the seam")
