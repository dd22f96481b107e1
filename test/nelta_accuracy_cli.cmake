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

# Runs nelta-accuracy with ARGN and its standard output to `file`; fails
# unless it exits 2 with `stderr_regex` on stderr.
function(expect_failed_write file stderr_regex)
  execute_process(COMMAND ${ACCURACY} ${ARGN} OUTPUT_FILE ${file} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "${stderr_regex}")
    message(SEND_ERROR "nelta-accuracy ${ARGN} > ${file}: exit ${rc}\nstderr: ${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The tables: the library's error and the C library's on the same samples,
# each column named for whose it is; glibc's vectors in the tree in a table
# of their own.
set(number "-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?")
string(CONCAT summary_heading
  "\\| function \\| nelta max ulp \\| at x +\\| nelta CR % \\| libc max ulp \\| libc CR % \\| bound \\| CR bound \\|\n")
string(CONCAT expected
  "^Exported functions, 50 samples each; errors in ulps of the exact value:\n\n${summary_heading}[^\n]*\n"
  "\\| cbrt +\\| +[0-9.]+ \\| [^|]+ \\| +[0-9.]+ \\| +[0-9.]+ \\| +[0-9.]+ \\| +0\\.6 \\| +99\\.5 \\|\n"
  "\nOn glibc's test vectors; errors in ulps of their correctly rounded values:\n\n"
  "\\| function \\| vectors \\| nelta max ulp \\| at x \\| nelta CR % \\| libc max ulp \\| libc CR % \\| bound \\|\n[^\n]*\n"
  "\\| cbrt +\\| +44 \\| +0\\.000 \\|[^\n]*\\| +1\\.1 \\|\n$")
expect_run(0 "${expected}" "" --function cbrt --samples 50 --quick)
expect_run(0 "\\| cbrt +\\| +50 \\| +[0-9.]+ \\| -?0x1\\.[0-9a-f]*p[-+][0-9]+ \\| +[0-9.]+ \\|" "" --function cbrt --samples 50 --quick --wide)
expect_run(0 "\n\nEvery region of the sample sets:\n\n\\| function \\| region +\\|[^\n]*\\| libc max ulp \\| bound \\|\n[^\n]*\n\\| lgamma +\\| uniform on \\[0, 10\\] .*\\| lgamma +\\| around each negative zero" ""
  --function lgamma --samples 400 --regions --quick)
# --function takes a list, and suggests a name for a misspelt one.
expect_run(0 "\n\\| cbrt [^\n]*\n\\| hypot [^\n]*\n\n" "" --function hypot,cbrt --samples 50 --quick)

# The quick run of every function: within 120 columns, notes included; the
# exported functions in one table, the library's own elementary functions
# (left out of a build with the C library's) in another; and every row's
# largest error within its bound column, where a bound marked * has a line
# for each of its regions' bounds.
expect_run(0 "" "" --quick)
expect_narrow("--quick" "${out}")
set(quick "${out}")
if(NOT quick MATCHES "\n- lgamma: [0-9.e+]+ ulp: tiny result of larger terms near its negative zeros; absolute error ≤ [0-9.e-]+ for \\|result\\| < 1\n")
  message(SEND_ERROR "no note on lgamma:\n${quick}")
endif()
string(FIND "${quick}" "\nThe library's own elementary functions" elementary_at)
string(FIND "${quick}" "\n| expl " expl_at)
if(expl_at GREATER -1 AND (elementary_at EQUAL -1 OR expl_at LESS elementary_at))
  message(SEND_ERROR "expl is among the exported functions:\n${quick}")
endif()
string(FIND "${quick}" "\nOn glibc's test vectors" vectors_at)
string(SUBSTRING "${quick}" 0 ${vectors_at} sample_tables)
string(REGEX MATCHALL "\n\\| [a-z0-9-]+ +\\| +[0-9.e+]+ \\|[^\n]*\\| +[0-9.e+]+\\*? \\| +[0-9.]+ \\|" rows "${sample_tables}")
list(LENGTH rows row_count)
if(row_count LESS 11)
  message(SEND_ERROR "${row_count} rows of functions in:\n${sample_tables}")
endif()
foreach(r IN LISTS rows)
  string(REGEX REPLACE "^\n\\| ([a-z0-9-]+) +\\| +([0-9.e+]+) \\|.*\\| +([0-9.e+]+)(\\*?) \\| +[0-9.]+ \\|$" "\\1;\\2;\\3;mark\\4" cells "${r}")
  list(GET cells 0 name)
  list(GET cells 1 max)
  list(GET cells 2 bound)
  list(GET cells 3 starred)
  if(max GREATER bound)
    message(SEND_ERROR "${name}: ${max} ulp against a bound column of ${bound}")
  endif()
  if(starred STREQUAL "mark*" AND NOT quick MATCHES "\n- ${name}\\*: bound [0-9.e+]+ ulp \\(max [0-9.e+]+\\): [^\n]+\n- ${name}\\*: bound [0-9.e+]+ ulp \\(max [0-9.e+]+\\) elsewhere\n")
    message(SEND_ERROR "${name}'s bound ${bound}* has no lines for its regions' bounds:\n${quick}")
  endif()
endforeach()
if(NOT quick MATCHES "\\| erf +\\|[^\n]*\\| +2\\.5\\* \\|[^\n]*\n.*\n- erf\\*: bound 2\\.5 ulp \\(max [0-9.]+\\): log-uniform on ±\\[5\\.75, 6\\.5\\]\n- erf\\*: bound 1\\.1 ulp \\(max 0\\.[0-9]+\\) elsewhere\n")
  message(SEND_ERROR "erf's bounds:\n${quick}")
endif()

# A range of the user's own, held to the bound promised for every argument.
expect_run(0 "^Exported functions, 200 samples each on \\[5\\.7, 6\\]; [^\n]*\n\n[^\n]*\n[^\n]*\n\\| erf +\\| +[0-9.]+ \\| 5\\.[0-9]+ +\\|[^\n]*\\| +2\\.5 \\| +- \\|\n\n- erf: [^\n]*\n$" ""
  --function erf --range 5.7 6 --samples 200 --quick)
expect_run(0 "\\| hypot +\\| +[0-9.]+ \\| -?[0-9.e-]+, -?[0-9.e-]+ +\\|" "" --function hypot --range -1e-3 1e-3 --samples 50 --quick)

expect_run(0 "^Usage: nelta-accuracy \\[OPTION\\]\\.\\.\\..*--range LO HI.*--plot DIR.*Exit status" "^$" --help)
expect_run(0 "^Usage: nelta-accuracy " "^$" -h)
expect_run(0 "^nelta-accuracy \\(nelta math\\) [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$" --version)

# Bad options and unusable outputs: exit 2 before the run (nothing on stdout).
file(WRITE ${WORK}/a-file "")
foreach(bad
    "unknown option '--fast'|--fast"
    "unknown function 'foo' \\(one of acosh, |--function;foo"
    "unknown function 'erff'. did you mean erf or erfc\\? \\(one of acosh, |--function;cbrt,erff"
    "unknown function '' \\(one of |--function;cbrt,"
    "--samples wants a whole number from 1 to 100000000, not '0'|--samples;0"
    "--samples wants a whole number|--samples;12x"
    "--jobs wants a whole number from 1 to 1024, not '2000'|--jobs;2000"
    "--function needs a value|--function"
    "--csv needs a value|--csv"
    "--range needs two values, LO and HI|--range;1"
    "--range wants two finite numbers LO < HI, not '2' '1'|--range;2;1"
    "--range wants two finite numbers LO < HI, not '0' 'inf'|--range;0;inf"
    "--range -3 0 holds no argument in the domain of acosh|--function;acosh;--range;-3;0"
    "no glibc vectors in '/nonexistent'|--vectors;/nonexistent"
    "cannot write --csv file '/nonexistent/t.csv': No such file|--function;cbrt;--csv;/nonexistent/t.csv"
    "cannot write --dump file '${WORK}/a-file/d.tsv'|--dump;${WORK}/a-file/d.tsv"
    "--csv '${WORK}/same' and --dump '${WORK}/./same' are the same file|--csv;${WORK}/same;--dump;${WORK}/./same"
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
# A file that is also standard output, and write errors, standard output's
# included.
expect_failed_write(${WORK}/out.txt "^nelta-accuracy: --csv '${WORK}/out.txt' is the file standard output goes to\n"
  --function cbrt --quick --csv ${WORK}/out.txt)
if(EXISTS /dev/full)
  foreach(args "--function;cbrt;--samples;50;--quick" "--help" "--version")
    expect_failed_write(/dev/full "^nelta-accuracy: cannot write standard output: No space left on device\n$" ${args})
  endforeach()
  expect_failed_write(${WORK}/out.txt "^nelta-accuracy: cannot write --csv file '/dev/full': No space left on device\n$"
    --function cbrt --samples 50 --quick --csv /dev/full)
endif()

# A vectors file with a line that is not a case: an error with its number,
# before the run.
file(MAKE_DIRECTORY ${WORK}/vectors)
file(WRITE ${WORK}/vectors/README.md "")
foreach(bad
    "line 3: 'x1' is not a number|0x1p-3\t0x1.1f5e1a35c3b89p-3\tinexact-ok\nx1\t0x1p0\tinexact-ok\n"
    "line 2: '0x1p0 ' is not a number|0x1p0 \t0x1p0\n"
    "line 2: 2 numbers \\(the arguments and the expected value\\) before the flags, not 1 columns|0x1p-3\n")
  string(REPLACE "|" ";" bad "${bad}")
  list(GET bad 0 message)
  list(GET bad 1 lines)
  file(WRITE ${WORK}/vectors/erf.tsv "x\texpected\tflags\n${lines}")
  expect_run(2 "^$" "^nelta-accuracy: ${WORK}/vectors/erf.tsv: ${message}\n$"
    --function erf --quick --vectors ${WORK}/vectors)
endforeach()

# CSV: numbers as numbers, an empty cell where there is no value.
set(plain "-?[0-9][0-9.e+-]*")
expect_run(0 "" "" --function cbrt --samples 50 --quick --csv ${WORK}/t.csv)
file(READ ${WORK}/t.csv csv)
string(CONCAT expected
  "^function,kind,digits,samples,nelta_max_ulp,x,y,nelta_mean_ulp,nelta_correctly_rounded,"
  "libc_max_ulp,libc_mean_ulp,libc_correctly_rounded,vectors,vectors_nelta_max_ulp,vectors_libc_max_ulp,"
  "bound_ulp,bound_correctly_rounded\n"
  "cbrt,exported,53,50,${plain},${plain},,${plain},[01][.0-9]*,${plain},${plain},[01][.0-9]*,"
  "44,0,${plain},0\\.6,0\\.995\n$")
if(NOT csv MATCHES "${expected}")
  message(SEND_ERROR "--csv wrote:\n${csv}")
endif()
expect_run(0 "" "" --function hypot --samples 50 --quick --regions --csv ${WORK}/r.csv)
file(READ ${WORK}/r.csv csv)
string(CONCAT expected "^function,region,samples,nelta_max_ulp,x,y,nelta_mean_ulp,nelta_correctly_rounded,"
  "libc_max_ulp,libc_mean_ulp,libc_correctly_rounded,bound_ulp\n"
  "hypot,\"x, y log-uniform on ±\\[1e-300, 1e\\+300\\]\",[0-9]+,${plain},${plain},${plain},${plain},"
  "[01][.0-9]*,${plain},${plain},[01][.0-9]*,2\\.1\n")
if(NOT csv MATCHES "${expected}")
  message(SEND_ERROR "--regions --csv wrote:\n${csv}")
endif()

# The dump: a heading, then every sample with its region, exact value and
# signed error, the library's and the C library's.
expect_run(0 "" "" --function cbrt --samples 50 --quick --dump ${WORK}/d.tsv)
file(READ ${WORK}/d.tsv dump)
string(REGEX MATCHALL "\n" lines "${dump}")
list(LENGTH lines lines)
set(tab "\t")
set(hex "-?0x[01]\\.[0-9a-f]*p[-+][0-9]+")
string(CONCAT heading "^function${tab}region${tab}x${tab}x_hex${tab}y${tab}y_hex"
  "${tab}result${tab}result_hex${tab}exact${tab}signed_ulp_error"
  "${tab}libc_result${tab}libc_result_hex${tab}libc_signed_ulp_error\n")
set(cbrt_row "\ncbrt${tab}log-uniform on ±\\[2\\^-1074, 1\\.79769e\\+308\\]${tab}${number}${tab}${hex}${tab}${tab}")
string(CONCAT row "${cbrt_row}${tab}${number}${tab}${hex}${tab}${number}${tab}-?[0-9.e-]+"
  "${tab}${number}${tab}${hex}${tab}-?[0-9.e-]+\n")
string(CONCAT negative_row "${cbrt_row}${tab}${number}${tab}${hex}${tab}${number}${tab}-[0-9.e-]+${tab}")
if(NOT lines EQUAL 51
   OR NOT dump MATCHES "${heading}" OR NOT dump MATCHES "${row}" OR NOT dump MATCHES "${negative_row}")
  message(SEND_ERROR "--dump wrote ${lines} lines:\n${dump}")
endif()
