# nelta-eval on good and bad command lines: results on stdout with exit 0,
# every bad input a message on stderr with exit 2.
function(expect_run expected_rc stdout_regex stderr_regex)
  execute_process(COMMAND ${EVAL} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc OR NOT out MATCHES "${stdout_regex}" OR NOT err MATCHES "${stderr_regex}")
    message(SEND_ERROR "nelta-eval ${ARGN}: exit ${rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

expect_run(0 "value  -inf\nhex    -inf\nerrno  ERANGE" "^$" log1p -1)
expect_run(0 "value  nan\nhex    nan\nerrno  EDOM" "^$" log1p -2)
expect_run(0 "value  0\nhex    0x0p\\+0\nerrno  0" "^$" log1p 0x0p0)
expect_run(0 "value  -0\nhex    -0x0p\\+0\nerrno  0" "^$" log1p -0)
expect_run(0 "value  -3\n" "^$" copysign 3 -inf)
expect_run(0 "log1p" "^$" --list)
expect_run(2 "^$" "unknown function 'sin'" sin 1)
expect_run(2 "^$" "takes 1 argument, got 2" log1p 1 2)
expect_run(2 "^$" "takes 2 arguments, got 1" copysign 1)
expect_run(2 "^$" "'1.5x' is not a number" log1p 1.5x)
expect_run(2 "^$" "too large for double" log1p 1e999)
expect_run(2 "^$" "usage" )
