// SPDX-License-Identifier: MIT
// Classification and sign primitives, through the exported templates and
// nelta_copysign, on every class of encoding.
#include <cmath>
#include <limits>

#include "checks.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/special_functions/sign.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;
namespace tr1 = nelta::math::tr1;

// An all-ones exponent with a nonzero fraction encodes a NaN. Here the top fraction bit marks it
// quiet and the low bits 0xbeef are a payload that later tests can follow through an operation.
const double quiet_nan_with_payload = from_bits(0x7ff800000000beefull);
const double negative_nan_with_payload = from_bits(0xfff800000000beefull);
// The quiet bit is clear, so the lone low bit is what keeps this a NaN: with a zero fraction the
// same exponent would mean infinity.
const double signalling_nan = from_bits(0x7ff0000000000001ull);

struct class_case {
  double x;
  int category;
  bool is_nan, is_inf, is_finite, is_normal, sign_bit;
};

TEST(Classification, ExportedTemplatesOnEveryEncoding) {
  // The largest subnormal and the smallest normal are adjacent doubles, so a limit wrong by a
  // single step misclassifies one of them.
  const class_case cases[] = {
      {quiet_nan_with_payload, FP_NAN, true, false, false, false, false},
      {negative_nan_with_payload, FP_NAN, true, false, false, false, true},
      {signalling_nan, FP_NAN, true, false, false, false, false},
      {inf, FP_INFINITE, false, true, false, false, false},
      {-inf, FP_INFINITE, false, true, false, false, true},
      {0.0, FP_ZERO, false, false, true, false, false},
      {-0.0, FP_ZERO, false, false, true, false, true},
      {0x1p-1074, FP_SUBNORMAL, false, false, true, false, false},
      {2.225073858507201e-308, FP_SUBNORMAL, false, false, true, false, false},  // largest subnormal
      {2.2250738585072014e-308, FP_NORMAL, false, false, true, true, false},   // smallest normal
      {-1.5, FP_NORMAL, false, false, true, true, true},
      {std::numeric_limits<double>::max(), FP_NORMAL, false, false, true, true, false},
  };
  for (const auto& c : cases) {
    // The checks below print only the two answers, so the trace supplies the argument that failed.
    SCOPED_TRACE(hex(c.x));
    EXPECT_EQ(tr1::fpclassify<double>(c.x), c.category);
    EXPECT_EQ(tr1::isnan<double>(c.x), c.is_nan);
    EXPECT_EQ(tr1::isinf<double>(c.x), c.is_inf);
    EXPECT_EQ(tr1::isfinite<double>(c.x), c.is_finite);
    EXPECT_EQ(tr1::isnormal<double>(c.x), c.is_normal);
    EXPECT_EQ(tr1::signbit<double>(c.x), c.sign_bit);
  }
}

TEST(Classification, LongDoubleUsesItsOwnLimits) {
  namespace m = nelta::math;
  // The smallest normal x87 long double is about 3.4e-4932, so 1e-4940 lies below it yet is still
  // nonzero.
  EXPECT_EQ(m::fpclassify(1e-4940L), FP_SUBNORMAL);
  EXPECT_EQ(m::fpclassify(1e-310L), FP_NORMAL);  // subnormal only as a double
  // Narrowed to double, this value would overflow to infinity and the check would fail.
  EXPECT_TRUE(m::isfinite(1e4000L));
  EXPECT_TRUE(m::isinf(-std::numeric_limits<long double>::infinity()));
  EXPECT_TRUE(m::isnan(std::numeric_limits<long double>::quiet_NaN()));
}

TEST(Sign, ThreeWaySign) {
  namespace m = nelta::math;
  EXPECT_EQ(m::sign(-0.0L), 0);
  EXPECT_EQ(m::sign(0.0L), 0);
  EXPECT_EQ(m::sign(-3.0L), -1);
  // A NaN is unequal to zero, so its sign bit decides the answer: 1 when clear, -1 when set.
  EXPECT_EQ(m::sign(std::numeric_limits<long double>::quiet_NaN()), 1);
  EXPECT_EQ(m::sign(-std::numeric_limits<long double>::quiet_NaN()), -1);
}

TEST(Sign, ChangesignKeepsNaNPayload) {
  EXPECT_EQ(bits_of(nelta::math::changesign(quiet_nan_with_payload)), 0xfff800000000beefull);
  // Bits are compared because 0.0 == -0.0 holds, which would hide a sign left unchanged.
  EXPECT_TRUE(same_bits(nelta::math::changesign(0.0), -0.0));
}

struct copysign_case {
  double x, y, expected;
};

// In the first row y is -0.0, which is not less than zero, so an implementation testing y < 0
// would return 3.0 instead of -3.0.
TEST(Copysign, TakesOnlyTheSignBitOfY) {
  const copysign_case cases[] = {
      {3.0, -0.0, -3.0},
      {-0.0, 1.0, 0.0},
      {-2.0, -std::numeric_limits<double>::quiet_NaN(), -2.0},
      {2.0, std::numeric_limits<double>::quiet_NaN(), 2.0},
      {quiet_nan_with_payload, -1.0, negative_nan_with_payload},
      {negative_nan_with_payload, inf, quiet_nan_with_payload},
      {0x1p-1074, -inf, -0x1p-1074},
      {-inf, 0.0, inf},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_copysign(c.x, c.y); });
    EXPECT_TRUE(reports(got, c.expected, untouched)) << hex(c.x) << ", " << hex(c.y);
  }
}

}  // namespace
