// SPDX-License-Identifier: MIT
// The library's own e^x against MPFR: the kernel's two error bounds, then
// expl's results on random encodings, the ranges the library uses, the
// boundaries of overflow, underflow and the subnormals, and the published
// hard cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "checks.hpp"
#include "elementary_samples.hpp"
#include "exp.hpp"
#include "exp_kernel.hpp"
#include "oracle.hpp"
#include "splitmix64.hpp"

namespace {

using namespace nelta::math::elementary;
using nelta_test::exact;
using nelta_test::hex;
using nelta_test::set_mantissa;

long double cr_exp(long double x) { return nelta::math::elementary::exp(x); }

// |m - e^t * 2^(width - 1 - exponent)| for t = (-1)^negative * magnitude *
// 2^-point, in units of m's last bit, at 1024 bits.
double kernel_error(bool negative, mpfr_srcptr magnitude, int point, int width, int exponent,
                    mpfr_srcptr m) {
  mpfr_t t, v;
  mpfr_inits2(1024, t, v, static_cast<mpfr_ptr>(nullptr));
  mpfr_mul_2si(t, magnitude, -point, MPFR_RNDN);
  if (negative) mpfr_neg(t, t, MPFR_RNDN);
  mpfr_exp(v, t, MPFR_RNDN);
  mpfr_mul_2si(v, v, width - 1 - exponent, MPFR_RNDN);
  mpfr_sub(v, v, m, MPFR_RNDN);
  const double e = std::fabs(mpfr_get_d(v, MPFR_RNDN));
  mpfr_clears(t, v, static_cast<mpfr_ptr>(nullptr));
  return e;
}

// Magnitudes below 2^126 (|t| < 2^14) spread over every scale, and the
// neighbours of multiples of ln2/2^17, where the reduction's first guess of
// k' is put right.
std::vector<u128> fast_magnitudes(long n) {
  nelta_test::splitmix64 g(13);
  std::vector<u128> out;
  const u128 step = (static_cast<u128>(0x000058b90bfbe8e7u) << 64 | 0xbcd5e4f1d9cc01f9u) >> 16;
  for (long i = 0; i < n; ++i) {
    const u128 random = (static_cast<u128>(g.next()) << 64 | g.next()) >> 2;
    if (i % 4 == 3) {
      const u128 k = random >> (2 + 95);  // below 2^31.5
      out.push_back(k * step + (g.next() % 9) - 4);
    } else {
      out.push_back(random >> (g.next() % 126));
    }
  }
  out.push_back(0);
  out.push_back(1);
  out.push_back((static_cast<u128>(1) << 126) - 1);
  return out;
}

TEST(ExpKernel, FastPathWithinItsBound) {
  mpfr_t magnitude, m;
  mpfr_inits2(256, magnitude, m, static_cast<mpfr_ptr>(nullptr));
  const double bound = static_cast<double>(exp_fast_err);
  double worst = 0;
  long failures = 0;
  nelta_test::splitmix64 sign(7);
  for (u128 mag : fast_magnitudes(nelta_test::elementary_samples(100000))) {
    const bool negative = (sign.next() & 1) != 0;
    const approximation<u128> r = exp_fixed_fast({negative, mag});
    set_mantissa(magnitude, mag);
    set_mantissa(m, r.mantissa);
    const double e = kernel_error(negative, magnitude, 112, 128, r.exponent, m);
    if (e > worst) worst = e;
    if ((r.mantissa >> 127) == 0 || !(e <= bound)) {
      if (++failures <= 5)
        ADD_FAILURE() << "t = " << (negative ? "-" : "") << mpfr_get_d(magnitude, MPFR_RNDN)
                      << " * 2^-112: error " << e << " units, bound " << bound;
    }
  }
  std::printf("exp_fixed_fast: largest error %.1f units of 2^-127 (bound %.0f)\n", worst, bound);
  mpfr_clears(magnitude, m, static_cast<mpfr_ptr>(nullptr));
}

TEST(ExpKernel, AccuratePathWithinItsBound) {
  mpfr_t magnitude, m;
  mpfr_inits2(512, magnitude, m, static_cast<mpfr_ptr>(nullptr));
  const double bound = static_cast<double>(exp_accurate_err.limb[0]);
  double worst = 0;
  long failures = 0;
  nelta_test::splitmix64 g(17);
  const long n = nelta_test::elementary_samples(20000);
  for (long i = 0; i < n; ++i) {
    const bool negative = (g.next() & 1) != 0;
    u256 mag{{g.next(), g.next(), g.next(), g.next() >> 2}};  // below 2^254: |t| < 2^14
    mag = mag >> static_cast<int>(g.next() % 254);
    if (i % 4 == 3) {  // next to a multiple of ln2, where k is put right
      u64 carry;
      mag = mul_u64(exp_detail::ln2_accurate >> 14, g.next() % 23637, &carry) +
            u256{{g.next() % 5, 0, 0, 0}};
    }
    const approximation<u256> r = exp_fixed_accurate({negative, mag});
    set_mantissa(magnitude, mag);
    set_mantissa(m, r.mantissa);
    const double e = kernel_error(negative, magnitude, 240, 256, r.exponent, m);
    if (e > worst) worst = e;
    if ((r.mantissa.limb[3] >> 63) == 0 || !(e <= bound)) {
      if (++failures <= 5)
        ADD_FAILURE() << "t = " << (negative ? "-" : "") << mpfr_get_d(magnitude, MPFR_RNDN)
                      << " * 2^-240: error " << e << " units, bound " << bound;
    }
  }
  std::printf("exp_fixed_accurate: largest error %.1f units of 2^-255 (bound %.0f)\n", worst, bound);
  mpfr_clears(magnitude, m, static_cast<mpfr_ptr>(nullptr));
}

void check_exp(nelta_test::mismatch_counter& count, long double x) {
  exact value;
  nelta_test::evaluate(value, mpfr_exp, x);
  count.check(cr_exp(x), value, hex(x));
}

TEST(Expl, SpecialValues) {
  const long double inf = INFINITY, nan = NAN;
  struct row {
    long double x, expected;
  };
  const row rows[] = {
      {0.0L, 1.0L},
      {-0.0L, 1.0L},
      {0x1p-16445L, 1.0L},
      {-0x1p-16445L, 1.0L},
      {inf, inf},
      {-inf, 0.0L},
      {0x1p16383L, inf},
      {-0x1p16383L, 0.0L},
      {11357.0L, inf},
      {-11400.0L, 0.0L},
      {1.0L, 0x1.5bf0a8b1457695355fb8ac404e7ap+1L},
  };
  for (const row& r : rows) EXPECT_TRUE(nelta_test::same_bits(cr_exp(r.x), r.expected)) << hex(r.x);
  EXPECT_TRUE(std::isnan(cr_exp(nan)));
  EXPECT_TRUE(std::isnan(cr_exp(-nan)));
}

// Every finite encoding is as likely, most of them far beyond the overflow
// and underflow thresholds; then the exponents where e^x is neither 1 nor
// saturated.
TEST(Expl, RandomEncodings) {
  nelta_test::splitmix64 g(1);
  nelta_test::mismatch_counter count("expl");
  const long n = nelta_test::elementary_samples(50000);
  for (long i = 0; i < n; ++i) check_exp(count, nelta_test::random_finite(g));
  for (long i = 0; i < 2 * n; ++i)
    check_exp(count, nelta_test::random_encoding(g, 16383 - 70, 16383 + 13, (g.next() & 1) != 0));
}

// The library's own arguments: exp of -z^2 down to -12000 in erf and erfc,
// of up to 1800 in the gamma functions, and of small ones in the hyperbolic
// functions and expm1.
TEST(Expl, RangesTheLibraryUses) {
  nelta_test::splitmix64 g(2);
  nelta_test::mismatch_counter count("expl");
  struct range {
    long double lo, hi;
  };
  const range ranges[] = {{-12000.0L, 0.0L}, {-20.0L, 1800.0L}, {-1.0L, 1.0L}, {-0x1p-20L, 0x1p-20L}};
  const long n = nelta_test::elementary_samples(12500);
  for (const range& r : ranges)
    for (long i = 0; i < n; ++i) check_exp(count, nelta_test::random_in(g, r.lo, r.hi));
}

// 64 encodings on each side of where e^x overflows, becomes subnormal and
// rounds to zero, of the thresholds of the tiny-argument shortcut and of the
// fast path's exact conversion, and of zero.
TEST(Expl, NearBoundaries) {
  nelta_test::mismatch_counter count("expl");
  std::vector<long double> centres = {0x1p-66L, 0x1p-65L, 0x1p-64L, 0x1p-49L, 11356.0L, 11400.0L};
  for (const char* threshold : {"0x1p16384", "0x1p-16382", "0x1p-16446", "0x1p-16445"}) {
    exact v;
    mpfr_set_str(v.get(), threshold, 0, MPFR_RNDN);
    mpfr_log(v.get(), v.get(), MPFR_RNDN);
    centres.push_back(mpfr_get_ld(v.get(), MPFR_RNDN));
  }
  for (long double c : centres)
    for (long double x : {c, -c}) {
      long double up = x, down = x;
      for (int i = 0; i < 64; ++i) {
        check_exp(count, up);
        check_exp(count, down);
        up = std::nextafter(up, INFINITY);
        down = std::nextafter(down, -INFINITY);
      }
    }
  for (long double x = 0x1p-16445L; x < 0x1p-16300L; x *= 2) {
    check_exp(count, x);
    check_exp(count, -x);
  }
}

// CORE-MATH's list of arguments whose e^x is hardest to round (see
// test/data/README.md), those within 2^-20 ulp of a midpoint.
TEST(Expl, PublishedHardCases) {
  std::ifstream in(NELTA_TEST_DATA_DIR "/expl_nearest.wc");
  ASSERT_TRUE(in) << "cannot read " NELTA_TEST_DATA_DIR "/expl_nearest.wc";
  nelta_test::mismatch_counter count("expl");
  std::string line;
  long n = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    check_exp(count, std::strtold(line.c_str(), nullptr));
    ++n;
  }
  EXPECT_GT(n, 70000);
}

}  // namespace
