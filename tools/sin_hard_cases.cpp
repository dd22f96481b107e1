// SPDX-License-Identifier: MIT
// sin-hard-cases: searches [2^-33, 2^64) for binary80 arguments whose sine
// lies within 2^-20 ulp of a rounding boundary (a midpoint between two
// neighbouring binary80 values), with MPFR, and prints them as
// test/data/sin_hard_cases.txt lists them:
//   sin-hard-cases [samples] [threads] > test/data/sin_hard_cases.txt
//
// Below 2^-33, sin x = x - x^3/6 + ... lies less than x^2/6 < 2^-67.5
// relative below x, far closer to x than to the midpoint below it, so no
// argument there is hard.  The arguments are random (fixed seeds): a third
// bit patterns with a uniform exponent over the binades of [2^-33, pi/2], a
// third pi * d for d uniform on [0, 1/2], the arguments the gamma functions
// pass, and a third bit patterns over the binades of (pi/2, 2^64), where the
// argument is reduced.  sin is evaluated to 160 bits, 2^-96 ulp, far finer
// than the 2^-20 sought.
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "splitmix64.hpp"

namespace {

struct hard_case {
  long double x;
  long double rounded;  // sin x rounded to nearest binary80
  double distance;      // (sin x - midpoint) / ulp
};

// pi/2 and pi rounded to nearest.
const long double half_pi = 0xc.90fdaa22168c235p-3L;
const long double pi = 0xc.90fdaa22168c235p-2L;

void search(std::uint64_t seed, long samples, std::vector<hard_case>* found, std::mutex* lock) {
  mpfr_t x, s, scaled, frac;
  mpfr_inits2(160, x, s, scaled, frac, static_cast<mpfr_ptr>(nullptr));
  nelta_test::splitmix64 rng(seed);
  for (long i = 0; i < samples; ++i) {
    long double arg;
    if (i % 3 == 0) {
      const int exponent = -33 + static_cast<int>(rng.next() % 34);  // 2^-33 .. 2^0
      arg = std::ldexp(static_cast<long double>(rng.next() | (1ull << 63)), exponent - 63);
      if (arg > half_pi) continue;
    } else if (i % 3 == 1) {
      arg = pi * (static_cast<long double>(rng.next()) * 0x1p-65L);
      if (arg < 0x1p-33L) continue;
    } else {
      const int exponent = static_cast<int>(rng.next() % 64);  // 2^0 .. 2^63
      arg = std::ldexp(static_cast<long double>(rng.next() | (1ull << 63)), exponent - 63);
      if (arg <= half_pi) continue;
    }
    mpfr_set_ld(x, arg, MPFR_RNDN);
    mpfr_sin(s, x, MPFR_RNDN);
    // sin x in units of its binary80 ulp: 64 bits above the binary point.
    mpfr_mul_2si(scaled, s, 64 - mpfr_get_exp(s), MPFR_RNDN);
    mpfr_abs(scaled, scaled, MPFR_RNDN);  // beyond pi, sin x < 0
    mpfr_frac(frac, scaled, MPFR_RNDN);
    mpfr_sub_d(frac, frac, 0.5, MPFR_RNDN);
    const double distance = mpfr_get_d(frac, MPFR_RNDN);
    if (distance > -0x1p-20 && distance < 0x1p-20) {
      mpfr_t rounded;
      mpfr_init2(rounded, 64);
      mpfr_set(rounded, s, MPFR_RNDN);  // s is no midpoint at 160 bits: one rounding
      const hard_case c{arg, mpfr_get_ld(rounded, MPFR_RNDN), distance};
      mpfr_clear(rounded);
      std::lock_guard<std::mutex> hold(*lock);
      found->push_back(c);
    }
  }
  mpfr_clears(x, s, scaled, frac, static_cast<mpfr_ptr>(nullptr));
  mpfr_free_cache();
}

}  // namespace

int main(int argc, char** argv) {
  const long samples = argc > 1 ? std::atol(argv[1]) : 60000000;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 4;
  if (samples <= 0 || threads <= 0 || argc > 3) {
    std::fprintf(stderr, "usage: sin-hard-cases [samples > 0] [threads > 0]\n");
    return 2;
  }
  std::vector<hard_case> found;
  std::mutex lock;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back(search, 0x51a0000ull + t, samples / threads, &found, &lock);
  for (auto& w : workers) w.join();
  // Thread order is not fixed: print in argument order.
  std::vector<hard_case> sorted = found;
  for (size_t i = 1; i < sorted.size(); ++i)
    for (size_t j = i; j > 0 && sorted[j].x < sorted[j - 1].x; --j)
      std::swap(sorted[j], sorted[j - 1]);
  std::printf("# x  sin(x) rounded to nearest  (|sin(x)| - midpoint) / ulp\n");
  for (const hard_case& c : sorted) std::printf("%La %La %+.3a\n", c.x, c.rounded, c.distance);
  std::fprintf(stderr, "%zu cases within 2^-20 ulp of a midpoint in %ld samples\n", found.size(),
               samples);
  return 0;
}
