// SPDX-License-Identifier: MIT
// Concurrent first use, shared by the concurrency test and the statically
// linked consumer: one argument in every erf and erfc interval and a call of
// every other family, run by many threads released at once.
#ifndef NELTA_TEST_SUPPORT_FIRST_CALLS_HPP
#define NELTA_TEST_SUPPORT_FIRST_CALLS_HPP

#include <atomic>
#include <thread>
#include <vector>

#include "nelta/math/tr1.h"

namespace nelta_test {

struct first_call {
  double (*f)(double);
  double x;
};

inline constexpr first_call first_calls[] = {
    {nelta_erf, 1e-12},
    {nelta_erf, 0.25},
    {nelta_erf, 0.75},
    {nelta_erf, 2.0},
    {nelta_erf, 3.5},
    {nelta_erf, 5.0},
    {nelta_erfc, 0.3},
    {nelta_erfc, 1.0},
    {nelta_erfc, 2.0},
    {nelta_erfc, 3.0},
    {nelta_erfc, 5.0},
    {nelta_erfc, 10.0},
    {nelta_erfc, 27.0},
    {nelta_tgamma, 4.5},
    {nelta_tgamma, -2.5},
    {nelta_lgamma, 0.5},
    {nelta_lgamma, 2.75},
    {nelta_lgamma, 100.5},
    {nelta_expm1, 0.3},
    {nelta_asinh, 0.25},
    {nelta_acosh, 1.5},
    {nelta_atanh, 0.5},
    {nelta_cbrt, 7.0},
};
constexpr int first_call_count = sizeof first_calls / sizeof first_calls[0];

// The results of the first calls, then nextafter's smallest step.
struct first_results {
  double values[first_call_count + 1];
};

inline void run_first_calls(first_results& out) {
  for (int i = 0; i < first_call_count; ++i) out.values[i] = first_calls[i].f(first_calls[i].x);
  out.values[first_call_count] = nelta_nextafter(0.0, 1.0);
}

// Each of thread_count threads runs the first calls; all are released at the
// same moment, so that they race.
inline std::vector<first_results> run_first_calls_in_threads(int thread_count) {
  std::vector<first_results> per_thread(thread_count);
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < thread_count; ++t)
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (!go.load()) std::this_thread::yield();
      run_first_calls(per_thread[t]);
    });
  while (ready.load() < thread_count) std::this_thread::yield();
  go.store(true);
  for (std::thread& th : threads) th.join();
  return per_thread;
}

}  // namespace nelta_test

#endif  // NELTA_TEST_SUPPORT_FIRST_CALLS_HPP
