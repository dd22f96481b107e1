// SPDX-License-Identifier: MIT
// The exact functions against their definitions, written here a second way
// (on the bit pattern, with integer arithmetic), over millions of bit
// patterns: every exponent and sign, subnormals, zeros, infinities, NaNs
// with random payloads, and fractions that end in exact halves.  errno is
// checked on every call.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <type_traits>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;
using nelta_test::nan;

constexpr std::uint64_t sign_bit = 1ull << 63;
constexpr std::uint64_t fraction_mask = (1ull << 52) - 1;

// Bit patterns weighted toward the places the rounding functions decide
// something: biased exponents 1013..1087 (|x| from 2^-10 to 2^64, across
// 0.5, 2^52 and 2^63), both ends of the range, and fractions cut short so
// that halves and whole numbers occur often.
class patterns {
 public:
  explicit patterns(std::uint64_t seed) : rng_(seed) {}

  double next() {
    const std::uint64_t r = rng_();
    std::uint64_t exponent;
    switch (r % 8) {
      case 0: case 1: exponent = rng_() % 2048; break;       // anything
      case 2: case 3: case 4: exponent = 1013 + rng_() % 75; break;
      case 5: exponent = rng_() % 2 ? 0 : 2047; break;        // zeros, subnormals, inf, NaN
      case 6: exponent = 1075 + rng_() % 13; break;           // 2^52 .. 2^64
      default: exponent = 1 + rng_() % 60; break;             // bottom of the normals
    }
    std::uint64_t fraction = rng_() & fraction_mask;
    if ((r >> 8) % 2) fraction &= ~((1ull << (rng_() % 53)) - 1) & fraction_mask;
    return from_bits(((r >> 16) & 1 ? sign_bit : 0) | exponent << 52 | fraction);
  }

  // A second argument: often equal or adjacent to the first, or of the other
  // sign, so that every branch of the two-argument functions is reached.
  double partner(double x) {
    const std::uint64_t b = bits_of(x);
    switch (rng_() % 6) {
      case 0: return x;
      case 1: return from_bits(b ^ sign_bit);
      case 2: return from_bits(b + 1);
      case 3: return from_bits(b - 1);
      default: return next();
    }
  }

  long double extended_partner(double x) {
    const long double wide = x;
    switch (rng_() % 5) {
      case 0: return wide;
      case 1: return std::nextafterl(wide, inf);   // above x by less than a double's step
      case 2: return std::nextafterl(wide, -inf);
      case 3: return rng_() % 2 ? -static_cast<long double>(inf) : std::numeric_limits<long double>::quiet_NaN();
      default: {
        const std::uint16_t exponent = rng_() % 32767;
        const std::uint64_t significand = (rng_() >> 1) | (exponent ? 1ull << 63 : 0);
        return from_bits(static_cast<std::uint16_t>(exponent | (rng_() % 2 ? 0x8000 : 0)), significand);
      }
    }
  }

 private:
  std::mt19937_64 rng_;
};

// |x| = m · 2^-shift with the 53-bit significand m of a finite, nonzero,
// normal x.
struct split {
  bool negative;
  std::uint64_t m;
  int shift;
};

split split_normal(double x) {
  const std::uint64_t b = bits_of(x);
  return {(b & sign_bit) != 0, (b & fraction_mask) | 1ull << 52, 1075 - int(b >> 52 & 0x7ff)};
}

bool is_subnormal_or_zero(double x) { return (bits_of(x) >> 52 & 0x7ff) == 0; }

// Nearest whole number, halves away from zero; |x| < 0.5 gives +0 whatever
// the sign.  Non-finite arguments saturate with ERANGE, NaN to -max.
outcome<double> round_definition(double x) {
  if (!std::isfinite(x)) return {x > 0 ? dbl_max : -dbl_max, ERANGE};
  if (is_subnormal_or_zero(x)) return {0.0, untouched};
  const split s = split_normal(x);
  if (s.shift <= 0) return {x, untouched};
  if (s.shift > 53) return {0.0, untouched};
  std::uint64_t q = s.m >> s.shift;
  if ((s.m & ((1ull << s.shift) - 1)) >= 1ull << (s.shift - 1)) ++q;
  return {s.negative ? -double(q) : double(q), untouched};
}

// Toward zero, keeping the sign (so -0.5 gives -0).
outcome<double> trunc_definition(double x) {
  if (!std::isfinite(x)) return {x > 0 ? dbl_max : -dbl_max, ERANGE};
  const double zero = std::signbit(x) ? -0.0 : 0.0;
  if (is_subnormal_or_zero(x)) return {zero, untouched};
  const split s = split_normal(x);
  if (s.shift <= 0) return {x, untouched};
  if (s.shift > 52) return {zero, untouched};
  const double q = double(s.m >> s.shift);
  return {s.negative ? -q : q, untouched};
}

// The rounded value when it lies in [-2^63, 2^63); otherwise the limit on
// the side of x (the minimum for NaN), with ERANGE.
template <class I>
outcome<I> integer_round_definition(double x) {
  const outcome<double> r = round_definition(x);
  if (r.value >= 0x1p63 || r.value < -0x1p63)
    return {x > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min(), ERANGE};
  return {static_cast<I>(r.value), r.error};
}

// The adjacent double above x, by one step of the bit pattern; a zero result
// is +0.  -inf steps to -max; +inf and NaN have no neighbour above (EDOM);
// max overflows to +inf (ERANGE).
outcome<double> step_up(double x) {
  if (std::isnan(x) || x == inf) return {nan, EDOM};
  if (x == -inf) return {-dbl_max, untouched};
  if (x == dbl_max) return {inf, ERANGE};
  if (x == 0) return {std::numeric_limits<double>::denorm_min(), untouched};
  const double r = from_bits(x > 0 ? bits_of(x) + 1 : bits_of(x) - 1);
  return {r == 0 ? 0.0 : r, untouched};
}

outcome<double> step_down(double x) {
  if (std::isnan(x) || x == -inf) return {nan, EDOM};
  if (x == inf) return {dbl_max, untouched};
  if (x == -dbl_max) return {-inf, ERANGE};
  if (x == 0) return {-std::numeric_limits<double>::denorm_min(), untouched};
  const double r = from_bits(x > 0 ? bits_of(x) - 1 : bits_of(x) + 1);
  return {r == 0 ? 0.0 : r, untouched};
}

// Up when x < y, x itself when they are equal, down otherwise (a NaN
// anywhere included).
template <class Y>
outcome<double> next_definition(double x, Y y) {
  const Y wide = x;
  if (wide < y) return step_up(x);
  if (wide == y) return {x, untouched};
  return step_down(x);
}

// Bit for bit, except that any NaN matches any NaN.
template <class T>
::testing::AssertionResult matches(const outcome<T>& got, const outcome<T>& expected) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(expected.value) && std::isnan(got.value) && got.error == expected.error)
      return ::testing::AssertionSuccess();
  }
  return reports(got, expected.value, expected.error);
}

constexpr int count = 1 << 21;

// The exported functions (Whole = void) run whichever variant the library
// chose for this CPU when it was loaded; both variants are checked as well, the conversion pair
// everywhere and roundsd where the CPU has SSE4.1, so that each is held to
// the definitions whatever machine the other one runs on.
template <class Whole>
void check_rounding_functions(const char* variant) {
  patterns p(1);
  int failures = 0;
  for (int i = 0; i < count && failures < 10; ++i) {
    const double x = p.next();
    const auto check = [&](const char* name, auto got, auto expected) {
      const auto verdict = matches(got, expected);
      if (!verdict) ++failures;
      EXPECT_TRUE(verdict) << name << "(" << hex(x) << "), " << variant;
    };
    const auto to_long = [&] { return integer_round_definition<long>(x); };
    const auto to_long_long = [&] { return integer_round_definition<long long>(x); };
    if constexpr (std::is_void_v<Whole>) {
      check("round", with_sentinel([&] { return nelta_round(x); }), round_definition(x));
      check("trunc", with_sentinel([&] { return nelta_trunc(x); }), trunc_definition(x));
      check("lround", with_sentinel([&] { return nelta_lround(x); }), to_long());
      check("llround", with_sentinel([&] { return nelta_llround(x); }), to_long_long());
    } else {
      const Whole whole;
      check("round", with_sentinel([&] { return c_policies::round(x, whole); }), round_definition(x));
      check("trunc", with_sentinel([&] { return c_policies::trunc(x, whole); }), trunc_definition(x));
      check("lround", with_sentinel([&] { return c_policies::lround(x, whole); }), to_long());
      check("llround", with_sentinel([&] { return c_policies::llround(x, whole); }), to_long_long());
    }
  }
}

TEST(Exhaustive, RoundingFunctionsFollowTheirDefinitions) {
  check_rounding_functions<void>("exported");
}

TEST(Exhaustive, RoundingByTheConversionPairFollowsTheDefinitions) {
  check_rounding_functions<nelta::math::tools::whole_by_conversion>("conversion pair");
}

#if defined(__x86_64__) || defined(__i386__)
TEST(Exhaustive, RoundingByRoundsdFollowsTheDefinitions) {
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("sse4.1")) GTEST_SKIP() << "no SSE4.1 on this CPU";
  check_rounding_functions<nelta::math::tools::whole_by_roundsd>("roundsd");
}

// The flags the exported functions dispatch on say what the compiler's own
// detection says: a wrong SSE4.1 flag would run roundsd where it faults.
TEST(Exhaustive, CpuFeaturesAreWhatTheCpuHas) {
  __builtin_cpu_init();
  EXPECT_EQ(nelta::math::tools::cpu.sse41, __builtin_cpu_supports("sse4.1") != 0);
  EXPECT_EQ(nelta::math::tools::cpu.fma, __builtin_cpu_supports("fma") != 0);
}
#endif

TEST(Exhaustive, NextafterAndNexttowardStepOnePattern) {
  patterns p(2);
  int failures = 0;
  for (int i = 0; i < count && failures < 10; ++i) {
    const double x = p.next(), y = p.partner(x);
    const long double t = p.extended_partner(x);
    const auto after = matches(with_sentinel([&] { return nelta_nextafter(x, y); }), next_definition(x, y));
    const auto toward = matches(with_sentinel([&] { return nelta_nexttoward(x, t); }), next_definition(x, t));
    if (!after || !toward) ++failures;
    EXPECT_TRUE(after) << "nextafter(" << hex(x) << ", " << hex(y) << ")";
    EXPECT_TRUE(toward) << "nexttoward(" << hex(x) << ", " << hex(t) << ")";
  }
}

// fmax and fmin treat a NaN as missing and return the first argument on a
// tie; copysign takes the sign bit alone.  All three return the bits of an
// argument (NaN payloads included) and never touch errno.
TEST(Exhaustive, FmaxFminCopysignReturnTheBitsTheirDefinitionsGive) {
  patterns p(3);
  int failures = 0;
  for (int i = 0; i < count && failures < 10; ++i) {
    const double x = p.next(), y = p.partner(x);
    const double max = std::isnan(x) ? y : std::isnan(y) ? x : x < y ? y : x;
    const double min = std::isnan(x) ? y : std::isnan(y) ? x : y < x ? y : x;
    const double sign = from_bits((bits_of(x) & ~sign_bit) | (bits_of(y) & sign_bit));
    const auto fmax_ok = reports(with_sentinel([&] { return nelta_fmax(x, y); }), max, untouched);
    const auto fmin_ok = reports(with_sentinel([&] { return nelta_fmin(x, y); }), min, untouched);
    const auto copysign_ok = reports(with_sentinel([&] { return nelta_copysign(x, y); }), sign, untouched);
    if (!fmax_ok || !fmin_ok || !copysign_ok) ++failures;
    EXPECT_TRUE(fmax_ok) << "fmax(" << hex(x) << ", " << hex(y) << ")";
    EXPECT_TRUE(fmin_ok) << "fmin(" << hex(x) << ", " << hex(y) << ")";
    EXPECT_TRUE(copysign_ok) << "copysign(" << hex(x) << ", " << hex(y) << ")";
  }
}

}  // namespace
