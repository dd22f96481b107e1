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
# - hidden visibility, so that only what NELTA_MATH_EXPORT marks leaves a
#   shared build, and position-independent code for the object library that
#   a shared build links;
# - for a library: the version and SONAME, the include directories, libm, and
#   with VERSION_SCRIPT the version node of every exported symbol (and
#   nothing else exported).
function(nelta_library_settings target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION_SCRIPT" "")
  target_compile_options(${target} PRIVATE -Wshadow -Wsign-conversion -fno-plt)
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
  if(arg_VERSION_SCRIPT AND type STREQUAL SHARED_LIBRARY)
    target_link_options(${target} PRIVATE "LINKER:--version-script=${arg_VERSION_SCRIPT}")
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${arg_VERSION_SCRIPT})
  endif()
endfunction()
