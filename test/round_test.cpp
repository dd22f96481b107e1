// SPDX-License-Identifier: MIT
// Rounding and truncation: halfway cases, the sign of zero results, the
// saturation of every rounding error, and the integer range boundaries.
#include <cmath>
#include <cstdint>
#include <limits>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/special_functions/round.hpp"
#include "nelta/math/special_functions/trunc.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;
using nelta_test::nan;

// 2^63 - 1 has no exact double; converted, it rounds up to 2^63, which is already out of range.
// The limits therefore stay integers here.
constexpr long long ll_max = std::numeric_limits<long long>::max();
constexpr long long ll_min = std::numeric_limits<long long>::min();

// The first case defeats floor(x + 0.5): 0.49999999999999994 + 0.5 is a tie that rounds to 1.0,
// while the right answer is 0. Infinities do not pass through as they do in C's round; they
// saturate at the largest finite double with ERANGE, and a NaN takes the negative end.
TEST(Round, HalfwayCasesGoAwayFromZeroAndZerosLoseTheirSign) {
  const unary_case cases[] = {
      {0x1.fffffffffffffp-2, 0.0, untouched},  // 0.49999999999999994
      {0.5, 1.0, untouched},
      {-0.5, -1.0, untouched},
      {-0.0, 0.0, untouched},
      {-0.25, 0.0, untouched},
      {-0x1.fffffffffffffp-2, 0.0, untouched},
      {1.5, 2.0, untouched},
      {2.5, 3.0, untouched},
      {-2.5, -3.0, untouched},
      {2.4999999999999996, 2.0, untouched},
      {-2.5000000000000004, -3.0, untouched},
      // Between 2^51 and 2^52 the doubles are spaced by one half.
      {0x1p+51 + 0.5, 0x1p+51 + 1.0, untouched},
      {-(0x1p+51 + 1.5), -(0x1p+51 + 2.0), untouched},
      {4503599627370497.0, 4503599627370497.0, untouched},  // 2^52 + 1
      {-4503599627370497.0, -4503599627370497.0, untouched},
      {dbl_max, dbl_max, untouched},
      {0x1p-1074, 0.0, untouched},
      {inf, dbl_max, ERANGE},
      {-inf, -dbl_max, ERANGE},
      {nan, -dbl_max, ERANGE},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_round(c.x); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "x = " << hex(c.x);
  }
}

// Unlike round above, a fraction between -1 and 0 gives -0.0 here. The error rows are the same as
// round's.
TEST(Trunc, TowardZeroKeepingTheSignOfZero) {
  const unary_case cases[] = {
      {-0.7, -0.0, untouched},
      {-0.0, -0.0, untouched},
      {0.0, 0.0, untouched},
      {0.9999999999999999, 0.0, untouched},
      {-1.0, -1.0, untouched},
      {-2.5, -2.0, untouched},
      {3.75, 3.0, untouched},
      {4503599627370497.0, 4503599627370497.0, untouched},
      {-dbl_max, -dbl_max, untouched},
      {inf, dbl_max, ERANGE},
      {-inf, -dbl_max, ERANGE},
      {nan, -dbl_max, ERANGE},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_trunc(c.x); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "x = " << hex(c.x);
  }
}

// Checks that the long double overload works and saturates in its own type, without passing
// through double.
TEST(Trunc, LongDoubleSaturatesAtTheLongDoubleMaximum) {
  const nelta::math::policies::inner_policy pol;
  const long double ldbl_max = std::numeric_limits<long double>::max();
  EXPECT_TRUE(reports(with_sentinel([&] { return nelta::math::trunc(linf, pol); }), ldbl_max, ERANGE));
  EXPECT_TRUE(reports(with_sentinel([&] { return nelta::math::trunc(-linf, pol); }), -ldbl_max, ERANGE));
  // Fractions a double cannot hold are truncated in long double.
  EXPECT_TRUE(reports(with_sentinel([&] { return nelta::math::trunc(-(0x1p62L + 1.5L), pol); }),
                      -(0x1p62L + 1), untouched));
  // Just below 1: rounded to double it would be 1.0 and truncate to 1 instead of 0.
  EXPECT_TRUE(reports(with_sentinel([&] { return nelta::math::trunc(0x1.fffffffffffffffep-1L, pol); }),
                      0.0L, untouched));
}

// The expected value is a long long whatever integer type is tested, so the 64-bit and 32-bit
// tables can share this struct.
struct integer_case {
  double x;
  long long expected;
  int error;
};

// lround and llround share one table: long and long long are both 64-bit.
TEST(Lround, RangeBoundariesAtTwoToThe63) {
  // Stops the build where long is narrower, because the 2^63 limits below would then be wrong for
  // lround.
  static_assert(sizeof(long) == sizeof(long long));
  // The range is lopsided in doubles: the largest one below 2^63 is 2^63 - 1024 and the next is
  // 2^63 itself, one past ll_max, whereas -2^63 is exactly ll_min and fits.
  const integer_case cases[] = {
      {0x1.fffffffffffffp+62, 9223372036854774784LL, untouched},  // 2^63 - 1024
      {0x1p+63, ll_max, ERANGE},
      {-0x1p+63, ll_min, untouched},
      {-0x1.0000000000001p+63, ll_min, ERANGE},
      {dbl_max, ll_max, ERANGE},
      {-dbl_max, ll_min, ERANGE},
      {-0.4, 0, untouched},
      {-0.5, -1, untouched},
      {2.5, 3, untouched},
      {-1e15 - 0.5, -1000000000000001LL, untouched},
      {inf, ll_max, ERANGE},
      {-inf, ll_min, ERANGE},
      // round reports first and saturates to -max; the range test then
      // reports again and, given the argument, saturates low.
      {nan, ll_min, ERANGE},
      {-nan, ll_min, ERANGE},
  };
  for (const auto& c : cases) {
    const auto l = with_sentinel([&] { return static_cast<long long>(nelta_lround(c.x)); });
    EXPECT_TRUE(reports(l, c.expected, c.error)) << "lround x = " << hex(c.x);
    const auto ll = with_sentinel([&] { return nelta_llround(c.x); });
    EXPECT_TRUE(reports(ll, c.expected, c.error)) << "llround x = " << hex(c.x);
  }
}

// Where long is 32-bit (Windows, i686) lround's range is [-2^31, 2^31): the
// same template instantiated for a 32-bit integer.
TEST(Lround, RangeBoundariesOfA32BitInteger) {
  constexpr long long i32_max = std::numeric_limits<std::int32_t>::max();
  constexpr long long i32_min = std::numeric_limits<std::int32_t>::min();
  // The limits apply to the rounded value, not the argument: 2147483647.49 rounds to 2^31 - 1 and
  // fits, while 2147483647.5 rounds to 2^31 and does not. -2^52 has 32 zero low bits, so narrowing
  // it before the range test would give a plausible 0.
  const integer_case cases[] = {
      {2147483647.49, i32_max, untouched},
      {2147483647.5, i32_max, ERANGE},
      {-2147483648.49, i32_min, untouched},
      {-2147483648.5, i32_min, ERANGE},
      {11810343091.49, i32_max, ERANGE},
      {-0x1p+52, i32_min, ERANGE},
      {-0.5, -1, untouched},
      {2.5, 3, untouched},
      {nan, i32_min, ERANGE},
  };
  const c_policies::c_policy pol;
  for (const auto& c : cases) {
    // Naming the integer type explicitly exercises the 32-bit limits even on a platform whose long
    // has 64 bits.
    const auto got = with_sentinel([&] {
      return static_cast<long long>(nelta::math::detail::round_to_integer<std::int32_t>(
          c.x, pol, "lround", nelta::math::tools::whole_by_conversion()));
    });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "x = " << hex(c.x);
  }
}

struct itrunc_case {
  long double z;
  int expected;
  int error;
};

// Truncation comes before the range test, so the accepted arguments lie strictly between -2^31 - 1
// and 2^31: 2147483647.9 and -2147483648.9 both fit once their fractions are gone. Converting
// 1e300 or a NaN straight to int would be undefined, so these rows expect saturation and ERANGE,
// with NaN at the low end.
TEST(Itrunc, BoundariesAtTwoToThe31) {
  // The minimum is spelled -2147483647 - 1 because 2147483648 does not fit an int, so negating
  // that literal would give a wider type, which the int field's braces accept only as a constant
  // that fits.
  const itrunc_case cases[] = {
      {2147483647.9L, 2147483647, untouched},
      {2147483648.0L, 2147483647, ERANGE},
      {-2147483648.9L, -2147483647 - 1, untouched},
      {-2147483649.0L, -2147483647 - 1, ERANGE},
      {-0.9L, 0, untouched},
      {1e300L, 2147483647, ERANGE},
      {linf, 2147483647, ERANGE},
      {-linf, -2147483647 - 1, ERANGE},
      {std::numeric_limits<long double>::quiet_NaN(), -2147483647 - 1, ERANGE},
  };
  const nelta::math::policies::inner_policy pol;
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta::math::itrunc(c.z, pol); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "z = " << hex(c.z);
  }
}

}  // namespace
