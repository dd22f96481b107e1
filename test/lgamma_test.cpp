// SPDX-License-Identifier: MIT
// ln|Gamma|: the five regions and their boundaries, the sign output, the
// pole reports, and accuracy against MPFR, near the zeros of ln|Gamma| too.
#include <cmath>
#include <limits>
#include <vector>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/special_functions/gamma.hpp"
#include "nelta/math/tr1.h"
#include "oracle.hpp"

namespace {

using namespace nelta_test;
using nelta_test::nan;
namespace math = nelta::math;
using c_policies::c_policy;

const double root_eps = static_cast<double>(math::tools::root_epsilon<long double>());

// ln|Gamma(x)| from MPFR, in the shape the oracle helpers take.
int mpfr_lgamma_magnitude(mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd) {
  int sign;
  return mpfr_lgamma(out, &sign, x, rnd);
}

int mpfr_gamma_sign(double x) {
  exact value, arg(x);
  int sign;
  mpfr_lgamma(value.get(), &sign, arg.get(), MPFR_RNDN);
  return sign;
}

// The reflection's ln pi is the logarithm of the long double nearest pi, as
// the elementary logarithm gives it, and that is the nearest long double to
// the exact value.
TEST(Lgamma, LnPiIsTheLogarithmOfPi) {
  const long double pi = math::constants::pi<long double>();
  EXPECT_TRUE(same_bits(math::detail::log_pi<long double>(), math::tools::log(pi)));
  exact value;
  evaluate(value, mpfr_log, pi);
  EXPECT_TRUE(same_bits(math::detail::log_pi<long double>(), mpfr_get_ld(value.get(), MPFR_RNDN)));
}

struct lgamma_case {
  double x;
  double expected;
  int error;
  int sign;  // 0: a pole, which leaves the sign variable alone
};

TEST(Lgamma, ExactValuesPolesAndSigns) {
  const int unwritten = 99;
  const lgamma_case cases[] = {
      {1.0, 0.0, untouched, 1},
      {2.0, 0.0, untouched, 1},
      // The rational term vanishes at z - 2 = 0: only ln 2 remains.
      {3.0, static_cast<double>(std::log(2.0L)), untouched, 1},
      // ln Gamma(15) = ln 14!, through gamma_imp's table.
      {15.0, static_cast<double>(std::log(math::unchecked_factorial<long double>(14))), untouched, 1},
      {0.0, nan, EDOM, 0},
      {-0.0, nan, EDOM, 0},
      {-1.0, nan, EDOM, 0},
      {-2.0, nan, EDOM, 0},
      {-200.0, nan, EDOM, 0},
      {-0x1p60, nan, EDOM, 0},
      {-inf, nan, EDOM, 0},
      {inf, inf, ERANGE, 1},
      {0x1.fffffffffffffp+1023, inf, ERANGE, 1},
  };
  for (const auto& c : cases) {
    int sign = unwritten;
    const auto got = with_sentinel([&] { return math::lgamma(c.x, &sign, c_policy()); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "x = " << hex(c.x);
    EXPECT_EQ(sign, c.sign == 0 ? unwritten : c.sign) << "x = " << hex(c.x);
    EXPECT_TRUE(reports(with_sentinel([&] { return nelta_lgamma(c.x); }), c.expected, c.error))
        << "x = " << hex(c.x);
  }
  int sign = unwritten;
  const auto quiet = with_sentinel([&] { return math::lgamma(nan, &sign, c_policy()); });
  EXPECT_TRUE(std::isnan(quiet.value));
  EXPECT_EQ(quiet.error, untouched);
  EXPECT_EQ(sign, 1);
}

// Points on both sides of every region boundary, each with the sign of
// Gamma: +-root_epsilon, 1 and 2 (the bracket's zeros), 1.5 (intervals B and
// C), 3, 15 and 100, and negative non-integers of either sign of Gamma.
TEST(Lgamma, RegionBoundariesAndSignAgainstMpfr) {
  const double points[] = {
      root_eps,
      std::nextafter(root_eps, 0.0),
      std::nextafter(root_eps, 1.0),
      -root_eps,
      std::nextafter(-root_eps, 0.0),
      std::nextafter(-root_eps, -1.0),
      1e-300,
      -1e-300,
      0x1p-1074,
      -0x1p-1074,
      0x1p-64,
      0x1p-62,
      0.5,
      -0.5,
      -1.5,
      -2.5,
      -3.5,
      -0.25,
      -1.25,
      -100.75,
      -199.5,
      -0x1.fffffffffffffp-1,
      std::nextafter(1.0, 0.0),
      std::nextafter(1.0, 2.0),
      1.5,
      std::nextafter(1.5, 2.0),
      std::nextafter(2.0, 0.0),
      std::nextafter(2.0, 3.0),
      std::nextafter(3.0, 0.0),
      3.0,
      14.99,
      std::nextafter(15.0, 0.0),
      std::nextafter(15.0, 16.0),
      std::nextafter(100.0, 0.0),
      100.0,
      std::nextafter(100.0, 101.0),
      1e5,
      1e300,
  };
  exact value;
  for (double x : points) {
    int sign = 0;
    const double got = math::lgamma(x, &sign, c_policy());
    evaluate(value, mpfr_lgamma_magnitude, x);
    EXPECT_LE(ulp_error(got, value), 0.51) << "x = " << hex(x);
    EXPECT_EQ(sign, mpfr_gamma_sign(x)) << "x = " << hex(x);
  }
  int sign = 0;
  EXPECT_NEAR(math::lgamma(100.0, &sign, c_policy()), 359.1342053695754, 1e-12);
  EXPECT_NEAR(math::lgamma(-2.5, &sign, c_policy()), -0.056243716497674054, 1e-17);
  EXPECT_EQ(sign, -1);
}

// The long double entry that the load-time warm-up calls.
TEST(Lgamma, LongDoubleEntry) {
  const math::policies::inner_policy pol;
  exact value;
  for (long double z : {2.5L, 1.25L, 1.75L, -2.5L, 0x1p-40L, 50.5L, 1e4L}) {
    int sign = 0;
    evaluate(value, mpfr_lgamma_magnitude, z);
    EXPECT_LE(ulp_error(math::lgamma(z, &sign, pol), value), 8) << "z = " << z;
    EXPECT_EQ(sign, z == -2.5L ? -1 : 1);
    EXPECT_TRUE(same_bits(math::lgamma(z, pol), math::lgamma(z, &sign, pol)));
  }
}

std::vector<double> without_whole_numbers(std::vector<double> xs) {
  std::vector<double> kept;
  for (double x : xs)
    if (x > 0 || std::floor(x) != x) kept.push_back(x);
  return kept;
}

TEST(Lgamma, AccuracyAwayFromTheZerosAgainstMpfr) {
  std::vector<double> xs = without_whole_numbers(uniform_points(-200.0, -2.0, 2000));
  for (double x : uniform_points(-1.99, -1e-3, 200)) xs.push_back(x);
  for (double x : uniform_points(1e-3, 0.9, 300)) xs.push_back(x);
  for (double x : uniform_points(2.1, 15.0, 600)) xs.push_back(x);
  for (double x : uniform_points(15.0, 100.0, 500)) xs.push_back(x);
  for (double x : log_points(100.0, 1e5, 1000)) xs.push_back(x);
  const accuracy worst = measure(nelta_lgamma, mpfr_lgamma_magnitude, xs);
  std::printf("lgamma away from its zeros: %s over %zu points\n", worst.describe().c_str(), xs.size());
  EXPECT_LE(worst.max_ulp, 1.0);
}

// The doubles on either side of a zero of ln|Gamma| in (lo, hi), found by
// bisection on the sign of MPFR's ln|Gamma|; empty when ln|Gamma| keeps
// one sign at every double of the interval.
std::vector<double> bracket_zero(double lo, double hi) {
  exact value;
  auto positive = [&](double x) {
    evaluate(value, mpfr_lgamma_magnitude, x);
    return mpfr_sgn(value.get()) > 0;
  };
  const bool lo_positive = positive(lo);
  if (lo_positive == positive(hi)) return {};
  while (std::nextafter(lo, hi) != hi) {
    const double mid = lo + (hi - lo) / 2;
    (positive(mid) == lo_positive ? lo : hi) = mid;
  }
  return {lo, hi};
}

// Points around every zero: x = 1 and 2, where the bracket carries the zeros
// as factors, and the two zeros in each interval (-n - 1, -n), where the
// reflection subtracts terms of size ln n! that cancel.  The error is taken
// in ulps of the exact result, which shrinks with it near a zero.
std::vector<double> points_near(double zero) {
  std::vector<double> xs;
  double up = zero, down = zero;
  for (int k = 0; k < 32; ++k) {
    xs.push_back(up);
    xs.push_back(down);
    up = std::nextafter(up, inf);
    down = std::nextafter(down, -inf);
  }
  for (int j = 12; j <= 48; j += 4) {
    xs.push_back(zero * (1 + std::ldexp(1.0, -j)));
    xs.push_back(zero * (1 - std::ldexp(1.0, -j)));
  }
  return without_whole_numbers(xs);
}

// The error in ulps of max(|exact|, 1): where the result is below 1 in
// magnitude, the absolute error in units of 2^-52.
double error_in_ulps_of_at_least_one(double x) {
  exact value;
  evaluate(value, mpfr_lgamma_magnitude, x);
  const double got = nelta_lgamma(x);
  if (mpfr_cmpabs_ui(value.get(), 1) >= 0) return ulp_error(got, value);
  exact diff, computed(got);
  mpfr_sub(diff.get(), computed.get(), value.get(), MPFR_RNDN);
  mpfr_mul_2si(diff.get(), diff.get(), 52, MPFR_RNDN);
  return std::fabs(mpfr_get_d(diff.get(), MPFR_RNDN));
}

TEST(Lgamma, AccuracyNearTheZerosAgainstMpfr) {
  std::vector<double> positive;
  for (double zero : {1.0, 2.0})
    for (double x : points_near(zero)) positive.push_back(x);
  const accuracy near_positive = measure(nelta_lgamma, mpfr_lgamma_magnitude, positive);
  std::printf("lgamma near 1 and 2: %s\n", near_positive.describe().c_str());
  EXPECT_LE(near_positive.max_ulp, 0.51);

  // Near the negative zeros ln pi - ln|Gamma(-z)| - ln|z sin(pi z)| cancels
  // to a result far smaller than its terms, so the error in ulps of the
  // exact result grows without bound as x nears the zero.  Measured in ulps
  // of max(|exact|, 1) instead, the error is that of the terms' rounding in
  // long double (about 2^-11 of a double ulp of 1) plus the final rounding.
  accuracy worst;
  double worst_floored = 0, worst_floored_x = 0;
  int zeros = 0;
  for (int n = 2; n <= 20; ++n) {
    for (const auto& side : {bracket_zero(std::nextafter(-n - 1.0, 0.0), -n - 0.5),
                             bracket_zero(-n - 0.5, std::nextafter(-n, -inf))}) {
      if (side.empty()) continue;
      ++zeros;
      const std::vector<double> xs = points_near(side[0]);
      const accuracy near = measure(nelta_lgamma, mpfr_lgamma_magnitude, xs);
      if (near.max_ulp > worst.max_ulp) worst = near;
      for (double x : xs) {
        const double err = error_in_ulps_of_at_least_one(x);
        if (err > worst_floored) {
          worst_floored = err;
          worst_floored_x = x;
        }
      }
    }
  }
  std::printf("lgamma near %d negative zeros: %s; in ulps of max(|exact|, 1) %.3f at x = %a\n",
              zeros, worst.describe().c_str(), worst_floored, worst_floored_x);
  EXPECT_EQ(zeros, 29);
  EXPECT_LE(worst.max_ulp, 4e12);
  EXPECT_LE(worst_floored, 0.51);
}

}  // namespace
