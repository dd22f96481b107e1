// SPDX-License-Identifier: MIT
// Stored limits and constants: their exact encodings.
#include <cmath>

#include "checks.hpp"
#include "nelta/math/constants/constants.hpp"
#include "nelta/math/tools/big_constant.hpp"
#include "nelta/math/tools/precision.hpp"

namespace {

using namespace nelta_test;
namespace tools = nelta::math::tools;
namespace constants = nelta::math::constants;

TEST(Limits, Epsilons) {
  EXPECT_TRUE(same_bits(tools::epsilon<double>(), 0x1p-52));
  EXPECT_TRUE(same_bits(tools::epsilon<long double>(), 0x1p-63L));
  EXPECT_EQ(tools::digits<double>(), 53);
}

TEST(Limits, RootsOfEpsilonHaveTheirEncodings) {
  EXPECT_TRUE(bits_of(tools::root_epsilon<long double>()) == (extended_bits{0x3FDF, 0xB504F333F9DE6484ull}));
  EXPECT_TRUE(bits_of(tools::forth_root_epsilon<long double>()) == (extended_bits{0x3FEF, 0x9837F0518DB8A96Full}));
  // Squared, the root lies within one long double ulp of 2^-63.
  const long double r = tools::root_epsilon<long double>();
  EXPECT_LE(std::fabs(r * r - 0x1p-63L), 0x1p-126L);
}

TEST(Limits, LogMaxValueIsTheIntegerPart) {
  EXPECT_TRUE(same_bits(tools::log_max_value<long double>(), 11356.0L));
}

TEST(Limits, Extremes) {
  EXPECT_TRUE(same_bits(tools::max_value<double>(), 0x1.fffffffffffffp+1023));
  EXPECT_TRUE(same_bits(tools::min_value<double>(), 0x1p-1022));
  EXPECT_TRUE(same_bits(tools::max_value<long double>(), 0xf.fffffffffffffffp+16380L));
  EXPECT_TRUE(same_bits(tools::min_value<long double>(), 0x1p-16382L));
}

TEST(Constants, NearestLongDouble) {
  EXPECT_TRUE(bits_of(constants::pi<long double>()) == (extended_bits{0x4000, 0xC90FDAA22168C235ull}));
  EXPECT_TRUE(bits_of(constants::euler<long double>()) == (extended_bits{0x3FFE, 0x93C467E37DB0C7A5ull}));
  EXPECT_TRUE(bits_of(constants::ln_two<long double>()) == (extended_bits{0x3FFE, 0xB17217F7D1CF79ACull}));
  EXPECT_TRUE(same_bits(constants::half<long double>(), 0.5L));
}

TEST(BigConstant, EntryIsTheNearestLongDoubleOfItsLiteral) {
  // 0.1 has no finite binary expansion: the entry must be the long double
  // rounding, not the double one widened.
  const long double tenth = NELTA_MATH_BIG_CONSTANT(long double, 0.1);
  EXPECT_TRUE(same_bits(tenth, 0.1L));
  EXPECT_FALSE(same_bits(tenth, static_cast<long double>(0.1)));
  // Digits beyond what 64 bits hold still round to nearest.
  EXPECT_TRUE(same_bits(NELTA_MATH_BIG_CONSTANT(long double, 0.3333333333333333333333333333333333),
                        1.0L / 3));
}

}  // namespace
