# SPDX-License-Identifier: MIT
# Builds the Debian packages a second time, in another directory and later
# than debian_packages did (its .debs are in FIRST), and requires the same
# bytes: no build path, time or order may reach a package.
#
# Inputs: SOURCE, WORK, FIRST, GENERATOR, C_COMPILER, CXX_COMPILER, CPACK.
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
set(build ${WORK}/elsewhere/build)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${build})
build_debs(${build})
file(GLOB first_debs ${FIRST}/*.deb)
if(NOT first_debs)
  message(FATAL_ERROR "no .deb in ${FIRST}: debian_packages did not run")
endif()
set(differ)
foreach(first IN LISTS first_debs)
  get_filename_component(name ${first} NAME)
  if(NOT EXISTS ${build}/${name})
    list(APPEND differ "${name} (not made again)")
  else()
    file(SHA256 ${first} a)
    file(SHA256 ${build}/${name} b)
    if(NOT a STREQUAL b)
      list(APPEND differ ${name})
    endif()
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "two builds of the same tree made different packages: ${differ}\n"
    "(diffoscope ${FIRST}/NAME ${build}/NAME shows where)")
endif()
list(LENGTH first_debs n)
message(STATUS "${n} packages, the same bytes from both builds")
