// SPDX-License-Identifier: MIT
// Gamma: the Lanczos sums, the factorial table, every branch of gamma_imp
// with its reports, sinpx, and accuracy against MPFR.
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
using math::lanczos::lanczos17m64;

long double gamma_ld(long double z) {
  return math::detail::gamma_imp(z, math::policies::inner_policy(), lanczos17m64());
}

// |computed / expected - 1|.
long double relative_error(long double computed, long double expected) {
  return std::fabs(computed / expected - 1);
}

TEST(Lanczos, GAndTheSumsAtOneAndTwo) {
  EXPECT_EQ(lanczos17m64::g(), 12.2252227365970611572265625);
  EXPECT_EQ(lanczos17m64::g(), 410210405 * 0x1p-25);
  EXPECT_LT(relative_error(lanczos17m64::lanczos_sum(1.0L), 94223.9527317746796680L), 1e-18L);
  EXPECT_LT(relative_error(lanczos17m64::lanczos_sum_expG_scaled(1.0L), 0.462183614408868896335L), 1e-18L);
  EXPECT_LT(relative_error(lanczos17m64::lanczos_sum(2.0L), 17968.3995395509665019L), 1e-18L);
  EXPECT_LT(relative_error(lanczos17m64::lanczos_sum_expG_scaled(2.0L), 0.0881378843018094727347L), 1e-18L);
  // In the 1/z form both polynomials reduce to their leading coefficients.
  EXPECT_TRUE(same_bits(lanczos17m64::lanczos_sum(linf), 2.50662827463100050241576877135758834683L));
  EXPECT_TRUE(std::isnan(lanczos17m64::lanczos_sum(std::numeric_limits<long double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(lanczos17m64::lanczos_sum_near_1(std::numeric_limits<long double>::quiet_NaN())));
}

// The scaled numerators are the plain ones times e^-g, so the two sums agree
// to rounding at every z; a mistyped coefficient in either table shows here.
TEST(Lanczos, ScaledSumIsThePlainSumTimesExpMinusG) {
  const long double scale = std::exp(-static_cast<long double>(lanczos17m64::g()));
  for (long double z : {0.25L, 1.0L, 3.5L, 10.0L, 40.0L, 170.0L, 1e4L}) {
    EXPECT_LT(relative_error(lanczos17m64::lanczos_sum_expG_scaled(z),
                             lanczos17m64::lanczos_sum(z) * scale),
              1e-17L)
        << "z = " << z;
  }
}

// The partial-fraction sums near 1 and 2 against the quotient of two full
// sums, which is accurate once dz is not small.
TEST(Lanczos, SumsNearOneAndTwoAreRelativeChanges) {
  EXPECT_TRUE(same_bits(lanczos17m64::lanczos_sum_near_1(0.0L), 0.0L));
  EXPECT_TRUE(same_bits(lanczos17m64::lanczos_sum_near_1(-0.0L), 0.0L));
  EXPECT_TRUE(same_bits(lanczos17m64::lanczos_sum_near_2(0.0L), 0.0L));
  EXPECT_TRUE(same_bits(lanczos17m64::lanczos_sum_near_2(-0.0L), 0.0L));
  for (long double dz : {-0.5L, -0.125L, 0.25L, 0.5L, 2.0L}) {
    const long double near_1 = lanczos17m64::lanczos_sum(1 + dz) / lanczos17m64::lanczos_sum(1.0L) - 1;
    const long double near_2 = lanczos17m64::lanczos_sum(2 + dz) / lanczos17m64::lanczos_sum(2.0L) - 1;
    EXPECT_LT(relative_error(lanczos17m64::lanczos_sum_near_1(dz), near_1), 1e-16L) << "dz = " << dz;
    EXPECT_LT(relative_error(lanczos17m64::lanczos_sum_near_2(dz), near_2), 1e-16L) << "dz = " << dz;
  }
}

// Every entry is n! rounded once to the 64-bit significand.
TEST(Factorials, TableHoldsTheNearestLongDouble) {
  mpfr_t f;
  mpfr_init2(f, 64);
  for (unsigned n = 0; n <= 170; ++n) {
    mpfr_fac_ui(f, n, MPFR_RNDN);
    EXPECT_TRUE(same_bits(math::unchecked_factorial<long double>(n), mpfr_get_ld(f, MPFR_RNDN))) << n << "!";
  }
  mpfr_clear(f);
  EXPECT_TRUE(same_bits(math::unchecked_factorial<long double>(25), 15511210043330985984000000.0L));
  EXPECT_TRUE(same_bits(math::unchecked_factorial<long double>(26), 403291461126605635592388608.0L));
}

// 1 ... 169 come from the table; 170 goes to the Lanczos sum, whose result
// differs from the table entry in the last bit.
TEST(Tgamma, WholeNumbersTableThenLanczos) {
  for (int n = 1; n <= 169; ++n) {
    const long double z = n;
    EXPECT_TRUE(same_bits(gamma_ld(z), math::unchecked_factorial<long double>(n - 1))) << "z = " << n;
    EXPECT_TRUE(reports(with_sentinel([&] { return nelta_tgamma(n); }),
                        static_cast<double>(math::unchecked_factorial<long double>(n - 1)), untouched))
        << "z = " << n;
  }
  // The table entry is 169! correctly rounded; the Lanczos form is not, but
  // holds it within a few ulps of the 64-bit significand.
  EXPECT_FALSE(same_bits(gamma_ld(170.0L), math::unchecked_factorial<long double>(169)));
  exact value;
  evaluate(value, mpfr_gamma, 170.0L);
  EXPECT_LE(ulp_error(gamma_ld(170.0L), value), 4.0) << hex(gamma_ld(170.0L));
  evaluate(value, mpfr_gamma, 169.0L);
  EXPECT_LE(ulp_error(gamma_ld(169.0L), value), 0.5);
  // The whole numbers are exact through 26 and correctly rounded beyond.
  for (int n = 1; n <= 171; ++n) {
    evaluate(value, mpfr_gamma, n);
    EXPECT_EQ(nelta_tgamma(n), round_to_double(value)) << "z = " << n;
  }
}

TEST(Tgamma, PolesOverflowUnderflowAndSpecialValues) {
  const double last_finite = 0x1.573fae561f647p+7;  // 171.62437695630271
  const unary_case cases[] = {
      {0.0, nan, EDOM},
      {-0.0, nan, EDOM},
      {-1.0, nan, EDOM},
      {-2.0, nan, EDOM},
      {-20.0, nan, EDOM},
      {-171.0, nan, EDOM},
      {-0x1p52, nan, EDOM},
      {-inf, nan, EDOM},
      {inf, inf, ERANGE},
      {std::nextafter(last_finite, inf), inf, ERANGE},
      {172.0, inf, ERANGE},
      {1600.0, inf, ERANGE},     // the split power; finite in long double
      {2000.0, inf, ERANGE},     // the split product overflows
      {3000.0, inf, ERANGE},     // the early test of the split
      {0x1p-1074, inf, ERANGE},  // 1/z - euler beyond the largest double
      // Tiny long double results: +0 whatever the sign of Gamma.
      {-190.5, 0.0, ERANGE},
      {-1800.5, 0.0, ERANGE},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_tgamma(c.x); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "x = " << hex(c.x);
  }
  const auto finite = with_sentinel([&] { return nelta_tgamma(last_finite); });
  EXPECT_TRUE(std::isfinite(finite.value));
  EXPECT_EQ(finite.error, untouched);
  const auto quiet = with_sentinel([] { return nelta_tgamma(nan); });
  EXPECT_TRUE(std::isnan(quiet.value));
  EXPECT_EQ(quiet.error, untouched);
}

// The reflection's own reports, which double arguments cannot reach.
TEST(Tgamma, ReflectionReportsInLongDouble) {
  // Gamma(-1754.52) lies below the smallest normal long double.
  const auto denormal = with_sentinel([] { return gamma_ld(-1754.52L); });
  EXPECT_EQ(std::fpclassify(denormal.value), FP_SUBNORMAL);
  EXPECT_LT(denormal.value, 0);
  EXPECT_EQ(denormal.error, ERANGE);
  EXPECT_EQ(std::fpclassify(with_sentinel([] { return gamma_ld(-1754.51L); }).value), FP_NORMAL);
  // Gamma(1755.5) is finite, its product with sinpx is not: -pi/inf = 0.
  EXPECT_TRUE(reports(with_sentinel([] { return gamma_ld(-1755.5L); }), 0.0L, ERANGE));
  EXPECT_TRUE(reports(with_sentinel([] { return gamma_ld(-3000.5L); }), 0.0L, ERANGE));
  EXPECT_TRUE(reports(with_sentinel([] { return gamma_ld(2854.0L); }), linf, ERANGE));
  EXPECT_TRUE(reports(with_sentinel([] { return gamma_ld(0x1p-16390L); }), linf, ERANGE));
}

// The same value, exactly, whichever side of 0 the argument lies.
TEST(Sinpx, EvenAndZeroAtWholeNumbers) {
  EXPECT_TRUE(same_bits(math::detail::sinpx(-2.25L), math::detail::sinpx(2.25L)));
  EXPECT_TRUE(same_bits(math::detail::sinpx(2.25L), 2.25L * std::sin(math::constants::pi<long double>() * 0.25L)));
  for (long double n : {1.0L, 2.0L, 3.0L, -7.0L, 0x1p70L})
    EXPECT_EQ(math::detail::sinpx(n), 0) << n;
  EXPECT_TRUE(math::detail::is_odd(3.0L));
  EXPECT_TRUE(math::detail::is_odd(-3.0L));
  EXPECT_FALSE(math::detail::is_odd(-4.0L));
  EXPECT_FALSE(math::detail::is_odd(0x1p64L));
}

struct bound_case {
  double x;
  double max_ulp;
};

// Each branch boundary with a point on either side: the reflection threshold
// -20, the 1/z - euler branch below root_epsilon (also reached from -1 by one
// step of the recurrence), and values near the largest double.
TEST(Tgamma, BranchBoundariesAgainstMpfr) {
  const double root_eps = static_cast<double>(nelta::math::tools::root_epsilon<long double>());
  const bound_case cases[] = {
      {-19.5, 0.51},
      {-20.5, 0.51},
      {std::nextafter(-20.0, 0.0), 0.51},
      {std::nextafter(-20.0, -inf), 0.51},
      {-20.000001, 0.51},
      {-19.999999, 0.51},
      {0.5, 0.51},
      {-0.5, 0.51},
      {-1.5, 0.51},
      {1e-300, 0.51},
      {-1 + 0x1p-40, 0.51},
      {std::nextafter(root_eps, 0.0), 0.51},
      {std::nextafter(root_eps, 1.0), 0.51},
      {0x1p-1022, 0.51},
      {0x1.573fae561f647p+7, 0.51},
      {-170.5, 0.51},  // subnormal
      {-175.5, 0.51},  // deep in the subnormals
  };
  exact value;
  for (const auto& c : cases) {
    evaluate(value, mpfr_gamma, c.x);
    EXPECT_LE(ulp_error(nelta_tgamma(c.x), value), c.max_ulp) << "x = " << hex(c.x);
  }
}

// Below lanczos_unsplit_below the Lanczos branch leaves out ln(zgh) and its
// overflow test: at the last long double below the threshold that test would
// not fire (and z ln(zgh) only grows with z), and on either side of the
// threshold the result keeps its accuracy (measured: 0.25 ulp of long
// double below, 2.9 at 1536 itself, where the split power begins).
TEST(Tgamma, OverflowTestLeftOutBelowItsThreshold) {
  const long double below = std::nextafter(math::detail::lanczos_unsplit_below<long double>, 0.0L);
  const long double zgh = (below + static_cast<long double>(lanczos17m64::g())) - 0.5L;
  EXPECT_LE(below * math::tools::log(zgh), math::tools::log_max_value<long double>());
  exact value;
  for (long double z : {below, math::detail::lanczos_unsplit_below<long double>, 1535.5L, 1536.5L}) {
    evaluate(value, mpfr_gamma, z);
    EXPECT_LE(ulp_error(gamma_ld(z), value), 3) << "z = " << hex(z);
  }
}

// Split power: above z ln(zgh) = 11356 the result keeps the accuracy of the
// single power (about 1.3 ulp of long double) up to the largest finite value.
TEST(Tgamma, SplitPowerInLongDouble) {
  exact value;
  for (long double z : {1544.0L, 1546.0L, 1600.5L, 1700.25L, 1755.5L}) {
    evaluate(value, mpfr_gamma, z);
    EXPECT_LE(ulp_error(gamma_ld(z), value), 2) << "z = " << z;
  }
}

// Sample points: uniform over the double range of Gamma, and just beside
// each negative whole number, where the recurrence and the reflection must
// keep the distance to the pole exact.
std::vector<double> tgamma_points() {
  std::vector<double> xs = uniform_points(-170.0, 171.6, 3001);
  for (int n = 1; n <= 170; ++n)
    for (double offset : {0x1p-40, 0x1p-20, 1e-6, 0.01}) {
      const double scaled = n > 1 ? offset * n : offset;
      xs.push_back(-n + scaled);
      xs.push_back(-n - scaled);
    }
  return xs;
}

TEST(Tgamma, AccuracyAgainstMpfr) {
  const accuracy worst = measure(nelta_tgamma, mpfr_gamma, tgamma_points());
  RecordProperty("max_ulp", worst.describe());
  std::printf("tgamma on [-170, 171.6]: %s\n", worst.describe().c_str());
  // Measured: 0.501 ulp, at x = 147.35 (0x1.26b15b573eab4p+7).
  EXPECT_LE(worst.max_ulp, 0.51);
}

}  // namespace
