// SPDX-License-Identifier: MIT
// The floating-point modes a caller may set.  Zero results keep their sign in
// all four rounding modes: an exact zero that comes out of a sum, such as
// 1 + (-1), is -0 when rounding downward and +0 in the other modes, so a
// function that returns one would change its sign with the mode.  Each case
// runs in every mode with the errno sentinel and must give the zero the
// function documents, bit for bit, reporting nothing.  And with the x87
// precision control at 24 or 53 bits every call on every path returns.
#include <unistd.h>

#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "checks.hpp"
#include "every_path.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;

constexpr double tiny = std::numeric_limits<double>::denorm_min();

struct zero_case {
  const char* call;
  double (*f)();
  double expected;
};

const zero_case zero_cases[] = {
    {"acosh(1)", [] { return nelta_acosh(1.0); }, 0.0},
    {"asinh(+0)", [] { return nelta_asinh(0.0); }, 0.0},
    {"asinh(-0)", [] { return nelta_asinh(-0.0); }, -0.0},
    {"atanh(+0)", [] { return nelta_atanh(0.0); }, 0.0},
    {"atanh(-0)", [] { return nelta_atanh(-0.0); }, -0.0},
    {"cbrt(+0)", [] { return nelta_cbrt(0.0); }, 0.0},
    {"cbrt(-0)", [] { return nelta_cbrt(-0.0); }, -0.0},
    // erf keeps no sign of a zero argument.
    {"erf(+0)", [] { return nelta_erf(0.0); }, 0.0},
    {"erf(-0)", [] { return nelta_erf(-0.0); }, 0.0},
    {"erfc(28)", [] { return nelta_erfc(28.0); }, 0.0},
    {"erfc(+inf)", [] { return nelta_erfc(inf); }, 0.0},
    {"expm1(+0)", [] { return nelta_expm1(0.0); }, 0.0},
    {"expm1(-0)", [] { return nelta_expm1(-0.0); }, -0.0},
    {"log1p(+0)", [] { return nelta_log1p(0.0); }, 0.0},
    {"log1p(-0)", [] { return nelta_log1p(-0.0); }, -0.0},
    {"lgamma(1)", [] { return nelta_lgamma(1.0); }, 0.0},
    {"lgamma(2)", [] { return nelta_lgamma(2.0); }, 0.0},
    // round drops the sign below one half, trunc keeps it.
    {"round(+0)", [] { return nelta_round(0.0); }, 0.0},
    {"round(-0)", [] { return nelta_round(-0.0); }, 0.0},
    {"round(-0.25)", [] { return nelta_round(-0.25); }, 0.0},
    {"round(-0x1.fffffffffffffp-2)", [] { return nelta_round(-0x1.fffffffffffffp-2); }, 0.0},
    {"trunc(+0)", [] { return nelta_trunc(0.0); }, 0.0},
    {"trunc(-0)", [] { return nelta_trunc(-0.0); }, -0.0},
    {"trunc(0.7)", [] { return nelta_trunc(0.7); }, 0.0},
    {"trunc(-0.7)", [] { return nelta_trunc(-0.7); }, -0.0},
    {"trunc(-2^-1074)", [] { return nelta_trunc(-tiny); }, -0.0},
    {"copysign(+0, -1)", [] { return nelta_copysign(0.0, -1.0); }, -0.0},
    {"copysign(-0, +1)", [] { return nelta_copysign(-0.0, 1.0); }, 0.0},
    // Equal arguments give the first.
    {"fmax(-0, +0)", [] { return nelta_fmax(-0.0, 0.0); }, -0.0},
    {"fmax(+0, -0)", [] { return nelta_fmax(0.0, -0.0); }, 0.0},
    {"fmin(-0, +0)", [] { return nelta_fmin(-0.0, 0.0); }, -0.0},
    {"fmin(+0, -0)", [] { return nelta_fmin(0.0, -0.0); }, 0.0},
    {"hypot(+0, +0)", [] { return nelta_hypot(0.0, 0.0); }, 0.0},
    {"hypot(-0, -0)", [] { return nelta_hypot(-0.0, -0.0); }, 0.0},
    {"hypot(-0, +0)", [] { return nelta_hypot(-0.0, 0.0); }, 0.0},
    {"nextafter(+0, -0)", [] { return nelta_nextafter(0.0, -0.0); }, 0.0},
    {"nextafter(-0, +0)", [] { return nelta_nextafter(-0.0, 0.0); }, -0.0},
    {"nexttoward(+0, -0)", [] { return nelta_nexttoward(0.0, -0.0L); }, 0.0},
    {"nexttoward(-0, +0)", [] { return nelta_nexttoward(-0.0, 0.0L); }, -0.0},
    // Not here: nextafter and nexttoward from +-2^-1074 toward zero.  That
    // step is the sum x -+ 2^-1074, and its zero is -0 when rounding downward,
    // +0 in the other modes.
};

TEST(ZeroSigns, SameInEveryRoundingMode) {
  const struct {
    int mode;
    const char* name;
  } modes[] = {{FE_TONEAREST, "to nearest"},
               {FE_DOWNWARD, "downward"},
               {FE_UPWARD, "upward"},
               {FE_TOWARDZERO, "toward zero"}};
  for (const auto& m : modes) {
    for (const auto& c : zero_cases) {
      ASSERT_EQ(std::fesetround(m.mode), 0);
      const auto got = with_sentinel(c.f);
      std::fesetround(FE_TONEAREST);
      EXPECT_TRUE(reports(got, c.expected, untouched)) << c.call << ", rounding " << m.name;
    }
  }
}

// In a child under an alarm, so that a call that never returns fails the
// test instead of stalling it.
TEST(PrecisionControl, EveryPathReturnsAt24And53Bits) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const std::uint16_t precision : {0x000, 0x200}) {  // 24 bits, 53 bits
    EXPECT_EXIT(
        {
          alarm(10);
          std::uint16_t control;
          __asm__ volatile("fnstcw %0" : "=m"(control));
          const std::uint16_t reduced = (control & ~0x300) | precision;
          __asm__ volatile("fldcw %0" : : "m"(reduced));
          every_path::run([](const char*, int, std::uint64_t, int) {}, 0);
          __asm__ volatile("fldcw %0" : : "m"(control));
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << "a call did not return with the precision control set to "
        << (precision ? 53 : 24) << " bits";
  }
}

}  // namespace
