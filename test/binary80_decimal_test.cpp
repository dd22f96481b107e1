// SPDX-License-Identifier: MIT
// binary80_from_decimal against the compiler: every long double
// literal of the library's headers, rounded from its text, must give the
// bits the x87 compiler gave the literal.  The list is gathered from the
// headers when the build is configured (binary80_literals.inc).  Only where
// long double is the x87 format; elsewhere the parser is the reference.
#include "nelta/math/tools/binary80_decimal.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>

#if LDBL_MANT_DIG == 64

namespace {

using nelta::math::tools::binary80;
using nelta::math::tools::binary80_from_decimal;

struct literal {
  long double value;
  const char* text;
};

constexpr literal library_literals[] = {
#include "binary80_literals.inc"
};

bool same_bits(long double x, binary80 y) {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&sign_exponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof sign_exponent);
  return significand == y.significand() && (sign_exponent & 0x7FFFu) == y.biased_exponent() &&
         ((sign_exponent >> 15) != 0) == y.negative();
}

TEST(Binary80Decimal, EveryLiteralOfTheLibraryAsTheCompilerRoundsIt) {
  ASSERT_GT(sizeof library_literals / sizeof library_literals[0], 100u) << "no literals gathered";
  for (const literal& l : library_literals) {
    EXPECT_TRUE(same_bits(l.value, binary80_from_decimal(l.text))) << l.text;
  }
}

// The rounding itself, where literals are rare: exact ties between two
// binary80 values (2^64 + 1 and 2^64 + 3 are halfway), the digits just
// beside them, and values that need every digit.
TEST(Binary80Decimal, TiesAndNearTies) {
  const literal cases[] = {
      {18446744073709551617.0L, "18446744073709551617"},  // 2^64 + 1: tie, to even
      {18446744073709551619.0L, "18446744073709551619"},  // 2^64 + 3: tie, to even
      {18446744073709551617.000000000000000001L, "18446744073709551617.000000000000000001"},
      {18446744073709551616.999999999999999999L, "18446744073709551616.999999999999999999"},
      {0.1L, "0.1"},
      {1e-19L, "1e-19"},
      {-2.5e+300L, "-2.5e+300"},
      {7.2574156153079989673967282111292631147e-300L, "7.2574156153079989673967282111292631147e-300"},
      {2.652528598121910586363084800000000000000e+32L, "2.652528598121910586363084800000000000000e+32"},
      {0.0L, "0.0"},
  };
  for (const literal& l : cases) {
    EXPECT_TRUE(same_bits(l.value, binary80_from_decimal(l.text))) << l.text;
  }
}

// The parse is a constant expression, so that a table of binary80 values is
// constant data.
static_assert(binary80_from_decimal("0.5").biased_exponent() == 16382, "0.5 = 2^-1");
static_assert(binary80_from_decimal("-3").negative(), "sign");

}  // namespace

#endif
