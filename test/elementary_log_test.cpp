// SPDX-License-Identifier: MIT
// The library's own ln x, ln(1 + x) and double ln(1 + x) against MPFR: the
// kernel's error bounds (fast and accurate paths, and the fixed-point form
// x^y uses), then the rounded results on random encodings, the ranges the
// library uses, the edges of the subnormals, the special values, and the
// hard-to-round cases of test/data/log_hard_cases.tsv.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "checks.hpp"
#include "elementary_samples.hpp"
#include "log.hpp"
#include "log_kernel.hpp"
#include "oracle.hpp"
#include "splitmix64.hpp"

namespace {

using namespace nelta::math::elementary;
namespace own = nelta::math::elementary;
using nelta_test::exact;
using nelta_test::hex;
using nelta_test::set_mantissa;

// ln x (or ln(1 + x)) at 1024 bits.
struct high_precision {
  mpfr_t v;
  high_precision() { mpfr_init2(v, 1024); }
  ~high_precision() { mpfr_clear(v); }
};
void exact_log(high_precision& out, long double x, bool one_plus) {
  high_precision arg;
  mpfr_set_ld(arg.v, x, MPFR_RNDN);
  if (one_plus)
    mpfr_log1p(out.v, arg.v, MPFR_RNDN);
  else
    mpfr_log(out.v, arg.v, MPFR_RNDN);
}

// |mantissa - exact * 2^(width - 1 - exponent)| / err: at most 1 when the
// approximation keeps its bound.
template <class M>
double bound_used(const approximation<M>& a, const high_precision& value) {
  constexpr int width = mantissa_traits<M>::width;
  high_precision m, d, err;
  set_mantissa(m.v, a.mantissa);
  if (a.negative) mpfr_neg(m.v, m.v, MPFR_RNDN);
  mpfr_mul_2si(d.v, value.v, width - 1 - a.exponent, MPFR_RNDN);
  mpfr_sub(d.v, d.v, m.v, MPFR_RNDN);
  set_mantissa(err.v, a.err);
  mpfr_div(d.v, d.v, err.v, MPFR_RNDN);
  return std::fabs(mpfr_get_d(d.v, MPFR_RNDN));
}

// Positive finite arguments: random encodings over the whole range, half of
// them within 2^-8 of 1 (where the relative error matters), and the
// neighbours of 1 and of the stage-1 bin edges.
std::vector<long double> log_arguments(long n, std::uint64_t seed) {
  nelta_test::splitmix64 g(seed);
  std::vector<long double> xs;
  for (long k = 0; k < n; ++k) {
    switch (k % 4) {
      case 0:
        xs.push_back(nelta_test::random_encoding(g, 0, 0x7ffe, false));
        break;
      case 1:
        xs.push_back(1.0L + std::ldexp(static_cast<long double>(g.next() >> 1) * 0x1p-63L - 0.5L,
                                       -static_cast<int>(g.next() % 64)));
        break;
      case 2:
        xs.push_back(std::nextafter(1.0L, k % 8 < 4 ? 2.0L : 0.0L) +
                     (k % 8 < 4 ? 1 : -1) * static_cast<long double>(g.next() % 4096) * 0x1p-64L);
        break;
      default: {  // a stage-1 bin edge 1 + (i + 1/2)/256, scaled, +- a few ulps
        const long double edge = 1.0L + (static_cast<long double>(g.next() % 256) + 0.5L) / 256;
        long double x = std::ldexp(edge, static_cast<int>(g.next() % 64) - 32);
        for (int s = static_cast<int>(g.next() % 7) - 3; s != 0; s += s > 0 ? -1 : 1)
          x = std::nextafter(x, s > 0 ? LDBL_MAX : 0.0L);
        xs.push_back(x);
      }
    }
  }
  return xs;
}

// Arguments of ln(1 + x) above -1: random encodings of either sign, tiny x
// (where the series in x itself runs), x near 2^-17 where the two forms meet,
// x near -1, and large x.
std::vector<long double> log1p_arguments(long n, std::uint64_t seed) {
  nelta_test::splitmix64 g(seed);
  std::vector<long double> xs;
  while (static_cast<long>(xs.size()) < n) {
    const long k = static_cast<long>(xs.size());
    const bool negative = (g.next() & 1) != 0;
    long double x;
    switch (k % 5) {
      case 0:
        x = nelta_test::random_encoding(g, 0, 0x7ffe, negative);
        break;
      case 1:
        x = nelta_test::random_encoding(g, 16383 - 80, 16383 - 1, negative);
        break;
      case 2:
        x = nelta_test::random_encoding(g, 16383 - 19, 16383 - 16, negative);
        break;
      case 3:
        x = -1.0L + std::ldexp(static_cast<long double>(g.next() | 1), -64 - static_cast<int>(g.next() % 64));
        break;
      default:
        x = nelta_test::random_encoding(g, 0, 16383 - 18, negative);
    }
    if (x > -1) xs.push_back(x);
  }
  return xs;
}

// Asserts that path(x) keeps its bound for ln x (ln(1 + x) if one_plus) on
// every x but the one with an exact result (1, or 0), and returns the largest
// share of the bound used.
template <class Path>
double largest_share(const std::vector<long double>& xs, bool one_plus, Path path) {
  double worst = 0;
  for (long double x : xs) {
    if (x == (one_plus ? 0 : 1)) continue;
    const binary80 d = decode(x);
    high_precision value;
    exact_log(value, x, one_plus);
    const double used = bound_used(path(d), value);
    worst = std::max(worst, used);
    EXPECT_LE(used, 1.0) << (one_plus ? "ln(1 + x), x = " : "ln x, x = ") << hex(x);
    if (used > 1) break;
  }
  return worst;
}

// The same arguments rounded to double, those still above -1.
std::vector<long double> double_arguments(const std::vector<long double>& xs) {
  std::vector<long double> out;
  for (long double x : xs) {
    const double d = static_cast<double>(x);
    if (d > -1 && !std::isinf(d)) out.push_back(d);
  }
  return out;
}

TEST(LogKernel, FastPathWithinItsBound) {
  const double worst = std::max(
      {largest_share(log_arguments(nelta_test::elementary_samples(40000), 1), false,
                     [](const binary80& d) { return log_fast(d); }),
       largest_share(log1p_arguments(nelta_test::elementary_samples(40000), 2), true,
                     [](const binary80& d) { return log1p_fast(d); }),
       // rung 2 of the double form, on double arguments
       largest_share(double_arguments(log1p_arguments(nelta_test::elementary_samples(40000), 11)), true,
                     [](const binary80& d) {
                       const double x = static_cast<double>(std::ldexp(static_cast<long double>(d.significand),
                                                                       d.exponent - 63));
                       return own::log1p_double_integer_fast(d.negative ? -x : x);
                     })});
  RecordProperty("largest_share_of_bound", std::to_string(worst));
}

// The same arguments on the FMA fast path, where the CPU has it.
TEST(LogKernel, FmaFastPathWithinItsBound) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA: the double-double fast path never runs";
  const double worst =
      std::max(largest_share(log_arguments(nelta_test::elementary_samples(40000), 1), false,
                             [](const binary80& d) { return log_fast_fma(d); }),
               largest_share(log1p_arguments(nelta_test::elementary_samples(40000), 2), true,
                             [](const binary80& d) { return log1p_fast_fma(d); }));
  RecordProperty("largest_share_of_bound", std::to_string(worst));
}

TEST(LogKernel, AccuratePathWithinItsBound) {
  largest_share(log_arguments(nelta_test::elementary_samples(4000), 3), false,
                [](const binary80& d) { return log_accurate(d); });
  largest_share(log1p_arguments(nelta_test::elementary_samples(4000), 4), true,
                [](const binary80& d) { return log1p_accurate(d); });
}

// |(-1)^negative * magnitude * 2^-point - value|, absolute.
template <class F>
double fixed_error(const F& f, int point, const high_precision& value) {
  high_precision m;
  set_mantissa(m.v, f.magnitude);
  if (f.negative) mpfr_neg(m.v, m.v, MPFR_RNDN);
  mpfr_mul_2si(m.v, m.v, -point, MPFR_RNDN);
  mpfr_sub(m.v, m.v, value.v, MPFR_RNDN);
  return std::fabs(mpfr_get_d(m.v, MPFR_RNDN));
}

// The form x^y takes: +-magnitude * 2^-112 within 2^-111, and * 2^-240
// within 2^-239, absolute.
TEST(LogKernel, FixedPointFormsWithinTheirBounds) {
  for (long double x : log_arguments(nelta_test::elementary_samples(20000), 5)) {
    const binary80 d = decode(x);
    high_precision value;
    exact_log(value, x, false);
    ASSERT_LE(fixed_error(log_fixed_fast(d.significand, d.exponent), 112, value), 0x1p-111) << "ln " << hex(x);
    ASSERT_LE(fixed_error(log_fixed_accurate(d.significand, d.exponent), 240, value), 0x1p-239) << "ln " << hex(x);
  }
}

// Each result, and the accurate path's rounding of every tenth argument
// (it decides the rounding in the rare calls the fast path cannot).  skip is
// the argument with an exact result, which the functions return before any
// path.
template <class Own, class Accurate>
void check_rounding(const std::vector<long double>& xs, const std::string& what,
                    nelta_test::mpfr_unary reference, Own own, Accurate accurate_path, long double skip) {
  nelta_test::mismatch_counter results(what), accurate(what + " accurate path");
  long k = 0;
  for (long double x : xs) {
    exact value;
    nelta_test::evaluate(value, reference, x);
    results.check(own(x), value, hex(x));
    if (++k % 10 != 0 || x == skip) continue;
    const approximation<u256> a = accurate_path(decode(x));
    long double r = 0;
    ASSERT_TRUE(round_nearest<long_double_format>(a, &r)) << hex(x);
    accurate.check(r, value, hex(x));
  }
}

void check_log(const std::vector<long double>& xs, const std::string& what) {
  check_rounding(
      xs, what, mpfr_log, [](long double x) { return own::log(x); },
      [](const binary80& d) { return log_accurate(d); }, 1.0L);
}

void check_log1p(const std::vector<long double>& xs, const std::string& what) {
  check_rounding(
      xs, what, mpfr_log1p, [](long double x) { return own::log1p(x); },
      [](const binary80& d) { return log1p_accurate(d); }, 0.0L);
}

TEST(Log, CorrectlyRoundedOnRandomArguments) {
  check_log(log_arguments(nelta_test::elementary_samples(100000), 6), "log");
}

// What the library passes: acosh/asinh/atanh and the gamma functions take ln
// of values from about 1e-4932 to the largest long double.
TEST(Log, CorrectlyRoundedOnTheLibrarysRangesAndEdges) {
  nelta_test::splitmix64 g(7);
  std::vector<long double> xs;
  for (int k = 0; k < 20000; ++k) xs.push_back(std::exp2(nelta_test::random_in(g, -16382, 16384)));
  for (int k = 0; k < 20000; ++k) xs.push_back(nelta_test::random_in(g, 0.5L, 64));
  // The subnormals and their edges, the largest value, and powers of two.
  for (long double x : {LDBL_TRUE_MIN, 2 * LDBL_TRUE_MIN, 3 * LDBL_TRUE_MIN, LDBL_MIN,
                        std::nextafter(LDBL_MIN, 0.0L), std::nextafter(LDBL_MIN, 1.0L), LDBL_MAX,
                        std::nextafter(LDBL_MAX, 0.0L), std::nextafter(1.0L, 2.0L),
                        std::nextafter(1.0L, 0.0L), 2.0L, 0.5L})
    xs.push_back(x);
  for (int k = -16445; k < 16384; k += 7) xs.push_back(std::ldexp(1.0L, k));
  for (int k = 0; k < 2000; ++k) xs.push_back(nelta_test::random_encoding(g, 0, 0, false));
  check_log(xs, "log");
}

TEST(Log1p, CorrectlyRoundedOnRandomArguments) {
  check_log1p(log1p_arguments(nelta_test::elementary_samples(100000), 8), "log1p");
}

// acosh, asinh, atanh and expm1's inverse pass ln(1 + x) of x from subnormal
// to large; the tiny x round to x or to its neighbour below, which is where
// ln(1 + x) = x - x^2/2 first moves the last bit.
TEST(Log1p, CorrectlyRoundedOnTheLibrarysRangesAndEdges) {
  nelta_test::splitmix64 g(9);
  std::vector<long double> xs;
  for (int k = 0; k < 20000; ++k) xs.push_back(nelta_test::random_in(g, -0.5L, 2));
  for (int k = -16445; k < 16384; k += 7) {
    xs.push_back(std::ldexp(1.0L, k));
    if (k < 0) xs.push_back(-std::ldexp(1.0L, k));
  }
  for (int k = -70; k <= -60; ++k)  // ln(1 + x) leaves x about here
    for (int s = -3; s <= 3; ++s) {
      const long double p = std::ldexp(1.0L, k);
      xs.push_back(p + s * std::ldexp(p, -63));
      xs.push_back(-p + s * std::ldexp(p, -63));
    }
  for (long double x : {LDBL_TRUE_MIN, -LDBL_TRUE_MIN, LDBL_MIN, -LDBL_MIN, std::nextafter(LDBL_MIN, 0.0L),
                        LDBL_MAX, std::nextafter(-1.0L, 0.0L), 0x1p-17L, -0x1p-17L,
                        std::nextafter(0x1p-17L, 0.0L), std::nextafter(-0x1p-17L, 0.0L), 0x1p255L,
                        std::nextafter(0x1p255L, 0.0L), 0x1p64L})
    xs.push_back(x);
  for (int k = 0; k < 2000; ++k) xs.push_back(nelta_test::random_encoding(g, 0, 0, (k & 1) != 0));
  check_log1p(xs, "log1p");
}

// The double form rounds straight to double: random doubles over the whole
// range, the tiny and subnormal ones, and the neighbours of -1.
TEST(Log1pDouble, CorrectlyRoundedToDouble) {
  nelta_test::splitmix64 g(10);
  std::vector<double> xs;
  for (long k = 0; k < nelta_test::elementary_samples(100000); ++k) {
    std::uint64_t bits = g.next();
    if (k % 3 == 1) bits = (bits & 0x800fffffffffffffu) | ((1023 - 1 - bits % 80) << 52);
    const double x = nelta_test::from_bits(bits);
    if (x > -1 && std::isfinite(x)) xs.push_back(x);
  }
  for (int k = -1074; k < 1024; ++k) {
    xs.push_back(std::ldexp(1.0, k));
    if (k < 0) xs.push_back(-std::ldexp(1.0, k));
  }
  for (double x : {DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN, DBL_MAX, std::nextafter(-1.0, 0.0), 0x1p-27, 0x1.0000000000001p-27})
    xs.push_back(x);
  long mismatches = 0;
  for (double x : xs) {
    exact value;
    nelta_test::evaluate(value, mpfr_log1p, x);
    const double got = own::log1p(x);
    if (!nelta_test::correctly_rounded(got, value) && ++mismatches <= 10)
      ADD_FAILURE() << "log1p(" << hex(x) << ") = " << hex(got) << ", correctly rounded "
                    << hex(nelta_test::round_to_double(value));
  }
  EXPECT_EQ(mismatches, 0) << "of " << xs.size();
}

// Arguments of the double form's rung 1, 2^-54 <= |x| < 2^1000 and x > -1:
// random bit patterns, log-uniform magnitudes of either sign (the series
// below 2^-30 among them), x near -1,
// 1 + x next to a bin edge of its reduction (m = 1 + i/128 and the fold near
// sqrt 2, at any exponent) and next to 1.
std::vector<double> log1p_double_fast_arguments(long n, std::uint64_t seed) {
  nelta_test::splitmix64 g(seed);
  std::vector<double> xs;
  while (static_cast<long>(xs.size()) < n) {
    const long k = static_cast<long>(xs.size());
    const double sign = (g.next() & 1) != 0 ? -1 : 1;
    double x;
    switch (k % 5) {
      case 0:
        x = nelta_test::from_bits(g.next());
        break;
      case 1:
        x = sign * std::ldexp(1.0 + static_cast<double>(g.next() >> 12) * 0x1p-52, static_cast<int>(g.next() % 1054) - 54);
        break;
      case 2:
        x = -1.0 + std::ldexp(static_cast<double>(g.next() >> 11), -53 - static_cast<int>(g.next() % 54));
        break;
      case 3: {  // 1 + x = 2^e (1 + i/128) +- a few ulps
        const int e = static_cast<int>(g.next() % 80) - 40;
        double t = std::ldexp(1.0 + static_cast<double>(g.next() % 129) / 128, e);
        for (int s = static_cast<int>(g.next() % 9) - 4; s != 0; s += s > 0 ? -1 : 1)
          t = std::nextafter(t, s > 0 ? DBL_MAX : 0.0);
        x = t - 1.0;
        if (e > 0 && (g.next() & 1) != 0) x = std::nextafter(x, sign * DBL_MAX);  // 1 + x inexact
        break;
      }
      default:
        x = sign * std::ldexp(static_cast<double>(g.next() >> 11) * 0x1p-53, -static_cast<int>(g.next() % 55));
    }
    const double m = std::fabs(x);
    if (x > -1 && m >= 0x1p-54 && m < 0x1p1000) xs.push_back(x);
  }
  return xs;
}

// ln(1 + x) = hi + lo within err, against MPFR at 1024 bits, rung 1 in
// double arithmetic and, where the CPU has it, by FMA.
void expect_within_bound(own::log1p_double_estimate (*estimate)(double)) {
  double worst = 0;
  for (double x : log1p_double_fast_arguments(nelta_test::elementary_samples(200000), 13)) {
    const own::log1p_double_estimate f = estimate(x);
    high_precision value, approx;
    exact_log(value, x, true);
    mpfr_set_d(approx.v, f.hi, MPFR_RNDN);
    mpfr_add_d(approx.v, approx.v, f.lo, MPFR_RNDN);  // exact at 1024 bits
    mpfr_sub(approx.v, approx.v, value.v, MPFR_RNDN);
    const double used = std::fabs(mpfr_get_d(approx.v, MPFR_RNDN) / f.err);
    worst = std::max(worst, used);
    ASSERT_LE(used, 1.0) << "log1p(" << hex(x) << ") = " << hex(f.hi) << " + " << hex(f.lo);
  }
  ::testing::Test::RecordProperty("largest_share_of_bound", std::to_string(worst));
}

TEST(Log1pDouble, FastPathWithinItsBound) { expect_within_bound(own::log1p_double_fast); }
TEST(Log1pDouble, FmaFastPathWithinItsBound) {
  if (own::which_fast_path() != own::fast_path::double_double) GTEST_SKIP() << "no FMA, or not the default SSE environment";
  expect_within_bound(own::log1p_double_fast_fma);
}

// The fast path, wherever its rounding test lets it answer, gives the integer
// paths' results bit for bit; they are correctly rounded, so any difference
// is a fault of the fast path.  10^7 arguments (NELTA_ELEMENTARY_SCALE times
// more), the fast path's own and the whole domain's.
TEST(Log1pDouble, FastPathGivesTheIntegerPathsResults) {
  const long n = nelta_test::elementary_samples(5000000);
  std::vector<double> xs = log1p_double_fast_arguments(n, 14);
  for (long double x : double_arguments(log1p_arguments(n, 15))) xs.push_back(static_cast<double>(x));
  long mismatches = 0;
  for (double x : xs) {
    const double got = own::log1p(x), integer = own::log1p_integer_paths(x);
    if (nelta_test::bits_of(got) != nelta_test::bits_of(integer) && ++mismatches <= 10)
      ADD_FAILURE() << "log1p(" << hex(x) << ") = " << hex(got) << ", the integer paths " << hex(integer);
  }
  EXPECT_EQ(mismatches, 0) << "of " << xs.size();
}

// The arguments whose result lies within 2^-20 ulp of a midpoint, found by
// tools/log_hard_cases.cpp (see test/data/README.md): each against MPFR, and
// against the rounded value the search recorded.
TEST(LogHardCases, CorrectlyRounded) {
  std::ifstream in(NELTA_TEST_DATA_DIR "/log_hard_cases.txt");
  ASSERT_TRUE(in) << "cannot open " NELTA_TEST_DATA_DIR "/log_hard_cases.txt";
  std::string line;
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, x_text, rounded_text;
    fields >> name >> x_text >> rounded_text;
    const long double x = std::strtold(x_text.c_str(), nullptr);
    const long double recorded = std::strtold(rounded_text.c_str(), nullptr);
    exact value;
    nelta_test::evaluate(value, name == "log" ? mpfr_log : mpfr_log1p, x);
    ++rows;
    if (name == "log1p-double") {
      const double got = own::log1p(static_cast<double>(x));
      EXPECT_TRUE(nelta_test::correctly_rounded(got, value)) << line << ": " << hex(got);
      EXPECT_TRUE(nelta_test::same_bits(got, static_cast<double>(recorded))) << line;
      continue;
    }
    const long double got = name == "log" ? own::log(x) : own::log1p(x);
    EXPECT_TRUE(nelta_test::correctly_rounded(got, value)) << line << ": " << hex(got);
    EXPECT_TRUE(nelta_test::same_bits(got, recorded)) << line;
  }
  EXPECT_GT(rows, 0) << "no cases read";
}

// The double form's only floating-point arithmetic, 1 + x split into t + d,
// must hold in every rounding mode a caller may have set; the integer paths
// do not see the mode.
TEST(Log1pDouble, CorrectlyRoundedInEveryRoundingMode) {
  nelta_test::splitmix64 g(12);
  // within 60 of 0, and random bit patterns (the whole range, where 1 + x
  // rounded upward overflows at the largest double)
  std::vector<double> xs = {DBL_MAX, 0x1.b76e9f3fa826ap+972, 0x1p-40, -0x1p-40};
  while (xs.size() < 20000) {
    const double x = xs.size() % 2 != 0 ? nelta_test::from_bits(g.next())
                                        : std::ldexp(static_cast<double>(g.next() >> 11),
                                                     -53 - static_cast<int>(g.next() % 20)) *
                                              ((g.next() & 1) != 0 ? -60 : 60);
    if (x > -1 && std::fabs(x) >= 0x1p-17 && std::isfinite(x)) xs.push_back(x);
  }
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    long mismatches = 0;
    for (double x : xs) {
      std::fesetround(mode);
      const double got = own::log1p(x);
      std::fesetround(FE_TONEAREST);
      exact value;
      nelta_test::evaluate(value, mpfr_log1p, x);
      if (!nelta_test::correctly_rounded(got, value) && ++mismatches <= 5)
        ADD_FAILURE() << "mode " << mode << ": log1p(" << hex(x) << ") = " << hex(got);
    }
    EXPECT_EQ(mismatches, 0) << "mode " << mode;
  }
}

// C99's special values; no errno is ever written (the callers report).
TEST(LogSpecialValues, FollowC99AndLeaveErrnoAlone) {
  constexpr long double inf = std::numeric_limits<long double>::infinity();
  constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
  struct row {
    const char* name;
    long double x, expected;
  };
  const row rows[] = {
      {"log", 0.0L, -inf},
      {"log", -0.0L, -inf},
      {"log", 1.0L, 0.0L},
      {"log", inf, inf},
      {"log", -1.0L, nan},
      {"log", -LDBL_TRUE_MIN, nan},
      {"log", -inf, nan},
      {"log", nan, nan},
      {"log1p", -1.0L, -inf},
      {"log1p", -0.0L, -0.0L},
      {"log1p", 0.0L, 0.0L},
      {"log1p", inf, inf},
      {"log1p", std::nextafter(-1.0L, -2.0L), nan},
      {"log1p", -inf, nan},
      {"log1p", nan, nan},
  };
  for (const row& r : rows) {
    errno = nelta_test::errno_sentinel;
    const bool is_log = std::string(r.name) == "log";
    const long double got = is_log ? own::log(r.x) : own::log1p(r.x);
    EXPECT_EQ(errno, nelta_test::errno_sentinel) << r.name << "(" << hex(r.x) << ")";
    if (std::isnan(r.expected))
      EXPECT_TRUE(std::isnan(got)) << r.name << "(" << hex(r.x) << ") = " << hex(got);
    else
      EXPECT_TRUE(nelta_test::same_bits(got, r.expected)) << r.name << "(" << hex(r.x) << ")";
    // The double form of the same row, where the argument is a double.
    if (is_log || !(static_cast<long double>(static_cast<double>(r.x)) == r.x)) continue;
    errno = nelta_test::errno_sentinel;
    const double d = own::log1p(static_cast<double>(r.x));
    EXPECT_EQ(errno, nelta_test::errno_sentinel);
    if (std::isnan(r.expected))
      EXPECT_TRUE(std::isnan(d));
    else
      EXPECT_TRUE(nelta_test::same_bits(d, static_cast<double>(r.expected))) << "double log1p(" << hex(r.x) << ")";
  }
}

}  // namespace
