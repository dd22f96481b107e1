// SPDX-License-Identifier: MIT
// erf and erfc: the failure rows and saturation, the interval boundaries and
// cut-offs, reflection, and accuracy against MPFR for the double entry points
// and for the long double erf.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/special_functions/erf.hpp"
#include "nelta/math/tr1.h"
#include "oracle.hpp"
#include "splitmix64.hpp"

namespace {

using namespace nelta_test;
using nelta_test::nan;
namespace nm = nelta::math;

double below(double x) { return std::nextafter(x, -inf); }
long double below(long double x) { return std::nextafter(x, -std::numeric_limits<long double>::infinity()); }

// Rows whose result is exact: saturation, zeros, infinities and NaN.
struct exact_case {
  const char* name;
  double (*f)(double);
  double x;
  double expected;
  int error;
};

TEST(Erf, ExactResultsAndReports) {
  const exact_case cases[] = {
      {"erf", nelta_erf, 0.0, 0.0, untouched},
      {"erf", nelta_erf, -0.0, 0.0, untouched},  // the sign of a zero is not kept
      {"erfc", nelta_erfc, 0.0, 1.0, untouched},
      {"erfc", nelta_erfc, -0.0, 1.0, untouched},
      {"erf", nelta_erf, nan, nan, ERANGE},
      {"erfc", nelta_erfc, nan, nan, ERANGE},
      {"erf", nelta_erf, inf, 1.0, untouched},
      {"erf", nelta_erf, -inf, -1.0, untouched},
      {"erfc", nelta_erfc, inf, 0.0, untouched},
      {"erfc", nelta_erfc, -inf, 2.0, untouched},
      // erf saturates at the single-precision value nearest 5.8.
      {"erf", nelta_erf, 5.80000019073486328125, 1.0, untouched},
      {"erf", nelta_erf, 5.9, 1.0, untouched},
      {"erf", nelta_erf, 6.0, 1.0, untouched},
      {"erf", nelta_erf, -6.0, -1.0, untouched},
      // erfc vanishes as a double before 28: up to there the nonzero long
      // double result is an underflow, from 28 on it is exactly 0.
      {"erfc", nelta_erfc, 27.23, 0.0, ERANGE},
      {"erfc", nelta_erfc, 27.5, 0.0, ERANGE},
      {"erfc", nelta_erfc, below(28.0), 0.0, ERANGE},
      {"erfc", nelta_erfc, 28.0, 0.0, untouched},
      {"erfc", nelta_erfc, 30.0, 0.0, untouched},
      {"erfc", nelta_erfc, -28.0, 2.0, untouched},
      {"erfc", nelta_erfc, -30.0, 2.0, untouched},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return c.f(c.x); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << c.name << "(" << hex(c.x) << ")";
  }
}

// Rows whose result is rounded: the errno they must leave, and a bound on the
// error against MPFR (in ulps of the double result, subnormal ulps included).
struct rounded_case {
  const char* name;
  double (*f)(double);
  mpfr_unary reference;
  double x;
  int error;
};

TEST(Erf, SubnormalAndNormalResults) {
  const rounded_case cases[] = {
      // erfc crosses the smallest normal double between 26.54 and 26.55, and
      // its last subnormal rounds away between 27.22 and 27.23.
      {"erfc", nelta_erfc, mpfr_erfc, 26.54, untouched},
      {"erfc", nelta_erfc, mpfr_erfc, 26.55, ERANGE},
      {"erfc", nelta_erfc, mpfr_erfc, 27.0, ERANGE},
      {"erfc", nelta_erfc, mpfr_erfc, 27.2, ERANGE},
      {"erfc", nelta_erfc, mpfr_erfc, 27.22, ERANGE},
      // erf(x) ~ 1.128x is subnormal for |x| below about 1.97e-308.
      {"erf", nelta_erf, mpfr_erf, 1e-310, ERANGE},
      {"erf", nelta_erf, mpfr_erf, -1e-310, ERANGE},
      {"erf", nelta_erf, mpfr_erf, std::numeric_limits<double>::denorm_min(), ERANGE},
      {"erf", nelta_erf, mpfr_erf, 1.9e-308, ERANGE},
      {"erf", nelta_erf, mpfr_erf, 2.0e-308, untouched},
      {"erf", nelta_erf, mpfr_erf, 1e-300, untouched},
      {"erf", nelta_erf, mpfr_erf, below(1e-10), untouched},
      {"erf", nelta_erf, mpfr_erf, 1e-10, untouched},
      // Just below the erf cut-off the erfc interval still runs.
      {"erf", nelta_erf, mpfr_erf, 5.8, untouched},
      {"erf", nelta_erf, mpfr_erf, below(5.80000019073486328125), untouched},
  };
  exact value;
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return c.f(c.x); });
    evaluate(value, c.reference, c.x);
    EXPECT_EQ(errno_name(got.error), errno_name(c.error)) << c.name << "(" << hex(c.x) << ")";
    EXPECT_LE(ulp_error(got.value, value), 0.5) << c.name << "(" << hex(c.x) << ") = " << hex(got.value);
  }
  EXPECT_LT(nelta_erf(5.8), 1.0);
  EXPECT_GT(nelta_erfc(27.22), 0.0);
}

// Below 1e-10 erf is its leading term 2x/sqrt(pi), formed in long double and
// rounded once: the double result is the correctly rounded erf.
TEST(Erf, TinyArgumentsTakeTheLeadingTerm) {
  exact value;
  for (double x : {1e-300, 1e-200, 3e-50, 0x1.23456789abcdep-100, below(1e-10), -1e-20}) {
    evaluate(value, mpfr_erf, x);
    EXPECT_TRUE(same_bits(nelta_erf(x), round_to_double(value))) << hex(x);
  }
}

TEST(Erf, ReflectionIsExact) {
  std::vector<double> xs = uniform_points(1e-3, 6.5, 2001);
  for (double x : log_points(1e-320, 0.5, 200)) xs.push_back(x);
  for (double x : {0.5, 1.5, 2.5, 4.5, 5.8, 5.80000019073486328125, inf}) xs.push_back(x);
  for (double x : xs) EXPECT_TRUE(same_bits(nelta_erf(-x), -nelta_erf(x))) << hex(x);
}

// erfc(-z) is 2 - erfc(z) above 0.5 and 1 + erf(z) up to 0.5, formed in long
// double before the one rounding to double.
TEST(Erf, ComplementOfNegativeArguments) {
  const nm::policies::inner_policy pol;
  for (double x : uniform_points(0.001, 8.0, 801)) {
    const long double z = x;
    const long double upper = z > 0.5L ? 2 - nm::detail::erf_imp(z, true, pol, nm::int_<53>())
                                       : nm::detail::erf_imp(z, false, pol, nm::int_<53>()) + 1;
    EXPECT_TRUE(same_bits(nelta_erfc(-x), static_cast<double>(upper))) << hex(x);
  }
}

// Each boundary belongs to the interval above it.  On either side of 0.5 the
// kernel shows which function it approximates: from 0.5 on erf is formed as
// 1 - erfc, below it erfc as 1 - erf.  At 1.5, 2.5 and 4.5 the two fits that
// meet differ by hundreds of long double ulps, so the value at the boundary
// shows whose it is: it continues the interval above (the line through two
// points above, 256 ulps of z apart, reaches it to a few ulps) and not the
// one below.  0.5 is checked the same way.
TEST(Erf, BoundariesBelongToTheIntervalAbove) {
  const nm::policies::inner_policy pol;
  auto erfc53 = [&](long double z) {
    volatile long double opaque = z;  // no folding at compile time
    return nm::detail::erf_imp(static_cast<long double>(opaque), true, pol, nm::int_<53>());
  };
  auto erf53 = [&](long double z) { return nm::detail::erf_imp(z, false, pol, nm::int_<53>()); };

  EXPECT_TRUE(same_bits(erf53(0.5L), 1 - erfc53(0.5L)));
  EXPECT_TRUE(same_bits(erfc53(below(0.5L)), 1 - erf53(below(0.5L))));

  for (long double b : {0.5L, 1.5L, 2.5L, 4.5L}) {
    const long double h = 256 * std::ldexp(1.0L, std::ilogb(b) - 63);
    const long double at = erfc53(b);
    const long double ulp = std::ldexp(1.0L, std::ilogb(at) - 63);
    const long double from_above = (2 * erfc53(b + h) - erfc53(b + 2 * h) - at) / ulp;
    const long double from_below = (2 * erfc53(b - h) - erfc53(b - 2 * h) - at) / ulp;
    EXPECT_LE(std::fabs(from_above), 8) << "erfc at " << hex(b);
    EXPECT_GE(std::fabs(from_below), 100) << "erfc at " << hex(b) << ": the two fits do not differ here";
  }
}

TEST(Erf, AccuracyAgainstMpfr) {
  // Inside the cut-off the error is that of the fits (largest on [0.5, 1.5),
  // about 1.2e-16 relative to erfc) and of the final rounding.
  const accuracy erf_core = measure(nelta_erf, mpfr_erf, uniform_points(-5.8, 5.8, 4001));
  EXPECT_LE(erf_core.max_ulp, 0.9) << erf_core.describe();
  // From 5.80000019 on erf is 1 where the double nearest erf is still
  // 1 - 2^-52 or 1 - 2^-53: up to 2.1 ulps at the cut-off itself.
  const accuracy erf_all = measure(nelta_erf, mpfr_erf, uniform_points(-6.0, 6.0, 4001));
  EXPECT_LE(erf_all.max_ulp, 2.1) << erf_all.describe();
  const accuracy erf_small = measure(nelta_erf, mpfr_erf, log_points(1e-300, 0.5, 2000));
  EXPECT_LE(erf_small.max_ulp, 0.9) << erf_small.describe();
  const accuracy erfc_all = measure(nelta_erfc, mpfr_erfc, uniform_points(-6.0, 27.0, 4001));
  EXPECT_LE(erfc_all.max_ulp, 1.4) << erfc_all.describe();
  std::printf("erf  [-5.8, 5.8]: %s\nerf  [-6, 6]: %s\nerf  [1e-300, 0.5]: %s\nerfc [-6, 27]: %s\n",
              erf_core.describe().c_str(), erf_all.describe().c_str(), erf_small.describe().c_str(),
              erfc_all.describe().c_str());
}

// The exported functions take the intervals, the split of z and e^-err from
// the double's bits; erf_imp takes them from the long double.  They must
// agree bit for bit and in errno on every path, in every rounding direction
// (sq = z*z rounds with it, and err with it), NaNs and the boundaries with
// their neighbours included.
TEST(Erf, ExportedFunctionsAgreeWithTheKernelInEveryRounding) {
  std::vector<double> xs = uniform_points(-30.0, 30.0, 6001);
  for (double x : log_points(1e-320, 1.0, 300)) xs.push_back(x);
  for (double b : {1e-10, 0.5, 1.5, 2.5, 4.5, 5.80000019073486328125, 28.0}) {
    for (double x : {below(b), b, std::nextafter(b, inf)}) xs.push_back(x);
  }
  for (double x : {0.0, inf, nan, from_bits(0x7ff0000000001234)}) xs.push_back(x);  // the last a signalling NaN
  const std::size_t positive = xs.size();
  for (std::size_t i = 0; i < positive; ++i) xs.push_back(-xs[i]);

  const nm::policies::inner_policy pol;
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    for (double x : xs) {
      for (bool complement : {false, true}) {
        std::fesetround(mode);
        const auto got = with_sentinel([&] { return complement ? nelta_erfc(x) : nelta_erf(x); });
        const auto kernel = with_sentinel([&] {
          return nm::policies::checked_narrowing_cast<double, nm::policies::inner_policy>(
              nm::detail::erf_imp(static_cast<long double>(x), complement, pol, nm::int_<53>()), "");
        });
        std::fesetround(FE_TONEAREST);
        EXPECT_TRUE(reports(got, kernel.value, kernel.error))
            << (complement ? "erfc(" : "erf(") << hex(x) << ") in rounding mode " << mode;
      }
    }
  }
}

// e^-err for err = m*2^-104, |m| < 2^50, every remainder z^2 - sq that erf
// and erfc form: rounded directly, it must be the correctly rounded value,
// the library's exp(-err).  Checked at every m that puts 1 - err on a
// midpoint between long doubles (below 1 spaced 2^-64, above it 2^-63) and
// on either side of one, at the ends of the range, and at random m of every
// size.
TEST(Erf, SquareRemainderExponentialIsCorrectlyRounded) {
#ifdef NELTA_PLATFORM_ELEMENTARY
  GTEST_SKIP() << "built with the C library's expl, which erf calls instead";
#endif
  constexpr std::int64_t limit = (std::int64_t(1) << 50) - 1;
  std::vector<std::int64_t> ms = {0, 1, -1, limit, -limit};
  for (std::int64_t j = 0; (2 * j + 1) << 39 <= limit; ++j) {
    for (std::int64_t side : {-1, 0, 1}) {
      ms.push_back(((2 * j + 1) << 39) + side);   // 1 - err below 1
      ms.push_back(-((2 * j + 1) << 40) + side);  // and above it
    }
  }
  nelta_test::splitmix64 random(21);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t m = static_cast<std::int64_t>(random.next() >> (14 + random.next() % 50));
    ms.push_back(i % 2 ? m : -m);
  }
  exact value;
  for (std::int64_t m : ms) {
    if (m < -limit || m > limit) continue;
    const long double err = static_cast<long double>(m) * 0x1p-104L;
    exact minus_err(-err);
    mpfr_exp(value.get(), minus_err.get(), MPFR_RNDN);
    const long double direct = nm::detail::minus_square_remainder_exp(err).value();
    EXPECT_TRUE(same_bits(direct, round_to_long_double(value))) << "err = " << m << " * 2^-104";
    EXPECT_TRUE(same_bits(direct, nm::tools::exp(-err))) << "err = " << m << " * 2^-104";
  }
}

// erf for long double: the 64-bit fits, evaluated and narrowed in long double.
long double erf64(long double z) { return nm::erf(z, nm::policies::inner_policy()); }
long double erfc64(long double z) {
  return nm::detail::erf_imp(z, true, nm::policies::inner_policy(), nm::int_<64>());
}

double ulps64(long double computed, mpfr_unary reference, long double x) {
  exact value;
  evaluate(value, reference, x);
  return ulp_error(computed, value);
}

TEST(ErfLongDouble, WarmUpArguments) {
  for (long double x : {static_cast<long double>(1e-12), 0.25L, 1.25L, 2.25L, 4.25L, 5.25L}) {
    const auto got = with_sentinel([&] { return erf64(x); });
    EXPECT_EQ(got.error, untouched) << hex(x);
    EXPECT_LE(ulps64(got.value, mpfr_erf, x), 1.0) << hex(x) << " -> " << hex(got.value);
  }
}

// 500 points on each interval (logarithmically spaced on the first), erf
// everywhere and erfc from 0.5 on, in ulps of the 64-bit significand.
TEST(ErfLongDouble, AccuracyOverItsIntervals) {
  struct interval {
    long double lo, hi;
    bool erf, erfc;
    double bound;
  };
  const interval intervals[] = {
      {1e-300L, 1e-10L, true, false, 1.0},
      {1e-10L, 0.5L, true, false, 1.25},
      {0.5L, 1.5L, true, true, 3.0},
      {1.5L, 2.5L, true, true, 3.0},
      {2.5L, 4.5L, true, true, 3.25},
      {4.5L, 6.4L, true, true, 3.0},
      {6.4L, 106.0L, false, true, 3.0},
  };
  for (const auto& iv : intervals) {
    double worst[2] = {0, 0};
    long double worst_x[2] = {0, 0};
    const bool logarithmic = iv.hi / iv.lo > 100;
    for (int i = 0; i < 500; ++i) {
      const long double f = i / 500.0L;
      const long double x = logarithmic ? iv.lo * std::pow(iv.hi / iv.lo, f) : iv.lo + (iv.hi - iv.lo) * f;
      const double e[2] = {iv.erf ? ulps64(erf64(x), mpfr_erf, x) : 0,
                           iv.erfc ? ulps64(erfc64(x), mpfr_erfc, x) : 0};
      for (int k = 0; k < 2; ++k)
        if (e[k] > worst[k]) worst[k] = e[k], worst_x[k] = x;
    }
    for (int k = 0; k < 2; ++k) {
      if (!(k == 0 ? iv.erf : iv.erfc)) continue;
      EXPECT_LE(worst[k], iv.bound) << (k == 0 ? "erf" : "erfc") << " on [" << hex(iv.lo) << ", " << hex(iv.hi)
                                    << "): worst at " << hex(worst_x[k]);
      std::printf("%-4s long double [%Lg, %Lg): max %.3f ulp at %La\n", k == 0 ? "erf" : "erfc", iv.lo, iv.hi,
                  worst[k], worst_x[k]);
    }
  }
}

TEST(ErfLongDouble, ZerosCutOffAndReflection) {
  const long double cut = 6.400000095367431640625L;
  EXPECT_TRUE(same_bits(erf64(0.0L), 0.0L));
  EXPECT_TRUE(same_bits(erf64(-0.0L), 0.0L));
  EXPECT_LT(erf64(6.4L), 1.0L);  // the long double nearest 6.4 lies below the cut-off
  EXPECT_LT(erf64(below(cut)), 1.0L);
  EXPECT_TRUE(same_bits(erf64(cut), 1.0L));
  EXPECT_TRUE(same_bits(erf64(std::numeric_limits<long double>::infinity()), 1.0L));
  EXPECT_TRUE(same_bits(erf64(-std::numeric_limits<long double>::infinity()), -1.0L));
  for (double x : uniform_points(1e-3, 7.0, 701)) EXPECT_TRUE(same_bits(erf64(-x), -erf64(x))) << hex(x);
  // Tiny arguments take the leading term, as at double precision: one
  // rounding of each product and of their sum.
  for (long double z : {1e-12L, 1e-300L, 0x1.23456789abcdef12p-1000L, -1e-4000L})
    EXPECT_LE(ulps64(erf64(z), mpfr_erf, z), 1.0) << hex(z);
  // Boundaries belong to the interval above: at 0.5, erf is 1 - erfc.
  EXPECT_TRUE(same_bits(erf64(0.5L), 1 - erfc64(0.5L)));
}

// A NaN is reported as at double precision rather than falling through every
// comparison to erf = 1.
TEST(ErfLongDouble, NaNIsReported) {
  const long double nan_ld = std::numeric_limits<long double>::quiet_NaN();
  const auto got = with_sentinel([&] { return erf64(nan_ld); });
  EXPECT_TRUE(std::isnan(got.value));
  EXPECT_EQ(errno_name(got.error), errno_name(ERANGE));
  EXPECT_TRUE(std::isnan(erfc64(nan_ld)));
}

}  // namespace
