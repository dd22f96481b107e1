// SPDX-License-Identifier: MIT
// One fresh process of the concurrent first-call test: 64 threads, each with
// its errno set to a sentinel, are released together to make their first
// call into one family, on arguments that report nothing.
// Thread t takes argument t mod n, so that every argument is taken by
// several threads at once.  Exits 0 when every thread's errno is still the
// sentinel and every result equals that of the same call made again by one
// thread afterwards; otherwise 1, with what differed on stderr.
//
//   concurrency_child FAMILY
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "nelta/math/tr1.h"

namespace {

// A value no report stores.
constexpr int errno_sentinel = 4242;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double tiny = std::numeric_limits<double>::denorm_min();

double next_up(double x) { return nelta_nextafter(x, inf); }
double next_down(double x) { return nelta_nextafter(x, -inf); }
double toward_one(double x) { return nelta_nexttoward(x, 1.0L); }

struct call {
  double (*f)(double);
  double x;
};

struct family {
  const char* name;
  call calls[8];
  int count;
};

// Arguments in the intervals and branches of each family, none of them
// reported: every rational interval of erf and erfc, the smallest steps of
// nextafter and its scaled range, the gamma functions' recurrences,
// reflections, small-argument fits and Lanczos sums.
const family families[] = {
    {"erf",
     {{nelta_erf, 0x1.3333333333333p-2}, {nelta_erf, 4.0}, {nelta_erf, 1e-12}, {nelta_erf, 0.75},
      {nelta_erf, 2.0}, {nelta_erf, 5.0}, {nelta_erf, -0.3}, {nelta_erf, 7.0}},
     8},
    {"erfc",
     {{nelta_erfc, 1.0}, {nelta_erfc, 0.3}, {nelta_erfc, 2.0}, {nelta_erfc, 3.5},
      {nelta_erfc, 5.0}, {nelta_erfc, 10.0}, {nelta_erfc, -0.75}, {nelta_erfc, 1e-12}},
     8},
    {"nextafter",
     {{next_up, 0.0}, {next_down, 0.0}, {next_up, tiny}, {next_up, 1e-300}, {next_down, 1.0},
      {toward_one, 0.0}, {toward_one, 1e-300}, {next_up, 1.0}},
     8},
    {"tgamma",
     {{nelta_tgamma, 4.5}, {nelta_tgamma, -2.5}, {nelta_tgamma, 0.5}, {nelta_tgamma, 1e-12},
      {nelta_tgamma, 30.5}, {nelta_tgamma, -30.5}, {nelta_tgamma, 10.0}, {nelta_tgamma, 171.5}},
     8},
    {"lgamma",
     {{nelta_lgamma, 0.5}, {nelta_lgamma, 1.25}, {nelta_lgamma, 1.75}, {nelta_lgamma, 2.5},
      {nelta_lgamma, 7.5}, {nelta_lgamma, 20.0}, {nelta_lgamma, 100.5}, {nelta_lgamma, -2.5}},
     8},
    {"expm1",
     {{nelta_expm1, 0.3}, {nelta_expm1, -0.3}, {nelta_expm1, 1e-20}, {nelta_expm1, 2.0},
      {nelta_expm1, -2.0}, {nelta_expm1, 0.5}},
     6},
    {"inverse-hyperbolic",
     {{nelta_asinh, 0.25}, {nelta_asinh, 1e-6}, {nelta_asinh, -3.0}, {nelta_acosh, 1.25},
      {nelta_acosh, 10.0}, {nelta_atanh, 0.25}, {nelta_atanh, 0.75}, {nelta_atanh, 1e-6}},
     8},
    {"cbrt",
     {{nelta_cbrt, 7.0}, {nelta_cbrt, 0.3}, {nelta_cbrt, 1e300}, {nelta_cbrt, -5.0},
      {nelta_cbrt, tiny}},
     5},
};

constexpr int thread_count = 64;

struct outcome {
  double value;
  int error;
};

}  // namespace

int main(int argc, char** argv) {
  const family* chosen = nullptr;
  for (const family& f : families)
    if (argc == 2 && std::strcmp(argv[1], f.name) == 0) chosen = &f;
  if (chosen == nullptr) {
    std::fprintf(stderr, "usage: concurrency_child FAMILY (erf, erfc, nextafter, tgamma, lgamma, "
                         "expm1, inverse-hyperbolic or cbrt)\n");
    return 2;
  }

  // The threads gather at a barrier, asleep, while the others are created;
  // woken, they spin until all are awake, and the last one releases them at
  // once.  A barrier alone wakes them one after another, too slowly for two
  // to meet in a first-use fill.
  std::vector<outcome> outcomes(thread_count);
  pthread_barrier_t gathered;
  pthread_barrier_init(&gathered, nullptr, thread_count + 1);
  std::atomic<int> awake{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < thread_count; ++t)
    threads.emplace_back([&, t] {
      const call& c = chosen->calls[t % chosen->count];
      errno = errno_sentinel;
      pthread_barrier_wait(&gathered);
      awake.fetch_add(1);
      while (!go.load()) std::this_thread::yield();
      outcomes[t].value = c.f(c.x);
      outcomes[t].error = errno;
    });
  pthread_barrier_wait(&gathered);
  while (awake.load() < thread_count) std::this_thread::yield();
  go.store(true);
  for (std::thread& th : threads) th.join();
  pthread_barrier_destroy(&gathered);

  int failures = 0;
  for (int t = 0; t < thread_count; ++t) {
    const call& c = chosen->calls[t % chosen->count];
    const double again = c.f(c.x);
    if (outcomes[t].error != errno_sentinel) {
      std::fprintf(stderr, "%s, thread %d, argument %a: errno %d (%s), not left alone\n",
                   chosen->name, t, c.x, outcomes[t].error, std::strerror(outcomes[t].error));
      ++failures;
    }
    if (!same_bits(outcomes[t].value, again)) {
      std::fprintf(stderr, "%s, thread %d, argument %a: %a at the first call, %a afterwards\n",
                   chosen->name, t, c.x, outcomes[t].value, again);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
