// Concurrent first use.  The 53-bit erf tables (and the smallest-subnormal
// constant of nextafter) are not filled at load, so many threads released at
// once race to fill them; every thread must see the values a single thread
// gets afterwards, bit for bit.  Each test runs in its own process, so these
// are the first calls.  Runs under ThreadSanitizer as well.
#include <atomic>
#include <thread>
#include <vector>

#include "checks.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;

struct call {
  double (*f)(double);
  double x;
};

// One argument in every erf and erfc interval, then the other families.
const call first_calls[] = {
    {nelta_erf, 1e-12},    {nelta_erf, 0.25},     {nelta_erf, 0.75},   {nelta_erf, 2.0},
    {nelta_erf, 3.5},      {nelta_erf, 5.0},      {nelta_erfc, 0.3},   {nelta_erfc, 1.0},
    {nelta_erfc, 2.0},     {nelta_erfc, 3.0},     {nelta_erfc, 5.0},   {nelta_erfc, 10.0},
    {nelta_erfc, 27.0},    {nelta_tgamma, 4.5},   {nelta_tgamma, -2.5}, {nelta_lgamma, 0.5},
    {nelta_lgamma, 2.75},  {nelta_lgamma, 100.5}, {nelta_expm1, 0.3},  {nelta_asinh, 0.25},
    {nelta_acosh, 1.5},    {nelta_atanh, 0.5},    {nelta_cbrt, 7.0},
};
constexpr int call_count = sizeof first_calls / sizeof first_calls[0];
constexpr int thread_count = 16;

struct results {
  double values[call_count + 1];
};

void run_all(results& out) {
  for (int i = 0; i < call_count; ++i) out.values[i] = first_calls[i].f(first_calls[i].x);
  out.values[call_count] = nelta_nextafter(0.0, 1.0);
}

TEST(Concurrency, FirstCallsFromManyThreadsAgreeBitForBit) {
  std::vector<results> per_thread(thread_count);
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < thread_count; ++t)
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (!go.load()) std::this_thread::yield();
      run_all(per_thread[t]);
    });
  while (ready.load() < thread_count) std::this_thread::yield();
  go.store(true);
  for (auto& th : threads) th.join();

  results single;
  run_all(single);
  for (int t = 0; t < thread_count; ++t)
    for (int i = 0; i <= call_count; ++i)
      ASSERT_TRUE(same_bits(per_thread[t].values[i], single.values[i]))
          << "thread " << t << ", call " << i;
}

}  // namespace
