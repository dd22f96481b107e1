# SPDX-License-Identifier: MIT
# nelta-accuracy --plot makes one PNG per function: cbrt's three regions give
# one row of three 600x400 panels, each drawn from binned errors.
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

# What goes to gnuplot, through a stand-in on the PATH that keeps it: per
# panel and side, the least and the most error in each of at most 200 bins,
# finite numbers, not a line per sample (at 10^6 samples the panels were
# solid blocks).  expl's arguments reach beyond the range of a double.
set(recorder ${WORK}/recorder)
file(MAKE_DIRECTORY ${recorder})
file(WRITE ${recorder}/gnuplot "#!/bin/sh\ncat > '${WORK}/script.gp'\n")
file(CHMOD ${recorder}/gnuplot PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
function(expect_binned function expected_blocks)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${recorder}:$ENV{PATH}
      ${ACCURACY} --function ${function} --samples 3000 --quick --plot ${WORK}/recorded
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nelta-accuracy --plot with the recorder: exit ${rc}\n${err}")
  endif()
  file(STRINGS ${WORK}/script.gp script)
  set(block "")
  set(blocks 0)
  foreach(line IN LISTS script)
    if(line MATCHES "^\\$side[01] << EOD$")
      set(block 0)
    elseif(line STREQUAL "EOD")
      if(block GREATER 200)
        message(SEND_ERROR "${function}: a data block of ${block} lines for gnuplot")
      endif()
      math(EXPR blocks "${blocks} + 1")
      set(block "")
    elseif(NOT block STREQUAL "")
      if(NOT line MATCHES "^-?[0-9][0-9.e+-]* -?[0-9][0-9.e+-]* -?[0-9][0-9.e+-]*$")
        message(SEND_ERROR "${function}: not a bin (x, least, most): ${line}")
      endif()
      math(EXPR block "${block} + 1")
    endif()
  endforeach()
  if(NOT blocks EQUAL expected_blocks)
    message(SEND_ERROR "${function}: ${blocks} data blocks, not ${expected_blocks}")
  endif()
endfunction()
expect_binned(cbrt 6)  # three panels of two sides
if(NOT PLATFORM)
  expect_binned(expl 14)  # seven panels
endif()
