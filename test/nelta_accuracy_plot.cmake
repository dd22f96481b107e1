# SPDX-License-Identifier: MIT
# nelta-accuracy --plot makes one PNG per function: cbrt's three regions give
# one row of three 600x400 panels.
#
#   cmake -DACCURACY=path/to/nelta-accuracy -DWORK=scratch-dir -P nelta_accuracy_plot.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${ACCURACY} --function cbrt --samples 300 --quick --plot ${WORK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  # The test is skipped when this says that gnuplot is missing.
  message(FATAL_ERROR "nelta-accuracy --plot: exit ${rc}\n${err}")
endif()
set(png ${WORK}/cbrt.png)
if(NOT EXISTS ${png})
  message(FATAL_ERROR "no ${png}")
endif()
# The PNG signature, then the IHDR chunk: width and height, 4 bytes each.
file(READ ${png} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 8 width)
string(SUBSTRING "${header}" 40 8 height)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width STREQUAL "00000708" OR NOT height STREQUAL "00000190")
  message(FATAL_ERROR "${png}: signature ${signature}, width 0x${width}, height 0x${height}; expected 1800x400")
endif()
