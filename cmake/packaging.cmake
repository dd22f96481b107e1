# SPDX-License-Identifier: MIT
# Debian packages through CPack, one per install component:
#   libnelta-math-c99-1    the shared object with its SONAME link
#   libnelta-math-c99-dev  header, development link, CMake package, .pc file
#                          and the section 3 manual pages
#   nelta-math-tools       nelta-eval and nelta-accuracy with their section
#                          1 pages, and glibc's vectors nelta-accuracy reads
# Each carries the copyright file and a Debian changelog.  Configure with
# -DCMAKE_INSTALL_PREFIX=/usr for the multiarch library directory (and
# -DNELTA_PACKAGE_FLAGS=ON for Debian's hardening flags and reproducible
# paths), then run cpack -G DEB in the build directory (tools/dev deb does
# both).  cpack refuses to make the packages without MPFR, which
# nelta-accuracy needs (cmake/deb_check.cmake), and finishes them with
# cmake/deb_finish.cmake: Multi-Arch, and the same bytes from every build.
set(NELTA_DEB_RUNTIME libnelta-math-c99-${PROJECT_VERSION_MAJOR})
set(NELTA_DEB_DEV libnelta-math-c99-dev)
set(NELTA_DEB_TOOLS nelta-math-tools)

# The documentation every package ships in /usr/share/doc/<package>/: the
# copyright in Debian's machine-readable format, and the changelog (of a
# native package: the version has no Debian revision) compressed the way
# Debian policy wants it (gzip -9n, no name or time stamp).
set(NELTA_DEB_DOC ${CMAKE_CURRENT_BINARY_DIR}/deb-doc)
set(NELTA_MAINTAINER "The nelta math developers <devel@nelta-math.org>")
set(NELTA_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The release date is CHANGELOG.md's, in its heading "## VERSION - DATE": the
# Debian changelog's date, and the time of every file in the packages.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release_heading
  REGEX "^## ${PROJECT_VERSION} - [0-9]+-[0-9]+-[0-9]+$")
if(NOT release_heading)
  message(FATAL_ERROR "CHANGELOG.md has no heading \"## ${PROJECT_VERSION} - YYYY-MM-DD\"")
endif()
string(REGEX REPLACE ".* - " "" NELTA_RELEASE_DATE "${release_heading}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
find_program(NELTA_DATE date REQUIRED)
execute_process(COMMAND ${NELTA_DATE} -u -d "${NELTA_RELEASE_DATE}" +%s
  OUTPUT_VARIABLE release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NELTA_DATE} -u -R -d "${NELTA_RELEASE_DATE}"
  OUTPUT_VARIABLE NELTA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CPACK_NELTA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(CPACK_NELTA_SOURCE_DATE_EPOCH ${release_epoch})
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian-copyright.in ${NELTA_DEB_DOC}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian-changelog.in ${NELTA_DEB_DOC}/changelog @ONLY)
find_program(NELTA_GZIP gzip)
if(NELTA_GZIP)
  add_custom_command(OUTPUT ${NELTA_DEB_DOC}/changelog.gz
    COMMAND ${NELTA_GZIP} -9nkf ${NELTA_DEB_DOC}/changelog
    DEPENDS ${NELTA_DEB_DOC}/changelog VERBATIM)
  add_custom_target(nelta_deb_doc ALL DEPENDS ${NELTA_DEB_DOC}/changelog.gz)
  foreach(component runtime dev tools)
    string(TOUPPER ${component} upper)
    install(FILES ${NELTA_DEB_DOC}/copyright ${NELTA_DEB_DOC}/changelog.gz
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${NELTA_DEB_${upper}} COMPONENT ${component})
  endforeach()
endif()

set(CPACK_PACKAGE_NAME nelta-math)
set(CPACK_PACKAGE_VENDOR "The nelta math developers")
set(CPACK_PACKAGE_CONTACT ${NELTA_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NELTA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
find_program(CPACK_NELTA_DPKG_DEB dpkg-deb)
set(CPACK_NELTA_BUILD_ACCURACY ${NELTA_BUILD_ACCURACY})
set(CPACK_NELTA_MULTIARCH_SAME ${NELTA_DEB_RUNTIME} ${NELTA_DEB_DEV})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_check.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_finish.cmake)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${NELTA_DEB_RUNTIME})
# What packages built against the library depend on: the shlibs entry and
# the symbols file, both with the floor 1.1.0, the first release whose
# symbols carry the version node NELTA_MATH_1.0 (1.0.0 had none, so a
# program linked with a later build does not run with it).  The symbols are
# those test/exported_symbols.txt lists; a symbol added later under a node of
# its own needs its own version here.
# Then the trigger that has ldconfig update its cache after installation.
set(NELTA_DEB_ABI_FLOOR 1.1.0)
set(soname libnelta_math_c99.so.${PROJECT_VERSION_MAJOR})
file(WRITE ${NELTA_DEB_DOC}/control/shlibs
  "libnelta_math_c99 ${PROJECT_VERSION_MAJOR} ${NELTA_DEB_RUNTIME} (>= ${NELTA_DEB_ABI_FLOOR})\n")
file(STRINGS ${PROJECT_SOURCE_DIR}/test/exported_symbols.txt exported REGEX "^[^#]")
set(symbols "${soname} ${NELTA_DEB_RUNTIME} #MINVER#\n* Build-Depends-Package: ${NELTA_DEB_DEV}\n")
string(APPEND symbols " NELTA_MATH_1.0@NELTA_MATH_1.0 ${NELTA_DEB_ABI_FLOOR}\n")
foreach(symbol IN LISTS exported)
  # The templates' specialisations for double, by their mangled names (lintian
  # reads no demangled name with spaces in it): "bool ns::f<double>(double)"
  # is _ZN<ns>1fIdEEbT_.
  if(symbol MATCHES "^(bool|int) nelta::math::tr1::([a-z]+)<double>\\(double\\)$")
    string(SUBSTRING ${CMAKE_MATCH_1} 0 1 result)
    string(LENGTH ${CMAKE_MATCH_2} length)
    set(symbol "_ZN5nelta4math3tr1${length}${CMAKE_MATCH_2}IdEE${result}T_")
  elseif(NOT symbol MATCHES "^nelta_[a-z0-9]+$")
    message(FATAL_ERROR "test/exported_symbols.txt: no Debian symbols entry for '${symbol}'")
  endif()
  string(APPEND symbols " ${symbol}@NELTA_MATH_1.0 ${NELTA_DEB_ABI_FLOOR}\n")
endforeach()
file(WRITE ${NELTA_DEB_DOC}/control/symbols "${symbols}")
file(WRITE ${NELTA_DEB_DOC}/control/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  ${NELTA_DEB_DOC}/control/shlibs ${NELTA_DEB_DOC}/control/symbols
  ${NELTA_DEB_DOC}/control/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
string(CONCAT CPACK_DEBIAN_RUNTIME_DESCRIPTION
  "C99 special functions for double with errno error reporting\n"
  "libnelta_math_c99 provides twenty C99 functions for double (nelta_acosh to\n"
  "nelta_trunc) and six classification templates, computed in x87 extended\n"
  "precision with the same last bit on every x86-64 machine, and reporting\n"
  "errors through errno.  This package holds the shared library.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${NELTA_DEB_DEV})
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${NELTA_DEB_RUNTIME} (= ${PROJECT_VERSION})")
string(CONCAT CPACK_DEBIAN_DEV_DESCRIPTION
  "C99 special functions for double - development files\n"
  "libnelta_math_c99 provides twenty C99 functions for double and six\n"
  "classification templates with errno error reporting.  This package holds\n"
  "the header, the development link, the CMake package, the pkg-config file\n"
  "and the manual pages of section 3.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME ${NELTA_DEB_TOOLS})
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION math)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${NELTA_DEB_RUNTIME} (= ${PROJECT_VERSION})")
# nelta-accuracy --plot runs gnuplot.
set(CPACK_DEBIAN_TOOLS_PACKAGE_SUGGESTS gnuplot-nox)
string(CONCAT CPACK_DEBIAN_TOOLS_DESCRIPTION
  "C99 special functions for double - command-line tools\n"
  "nelta-eval evaluates one function of libnelta_math_c99 from the command\n"
  "line and shows its result and errno; nelta-accuracy measures the\n"
  "library's error against MPFR, on its own samples and on glibc's test\n"
  "vectors, which this package holds.")
# dpkg-shlibdeps finds the library the tools link with in the build tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})

include(CPack)
