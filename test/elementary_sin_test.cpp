// SPDX-License-Identifier: MIT
// The library's own sin (libs/math/src/elementary/sin.cpp) against MPFR:
// correctly rounded on [0, pi/2], the arguments the library passes, and
// beyond, where the argument is reduced; and the error bounds its fast and
// accurate paths claim.
//
// NELTA_ELEMENTARY_LONG_RUN=n runs n random arguments more in Sin.LongRun:
// a third each bit patterns up to pi/2, the library's arguments, and bit
// patterns beyond pi/2.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "checks.hpp"
#include "oracle.hpp"
#include "sin.hpp"
#include "splitmix64.hpp"

namespace {

namespace el = nelta::math::elementary;
using nelta_test::exact;
using nelta_test::from_bits;
using nelta_test::hex;
using nelta_test::same_bits;

// pi/2 rounded to nearest: just above pi/2, the largest argument the direct
// path takes.
const long double half_pi = from_bits(0x3fff, 0xc90fdaa22168c235u);
const long double pi = from_bits(0x4000, 0xc90fdaa22168c235u);

long double correctly_rounded_sin(long double x) {
  exact value;
  nelta_test::evaluate(value, mpfr_sin, x);
  return nelta_test::round_to_long_double(value);
}

::testing::AssertionResult correctly_rounded(long double x) {
  const long double got = el::sin(x), want = correctly_rounded_sin(x);
  if (std::isnan(want) && std::isnan(got)) return ::testing::AssertionSuccess();
  if (same_bits(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "sin(" << hex(x) << ") = " << hex(got) << ", not "
                                       << hex(want);
}

// A canonical binary80 value with a random significand and its exponent
// field uniform on [0, 16383], the binades of [0, 2): random bit patterns of
// the direct path's domain (a draw above pi/2 is drawn again).
long double random_direct_argument(nelta_test::splitmix64& rng) {
  for (;;) {
    const std::uint16_t biased = static_cast<std::uint16_t>(rng.next() % 16384);
    std::uint64_t significand = rng.next();
    significand = biased == 0 ? significand >> 1 : significand | (1ull << 63);
    const long double x = from_bits(biased, significand);
    if (x <= half_pi) return x;
  }
}

// A canonical binary80 value beyond pi/2, up to the largest finite one, with
// a random significand and a uniform exponent.
long double random_reduced_argument(nelta_test::splitmix64& rng) {
  for (;;) {
    const std::uint16_t biased = static_cast<std::uint16_t>(16383 + rng.next() % 16384);
    const long double x = from_bits(biased, rng.next() | (1ull << 63));
    if (x > half_pi && std::isfinite(x)) return x;
  }
}

// The binary80 arguments closest to a multiple of pi/2, where the reduction
// loses the most bits (libs/math/src/elementary/gen/sin_reduction_bound.cpp):
// x * 2/pi lies 2^-76.19 from an odd integer (sin x is +-cos y, y tiny), and
// 2^-75.19 from an even one at twice that x (sin x = +-sin y ~ y).
const long double closest_to_multiple[] = {from_bits(16383 + 10594, 0xf28ab66522546ee1u),
                                           from_bits(16383 + 10595, 0xf28ab66522546ee1u)};

// pi * d for d on [0, 1/2]: what the gamma functions pass.
long double library_argument(nelta_test::splitmix64& rng) {
  const long double d = static_cast<long double>(rng.next()) * 0x1p-65L;
  return pi * d;
}

TEST(Sin, CorrectlyRoundedOnRandomBitPatternsAndTheLibrarysArguments) {
  nelta_test::splitmix64 rng(0x5e1);
  int mismatches = 0;
  for (int i = 0; i < 100000 && mismatches < 10; ++i) {
    const long double x = random_direct_argument(rng);
    const long double y = library_argument(rng);
    EXPECT_TRUE(correctly_rounded(x)) << ++mismatches;
    EXPECT_TRUE(correctly_rounded(y)) << ++mismatches;
    EXPECT_TRUE(correctly_rounded(-x)) << ++mismatches;
  }
}

// The edges of the method and of the format: subnormals and the smallest
// normal, where x - x^3/6 stops rounding to x, the switch to the table at
// 2^-6, the midpoints (k + 1/2)/64 between table entries, and pi/2 with the
// arguments below it, each with its neighbours.
TEST(Sin, CorrectlyRoundedAtTheEdges) {
  // The smallest and the largest subnormal and the smallest normal; around
  // 2^-32; the switch to the table; pi/2.
  std::vector<long double> centres = {
      from_bits(0, 1), from_bits(0, 0x7fffffffffffffffu), from_bits(1, 0x8000000000000000u),
      0x1p-33L, 0x1.8p-33L, 0x1p-32L, 0x1.2p-32L, 0x1.8p-32L, 0x1p-31L, 0x1p-20L, 0x1p-7L,
      0x1p-6L, 0x1.fffffffffffffffep-7L, 0x1p-5L, 0x1p-1L, 1.0L, half_pi};
  for (int k = 0; k <= 101; ++k) centres.push_back((k + 0.5L) / 64);
  int checked = 0;
  for (long double centre : centres) {
    long double x = centre;
    for (int i = 0; i < 20; ++i) x = std::nextafter(x, 0.0L);
    for (int i = 0; i < 41; ++i, x = std::nextafter(x, 2.0L)) {
      if (x > half_pi) break;
      EXPECT_TRUE(correctly_rounded(x));
      ++checked;
    }
  }
  EXPECT_GT(checked, 3000);
}

// Arguments whose sine lies within 2^-20 ulp of a rounding boundary, found
// by tools/sin_hard_cases.cpp (see test/data/README.md).
TEST(Sin, CorrectlyRoundedOnHardCases) {
  std::ifstream in(NELTA_TEST_DATA_DIR "/sin_hard_cases.txt");
  ASSERT_TRUE(in) << "cannot open " NELTA_TEST_DATA_DIR "/sin_hard_cases.txt";
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string x_text, sin_text;
    fields >> x_text >> sin_text;
    const long double x = std::strtold(x_text.c_str(), nullptr);
    const long double expected = std::strtold(sin_text.c_str(), nullptr);
    EXPECT_TRUE(same_bits(el::sin(x), expected)) << "sin(" << x_text << ")";
    EXPECT_TRUE(same_bits(el::sin(-x), -expected)) << "sin(-" << x_text << ")";
    // Each path on its own: the fast one decides these (its bound is far
    // below 2^-20 ulp) and so does the accurate one, which sin only reaches
    // when the fast one cannot.
    const el::binary80 b = el::decode(x);
    long double by_fast = 0, by_accurate = 0;
    using format = el::long_double_format;
    EXPECT_TRUE(el::round_nearest<format>(el::sin_fast(b), &by_fast));
    EXPECT_TRUE(el::round_nearest<format>(el::sin_accurate(b), &by_accurate));
    EXPECT_TRUE(same_bits(by_fast, expected)) << "fast, sin(" << x_text << ")";
    EXPECT_TRUE(same_bits(by_accurate, expected)) << "accurate, sin(" << x_text << ")";
    ++cases;
  }
  EXPECT_GT(cases, 20);
}

TEST(Sin, SpecialValues) {
  EXPECT_TRUE(same_bits(el::sin(0.0L), 0.0L));
  EXPECT_TRUE(same_bits(el::sin(-0.0L), -0.0L));
  EXPECT_TRUE(std::isnan(el::sin(INFINITY)));
  EXPECT_TRUE(std::isnan(el::sin(-INFINITY)));
  EXPECT_TRUE(std::isnan(el::sin(NAN)));
  // A tiny argument is its own sine; a subnormal one too.
  EXPECT_TRUE(same_bits(el::sin(0x1p-40L), 0x1p-40L));
  EXPECT_TRUE(same_bits(el::sin(-from_bits(0, 5)), -from_bits(0, 5)));
}

// |approximation - exact| <= err, with the exact value at 1024 bits.
template <class M>
::testing::AssertionResult within_bound(long double x, const el::approximation<M>& a) {
  constexpr int width = el::mantissa_traits<M>::width;
  mpfr_t value, approx, diff;
  mpfr_inits2(1024, value, approx, diff, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_ld(value, x, MPFR_RNDN);
  mpfr_sin(value, value, MPFR_RNDN);
  mpfr_set_ui(approx, 0, MPFR_RNDN);
  mpfr_set_ui(diff, 0, MPFR_RNDN);
  const auto* m = reinterpret_cast<const std::uint64_t*>(&a.mantissa);
  const auto* err = reinterpret_cast<const std::uint64_t*>(&a.err);
  for (int i = width / 64 - 1; i >= 0; --i) {  // the limbs, least significant first in memory
    mpfr_mul_2ui(approx, approx, 64, MPFR_RNDN);
    mpfr_add_ui(approx, approx, m[i], MPFR_RNDN);
    mpfr_mul_2ui(diff, diff, 64, MPFR_RNDN);
    mpfr_add_ui(diff, diff, err[i], MPFR_RNDN);
  }
  const bool leading = (m[width / 64 - 1] >> 63) != 0;
  if (a.negative) mpfr_neg(approx, approx, MPFR_RNDN);
  mpfr_mul_2si(value, value, width - 1 - a.exponent, MPFR_RNDN);  // exact, in units of m's last bit
  mpfr_sub(approx, approx, value, MPFR_RNDN);
  mpfr_abs(approx, approx, MPFR_RNDN);
  const bool ok = leading && mpfr_lessequal_p(approx, diff);
  const double off = mpfr_get_d(approx, MPFR_RNDN), bound = mpfr_get_d(diff, MPFR_RNDN);
  mpfr_clears(value, approx, diff, static_cast<mpfr_ptr>(nullptr));
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "sin(" << hex(x) << "): "
                                       << (leading ? "" : "leading bit clear, ")
                                       << off << " units off, bound " << bound;
}

// Random bit patterns up to pi/2 and beyond, and the library's arguments, n
// of each.
template <class M>
void check_bound(el::approximation<M> (*approximation)(const el::binary80&), std::uint64_t seed,
                 int n) {
  for (long double x : closest_to_multiple) EXPECT_TRUE(within_bound(x, approximation(el::decode(x))));
  nelta_test::splitmix64 rng(seed);
  int failures = 0;
  for (int i = 0; i < n && failures < 10; ++i) {
    const long double xs[] = {random_direct_argument(rng), library_argument(rng),
                              random_reduced_argument(rng)};
    for (long double x : xs) {
      if (x == 0) continue;
      const auto ok = within_bound(x, approximation(el::decode(x)));
      if (!ok) ++failures;
      EXPECT_TRUE(ok);
    }
  }
}

TEST(SinFastPath, ErrorWithinItsBound) { check_bound(el::sin_fast, 0xfa57, 40000); }

TEST(SinFastFmaPath, ErrorWithinItsBound) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA: the double-double path cannot run";
  check_bound(el::sin_fast_fma, 0xfa58, 40000);
}

TEST(SinAccuratePath, ErrorWithinItsBound) { check_bound(el::sin_accurate, 0xacc, 10000); }

// Beyond pi/2, on random bit patterns up to the largest finite value and on
// the arguments nearest to multiples of pi/2, where the reduction cancels
// most.
TEST(Sin, CorrectlyRoundedBeyondHalfPi) {
  nelta_test::splitmix64 rng(0xbe40);
  std::vector<long double> xs;
  for (int i = 0; i < 50000; ++i) {
    const long double x = random_reduced_argument(rng);
    xs.push_back(i % 2 ? -x : x);
  }
  mpfr_t m;
  mpfr_init2(m, 20000);
  for (int k = 2; k < 5000; ++k) {  // k * pi/2 rounded, and k * pi/2 * 2^j
    mpfr_const_pi(m, MPFR_RNDN);
    mpfr_mul_ui(m, m, k, MPFR_RNDN);
    mpfr_div_2ui(m, m, 1, MPFR_RNDN);
    if (k % 7 == 0) mpfr_mul_2ui(m, m, (k * 13) % 16000, MPFR_RNDN);
    xs.push_back(mpfr_get_ld(m, MPFR_RNDN));
  }
  mpfr_clear(m);
  xs.push_back(from_bits(0x7ffe, ~0ull));
  for (long double x : closest_to_multiple) xs.push_back(x);
  int mismatches = 0;
  for (long double x : xs) {
    const auto ok = correctly_rounded(x);
    EXPECT_TRUE(ok);
    if (!ok && ++mismatches > 10) break;
  }
}

TEST(Sin, LongRun) {
  const char* count = std::getenv("NELTA_ELEMENTARY_LONG_RUN");
  if (count == nullptr) GTEST_SKIP() << "set NELTA_ELEMENTARY_LONG_RUN=n to check n more arguments";
  const long n = std::atol(count);
  nelta_test::splitmix64 rng(0x1096);
  long mismatches = 0, fast_failures = 0, fma_failures = 0;
  for (long i = 0; i < n; ++i) {
    const long double x = i % 3 == 0   ? random_direct_argument(rng)
                          : i % 3 == 1 ? library_argument(rng)
                                       : random_reduced_argument(rng);
    if (!correctly_rounded(x)) {
      ++mismatches;
      ADD_FAILURE() << "sin(" << hex(x) << ")";
    }
    if (x != 0) {
      long double out;
      if (!el::round_nearest<el::long_double_format>(el::sin_fast(el::decode(x)), &out)) ++fast_failures;
      if (nelta::math::tools::cpu.fma &&
          !el::round_nearest<el::long_double_format>(el::sin_fast_fma(el::decode(x)), &out))
        ++fma_failures;
    }
  }
  std::printf("%ld arguments, %ld mismatches, fast paths undecided %ld times (integer), %ld (FMA)\n", n,
              mismatches, fast_failures, fma_failures);
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
