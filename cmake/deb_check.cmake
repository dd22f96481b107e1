# SPDX-License-Identifier: MIT
# Run by cpack before it makes the .debs (CPACK_PRE_BUILD_SCRIPTS): the tools
# package is made only with nelta-accuracy in it, which needs MPFR.
if(NOT CPACK_NELTA_BUILD_ACCURACY)
  message(FATAL_ERROR "nelta-math-tools needs nelta-accuracy, which is built only with MPFR: "
    "install libmpfr-dev, configure this build directory again and rebuild")
endif()
