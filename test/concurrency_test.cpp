// Concurrent first use.  The 53-bit erf tables (and the smallest-subnormal
// constant of nextafter) are not filled at load, so many threads released at
// once race to fill them; every thread must see the values a single thread
// gets afterwards, bit for bit.  Each test runs in its own process, so these
// are the first calls.  Runs under ThreadSanitizer as well.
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

}  // namespace
