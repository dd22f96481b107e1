// SPDX-License-Identifier: MIT
// ln(1 + x): the tests against -1 in each type, and the correctly rounded
// result for everything else.
#include <cfloat>
#include <cmath>
#include <limits>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/special_functions/log1p.hpp"
#include "nelta/math/tr1.h"
#include "oracle.hpp"

namespace {

using namespace nelta_test;
using nelta_test::nan;

// MPFR's ln(1 + x), rounded to double.
double exact_log1p(double x) {
  exact value;
  evaluate(value, mpfr_log1p, x);
  return round_to_double(value);
}

struct log1p_case {
  double x;
  double expected;
  int error;
};

TEST(Log1p, FailureTableAndPassThrough) {
  const log1p_case cases[] = {
      {-1.0, -inf, ERANGE},
      {-1.0000000000000002, nan, EDOM},
      {-inf, nan, EDOM},
      {-2.0, nan, EDOM},
      {inf, inf, untouched},
      {-0.0, -0.0, untouched},
      {1e-300, 1e-300, untouched},
      {-0.9999999999999999, exact_log1p(-0.9999999999999999), untouched},
      {1.0, exact_log1p(1.0), untouched},
      {0x1p-30, exact_log1p(0x1p-30), untouched},  // x - x^2/2: 2^22 ulps below x
      {DBL_TRUE_MIN, DBL_TRUE_MIN, untouched},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_log1p(c.x); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "x = " << hex(c.x);
  }
}

TEST(Log1p, NaNLeavesErrnoAlone) {
  const auto got = with_sentinel([] { return nelta_log1p(std::numeric_limits<double>::quiet_NaN()); });
  EXPECT_TRUE(std::isnan(got.value));
  EXPECT_EQ(got.error, untouched);
}

TEST(Log1p, LongDoubleOverloadTestsInItsOwnType) {
  const nelta::math::policies::inner_policy pol;
  const long double below = std::nextafter(-1.0L, -2.0L);
  EXPECT_TRUE(reports(with_sentinel([&] { return nelta::math::log1p(-1.0L, pol); }),
                      -std::numeric_limits<long double>::infinity(), ERANGE));
  EXPECT_TRUE(reports(with_sentinel([&] { return nelta::math::log1p(below, pol); }),
                      std::numeric_limits<long double>::quiet_NaN(), EDOM));
  // Just above -1 in long double; as a double this argument would be -1.
  const long double above = std::nextafter(-1.0L, 0.0L);
  const auto got = with_sentinel([&] { return nelta::math::log1p(above, pol); });
  exact value;
  evaluate(value, mpfr_log1p, above);
  EXPECT_EQ(errno_name(got.error), errno_name(untouched));
  EXPECT_LE(ulp_error(got.value, value), 0.5) << hex(got.value);  // -64 ln 2, correctly rounded
}

}  // namespace
