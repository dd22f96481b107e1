# SPDX-License-Identifier: MIT
# Run by cpack after it has made the .debs (CPACK_POST_BUILD_SCRIPTS), on
# each of CPACK_PACKAGE_FILES: what CPack cannot say, then the same bytes
# from every build of the same tree.
#   - Multi-Arch: same for the packages CPACK_NELTA_MULTIARCH_SAME names;
#   - no postinst and postrm: CPack's only call ldconfig, which the
#     package's ldconfig trigger already does;
#   - rebuilt by dpkg-deb with SOURCE_DATE_EPOCH (CPACK_NELTA_SOURCE_DATE_EPOCH,
#     the release date of CHANGELOG.md unless the environment sets it): the
#     ar members dated by it, every file's time clamped to it, owned by root.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(dir ${deb}.d)
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CPACK_NELTA_DPKG_DEB} --raw-extract ${deb} ${dir}
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --raw-extract ${deb}: ${err}")
  endif()
  file(READ ${dir}/DEBIAN/control control)
  string(REGEX MATCH "(^|\n)Package: ([^\n]+)" _ "${control}")
  set(package ${CMAKE_MATCH_2})
  if(package IN_LIST CPACK_NELTA_MULTIARCH_SAME)
    string(REGEX REPLACE "(^|\n)(Architecture: [^\n]+\n)" "\\1\\2Multi-Arch: same\n" control "${control}")
    file(WRITE ${dir}/DEBIAN/control "${control}")
  endif()
  foreach(script postinst postrm)
    if(EXISTS ${dir}/DEBIAN/${script})
      file(READ ${dir}/DEBIAN/${script} text)
      string(REGEX REPLACE "#!/bin/sh|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|ldconfig|fi|[ \t\n]" "" rest "${text}")
      if(NOT rest STREQUAL "")
        message(FATAL_ERROR "${deb}: ${script} does more than call ldconfig:\n${text}")
      endif()
      file(REMOVE ${dir}/DEBIAN/${script})
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${CPACK_NELTA_SOURCE_DATE_EPOCH}
      ${CPACK_NELTA_DPKG_DEB} --root-owner-group -Zxz --build ${dir} ${deb}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --build ${deb}: ${err}")
  endif()
  file(REMOVE_RECURSE ${dir})
endforeach()
