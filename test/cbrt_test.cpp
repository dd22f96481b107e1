// SPDX-License-Identifier: MIT
// Cube root: special values, exact cubes through both scaling routes and
// every exponent remainder, accuracy against MPFR, and termination with the
// x87 precision control at 24 bits.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "checks.hpp"
#include "nelta/math/tr1.h"
#include "oracle.hpp"
#include "splitmix64.hpp"

namespace {

using namespace nelta_test;
using nelta_test::nan;


TEST(Cbrt, SpecialValuesAndErrno) {
  const unary_case cases[] = {
      {0.0, 0.0, untouched},
      {-0.0, -0.0, untouched},
      {inf, inf, untouched},
      {-inf, -inf, untouched},
      {nan, nan, EDOM},
      {-nan, nan, EDOM},
      // The extremes of double range are normal results, with no report.
      {std::numeric_limits<double>::denorm_min(), 0x1p-358, untouched},
      {-std::numeric_limits<double>::denorm_min(), -0x1p-358, untouched},
      {std::numeric_limits<double>::min(), 0x1p-341 * 1.25992104989487319067, untouched},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_cbrt(c.x); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "x = " << hex(c.x);
  }
}

// Exact cubes y^3 give y to the last bit.  The exponent e of y^3 (in
// y^3 = m * 2^e, m in [0.5, 1)) picks the scaling: 2^(e/3) as an integer
// shift up to |e| = 191, by ldexpl from 192 on; e mod 3 picks the correction.
TEST(Cbrt, ExactCubes) {
  const struct {
    double y;
    const char* route;
  } cubes[] = {
      {2.0, "e = 4, remainder 1"},
      {-3.0, "e = 5, remainder 2"},
      {0.5, "e = -2, remainder -2"},
      {0.75, "e = -1, remainder -1"},
      {1.5, "e = 2, remainder 2"},
      {1.75, "e = 3, remainder 0"},
      {0x1.8p-2, "e = -4, remainder -1"},
      {0x1.8p-3, "e = -7, remainder -1"},
      {0x1.8p+63, "e = 191, integer shift by 63"},
      {-0x1.8p+63, "e = 191, negative"},
      {0x1.ap+63, "e = 192, ldexpl"},
      {0x1.4p-64, "e = -191, integer shift by 63"},
      {0x1.ap-65, "e = -192, ldexpl"},
      {0x1p+341, "e = 1024, remainder 1"},
      {0x1.8p+300, "e = 902, remainder 2"},
      {0x1.4p-340, "e = -1019, remainder -2"},
  };
  for (const auto& c : cubes) {
    const double x = c.y * c.y * c.y;
    ASSERT_EQ(x / c.y / c.y, c.y) << "the cube of " << hex(c.y) << " is not exact";
    EXPECT_TRUE(reports(with_sentinel([&] { return nelta_cbrt(x); }), c.y, untouched))
        << "cbrt(" << hex(x) << "), " << c.route;
  }
  EXPECT_TRUE(same_bits(nelta_cbrt(8.0), 2.0));
  EXPECT_TRUE(same_bits(nelta_cbrt(-27.0), -3.0));
  EXPECT_TRUE(same_bits(nelta_cbrt(0.125), 0.5));
}

std::vector<double> concat(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(CbrtAccuracy, AgainstMpfr) {
  const double lo = std::numeric_limits<double>::denorm_min();
  const double hi = std::numeric_limits<double>::max();
  const auto xs = concat({log_points(lo, hi, 2500), log_points(-lo, -hi, 2500),
                          uniform_points(-8.0, 8.0, 2001), {0.3, -0.3, 0.1, 10.0}});
  const accuracy a = measure(nelta_cbrt, mpfr_cbrt, xs);
  std::printf("nelta_cbrt over %zu points: %s\n", xs.size(), a.describe().c_str());
  EXPECT_LE(a.max_ulp, 0.51) << a.describe();
}

// Some runtimes set the x87 precision control to 24 bits.  The digits are then
// the caller's choice, but every call must return: without a cap on Halley's
// iteration about one argument in 12,000 never did, the first two below among
// them.  The arguments run in a child process under an alarm, so that a hang
// fails the test instead of stalling it; afterwards, at full precision again,
// each result must be a cube root to about 24 bits.
TEST(Cbrt, ReturnsWithPrecisionControlAt24Bits) {
  std::vector<double> xs = {-0x1.6ee31c034857p+2, 0x1.7fd6ac9821f56p+764,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max()};
  // 50 arguments of random significand and alternating sign in every binade.
  splitmix64 gen(24);
  for (int e = -1022; e <= 1023; ++e)
    for (int i = 0; i < 50; ++i)
      xs.push_back(from_bits((std::uint64_t(i & 1) << 63) | (std::uint64_t(e + 1023) << 52) |
                             (gen.next() >> 12)));
  std::vector<double> roots(xs.size());

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(10);
        std::uint16_t control;
        __asm__ volatile("fnstcw %0" : "=m"(control));
        const std::uint16_t single = control & ~0x300;  // precision control 00: 24 bits
        __asm__ volatile("fldcw %0" : : "m"(single));
        for (std::size_t i = 0; i < xs.size(); ++i) roots[i] = nelta_cbrt(xs[i]);
        __asm__ volatile("fldcw %0" : : "m"(control));
        int far_off = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
          exact value;
          evaluate(value, mpfr_cbrt, xs[i]);
          const double root = round_to_double(value);
          if (!(std::fabs(roots[i] - root) <= 0x1p-21 * std::fabs(root)) && far_off++ < 5)
            std::fprintf(stderr, "cbrt(%a) = %a, not %a\n", xs[i], roots[i], root);
        }
        std::_Exit(far_off == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "")
      << "cbrt hung (killed by the alarm) or lost more than 21 bits at 24-bit precision";
}

}  // namespace
