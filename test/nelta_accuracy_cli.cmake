# nelta-accuracy on good and bad command lines: a table on stdout with exit
# 0, every bad option a message on stderr with exit 2.
function(expect_run expected_rc stdout_regex stderr_regex)
  execute_process(COMMAND ${ACCURACY} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc OR NOT out MATCHES "${stdout_regex}" OR NOT err MATCHES "${stderr_regex}")
    message(SEND_ERROR "nelta-accuracy ${ARGN}: exit ${rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

expect_run(0 "^\\| function \\| samples \\| max ulp[^\n]*\n[^\n]*\n\\| cbrt +\\| +50 \\|[^\n]*\n$" ""
  --function cbrt --samples 50 --quick)
expect_run(0 "\\| lgamma +\\| around each negative zero" "" --function lgamma --samples 40 --regions --quick)
expect_run(2 "^$" "unknown option '--fast'" --fast)
expect_run(2 "^$" "unknown function 'sin' \\(one of acosh, " --function sin)
expect_run(2 "^$" "--samples wants a whole number" --samples 0)
expect_run(2 "^$" "--samples wants a whole number" --samples 12x)
expect_run(2 "^$" "--function needs a value" --function)
expect_run(2 "^$" "no glibc vectors in '/nonexistent'" --vectors /nonexistent)
expect_run(2 "" "cannot write '/nonexistent/t.csv'" --function cbrt --samples 10 --csv /nonexistent/t.csv)
