// SPDX-License-Identifier: MIT
// Concurrent first use.  Many threads released at once make their first
// calls: every thread must get the values a single thread gets afterwards,
// bit for bit, and errno must stay as each thread left it.  A first use that
// filled a table under the runtime's guard made threads wait there, and the
// wait could leave EAGAIN in errno; so each family's first calls run in many
// fresh processes (concurrency_child), 64 threads each.  The in-process test
// runs under ThreadSanitizer as well.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks.hpp"
#include "first_calls.hpp"

namespace {

using namespace nelta_test;

constexpr int thread_count = 16;

TEST(Concurrency, FirstCallsFromManyThreadsAgreeBitForBit) {
  const std::vector<first_results> per_thread = run_first_calls_in_threads(thread_count);
  first_results single;
  run_first_calls(single);
  for (int t = 0; t < thread_count; ++t)
    for (int i = 0; i <= first_call_count; ++i)
      ASSERT_TRUE(same_bits(per_thread[t].values[i], single.values[i]))
          << "thread " << t << ", call " << i;
}

// Fresh processes per family, and how many run at a time.
constexpr int runs_per_family = 200;
constexpr int runs_at_once = 8;

class FirstCallsInFreshProcesses : public ::testing::TestWithParam<const char*> {};

extern "C" char** environ;

TEST_P(FirstCallsInFreshProcesses, LeaveErrnoAloneInEveryThread) {
  const std::string family = GetParam();
  char* const argv[] = {const_cast<char*>(NELTA_CONCURRENCY_CHILD),
                        const_cast<char*>(family.c_str()), nullptr};
  int failed = 0;
  int finished = 0;
  std::vector<pid_t> running;
  for (int started = 0; finished < runs_per_family;) {
    if (started < runs_per_family && static_cast<int>(running.size()) < runs_at_once) {
      pid_t pid;
      ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0) << argv[0];
      running.push_back(pid);
      ++started;
      continue;
    }
    int status;
    const pid_t pid = wait(&status);
    ASSERT_GT(pid, 0);
    running.erase(std::find(running.begin(), running.end(), pid));
    ++finished;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  EXPECT_EQ(failed, 0) << failed << " of " << runs_per_family << " processes saw errno changed "
                       << "or a result differ at the first " << family << " calls";
}

INSTANTIATE_TEST_SUITE_P(Concurrency, FirstCallsInFreshProcesses,
                         ::testing::Values("erf", "erfc", "nextafter", "tgamma", "lgamma",
                                           "expm1", "inverse-hyperbolic", "cbrt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace
