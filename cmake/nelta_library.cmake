# SPDX-License-Identifier: MIT
# The settings every build of the library's own sources shares: the library
# itself, its elementary objects, and the test builds that record the
# load-time warm-ups (test/CMakeLists.txt).
#
#   nelta_library_settings(TARGET [VERSION_SCRIPT FILE])
#
# - the stricter warnings, for library sources only: -Wshadow and
#   -Wsign-conversion beside the project's -Wall -Wextra;
# - -fno-plt: calls into the C library go through its GOT entry directly
#   rather than a PLT stub, one jump less on every call;
# - the library's own optimisation level and floating-point flags, whatever
#   the build type or an enclosing project sets (CMAKE_CXX_FLAGS, a build
#   type's flags, add_compile_options: all of them come before a target's
#   own options on the command line, and the last of two contrary flags
#   wins).  A result must not depend on them, and some do: at another -O
#   level constants fold or not (a fold rounds to
#   nearest at compile time, the run-time operation in the caller's rounding
#   direction: lgamma and tgamma rounding downward differ in the last bit),
#   and a comparison of a widened double is made on the double in SSE, where
#   MXCSR's DAZ reads a subnormal as zero, or on the long double in x87,
#   where it does not (cbrt with subnormals flushed).  So: -O2, no
#   contraction, no fast-math (whose compile flags change results) and no
#   -frounding-math (which stops the folds).  Fast-math at link time would
#   add crtfastmath.o, a load-time routine that sets FTZ and DAZ in the
#   MXCSR of the program that loads the library: the link says no fast-math
#   too;
# - debug information in every build type (-g, which changes no instruction):
#   the ABI check (test/check_abi.cmake) compares types, and without it sees
#   none; packages strip it;
# - hidden visibility, so that only what NELTA_MATH_EXPORT marks leaves a
#   shared build, and position-independent code for the object library that
#   a shared build links;
# - for a library: the version and SONAME, the include directories, libm,
#   libgcc linked statically into a shared build, and with VERSION_SCRIPT the version node of every exported symbol (and
#   nothing else exported).
function(nelta_library_settings target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION_SCRIPT" "")
  target_compile_options(${target} PRIVATE -Wshadow -Wsign-conversion -fno-plt
    -O2 -ffp-contract=off -fno-fast-math -fno-unsafe-math-optimizations -fno-rounding-math -g)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL OBJECT_LIBRARY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  target_include_directories(${target}
    PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    PRIVATE ${PROJECT_SOURCE_DIR}/libs/math/src/tr1)
  target_link_libraries(${target} PRIVATE m)
  # libgcc's helpers (128-bit division) linked in, hidden, rather than
  # libgcc_s.so.1 needed: musl's loader finds no libgcc_s, and maps the
  # libc.so.6 and libm.so.6 the library needs to itself.
  # No library it does not use: clang++ would otherwise record libstdc++.so.6,
  # of which the library needs nothing and which a musl system lacks.
  # Both, and the version script, are GNU ld's: Apple's linker has neither
  # (nor libgcc), and there hidden visibility alone keeps the exports to the
  # library's own.
  if(type STREQUAL SHARED_LIBRARY AND NOT APPLE)
    target_link_options(${target} PRIVATE -static-libgcc "LINKER:--as-needed")
  endif()
  target_link_options(${target} PRIVATE -fno-fast-math -fno-unsafe-math-optimizations)
  if(arg_VERSION_SCRIPT AND type STREQUAL SHARED_LIBRARY AND NOT APPLE)
    target_link_options(${target} PRIVATE "LINKER:--version-script=${arg_VERSION_SCRIPT}")
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${arg_VERSION_SCRIPT})
  endif()
endfunction()
