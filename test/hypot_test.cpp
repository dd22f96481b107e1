// SPDX-License-Identifier: MIT
// hypot: the scaling that avoids overflow and underflow, infinities before
// NaNs, the early return; fmax and fmin on signed zeros and NaNs.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "checks.hpp"
#include "nelta/math/tr1.h"
#include "oracle.hpp"

namespace {

using namespace nelta_test;
using nelta_test::nan;

TEST(Hypot, ValuesAndReports) {
  const binary_case cases[] = {
      {3.0, 4.0, 5.0, untouched},
      {-3.0, 4.0, 5.0, untouched},
      {4.0, -3.0, 5.0, untouched},
      // x·sqrt(1 + (y/x)²): nothing is squared outside [0, 1].
      {1e308, 1e308, 1.4142135623730951e308, untouched},
      {1e-300, 1e-300, 1.4142135623730952e-300, untouched},
      {3e300, 4e300, 5e300, untouched},
      {3e-300, -4e-300, 5e-300, untouched},
      {0x1p-1074, 0x1p-1074, 0x1p-1074, untouched},
      // y <= x·2^-52: x itself, and two zeros give +0 without 0/0.
      {1.0, 1e-17, 1.0, untouched},
      {1.0, 0x1p-52, 1.0, untouched},
      {0x1p-1000, -0x1p-1052, 0x1p-1000, untouched},
      {0.0, 0.0, 0.0, untouched},
      {-0.0, -0.0, 0.0, untouched},
      {0.0, -0x1p-1074, 0x1p-1074, untouched},
      // Infinite arguments report, even beside a NaN; an overflowing
      // product does not.
      {inf, nan, inf, ERANGE},
      {nan, -inf, inf, ERANGE},
      {-inf, 1.0, inf, ERANGE},
      {0.0, inf, inf, ERANGE},
      {dbl_max, dbl_max, inf, untouched},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_hypot(c.x, c.y); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "hypot(" << hex(c.x) << ", " << hex(c.y) << ")";
  }
}

// A NaN argument comes back quieted and without its sign, and of two NaNs
// the first, whatever order the compiler gives the final product's operands
// (both are NaN then).  Nothing is reported.
TEST(Hypot, FirstNaNArgumentQuietedWithoutReport) {
  const double negative_quiet = from_bits(0xfff8000000000123ull);
  const double quiet = from_bits(0x7ff8000000000456ull);
  const double signalling = from_bits(0x7ff0000000000789ull);
  const binary_case cases[] = {
      {negative_quiet, 1.0, from_bits(0x7ff8000000000123ull), untouched},
      {1.0, quiet, quiet, untouched},
      {negative_quiet, 0.0, from_bits(0x7ff8000000000123ull), untouched},
      {0x1p-1074, quiet, quiet, untouched},
      {1e300, negative_quiet, from_bits(0x7ff8000000000123ull), untouched},
      {negative_quiet, quiet, from_bits(0x7ff8000000000123ull), untouched},
      {quiet, negative_quiet, quiet, untouched},
      {signalling, quiet, from_bits(0x7ff8000000000789ull), untouched},
      {quiet, signalling, quiet, untouched},
      {1.0, signalling, from_bits(0x7ff8000000000789ull), untouched},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return nelta_hypot(c.x, c.y); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "hypot(" << hex(c.x) << ", " << hex(c.y) << ")";
  }
}

// Random pairs over the whole range, with ratios from 1 to below 2^-52.  The
// form rounds four times; the rounding of 1 + r² (up to 2^-53, halved by the
// root) and of the root add up to 1.5·2^-53 relative, which is nearly 1.5 ulp
// for a result with a significand near 2, and the product adds half an ulp.
TEST(Hypot, AccuracyAgainstMpfr) {
  std::mt19937_64 gen(300);
  double worst = 0, worst_x = 0, worst_y = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t ex = 1 + gen() % 2040;
    const std::uint64_t ey = ex > 60 ? ex - gen() % 60 : ex;
    const double x = from_bits((gen() & 0x000fffffffffffffull) | (ex << 52));
    const double y = from_bits((gen() & 0x800fffffffffffffull) | (ey << 52));
    exact ex_x(x), ex_y(y), h;
    mpfr_hypot(h.get(), ex_x.get(), ex_y.get(), MPFR_RNDN);
    const double err = ulp_error(nelta_hypot(x, y), h);
    if (err > worst) worst = err, worst_x = x, worst_y = y;
  }
  EXPECT_LE(worst, 2.0) << "at hypot(" << hex(worst_x) << ", " << hex(worst_y) << ")";
  RecordProperty("max_ulp", std::to_string(worst));
}

TEST(FmaxFmin, ZerosNaNsAndOrdering) {
  const double nan_a = from_bits(0x7ff8000000000123ull);
  const double nan_b = from_bits(0xfff8000000000456ull);
  struct case_row {
    double x, y, max, min;
  };
  const case_row cases[] = {
      {1.0, 2.0, 2.0, 1.0},
      {2.0, 1.0, 2.0, 1.0},
      {-inf, inf, inf, -inf},
      // Equal arguments: the first, so the sign of a zero follows x.
      {-0.0, 0.0, -0.0, -0.0},
      {0.0, -0.0, 0.0, 0.0},
      // A NaN is missing data; two NaNs give the second, payload and all.
      {nan_a, 2.0, 2.0, 2.0},
      {2.0, nan_a, 2.0, 2.0},
      {nan_a, -inf, -inf, -inf},
      {nan_a, nan_b, nan_b, nan_b},
      {nan_b, nan_a, nan_a, nan_a},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(reports(with_sentinel([&] { return nelta_fmax(c.x, c.y); }), c.max, untouched))
        << "fmax(" << hex(c.x) << ", " << hex(c.y) << ")";
    EXPECT_TRUE(reports(with_sentinel([&] { return nelta_fmin(c.x, c.y); }), c.min, untouched))
        << "fmin(" << hex(c.x) << ", " << hex(c.y) << ")";
  }
}

}  // namespace
