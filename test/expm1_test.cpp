// SPDX-License-Identifier: MIT
// e^x - 1 and sqrt(1 + x) - 1: the reports of the kernel and of the
// narrowing, the edges of the rational interval, the long double entry points,
// and the accuracy of both fits against MPFR.
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/special_functions/expm1.hpp"
#include "nelta/math/special_functions/sqrt1pm1.hpp"
#include "nelta/math/tr1.h"
#include "oracle.hpp"

namespace {

using namespace nelta_test;
using nelta_test::nan;
namespace math = nelta::math;
using math::policies::inner_policy;


// The result of exp(x) + (-1) in long double, through the library's own
// exponential, narrowed as the library does for a finite result within
// double range: the form beyond the rational interval, which has no
// coefficients of its own to share.
double exp_form(double x) { return static_cast<double>(math::tools::exp(x) + (-1)); }

TEST(Expm1, FailureTableAndSaturation) {
  const unary_case cases[] = {
      {inf, inf, ERANGE},
      {-inf, -1.0, untouched},
      {nan, nan, untouched},
      // Beyond the largest double: reported by the narrowing step.
      {710.0, inf, ERANGE},
      {709.0, exp_form(709.0), untouched},
      // At ln(max long double) the kernel itself reports, then the narrowing.
      {11356.0, inf, ERANGE},
      {std::nextafter(11356.0, 0.0), inf, ERANGE},
      {-800.0, exp_form(-800.0), untouched},
      {-11356.0, -1.0, untouched},
      {-1e300, -1.0, untouched},
      // Below the long double epsilon the argument comes back unchanged; a
      // subnormal one is then reported by the narrowing.
      {0.0, 0.0, untouched},
      {-0.0, -0.0, untouched},
      {0x1p-64, 0x1p-64, untouched},
      {-0x1.fffffffffffffp-64, -0x1.fffffffffffffp-64, untouched},
      {denorm_min, denorm_min, ERANGE},
      {-denorm_min, -denorm_min, ERANGE},
      {0x1.8p-1030, 0x1.8p-1030, ERANGE},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_expm1(c.x); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "x = " << hex(c.x);
  }
  EXPECT_EQ(exp_form(-800.0), -1.0);
}

TEST(Expm1, EdgesOfTheRationalInterval) {
  // 0.5 itself is inside the rational interval; the next double above (and
  // below -0.5) uses exp(x) - 1.
  const double above = std::nextafter(0.5, 1.0);
  for (double x : {above, -above, 0.75, -3.0, 40.0})
    EXPECT_TRUE(reports(with_sentinel([&] { return nelta_expm1(x); }), exp_form(x), untouched))
        << "x = " << hex(x);
  // The rational form at +-0.5 lies within the double accuracy of the
  // kernel; exp(x) - 1 there rounds to the same double or its neighbour.
  exact value;
  for (double x : {0.5, -0.5, std::nextafter(0.5, 0.0)}) {
    evaluate(value, mpfr_expm1, x);
    const auto got = with_sentinel([&] { return nelta_expm1(x); });
    EXPECT_LE(ulp_error(got.value, value), 0.51) << "x = " << hex(x);
    EXPECT_EQ(got.error, untouched);
  }
  // In long double the branch shows: the double fit at +-0.5 carries its
  // own error of a few dozen long double ulps, exp(x) - 1 does not.
  const auto kernel53 = [](long double x) {
    volatile long double opaque = x;
    return math::detail::expm1_imp(static_cast<long double>(opaque), math::int_<53>(),
                                   inner_policy());
  };
  for (long double x : {0.5L, -0.5L}) {
    EXPECT_FALSE(same_bits(kernel53(x), math::tools::exp(x) + (-1))) << "x = " << hex(x);
    const long double beyond = std::nextafter(x, 2 * x);
    EXPECT_TRUE(same_bits(kernel53(beyond), math::tools::exp(beyond) + (-1))) << "x = " << hex(beyond);
  }
}

// The kernel at long double precision: below 2^-63 the argument itself, at
// 2^-63 the rational form, which there gives x to the last bit or one ulp off.
TEST(Expm1, EpsilonThresholdInLongDouble) {
  const long double eps = 0x1p-63L;
  const long double below = std::nextafter(eps, 0.0L);
  for (long double x : {below, -below, 0x1p-16000L, -0.0L}) {
    EXPECT_TRUE(same_bits(math::detail::expm1_imp(x, math::int_<64>(), inner_policy()), x));
    EXPECT_TRUE(same_bits(math::detail::expm1_imp(x, math::int_<53>(), inner_policy()), x));
  }
  exact value;
  for (long double x : {eps, -eps}) {
    evaluate(value, mpfr_expm1, x);
    EXPECT_LE(ulp_error(math::detail::expm1_imp(x, math::int_<64>(), inner_policy()), value), 1.0);
    EXPECT_LE(ulp_error(math::detail::expm1_imp(x, math::int_<53>(), inner_policy()), value), 1.0);
  }
}

TEST(Expm1, LongDoubleEntryReportsOnlyInfiniteAndSubnormal) {
  const auto at = [](long double x) {
    return with_sentinel([x] { return math::expm1(x, inner_policy()); });
  };
  EXPECT_TRUE(reports(at(11356.0L), linf, ERANGE));
  EXPECT_TRUE(reports(at(linf), linf, ERANGE));
  EXPECT_TRUE(reports(at(-linf), -1.0L, untouched));
  // Far beyond double range, still finite in long double.
  const long double big = std::nextafter(11356.0L, 0.0L);
  EXPECT_TRUE(reports(at(big), math::tools::exp(big) + (-1), untouched));
  EXPECT_TRUE(reports(at(710.0L), math::tools::exp(710.0L) + (-1), untouched));
  const long double sub = 0x1p-16400L;
  EXPECT_TRUE(reports(at(sub), sub, ERANGE));
  EXPECT_TRUE(reports(at(-sub), -sub, ERANGE));
  EXPECT_TRUE(reports(at(0x1p-16382L), 0x1p-16382L, untouched));
  EXPECT_TRUE(reports(at(-0.0L), -0.0L, untouched));
}

TEST(Sqrt1pm1, BranchesAtThreeQuarters) {
  const auto at = [](long double x) {
    return with_sentinel([x] { return math::sqrt1pm1(x, inner_policy()); });
  };
  const auto log_form = [](long double x) {
    return math::expm1(math::tools::log1p(x) / 2, inner_policy());
  };
  const long double above = std::nextafter(0.75L, 1.0L);
  for (long double x : {0.75L, -0.75L, 1e-10L, 0.3L, -0.3L})
    EXPECT_TRUE(reports(at(x), log_form(x), untouched)) << "x = " << hex(x);
  for (long double x : {above, -above, 3.0L, 1e30L})
    EXPECT_TRUE(reports(at(x), ::sqrtl(1 + x) - 1, untouched)) << "x = " << hex(x);
  EXPECT_TRUE(reports(at(0.0L), 0.0L, untouched));
  EXPECT_TRUE(reports(at(0x1p-16400L), 0x1p-16401L, ERANGE));
}

// sqrt(1 + x) - 1 at the oracle's precision.
int mpfr_sqrt1pm1(mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd) {
  mpfr_add_ui(out, x, 1, rnd);
  mpfr_sqrt(out, out, rnd);
  return mpfr_sub_ui(out, out, 1, rnd);
}

std::vector<double> concat(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The largest error, in long double ulps, of a long double function.
template <class F>
accuracy measure_extended(F f, mpfr_unary reference, const std::vector<double>& xs) {
  accuracy worst;
  exact value;
  for (double x : xs) {
    evaluate(value, reference, x);
    const double err = ulp_error(static_cast<long double>(f(x)), value);
    if (err > worst.max_ulp) {
      worst.max_ulp = err;
      worst.worst_x = x;
    }
  }
  return worst;
}

const std::vector<double>& expm1_points() {
  static const std::vector<double> xs = concat({
      uniform_points(-0.5, 0.5, 2001),
      log_points(1e-18, 0.5, 500),
      log_points(-1e-18, -0.5, 500),
      uniform_points(-45.0, 709.7, 1500),
  });
  return xs;
}

TEST(Expm1Accuracy, DoubleAgainstMpfr) {
  const accuracy a = measure(nelta_expm1, mpfr_expm1, expm1_points());
  std::printf("nelta_expm1 on [-45, 709.7]: %s\n", a.describe().c_str());
  EXPECT_LE(a.max_ulp, 0.6) << a.describe();
}

// The two fits on their own interval, at long double precision: the 64-bit
// fit to within two ulps, the 53-bit one to about a tenth of a double ulp
// (a double ulp is 2^11 long double ulps).
TEST(Expm1Accuracy, KernelFitsInLongDouble) {
  const auto xs = concat({uniform_points(-0.5, 0.5, 2001), log_points(1e-18, 0.5, 300),
                          log_points(-1e-18, -0.5, 300)});
  const accuracy fit64 = measure_extended(
      [](double x) { return math::expm1(static_cast<long double>(x), inner_policy()); },
      mpfr_expm1, xs);
  const accuracy fit53 = measure_extended(
      [](double x) {
        return math::detail::expm1_imp(static_cast<long double>(x), math::int_<53>(),
                                       inner_policy());
      },
      mpfr_expm1, xs);
  std::printf("64-bit fit: %s (long double ulps)\n53-bit fit: %s (long double ulps)\n",
              fit64.describe().c_str(), fit53.describe().c_str());
  EXPECT_LE(fit64.max_ulp, 2.0) << fit64.describe();
  EXPECT_LE(fit53.max_ulp, 200.0) << fit53.describe();
}

TEST(Sqrt1pm1Accuracy, LongDoubleAgainstMpfr) {
  const auto xs = concat({uniform_points(-0.99, 2.0, 2000), log_points(1e-18, 0.75, 500),
                          log_points(-1e-18, -0.75, 500)});
  const accuracy a = measure_extended(
      [](double x) { return math::sqrt1pm1(static_cast<long double>(x), inner_policy()); },
      mpfr_sqrt1pm1, xs);
  std::printf("sqrt1pm1 on [-0.99, 2]: %s (long double ulps)\n", a.describe().c_str());
  EXPECT_LE(a.max_ulp, 2.5) << a.describe();
}

}  // namespace
