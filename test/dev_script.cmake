# SPDX-License-Identifier: MIT
# tools/dev's job count and build trees, with cmake, ctest and dpkg-query
# replaced by stubs that log their arguments: a copy of the script in a tree
# of its own under WORK must build and test N jobs at a time (-j N over
# NELTA_JOBS over one per core), put every tree under build/, refuse a job
# count that is not a positive number, and clean remove build/ with the
# trees beside it that earlier versions made, and nothing else.
#
# Inputs: SOURCE, WORK.
set(tree ${WORK}/tree)
set(stubs ${WORK}/stubs)
set(log ${WORK}/log)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${tree}/tools ${stubs})
file(COPY ${SOURCE}/tools/dev DESTINATION ${tree}/tools)
foreach(tool cmake ctest)
  file(WRITE ${stubs}/${tool} "#!/bin/sh\necho \"${tool} $*\" >> ${log}\n")
endforeach()
file(WRITE ${stubs}/dpkg-query "#!/bin/sh\nprintf 'install ok installed'\n")
file(CHMOD ${stubs}/cmake ${stubs}/ctest ${stubs}/dpkg-query
  PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Runs the copy with ENV (a list of VAR=VALUE, or --unset=VAR) and ARGN;
# leaves the exit status in rc, stderr in err and the stubs' log in calls.
function(dev env)
  file(REMOVE ${log})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${stubs}:$ENV{PATH}" ${env} ${tree}/tools/dev ${ARGN}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  set(calls "")
  if(EXISTS ${log})
    file(READ ${log} calls)
  endif()
  set(rc "${rc}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(calls "${calls}" PARENT_SCOPE)
endfunction()

function(expect_calls what)
  foreach(pattern ${ARGN})
    if(NOT calls MATCHES "${pattern}")
      message(FATAL_ERROR "${what}: no call matching '${pattern}' in\n${calls}${err}")
    endif()
  endforeach()
endfunction()

# The programs the fuzz and soft runs start from their trees, as stubs too:
# the fuzzer's with the statistics the run shows.
set(fuzzer ${tree}/build/fuzz/test/fuzz/nelta_fuzz)
set(compare_builds ${tree}/build/soft/tools/nelta-compare-builds)
file(WRITE ${fuzzer} "#!/bin/sh\necho \"nelta_fuzz $*\" >> ${log}\necho 'stat::new_units_added: 0' >&2\n")
file(WRITE ${compare_builds} "#!/bin/sh\necho \"nelta-compare-builds $*\" >> ${log}\n")
file(CHMOD ${fuzzer} ${compare_builds} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Every run, as tools/dev test runs them by default.
dev(NELTA_JOBS=3 test)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tools/dev test: exit ${rc}\n${err}")
endif()
expect_calls("NELTA_JOBS=3"
  "cmake -S ${tree} -B ${tree}/build -DNELTA_WERROR=ON\n"
  "cmake --build ${tree}/build -j 3\n" "ctest --test-dir ${tree}/build -j 3 "
  "cmake --build ${tree}/build/platform -j 3\n" "ctest --test-dir ${tree}/build/platform -j 3 "
  "cmake --build ${tree}/build/clang -j 3\n" "cmake --build ${tree}/build/asan -j 3\n"
  "cmake --build ${tree}/build/tsan -j 3 --target concurrency_test static_warm_up_consumer\n"
  "cmake --build ${tree}/build/fuzz -j 3 --target nelta_fuzz\n" "nelta_fuzz "
  "cmake --build ${tree}/build/mingw -j 3 --target golden_test\n"
  "cmake --build ${tree}/build/soft -j 3\n" "nelta-compare-builds [^\n]* --jobs 3 "
  "cmake --build ${tree}/build/aarch64 -j 3 --target golden_test next_test classify_test\n")
string(REGEX MATCHALL "-B [^ \n]+" trees "${calls}")
list(REMOVE_DUPLICATES trees)
list(LENGTH trees tree_count)
if(NOT tree_count EQUAL 9)
  message(FATAL_ERROR "not nine build trees: ${trees}")
endif()
foreach(t ${trees})
  if(NOT t MATCHES "^-B ${tree}/build(/[a-z0-9]+)?$")
    message(FATAL_ERROR "a build tree outside build/: ${t}")
  endif()
endforeach()

foreach(option "-j;5" "-j5" "--jobs;5" "--jobs=5")
  dev(NELTA_JOBS=3 ${option} test plain)
  expect_calls("tools/dev ${option} with NELTA_JOBS=3" "cmake --build ${tree}/build -j 5\n" "ctest --test-dir ${tree}/build -j 5 ")
endforeach()
dev(--unset=NELTA_JOBS test plain)
expect_calls("no job count" "cmake --build ${tree}/build -j [1-9][0-9]*\n")

foreach(case "NELTA_JOBS=0;test;NELTA_JOBS;0" "NELTA_JOBS=many;test;NELTA_JOBS;many"
             "NELTA_JOBS=2;-j;-1;test;-j;-1" "NELTA_JOBS=2;--jobs=2x;test;--jobs;2x")
  list(POP_BACK case value name)
  dev(${case})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^tools/dev: ${name} must be a positive whole number of jobs, not '${value}'\n$"
     OR NOT calls STREQUAL "")
    message(FATAL_ERROR "tools/dev ${case}: exit ${rc}\n${err}${calls}")
  endif()
endforeach()
dev(NELTA_JOBS=2 test -j)
if(NOT rc EQUAL 2 OR NOT err MATCHES "unknown test run '-j'")
  message(FATAL_ERROR "tools/dev test -j: exit ${rc}\n${err}")
endif()

# clean: build/ and the old trees CMake made; a directory of that name that
# is not a build tree stays.
file(WRITE ${tree}/build/platform/CMakeCache.txt "")
file(WRITE ${tree}/build-asan/CMakeCache.txt "")
file(WRITE ${tree}/build-deb/notes.txt "")
dev(NELTA_JOBS=2 clean)
if(NOT rc EQUAL 0 OR EXISTS ${tree}/build OR EXISTS ${tree}/build-asan OR NOT EXISTS ${tree}/build-deb/notes.txt)
  message(FATAL_ERROR "tools/dev clean: exit ${rc}\n${err}")
endif()
