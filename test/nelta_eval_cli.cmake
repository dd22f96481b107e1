# SPDX-License-Identifier: MIT
# nelta-eval on good and bad command lines and in batch mode: results on
# stdout with exit 0, every bad input a message on stderr with exit 2.
#
#   cmake -DEVAL=path/to/nelta-eval -DWORK=scratch-dir [-DEXACT=ON] -P nelta_eval_cli.cmake
#
# EXACT: nelta-eval was built with MPFR, and --compare shows each result's
# error.

# Runs nelta-eval with ARGN (and INPUT, a file for stdin, when set) and
# checks the exit code and both streams against regular expressions.
function(expect_run expected_rc stdout_regex stderr_regex)
  set(input)
  if(DEFINED INPUT)
    set(input INPUT_FILE ${INPUT})
  endif()
  execute_process(COMMAND ${EVAL} ${ARGN} ${input}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc OR NOT out MATCHES "${stdout_regex}" OR NOT err MATCHES "${stderr_regex}")
    message(SEND_ERROR "nelta-eval ${ARGN}: exit ${rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

# Results, errno and the forms of output.
expect_run(0 "value  -inf\nhex    -inf\nerrno  ERANGE" "^$" log1p -1)
# The name with its prefix, and -- before it.
expect_run(0 "^value  -inf\n" "^$" nelta_log1p -1)
expect_run(0 "^value  -inf\n" "^$" -- log1p -1)
expect_run(0 "^       nelta +libc\nvalue  -inf " "^$" --compare -- nelta_log1p -1)
expect_run(0 "value  0\nhex    0x0p\\+0\nerrno  0" "^$" log1p 0x0p0)
expect_run(0 "value  -0\nhex    -0x0p\\+0\nerrno  0" "^$" log1p -0)
expect_run(0 "value  -3\n" "^$" copysign 3 -inf)
expect_run(0 "value  -3\n" "^$" round -2.5)
expect_run(0 "value  -0\n" "^$" trunc -0.7)
expect_run(0 "value  9223372036854775807\nhex    0x7fffffffffffffff\nerrno  ERANGE" "^$" lround 0x1p63)
expect_run(0 "value  -9223372036854775808\nhex    -0x8000000000000000\nerrno  ERANGE" "^$" llround nan)
expect_run(0 "value  1.0000000000000002\n.*errno  0" "^$" nextafter 1 2)
expect_run(0 "hex    0x1.0000000000001p\\+0\nerrno  0" "^$" nexttoward 1 1.00000000000000000011)
expect_run(0 "value  inf\nhex    inf\nerrno  ERANGE" "^$" hypot inf nan)
expect_run(0 "value  -0\n" "^$" fmax -0 0)
expect_run(0 "value  0\n" "^$" fmin 0 -0)
expect_run(0 "value  0\nhex    0x0p\\+0\nerrno  ERANGE" "^$" erfc 27.5)
expect_run(0 "value  -1\nhex    -0x1p\\+0\nerrno  0" "^$" expm1 -inf)
expect_run(0 "value  -inf\nhex    -inf\nerrno  ERANGE" "^$" asinh -inf)
expect_run(0 "value  inf\nhex    inf\nerrno  ERANGE" "^$" atanh 1)
expect_run(0 "value  -3\nhex    -0x1.8p\\+1\nerrno  0" "^$" cbrt -27)
expect_run(0 "value  362880\nhex    0x1.626p\\+18\nerrno  0" "^$" tgamma 10)
# NaN results with sign, payload and bit pattern.
expect_run(0 "value  nan\nhex    nan\nbits   0x7ff8000000000000\nerrno  EDOM" "^$" log1p -2)
expect_run(0 "value  nan\nhex    nan\nbits   0x7ff8000000000000\nerrno  EDOM" "^$" acosh 0.5)
expect_run(0 "value  nan\nhex    nan\nbits   0x7ff8000000000000\nerrno  EDOM" "^$" lgamma -2)
expect_run(0 "value  nan\nhex    nan\nbits   0x7ff8000000000000\nerrno  ERANGE" "^$" erf nan)
expect_run(0 "value  nan\\(0x7b\\)\nhex    nan\\(0x7b\\)\nbits   0x7ff800000000007b\n" "^$" erf "nan(123)")
expect_run(0 "value  -nan\\(0x7b\\)\nhex    -nan\\(0x7b\\)\nbits   0xfff800000000007b\n" "^$" erf "-NaN(0x7b)")
expect_run(0 "value  nan\\(0x7ffffffffffff\\)\n" "^$" copysign "nan(0x7ffffffffffff)" 1)
# Subnormal arguments are taken as they round and marked, as are results.
expect_run(0 "^x      5e-324 \\(subnormal\\)\nvalue  5e-324 \\(subnormal\\)\n" "^$" erf 3e-324)
expect_run(0 "^y      1e-4950 \\(subnormal\\)\nvalue  5e-324 \\(subnormal\\)\nhex    0x0.0000000000001p-1022\nerrno  0"
  "^$" nexttoward 0 1e-4950)
# Surrounding whitespace is ignored, before and after alike.
expect_run(0 "^value  0.8427007929497149\n" "^$" erf " 1")
expect_run(0 "^value  0.8427007929497149\n" "^$" erf "1\t ")
expect_run(0 "^value  0.8427007929497149\n" "^$" erf " 1 ")

# Help, version and the list.
expect_run(0 "^Usage: nelta-eval .*Numbers: decimal .*hex-float .*Exit status" "^$" --help)
expect_run(0 "^Usage: nelta-eval " "^$" -h)
expect_run(0 "^nelta-eval \\(nelta math\\) [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$" --version)
expect_run(0 "acosh       1 argument\n.*nexttoward  2 arguments\n" "^$" --list)

# Every bad command line and bad argument: a message and exit 2, nothing
# on stdout.
expect_run(2 "^$" "no function given\nusage: .*Try 'nelta-eval --help'")
expect_run(2 "^$" "unknown option '--fast'" --fast erf 1)
expect_run(2 "^$" "unknown function 'sin'; did you mean asinh or fmin\\? \\(nelta-eval --list" sin 1)
expect_run(2 "^$" "unknown function 'ERFF'; did you mean erf or erfc\\? \\(nelta-eval" ERFF 1)
expect_run(2 "^$" "unknown function 'nelta_lrond'; did you mean lround\\? \\(nelta-eval" nelta_lrond 1)
expect_run(2 "^$" "unknown function 'pow' \\(nelta-eval --list" pow 1)
expect_run(2 "^$" "unknown function 'nelta_' \\(nelta-eval --list" nelta_ 1)
expect_run(2 "^$" "unknown option '---'" --- erf 1)
expect_run(2 "^$" "no function given" --compare --)
expect_run(2 "^$" "log1p takes 1 argument, got 2" log1p 1 2)
expect_run(2 "^$" "copysign takes 2 arguments, got 1" copysign 1)
expect_run(2 "^$" "--list takes nothing else" --list erf)
expect_run(2 "^$" "batch mode '-' takes no arguments" - erf)
expect_run(2 "^$" "empty argument" erf "  ")
expect_run(2 "^$" "'1.5x' is not a number \\(decimal, hex-float, inf or nan" log1p 1.5x)
expect_run(2 "^$" "'1 2' is not a number" erf "1 2")
expect_run(2 "^$" "'0x' is not a number" erf 0x)
expect_run(2 "^$" "'1e999' overflows double; write inf for infinity" log1p 1e999)
expect_run(2 "^$" "'-0x1p1024' overflows double" erf -0x1p1024)
expect_run(2 "^$" "'1e5000' overflows long double" nexttoward 1 1e5000)
expect_run(2 "^$" "'1e-400' is nonzero but rounds to 0 as a double" erf 1e-400)
expect_run(2 "^$" "'2.4e-324' is nonzero but rounds to 0" erf 2.4e-324)
expect_run(2 "^$" "'0x1p-1075' is nonzero but rounds to 0" erf 0x1p-1075)
expect_run(2 "^$" "'-0x0.00001p-1060' is nonzero but rounds to 0" erf -0x0.00001p-1060)
expect_run(2 "^$" "'1e-5000' is nonzero but rounds to 0 as a long double" nexttoward 1 1e-5000)
expect_run(2 "^$" "'nan\\(0x8000000000000\\)': a NaN payload of double has at most 51 bits" erf "nan(0x8000000000000)")
expect_run(2 "^$" "'nan\\(12x\\)' has a bad NaN payload" erf "nan(12x)")
expect_run(2 "^$" "'nan12' is not a number \\(a NaN's payload goes in parentheses" erf nan12)
expect_run(2 "^$" "'snan\\(0\\)': a signalling NaN needs a nonzero payload" erf "snan(0)")
# A long bad argument is quoted only in part.
string(REPEAT "7" 100000 long_text)
expect_run(2 "^$" "^nelta-eval: '7+\\.\\.\\. \\(100001 characters\\)' is not a number[^\n]*\n$" erf "${long_text}x")
execute_process(COMMAND ${EVAL} erf "${long_text}x" ERROR_VARIABLE err)
string(LENGTH "${err}" err_length)
if(err_length GREATER 200)
  message(SEND_ERROR "a 100001-character argument gives a ${err_length}-character message")
endif()

# Batch mode on a file of good lines, bad lines, blanks and comments: one
# line out for each line in, so that line N answers line N: the call, an
# empty line, or "error" and the reason, which stderr gives with the line's
# number; exit 2 at the end.
file(MAKE_DIRECTORY ${WORK})
set(INPUT ${WORK}/calls.txt)
file(WRITE ${INPUT} "erf 1\n\n# a comment\nlog1p -1 # the pole\nsin 1\n  hypot\t3 4  \nerf 1e-400\nlround 2.5\nerf\n"
  "nexttoward 1 2\r\nnelta_round inf#\ncbrt nan(5)\nerf 1 2 # one too many\n")
set(tab "\t")
string(CONCAT batch_out
  "^erf${tab}1${tab}${tab}0.8427007929497149${tab}0x1.af767a741088bp-1${tab}0\n"
  "\n"
  "\n"
  "log1p${tab}-1${tab}${tab}-inf${tab}-inf${tab}ERANGE\n"
  "error${tab}unknown function 'sin'[^\n]*\n"
  "hypot${tab}3${tab}4${tab}5${tab}0x1.4p\\+2${tab}0\n"
  "error${tab}'1e-400' is nonzero but rounds to 0[^\n]*\n"
  "lround${tab}2.5${tab}${tab}3${tab}0x3${tab}0\n"
  "error${tab}erf takes 1 argument, got 0\n"
  "nexttoward${tab}1${tab}2${tab}1.0000000000000002${tab}0x1.0000000000001p\\+0${tab}0\n"
  "round${tab}inf${tab}${tab}1.7976931348623157e\\+308${tab}0x1.fffffffffffffp\\+1023${tab}ERANGE\n"
  "cbrt${tab}nan\\(0x5\\)${tab}${tab}nan${tab}nan${tab}EDOM\n"
  "error${tab}erf takes 1 argument, got 2\n$")
string(CONCAT batch_err
  "^nelta-eval: line 5: unknown function 'sin'[^\n]*\n"
  "nelta-eval: line 7: '1e-400' is nonzero but rounds to 0[^\n]*\n"
  "nelta-eval: line 9: erf takes 1 argument, got 0\n"
  "nelta-eval: line 13: erf takes 1 argument, got 2\n$")
expect_run(2 "${batch_out}" "${batch_err}" -)
# All good: exit 0.
file(WRITE ${INPUT} "erfc 0\nfmax -0 0\n")
expect_run(0 "^erfc${tab}0${tab}${tab}1${tab}0x1p\\+0${tab}0\nfmax${tab}-0${tab}0${tab}-0${tab}-0x0p\\+0${tab}0\n$" "^$" -)
# A NUL byte is an error of its line, which does not run on into the next.
execute_process(COMMAND printf "round 1\\0\\nround 5\\nerf\\0 1\n" OUTPUT_FILE ${INPUT})
expect_run(2 "^error${tab}a NUL byte in the line\nround${tab}5${tab}${tab}5${tab}0x1.4p\\+2${tab}0\nerror${tab}a NUL byte in the line\n$"
  "^nelta-eval: line 1: a NUL byte in the line\nnelta-eval: line 3: a NUL byte in the line\n$" -)
# With the C library beside: round(inf) is the largest double with ERANGE
# here and inf with no report in C99, with no distance between them; erf(1)
# agrees; tgamma(4.5) is one ulp apart, and the library's is the correctly
# rounded one; lround's results are integers.
file(WRITE ${INPUT} "round inf\nerf 1\ntgamma 4.5\nlround 0x1p63\n")
if(EXACT)
  set(errors_of_erf "${tab}0\\.223${tab}0\\.223")
  set(errors_of_tgamma "${tab}0\\.490${tab}0\\.510")
else()
  set(errors_of_erf "${tab}${tab}")
  set(errors_of_tgamma "${tab}${tab}")
endif()
string(CONCAT compare_out
  "^round${tab}inf${tab}${tab}1.7976931348623157e\\+308${tab}0x1.fffffffffffffp\\+1023${tab}ERANGE"
  "${tab}inf${tab}inf${tab}0${tab}differs${tab}${tab}${tab}\n"
  "erf${tab}1${tab}${tab}0.8427007929497149${tab}0x1.af767a741088bp-1${tab}0"
  "${tab}0.8427007929497149${tab}0x1.af767a741088bp-1${tab}0${tab}same${tab}0${errors_of_erf}\n"
  "tgamma${tab}4.5${tab}${tab}11.631728396567448${tab}0x1.74371e7866c65p\\+3${tab}0"
  "${tab}11.63172839656745${tab}0x1.74371e7866c66p\\+3${tab}0${tab}differs${tab}1${errors_of_tgamma}\n"
  "lround${tab}9223372036854775808${tab}${tab}9223372036854775807${tab}0x7fffffffffffffff${tab}ERANGE"
  "${tab}-9223372036854775808${tab}-0x8000000000000000${tab}0${tab}differs${tab}18446744073709551615${tab}${tab}\n$")
expect_run(0 "${compare_out}" "^$" --compare -)
unset(INPUT)

# --compare on single calls.
string(CONCAT compare_out
  "^       nelta                    libc\n"
  "value  1.7976931348623157e\\+308  inf  differs\n"
  "hex    0x1.fffffffffffffp\\+1023  inf  differs\n"
  "errno  ERANGE                   0    differs\n"
  "apart  -\n$")
expect_run(0 "${compare_out}" "^$" --compare round inf)
expect_run(0 "^       nelta +libc\nvalue  5 +5\nhex    0x1.4p\\+2 +0x1.4p\\+2\nerrno  0 +0\napart  0 ulps\n" "^$" --compare hypot 3 4)
string(CONCAT compare_out
  "^       nelta                 libc\n"
  "value  11.631728396567448    11.63172839656745     differs\n"
  "hex    0x1.74371e7866c65p\\+3  0x1.74371e7866c66p\\+3  differs\n"
  "errno  0                     0\n"
  "apart  1 ulp\n")
if(EXACT)
  string(APPEND compare_out "error  0\\.490 ulp             0\\.510 ulp             nelta's is correctly rounded\n$")
else()
  string(APPEND compare_out "$")
endif()
expect_run(0 "${compare_out}" "^$" --compare tgamma 4.5)
if(EXACT)
  expect_run(0 "\napart  0 ulps\nerror  0\\.000 ulp  0\\.000 ulp  both are correctly rounded\n$" "^$" --compare erfc 27.5)
endif()
expect_run(0 "\napart  0\n$" "^$" --compare lround 2.5)

# Nothing written is lost silently: on a full disk every use reports the
# write error and exits 2.
function(expect_write_error)
  execute_process(COMMAND ${EVAL} ${ARGN} ${input} OUTPUT_FILE /dev/full RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^nelta-eval: cannot write standard output: No space left on device\n$")
    message(SEND_ERROR "nelta-eval ${ARGN} > /dev/full: exit ${rc}\nstderr: ${err}")
  endif()
endfunction()
if(EXISTS /dev/full)
  expect_write_error(erf 1)
  expect_write_error(--compare erf 1)
  expect_write_error(--help)
  expect_write_error(--list)
  expect_write_error(--version)
  file(WRITE ${WORK}/one.txt "erf 1\n")
  set(input INPUT_FILE ${WORK}/one.txt)
  expect_write_error(-)
endif()
