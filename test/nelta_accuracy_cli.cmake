# SPDX-License-Identifier: MIT
# nelta-accuracy on good and bad command lines: a table on stdout with exit
# 0, every bad option a message on stderr with exit 2 before any work, and
# the files it writes (CSV, dump) in their documented form.
#
#   cmake -DACCURACY=path/to/nelta-accuracy -DWORK=scratch-dir -P nelta_accuracy_cli.cmake
function(expect_run expected_rc stdout_regex stderr_regex)
  execute_process(COMMAND ${ACCURACY} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc OR NOT out MATCHES "${stdout_regex}" OR NOT err MATCHES "${stderr_regex}")
    message(SEND_ERROR "nelta-accuracy ${ARGN}: exit ${rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Fails if a line of `text` is wider than 120 characters (not bytes).
function(expect_narrow what text)
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    # string(LENGTH) counts bytes: the characters beyond ASCII that the
    # output uses count as one each.
    set(chars "${line}")
    foreach(c ≤ ² ± Γ ·)
      string(REPLACE "${c}" "." chars "${chars}")
    endforeach()
    string(LENGTH "${chars}" width)
    if(width GREATER 120)
      message(SEND_ERROR "${what}: a line of ${width} columns:\n${line}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The table; the glibc max ulp column comes from the vectors in the tree.
expect_run(0 "^\\| function \\| samples \\| max ulp[^\n]*\n[^\n]*\n\\| cbrt +\\| +50 \\|[^\n]*\\| +0\\.000 \\| +0\\.6 \\| +99\\.5 \\|\n$" ""
  --function cbrt --samples 50 --quick)
expect_run(0 "\\| cbrt +\\| +50 \\| +[0-9.]+ \\| -?0x1\\.[0-9a-f]*p[-+][0-9]+ \\|[^\n]*\\| +44 \\|" "" --function cbrt --samples 50 --quick --wide)
expect_run(0 "\n\n\\| function \\| region +\\|[^\n]*\n[^\n]*\n\\| lgamma +\\| uniform on \\[0, 10\\] .*\\| lgamma +\\| around each negative zero" ""
  --function lgamma --samples 400 --regions --quick)
# Within 120 columns, notes included, on the quick run of every function;
# a function above an ulp gets its line.
expect_run(0 "" "" --quick)
expect_narrow("--quick" "${out}")
if(NOT out MATCHES "\n- lgamma: [0-9.e+]+ ulp: tiny result of larger terms near its negative zeros; absolute error ≤ [0-9.e-]+ for \\|result\\| < 1\n")
  message(SEND_ERROR "no note on lgamma:\n${out}")
endif()

expect_run(0 "^Usage: nelta-accuracy \\[OPTION\\]\\.\\.\\..*--plot DIR.*Exit status" "^$" --help)
expect_run(0 "^Usage: nelta-accuracy " "^$" -h)
expect_run(0 "^nelta-accuracy \\(nelta math\\) [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$" --version)

# Bad options and unusable outputs: exit 2 before the run (nothing on stdout).
file(WRITE ${WORK}/a-file "")
foreach(bad
    "unknown option '--fast'|--fast"
    "unknown function 'sin' \\(one of acosh, |--function;sin"
    "--samples wants a whole number from 1 to 100000000, not '0'|--samples;0"
    "--samples wants a whole number|--samples;12x"
    "--jobs wants a whole number from 1 to 1024, not '2000'|--jobs;2000"
    "--function needs a value|--function"
    "--csv needs a value|--csv"
    "no glibc vectors in '/nonexistent'|--vectors;/nonexistent"
    "cannot write --csv file '/nonexistent/t.csv': No such file|--function;cbrt;--csv;/nonexistent/t.csv"
    "cannot write --dump file '${WORK}/a-file/d.tsv'|--dump;${WORK}/a-file/d.tsv"
    "cannot make --plot directory '/nonexistent/plots'|--plot;/nonexistent/plots"
    "--plot '${WORK}/a-file' is not a directory|--plot;${WORK}/a-file")
  string(REPLACE "|" ";" bad "${bad}")
  list(POP_FRONT bad message)
  expect_run(2 "^$" "^nelta-accuracy: ${message}[^\n]*\nTry 'nelta-accuracy --help'" ${bad})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${WORK}/nowhere ${ACCURACY} --function cbrt --plot ${WORK}/plots
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "--plot needs gnuplot, which is not on the PATH \\(Debian: apt-get install gnuplot-nox")
  message(SEND_ERROR "--plot without gnuplot: exit ${rc}\nstdout: ${out}\nstderr: ${err}")
endif()

# CSV: numbers as numbers, an empty cell where there is no value.
expect_run(0 "" "" --function cbrt --samples 50 --quick --csv ${WORK}/t.csv)
file(READ ${WORK}/t.csv csv)
set(number "-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?")
string(CONCAT expected
  "^function,digits,samples,max_ulp,x,y,mean_ulp,correctly_rounded,"
  "vectors,vectors_max_ulp,bound_ulp,bound_correctly_rounded\n"
  "cbrt,53,50,${number},${number},,${number},(0\\.[0-9]+|1),44,0,0\\.6,0\\.995\n$")
if(NOT csv MATCHES "${expected}")
  message(SEND_ERROR "--csv wrote:\n${csv}")
endif()
expect_run(0 "" "" --function hypot --samples 50 --quick --regions --csv ${WORK}/r.csv)
file(READ ${WORK}/r.csv csv)
string(CONCAT expected "^function,region,samples,max_ulp,x,y,mean_ulp,correctly_rounded,bound_ulp\n"
  "hypot,\"x, y log-uniform on ±\\[1e-300, 1e\\+300\\]\",[0-9]+,${number},${number},${number},${number},(0\\.[0-9]+|1),2\\.1\n")
if(NOT csv MATCHES "${expected}")
  message(SEND_ERROR "--regions --csv wrote:\n${csv}")
endif()

# The dump: a heading, then every sample with its region, exact value and error.
expect_run(0 "" "" --function cbrt --samples 50 --quick --dump ${WORK}/d.tsv)
file(READ ${WORK}/d.tsv dump)
string(REGEX MATCHALL "\n" lines "${dump}")
list(LENGTH lines lines)
set(tab "\t")
set(hex "-?0x[01]\\.[0-9a-f]*p[-+][0-9]+")
string(CONCAT heading "^function${tab}region${tab}x${tab}x_hex${tab}y${tab}y_hex"
  "${tab}result${tab}result_hex${tab}exact${tab}ulp_error\n")
string(CONCAT row "\ncbrt${tab}log-uniform on ±\\[2\\^-1074, 1\\.79769e\\+308\\]"
  "${tab}${number}${tab}${hex}${tab}${tab}${tab}${number}${tab}${hex}${tab}${number}${tab}[0-9.e-]+\n")
if(NOT lines EQUAL 51
   OR NOT dump MATCHES "${heading}" OR NOT dump MATCHES "${row}")
  message(SEND_ERROR "--dump wrote ${lines} lines:\n${dump}")
endif()
