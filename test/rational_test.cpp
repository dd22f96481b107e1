// SPDX-License-Identifier: MIT
// The evaluators' grouping of operations, which fixes every approximation's
// last bit.
#include <cmath>
#include <limits>

#include "checks.hpp"
#include "nelta/math/tools/rational.hpp"

namespace {

using namespace nelta_test;
using nelta::math::tools::evaluate_polynomial;
using nelta::math::tools::evaluate_rational;

// Reference sum from the top coefficient down, with every product and every addition rounded in
// long double. The tests use it only to show that their samples can tell one grouping from
// another.
template <int N>
long double plain_horner(const long double (&a)[N], long double x) {
  long double r = a[N - 1];
  for (int i = N - 2; i >= 0; --i) r = r * x + a[i];
  return r;
}

// Reference for the grouping under test: even and odd powers each run Horner in x^2 and meet in
// one final addition. The index arithmetic finds the highest even and odd subscripts: N = 5 starts
// at a[4] and a[3], N = 6 at a[4] and a[5]. N must be at least 2, since the odd part starts at
// a[1] or higher.
template <int N>
long double second_order(const long double (&a)[N], long double x) {
  const long double x2 = x * x;
  long double even = a[(N - 1) / 2 * 2];
  for (int i = (N - 1) / 2 * 2 - 2; i >= 0; i -= 2) even = even * x2 + a[i];
  long double odd = a[(N - 2) / 2 * 2 + 1];
  for (int i = (N - 2) / 2 * 2 - 1; i >= 1; i -= 2) odd = odd * x2 + a[i];
  return even + odd * x;
}

TEST(Polynomial, AtOneSumsEvenAndOddPartsSeparately) {
  // Mixed magnitudes: (a0 + (a4 + a2)) + (a3 + a1) differs from the
  // left-to-right sum.
  const long double a[5] = {1.0L, 0x1p-64L, 0x1p-65L, 0x1p-64L, -0x1p-65L};
  const long double expected = (a[0] + (a[4] + a[2])) + (a[3] + a[1]);
  EXPECT_TRUE(same_bits(evaluate_polynomial(a, 1.0L), expected));
  // With a 64-bit significand the grouped sum is 1 + 2^-63: a4 and a2 cancel, and a3 + a1 is a
  // whole ulp. From left to right each 2^-64 is a tie that rounds back to 1, so the total stays 1.
  EXPECT_FALSE(same_bits(expected, (((a[0] + a[1]) + a[2]) + a[3]) + a[4]));
}

// Wraps the array because a function cannot return a bare one.
template <int N>
struct leading {
  long double a[N];
};

// Copies the first N coefficients; N must not exceed 9, the length of the source.
template <int N>
leading<N> first(const long double (&all)[9]) {
  leading<N> p{};
  for (int i = 0; i < N; ++i) p.a[i] = all[i];
  return p;
}

TEST(Polynomial, EachSizeFollowsTheSecondOrderScheme) {
  // Coefficients and arguments chosen so that plain Horner rounds
  // differently somewhere in the sample.
  const long double a9[9] = {0.1L, -0.3L, 0.7L, 1.1L, -1.3L, 1.7L, -1.9L, 2.3L, -2.9L};
  const leading<5> p5 = first<5>(a9);
  const leading<6> p6 = first<6>(a9);
  const leading<7> p7 = first<7>(a9);
  const leading<8> p8 = first<8>(a9);
  // References keep the array type, so the evaluators can deduce N from the argument.
  const auto& a5 = p5.a;
  const auto& a6 = p6.a;
  const auto& a7 = p7.a;
  const auto& a8 = p8.a;
  int horner_differs = 0;
  for (int i = 1; i <= 200; ++i) {
    // Runs from 1/97 to 200/97, so it covers both sides of 1 and, at i = 97, exactly 1.
    const long double x = i / 97.0L;
    ASSERT_TRUE(same_bits(evaluate_polynomial(a5, x), second_order(a5, x))) << hex(x);
    ASSERT_TRUE(same_bits(evaluate_polynomial(a6, x), second_order(a6, x))) << hex(x);
    ASSERT_TRUE(same_bits(evaluate_polynomial(a7, x), second_order(a7, x))) << hex(x);
    ASSERT_TRUE(same_bits(evaluate_polynomial(a8, x), second_order(a8, x))) << hex(x);
    ASSERT_TRUE(same_bits(evaluate_polynomial(a9, x), second_order(a9, x))) << hex(x);
    horner_differs += !same_bits(evaluate_polynomial(a9, x), plain_horner(a9, x));
  }
  // Without at least one difference, the bit comparisons above would also accept a plain Horner
  // evaluator.
  EXPECT_GT(horner_differs, 0);
}

TEST(Polynomial, ZeroGivesTheConstantAndNaNPropagates) {
  const long double a[6] = {0.25L, 1, 2, 3, 4, 5};
  EXPECT_TRUE(same_bits(evaluate_polynomial(a, 0.0L), 0.25L));
  EXPECT_TRUE(std::isnan(evaluate_polynomial(a, std::numeric_limits<long double>::quiet_NaN())));
}

// Numerator 1 + x + ... + x^16 against a denominator whose top coefficient
// is 2^63 + 1, which must convert as unsigned.
const long double num17[17] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const unsigned long long den17[17] = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0x8000000000000001ull};

long double direct17(long double x) {
  long double n = num17[16], d = static_cast<long double>(den17[16]);
  for (int i = 15; i >= 0; --i) {
    n = n * x + num17[i];
    d = d * x + static_cast<long double>(den17[i]);
  }
  return n / d;
}

// Divides both polynomials by x^16, so the powers of z = 1/x meet the coefficients in reverse
// order and the common factor cancels in n / d. Rounding 1/x is one reason the last bits can
// differ from direct17.
long double inverted17(long double x) {
  const long double z = 1 / x;
  long double n = num17[0], d = static_cast<long double>(den17[0]);
  for (int i = 1; i <= 16; ++i) {
    n = n * z + num17[i];
    d = d * z + static_cast<long double>(den17[i]);
  }
  return n / d;
}

TEST(Rational, DirectUpToOneInvertedAbove) {
  // The smallest long double above 1, so these two checks pin the switch between forms to exactly
  // x > 1.
  const long double above_one = std::nextafter(1.0L, 2.0L);
  EXPECT_TRUE(same_bits(evaluate_rational(num17, den17, 1.0L), direct17(1.0L)));
  EXPECT_TRUE(same_bits(evaluate_rational(num17, den17, above_one), inverted17(above_one)));
  // The two forms round differently, so the branch taken is visible.
  int forms_differ = 0;
  for (int i = 1; i <= 100; ++i) {
    const long double x = 1 + i / 7.0L;
    ASSERT_TRUE(same_bits(evaluate_rational(num17, den17, x), inverted17(x))) << hex(x);
    forms_differ += !same_bits(direct17(x), inverted17(x));
  }
  EXPECT_GT(forms_differ, 0);
  // The test is on x, not |x|: negative arguments stay direct.
  EXPECT_TRUE(same_bits(evaluate_rational(num17, den17, -5.0L), direct17(-5.0L)));
  // At zero only the constant terms remain, 1 over 3.
  EXPECT_TRUE(same_bits(evaluate_rational(num17, den17, 0.0L), 1.0L / 3));
  EXPECT_TRUE(std::isnan(evaluate_rational(num17, den17, std::numeric_limits<long double>::quiet_NaN())));
}

TEST(Rational, LargeUnsignedDenominatorStaysPositive) {
  // For large x the ratio tends to 1 / (2^63 + 1), positive.
  const long double r = evaluate_rational(num17, den17, 1e30L);
  // Read as signed, the top coefficient would be -(2^63 - 1) and the ratio would turn negative.
  EXPECT_GT(r, 0);
  EXPECT_NEAR(static_cast<double>(r * 0x1p63L), 1.0, 1e-12);
}

}  // namespace
