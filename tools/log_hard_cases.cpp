// SPDX-License-Identifier: MIT
// log-hard-cases: searches for arguments whose ln x or ln(1 + x) lies within
// 2^-20 ulp of a rounding boundary (a midpoint between two neighbouring
// values of the result's format), with MPFR, and prints them as
// test/data/log_hard_cases.txt lists them:
//   log-hard-cases [samples per function] [threads] > test/data/log_hard_cases.txt
//
// Three searches with fixed seeds: ln x of long double x (half random bit
// patterns over every positive binade, half within 2^-1 .. 2^-40 of 1, where
// the near-1 branch of the kernel runs), ln(1 + x) of long double x (random
// patterns above -1 of either sign, half of them with |x| in [2^-40, 2^4),
// around the 2^-17 seam between the kernel's two forms of ln(1 + x)), and
// ln(1 + x) of double x the same way at 53 bits.  Results are evaluated to
// 192 bits, 2^-128 ulp, far finer than the 2^-20 sought.  Subnormal results
// are left out: they are within a few ulps of x (ln(1 + x) = x - x^2/2...),
// nowhere near a midpoint.
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "splitmix64.hpp"

namespace {

enum class function { log, log1p, log1p_double };
const char* const names[] = {"log", "log1p", "log1p-double"};

struct hard_case {
  function f;
  long double x;
  long double rounded;  // the result rounded to nearest in its format
  double distance;      // (result - midpoint) / ulp
};

long double random_argument(function f, nelta_test::splitmix64& rng, long i) {
  const bool near_one = i % 2 == 1;
  if (f == function::log) {
    if (near_one) {
      const int exponent = -40 + static_cast<int>(rng.next() % 40);
      const long double d = std::ldexp(static_cast<long double>(rng.next() | 1), exponent - 64);
      return (rng.next() & 1) != 0 ? 1 + d : 1 - d;
    }
    const int biased = 1 + static_cast<int>(rng.next() % 0x7ffe);
    return std::ldexp(static_cast<long double>(rng.next() | (1ull << 63)), biased - 16383 - 63);
  }
  const bool negative = (rng.next() & 1) != 0;
  const int digits = f == function::log1p ? 64 : 53;
  const int max_exponent = f == function::log1p ? 16383 : 1023;
  const int exponent = near_one ? -40 + static_cast<int>(rng.next() % 44)
                                : -max_exponent + static_cast<int>(rng.next() % (2 * max_exponent));
  const std::uint64_t significand = (rng.next() >> (64 - digits)) | (1ull << (digits - 1));
  const long double x = std::ldexp(static_cast<long double>(significand), exponent - digits + 1);
  return negative ? -x : x;
}

void search(function f, std::uint64_t seed, long samples, std::vector<hard_case>* found, std::mutex* lock) {
  const int digits = f == function::log1p_double ? 53 : 64;
  mpfr_t x, v, scaled, frac, rounded;
  mpfr_inits2(192, x, v, scaled, frac, static_cast<mpfr_ptr>(nullptr));
  mpfr_init2(rounded, digits);
  nelta_test::splitmix64 rng(seed);
  for (long i = 0; i < samples; ++i) {
    const long double arg = random_argument(f, rng, i);
    if (!(arg > -1) || arg == 0) continue;
    mpfr_set_ld(x, arg, MPFR_RNDN);
    if (f == function::log)
      mpfr_log(v, x, MPFR_RNDN);
    else
      mpfr_log1p(v, x, MPFR_RNDN);
    if (mpfr_zero_p(v) || mpfr_get_exp(v) < (digits == 64 ? -16381 : -1021)) continue;  // subnormal
    // The result in units of its ulp: `digits` bits above the binary point.
    mpfr_mul_2si(scaled, v, digits - mpfr_get_exp(v), MPFR_RNDN);
    mpfr_frac(frac, scaled, MPFR_RNDN);
    mpfr_abs(frac, frac, MPFR_RNDN);
    mpfr_sub_d(frac, frac, 0.5, MPFR_RNDN);
    double distance = mpfr_get_d(frac, MPFR_RNDN);
    if (mpfr_sgn(v) < 0) distance = -distance;  // signed as (result - midpoint)
    if (distance > -0x1p-20 && distance < 0x1p-20) {
      mpfr_set(rounded, v, MPFR_RNDN);  // v is no midpoint at 192 bits: one rounding
      const hard_case c{f, arg, mpfr_get_ld(rounded, MPFR_RNDN), distance};
      std::lock_guard<std::mutex> hold(*lock);
      found->push_back(c);
    }
  }
  mpfr_clears(x, v, scaled, frac, rounded, static_cast<mpfr_ptr>(nullptr));
  mpfr_free_cache();
}

}  // namespace

int main(int argc, char** argv) {
  const long samples = argc > 1 ? std::atol(argv[1]) : 20000000;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 4;
  if (samples <= 0 || threads <= 0 || argc > 3) {
    std::fprintf(stderr, "usage: log-hard-cases [samples per function > 0] [threads > 0]\n");
    return 2;
  }
  std::vector<hard_case> found;
  std::mutex lock;
  for (function f : {function::log, function::log1p, function::log1p_double}) {
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
      workers.emplace_back(search, f, 0x10900000ull + 16 * static_cast<int>(f) + t, samples / threads, &found,
                           &lock);
    for (auto& w : workers) w.join();
  }
  // Thread order is not fixed: print by function, then argument.
  std::sort(found.begin(), found.end(), [](const hard_case& a, const hard_case& b) {
    return a.f != b.f ? a.f < b.f : a.x < b.x;
  });
  std::printf("# function  x  result rounded to nearest  (result - midpoint) / ulp\n");
  for (const hard_case& c : found)
    std::printf("%s %La %La %+.3a\n", names[static_cast<int>(c.f)], c.x, c.rounded, c.distance);
  std::fprintf(stderr, "%zu cases within 2^-20 ulp of a midpoint in %ld samples per function\n", found.size(),
               samples);
  return 0;
}
