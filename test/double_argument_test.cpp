// SPDX-License-Identifier: MIT
// The double argument's widening from its bits against the x87 load, and the
// bounds rounded to double against the long double bounds they stand for.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "checks.hpp"
#include "nelta/math/tools/double_argument.hpp"
#include "nelta/math/tools/precision.hpp"

namespace {

using nelta_test::bits_of;
namespace tools = nelta::math::tools;

double double_from(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The x87 load itself: through a volatile, so that nothing is folded.
long double x87_load(double x) {
  volatile double v = x;
  return v;
}

::testing::AssertionResult widens_as_the_x87_loads(double x) {
  const long double expected = x87_load(x);
  const long double got = tools::widened(x);
  if (bits_of(got) == bits_of(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "widened(" << std::hexfloat << x << ") = " << got
                                       << ", the x87 load gives " << expected;
}

TEST(DoubleArgument, WidenedIsTheX87LoadForEveryClass) {
  const double classes[] = {
      0.0,
      double_from(1),                      // smallest subnormal
      double_from(0x0000000123456789ull),  // a subnormal with its leading bit inside
      double_from(0x000fffffffffffffull),  // largest subnormal
      std::numeric_limits<double>::min(),
      0.5,
      1.0,
      1.0000000000000002,
      123456.789,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::infinity(),
      double_from(0x7ff8000000000000ull),  // quiet NaN
      double_from(0x7ff80000000abcdeull),  // quiet NaN with a payload
      double_from(0x7ff00000000abcdeull),  // signaling NaN with a payload: the load quietens it
      double_from(0x7ff0000000000001ull),
  };
  for (const double x : classes) {
    EXPECT_TRUE(widens_as_the_x87_loads(x));
    EXPECT_TRUE(widens_as_the_x87_loads(-x));
  }
  std::mt19937_64 random(21);
  int failures = 0;
  for (int i = 0; i < 1000000; ++i) {
    const ::testing::AssertionResult same = widens_as_the_x87_loads(double_from(random()));
    if (!same && ++failures <= 5) ADD_FAILURE() << same.message();
  }
  EXPECT_EQ(failures, 0);
}

// Each rounded bound on the right side of c, with no double between: the
// next double beyond it lies on the other side.
TEST(DoubleArgument, BoundsRoundToTheAdjacentDouble) {
  using T = long double;
  const T bounds[] = {
      tools::root_epsilon<T>(),
      tools::forth_root_epsilon<T>(),
      1 / tools::root_epsilon<T>(),
      tools::epsilon<T>() + (-1),
      1 - tools::epsilon<T>(),
      0.5L,  // a double already: its own bound both ways
      -0x1.8000000000000001p-3L,
  };
  for (const T c : bounds) {
    const double up = tools::ceil_to<double>(c);
    const double down = tools::floor_to<double>(c);
    EXPECT_GE(static_cast<T>(up), c) << std::hexfloat << c;
    EXPECT_LT(static_cast<T>(std::nextafter(up, -INFINITY)), c) << std::hexfloat << c;
    EXPECT_LE(static_cast<T>(down), c) << std::hexfloat << c;
    EXPECT_GT(static_cast<T>(std::nextafter(down, INFINITY)), c) << std::hexfloat << c;
    EXPECT_TRUE(nelta_test::same_bits(tools::ceil_to<T>(c), c));
    EXPECT_TRUE(nelta_test::same_bits(tools::floor_to<T>(c), c));
  }
}

}  // namespace
