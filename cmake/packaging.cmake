# SPDX-License-Identifier: MIT
# Debian packages through CPack, one per install component:
#   libnelta-math-c99-1    the shared object with its SONAME link
#   libnelta-math-c99-dev  header, development link, CMake package, .pc file
#                          and the section 3 manual pages
#   nelta-math-tools       nelta-eval (and nelta-accuracy when it is built)
#                          with their section 1 pages
# Each carries the copyright file and a Debian changelog.  Configure with
# -DCMAKE_INSTALL_PREFIX=/usr for the multiarch library directory, then run
# cpack -G DEB in the build directory (tools/dev deb does both).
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

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${NELTA_DEB_RUNTIME})
# The shlibs entry for packages built against the library, and the trigger
# that has ldconfig update its cache after the package is installed.
file(WRITE ${NELTA_DEB_DOC}/control/shlibs
  "libnelta_math_c99 ${PROJECT_VERSION_MAJOR} ${NELTA_DEB_RUNTIME} (>= ${PROJECT_VERSION})\n")
file(WRITE ${NELTA_DEB_DOC}/control/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  ${NELTA_DEB_DOC}/control/shlibs ${NELTA_DEB_DOC}/control/triggers)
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
string(CONCAT CPACK_DEBIAN_TOOLS_DESCRIPTION
  "C99 special functions for double - command-line tools\n"
  "nelta-eval evaluates one function of libnelta_math_c99 from the command\n"
  "line and shows its result and errno; nelta-accuracy, when built, measures\n"
  "the library's error against MPFR.")
# dpkg-shlibdeps finds the library the tools link with in the build tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})

include(CPack)
