// SPDX-License-Identifier: MIT
// The rounding step every elementary function ends with: an approximation
// m * 2^(e - width + 1) with error bound err, rounded to the nearest long
// double or double, or reported undecided.  The cases sit where rounding
// code goes wrong: just below, at and above the midpoint, carries into the
// next binade, the subnormal range and its edges, and overflow.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "checks.hpp"
#include "fixed_point.hpp"

namespace {

using nelta::math::elementary::approximation;
using nelta::math::elementary::double_format;
using nelta::math::elementary::long_double_format;
using nelta::math::elementary::make_u256;
using nelta::math::elementary::round_nearest;
using nelta::math::elementary::u128;
using nelta::math::elementary::u256;
using nelta::math::elementary::u64;
using nelta_test::bits_of;

// The leading bit of a 64-bit limb. In the high half of a mantissa it is the leading one; in the
// low half it is half a unit of a normal long double, which keeps the upper 64 of 128 bits. So
// join(top | 5, top) lies exactly midway between significands top | 5 and top | 6.
constexpr u64 top = u64{1} << 63;

// The cast must come before the shift: shifting a 64-bit value by 64 is undefined.
u128 join(u64 high, u64 low) { return (static_cast<u128>(high) << 64) | low; }

// Rounds with both mantissa widths: the 256-bit mantissa is the 128-bit one
// followed by 128 zero bits, so both must agree.
struct rounded {
  bool decided;
  // Meaningful only when decided is true.
  long double value;
};

// err counts units of the mantissa's last bit, so it is widened in the same way as m to keep the
// same relative bound.
rounded round_long_double(bool negative, int e, u128 m, u128 err) {
  // The two start values differ, so if both calls reported a decision without storing a result,
  // the comparison below would fail instead of passing by accident.
  long double narrow = -1, wide = -2;
  const bool decided = round_nearest<long_double_format>(approximation<u128>{negative, e, m, err}, &narrow);
  const bool decided_wide =
      round_nearest<long_double_format>(approximation<u256>{negative, e, make_u256(m, 0), make_u256(err, 0)}, &wide);
  // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function.
  EXPECT_EQ(decided, decided_wide) << "e = " << e;
  if (decided) {
    EXPECT_TRUE(bits_of(narrow) == bits_of(wide)) << "e = " << e;
  }
  return {decided, narrow};
}

// One input and its outcome. Each m has its top bit set, so the magnitude lies in [2^e, 2^(e +
// 1)).
struct long_double_case {
  const char* what;
  bool negative;
  int e;
  u128 m;
  // The bound is inclusive: with err 4, a low half of top + 4 can still be the midpoint and is
  // undecided, while top + 5 is decided.
  u128 err;
  bool decided;
  long double expected;
};

TEST(ElementaryRounding, LongDouble) {
  // Significand top | 5 prints as 0x1.000000000000000a, since 5 * 2^-63 is 10 * 2^-64. Below the
  // normal range the spacing stays at 2^-16445, so fewer bits survive: at e = -16384 the last two
  // bits of the high half are dropped, and top | 3 rounds up to (2^61 + 1) * 2^-16445.
  const long_double_case cases[] = {
      {"below the midpoint", false, 0, join(top | 5, (top >> 0) - 1), 0, true,
       0x1.000000000000000ap+0L},
      {"above the midpoint", false, 0, join(top | 5, top | 1), 0, true, 0x1.000000000000000cp+0L},
      {"tie, even kept", false, 0, join(top | 4, top), 0, true, 0x1.0000000000000008p+0L},
      {"tie, odd rounds up", false, 0, join(top | 5, top), 0, true, 0x1.000000000000000cp+0L},
      {"within err of the midpoint", false, 0, join(top | 5, top | 3), 4, false, 0},
      {"err exactly reaches the midpoint", false, 0, join(top | 5, top + 4), 4, false, 0},
      {"just clear of err", false, 0, join(top | 5, top + 5), 4, true, 0x1.000000000000000cp+0L},
      {"negative", true, 3, join(top, 1), 1, true, -0x1p+3L},
      {"carry into the next binade", false, 7, join(~u64{0}, ~u64{0}), 1, true, 0x1p+8L},
      {"largest finite", false, 16383, join(~u64{0}, 5), 1, true, LDBL_MAX},
      {"carry past the largest finite", false, 16383, join(~u64{0}, top), 0, true, HUGE_VALL},
      {"exponent past the range", true, 16384, join(top, 0), 0, true, -HUGE_VALL},
      {"smallest normal", false, -16382, join(top, 0), 0, true, LDBL_MIN},
      {"largest subnormal", false, -16383, join(~u64{0} - 1, 0), 0, true,
       0x0.fffffffffffffffep-16382L},
      {"midpoint below the smallest normal, a tie to even", false, -16383, join(~u64{0}, 0), 0,
       true, LDBL_MIN},
      {"largest subnormal carries to the smallest normal", false, -16383, join(~u64{0}, ~u64{0}),
       0, true, LDBL_MIN},
      {"subnormal, 62 bits kept", false, -16384, join(top | 3, 0), 0, true,
       0x0.2000000000000001p-16381L},
      {"smallest subnormal", false, -16445, join(top, 0), 0, true, 0x1p-16445L},
      {"above half the smallest subnormal", false, -16446, join(top, 1), 0, true, 0x1p-16445L},
      {"half the smallest subnormal, a tie to 0", false, -16446, join(top, 0), 0, true, 0.0L},
      {"near half the smallest subnormal", false, -16446, join(top, 1), 2, false, 0},
      {"below half the smallest subnormal", true, -16447, join(~u64{0}, 0), 1, true, -0.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const rounded r = round_long_double(c.negative, c.e, c.m, c.err);
    // Fatal, so a wrong decision ends the test and the remaining cases do not run.
    ASSERT_EQ(r.decided, c.decided);
    if (c.decided) {
      // Comparing bits tells -0.0L from 0.0L, which the last case depends on.
      EXPECT_TRUE(bits_of(r.value) == bits_of(c.expected)) << std::hexfloat << r.value;
    }
  }
}

// No sign field: the test passes every row as positive.
struct double_case {
  const char* what;
  int e;
  u128 m;
  u128 err;
  bool decided;
  double expected;
};

TEST(ElementaryRounding, Double) {
  // 53 of 128 bits kept: the midpoint is bit 74.
  const u128 half = static_cast<u128>(1) << 74;
  // The leading one, worth 2^e. A unit of a normal double is 2 * half, so one + 3 * half is a tie
  // between the odd significand one unit above 1 and the even one two units above, and goes to the
  // latter.
  const u128 one = static_cast<u128>(1) << 127;
  const double_case cases[] = {
      {"below the midpoint", 0, one + half - 1, 0, true, 1.0},
      {"above the midpoint", 0, one + half + 1, 0, true, 0x1.0000000000001p+0},
      {"tie, even kept", 0, one + half, 0, true, 1.0},
      {"tie, odd rounds up", 0, one + 3 * half, 0, true, 0x1.0000000000002p+0},
      {"within err", 0, one + half + 1, 1, false, 0},
      {"largest finite", 1023, ~static_cast<u128>(0) - half, 0, true, DBL_MAX},
      {"carry past the largest finite", 1023, ~static_cast<u128>(0), 0, true, HUGE_VAL},
      {"largest subnormal carries to the smallest normal", -1023, ~static_cast<u128>(0), 0, true,
       DBL_MIN},
      {"subnormal", -1030, one + (one >> 7), 0, true, 0x1.02p-1030},
      {"smallest subnormal", -1074, one, 0, true, 0x1p-1074},
      {"half the smallest subnormal, a tie to 0", -1075, one, 0, true, 0.0},
      {"above half the smallest subnormal", -1075, one + 1, 0, true, 0x1p-1074},
      {"below half the smallest subnormal", -1076, ~static_cast<u128>(0), 0, true, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double narrow = -1, wide = -2;
    const bool decided = round_nearest<double_format>(approximation<u128>{false, c.e, c.m, c.err}, &narrow);
    ASSERT_EQ(decided, c.decided);
    ASSERT_EQ(round_nearest<double_format>(approximation<u256>{false, c.e, make_u256(c.m, 0), make_u256(c.err, 0)}, &wide),
              c.decided);
    // An undecided row has no result to compare, and its expected field is ignored.
    if (!c.decided) continue;
    EXPECT_EQ(bits_of(narrow), bits_of(c.expected)) << std::hexfloat << narrow;
    EXPECT_EQ(bits_of(wide), bits_of(c.expected)) << std::hexfloat << wide;
  }
}

// Only the 256-bit mantissa sees bits below 2^-128 of the leading one: a
// discarded part that is a hair above the midpoint there must round up.
TEST(ElementaryRounding, LowHalfOfTheWideMantissaDecides) {
  // The first 128 bits alone are a tie that would stay at the even top | 4, printed as ...0008.
  // The final 1, in the last of the 256 bits, lifts the value past the midpoint, so it rounds to
  // top | 5.
  const u256 just_above = make_u256(join(top | 4, top), 1);
  const u256 err = make_u256(0, 0);
  long double r;
  ASSERT_TRUE(round_nearest<long_double_format>(approximation<u256>{false, 0, just_above, err}, &r));
  EXPECT_TRUE(bits_of(r) == bits_of(0x1.000000000000000ap+0L)) << std::hexfloat << r;
  // An error of one last-place unit reaches back to the midpoint, so the same mantissa becomes
  // undecided.
  EXPECT_FALSE(round_nearest<long_double_format>(approximation<u256>{false, 0, just_above, make_u256(0, 1)}, &r));
}

}  // namespace
