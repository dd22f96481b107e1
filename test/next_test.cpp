// SPDX-License-Identifier: MIT
// Adjacent doubles: the failure table, the steps at the binade, subnormal and
// scaling boundaries, the floating-point modes that flush subnormals,
// nexttoward's extended-precision decision, and the quiet frexp/ldexp
// against the C library's.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "c_policy.hpp"
#include "checks.hpp"
#include "flush_modes.hpp"
#include "nelta/math/special_functions/next.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;
using nelta_test::nan;
namespace detail = nelta::math::detail;

constexpr double dbl_min = 0x1p-1022;
constexpr double tiny = 0x1p-1074;
constexpr double largest_subnormal = 0x0.fffffffffffffp-1022;
constexpr double min_shift = 0x1p-968;

void expect_steps(const binary_case* begin, const binary_case* end) {
  for (const binary_case* c = begin; c != end; ++c) {
    const auto got = with_sentinel([&] { return nelta_nextafter(c->x, c->y); });
    EXPECT_TRUE(reports(got, c->expected, c->error)) << "nextafter(" << hex(c->x) << ", " << hex(c->y) << ")";
  }
}

TEST(NextAfter, FailureTable) {
  const binary_case cases[] = {
      {nan, 1.0, nan, EDOM},
      {nan, nan, nan, EDOM},
      {-nan, -inf, nan, EDOM},
      {-inf, nan, nan, EDOM},
      {1.0, nan, 0x1.fffffffffffffp-1, untouched},
      {-tiny, nan, -2 * tiny, untouched},
      {inf, nan, dbl_max, untouched},
      {dbl_max, inf, inf, ERANGE},
      {-dbl_max, -inf, -inf, ERANGE},
      {inf, 0.0, dbl_max, untouched},
      {-inf, 0.0, -dbl_max, untouched},
      {inf, inf, inf, untouched},
      {-inf, -inf, -inf, untouched},
      {dbl_max, dbl_max, dbl_max, untouched},
      {3.0, 3.0, 3.0, untouched},
      // Equal arguments give the first, whatever the sign of a zero.
      {0.0, -0.0, 0.0, untouched},
      {-0.0, 0.0, -0.0, untouched},
  };
  expect_steps(std::begin(cases), std::end(cases));
}

TEST(NextAfter, StepsAtBinadeAndRangeBoundaries) {
  const binary_case cases[] = {
      {1.0, 2.0, 1 + 0x1p-52, untouched},
      {1.0, 0.0, 1 - 0x1p-53, untouched},
      {-1.0, 0.0, -1 + 0x1p-53, untouched},
      {-1.0, -2.0, -1 - 0x1p-52, untouched},
      {0x1p1023, inf, 0x1.0000000000001p1023, untouched},
      {dbl_max, 0.0, 0x1.ffffffffffffep1023, untouched},
      // Zeros of either sign step by the smallest subnormal.
      {0.0, 1.0, tiny, untouched},
      {-0.0, 1.0, tiny, untouched},
      {0.0, -1.0, -tiny, untouched},
      {-0.0, -inf, -tiny, untouched},
      // Across the subnormal/normal boundary, both ways.
      {dbl_min, 0.0, largest_subnormal, untouched},
      {-dbl_min, 0.0, -largest_subnormal, untouched},
      {largest_subnormal, 1.0, dbl_min, untouched},
      {-largest_subnormal, -1.0, -dbl_min, untouched},
      {dbl_min, 1.0, dbl_min + tiny, untouched},
      {-dbl_min, -1.0, -dbl_min - tiny, untouched},
      {2 * dbl_min, 0.0, 2 * dbl_min - tiny, untouched},
      // Within the subnormals, and down to zero: x + step rounds the zero
      // to +0 from either side.
      {3 * tiny, 0.0, 2 * tiny, untouched},
      {3 * tiny, 1.0, 4 * tiny, untouched},
      {tiny, 0.0, 0.0, untouched},
      {-tiny, 0.0, 0.0, untouched},
      // Scaled route below 2^-968, and the values at its edge.
      {0x1p-1000, 1.0, 0x1p-1000 + 0x1p-1052, untouched},
      {0x1p-1000, 0.0, 0x1p-1000 - 0x1p-1053, untouched},
      {-0x1.8p-1010, 0.0, -0x1.7ffffffffffffp-1010, untouched},
      {0x1.0000000000001p-1022, 0.0, dbl_min, untouched},
      {-0x1.0000000000001p-1022, 0.0, -dbl_min, untouched},
      {min_shift, 0.0, min_shift - 0x1p-1021, untouched},
      {min_shift, 1.0, min_shift + 0x1p-1020, untouched},
      {0x1.fffffffffffffp-969, 1.0, min_shift, untouched},
      {-min_shift, 0.0, -min_shift + 0x1p-1021, untouched},
  };
  expect_steps(std::begin(cases), std::end(cases));
}

// Every step from a subnormal, and from ±2^-1022 toward zero, computes a
// step that underflows to zero; the C library's ldexp would store ERANGE.
TEST(NextAfter, SubnormalStepsLeaveErrnoAlone) {
  std::mt19937_64 gen(1074);
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t significand = gen() & 0x000fffffffffffffull;
    const double x = from_bits(significand | (i % 2 ? 0x8000000000000000ull : 0));
    for (const double y : {-inf, inf}) {
      const auto got = with_sentinel([&] { return nelta_nextafter(x, y); });
      EXPECT_TRUE(reports(got, ::nextafter(x, y), untouched)) << "nextafter(" << hex(x) << ", " << hex(y) << ")";
    }
  }
}

// The scaled route spans the normals below 2^-968, of both signs.
TEST(NextAfter, ScaledRangeMatchesGlibc) {
  std::mt19937_64 gen(968);
  for (int i = 0; i < 4000; ++i) {
    const std::uint64_t exponent = 1 + gen() % 56;  // 2^-1022 .. 2^-967
    const std::uint64_t b = (gen() & 0x800fffffffffffffull) | (exponent << 52);
    const double x = from_bits(b);
    for (const double y : {-inf, inf}) {
      const auto got = with_sentinel([&] { return nelta_nextafter(x, y); });
      EXPECT_TRUE(reports(got, ::nextafter(x, y), untouched)) << "nextafter(" << hex(x) << ", " << hex(y) << ")";
    }
  }
}

// Random bit patterns against glibc, values only: glibc returns y rather
// than x for equal arguments and NaN for a NaN target, and its errno
// differs; those cases are in the tables above.
TEST(NextAfter, RandomBitPatternsMatchGlibc) {
  std::mt19937_64 gen(20);
  auto pattern = [&] {
    const std::uint64_t b = gen();
    switch (gen() % 4) {
      case 0:
        return from_bits(b);
      case 1:
        return from_bits(b & 0x83ffffffffffffffull);  // subnormal and scaled range
      case 2:
        return from_bits((b & 0x800fffffffffffffull) | ((2040 + b % 7) << 52));  // near the top
      default: {
        const double special[] = {0.0, -0.0, inf, -inf, dbl_max, -dbl_max, dbl_min, -dbl_min, tiny, 1.0};
        return special[b % 10];
      }
    }
  };
  int compared = 0;
  for (int i = 0; i < 5000; ++i) {
    const double x = pattern(), y = pattern();
    if (std::isnan(x) || std::isnan(y) || x == y) continue;
    if (x == -tiny && y > x) continue;  // glibc gives -0, this library +0
    ++compared;
    const auto got = with_sentinel([&] { return nelta_nextafter(x, y); });
    const double expected = ::nextafter(x, y);
    EXPECT_TRUE(reports(got, expected, std::isinf(expected) && !std::isinf(x) ? ERANGE : untouched))
        << "nextafter(" << hex(x) << ", " << hex(y) << ")";
  }
  EXPECT_GT(compared, 4000);
}

// Flushes subnormals for the duration of a call and restores the mode
// before anything is compared.
template <class F>
auto flushed(const flush_mode& mode, F f) {
  const flushing scope(mode);
  return with_sentinel(f);
}

TEST(NextAfter, FlushingModesStepFromZeroBySmallestNormal) {
  for (const flush_mode& mode : flush_modes) {
    EXPECT_TRUE(reports(flushed(mode, [] { return nelta_nextafter(0.0, 1.0); }), dbl_min, untouched)) << mode.name;
    EXPECT_TRUE(reports(flushed(mode, [] { return nelta_nextafter(-0.0, 1.0); }), dbl_min, untouched)) << mode.name;
    EXPECT_TRUE(reports(flushed(mode, [] { return nelta_nextafter(0.0, -1.0); }), -dbl_min, untouched)) << mode.name;
    EXPECT_TRUE(reports(flushed(mode, [] { return nelta_nexttoward(-0.0, -1.0L); }), -dbl_min, untouched))
        << mode.name;
    // The mode is read on every call: back in the default mode the step is
    // the subnormal one again.
    EXPECT_TRUE(reports(with_sentinel([] { return nelta_nextafter(0.0, 1.0); }), tiny, untouched)) << mode.name;
  }
}

// Normal arguments in the flushing modes.  From ±2^-1022 toward zero the
// step underflows and becomes the smallest normal, so the result is zero
// rather than a subnormal the mode could not hold; everything else steps as
// in the default mode, the scaled route included.
TEST(NextAfter, FlushingModesWithNormalArguments) {
  const binary_case cases[] = {
      {dbl_min, 0.0, 0.0, untouched},
      {-dbl_min, 0.0, 0.0, untouched},
      {dbl_min, 1.0, dbl_min + tiny, untouched},
      {-dbl_min, -1.0, -dbl_min - tiny, untouched},
      {0x1p-1000, 1.0, 0x1p-1000 + 0x1p-1052, untouched},
      {1.0, 0.0, 1 - 0x1p-53, untouched},
  };
  for (const flush_mode& mode : flush_modes)
    for (const auto& c : cases)
      EXPECT_TRUE(reports(flushed(mode, [&] { return nelta_nextafter(c.x, c.y); }), c.expected, c.error))
          << mode.name << ": nextafter(" << hex(c.x) << ", " << hex(c.y) << ")";
}

struct toward_case {
  double x;
  long double y;
  double expected;
  int error;
};

TEST(NextToward, DirectionDecidedInLongDouble) {
  const toward_case cases[] = {
      {1.0, 2.0L, 1 + 0x1p-52, untouched},
      // Targets no double equals; as doubles they would round to x.
      {1.0, 1 + 0x1p-63L, 1 + 0x1p-52, untouched},
      {1.0, 1 - 0x1p-64L, 1 - 0x1p-53, untouched},
      {tiny, 0x1p-1080L, 0.0, untouched},
      {-0.0, 0x1p-16000L, tiny, untouched},
      {dbl_max, 0x1p1100L, inf, ERANGE},
      {-dbl_max, -0x1p1100L, -inf, ERANGE},
      {1.5, 1.5L, 1.5, untouched},
      {0.0, -0.0L, 0.0, untouched},
      {0.0, 1.0L, tiny, untouched},
      {1.0, std::numeric_limits<long double>::quiet_NaN(), 1 - 0x1p-53, untouched},
      {nan, 1.0L, nan, EDOM},
      {inf, 0x1p16000L, dbl_max, untouched},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_nexttoward(c.x, c.y); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "nexttoward(" << hex(c.x) << ", " << hex(c.y) << ")";
  }
}

TEST(NextInternals, ConstantsAreTheSmallestDoubleAndItsShift) {
  EXPECT_TRUE(same_bits(detail::get_min_shift_value<double>(), min_shift));
  EXPECT_TRUE(same_bits(detail::get_smallest_value<double>(), tiny));
}

// The quiet frexp and ldexp give the C library's results on every kind of
// argument the steps pass them.
TEST(NextInternals, QuietFrexpLdexpMatchTheCLibrary) {
  for (int n = -1130; n <= 1023; ++n) {
    EXPECT_TRUE(same_bits(detail::quiet_ldexp(1.0, n), ::ldexp(1.0, n))) << n;
    EXPECT_TRUE(same_bits(detail::quiet_ldexp(-1.0, n), ::ldexp(-1.0, n))) << n;
  }
  std::mt19937_64 gen(106);
  for (int i = 0; i < 4000; ++i) {
    const std::uint64_t exponent = 1 + gen() % 2046;
    const double x = from_bits((gen() & 0x800fffffffffffffull) | (exponent << 52));
    const int n = static_cast<int>(gen() % 250) - 125;
    if (std::fabs(x) * 0x1p125 < inf) {
      EXPECT_TRUE(same_bits(detail::quiet_ldexp(x, n), ::ldexp(x, n))) << hex(x) << " " << n;
    }
    // Normal and subnormal arguments alike.
    const double f = i % 2 ? x : from_bits(bits_of(x) & 0x800fffffffffffffull);
    if (f == 0) continue;
    int e = 0, platform_e = 0;
    EXPECT_TRUE(same_bits(detail::quiet_frexp(f, &e), ::frexp(f, &platform_e))) << hex(f);
    EXPECT_EQ(e, platform_e) << hex(f);
  }
}

}  // namespace
