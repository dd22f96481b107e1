// SPDX-License-Identifier: MIT
// The double-double pieces every FMA fast path is built from, against MPFR:
// the conversion to round_nearest()'s approximation within the two units
// of truncation that its err allows for, and the products within their stated bounds.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfenv>
#include <cmath>
#include <iterator>

#include "double_double.hpp"
#include "elementary_samples.hpp"
#include "splitmix64.hpp"

namespace {

namespace el = nelta::math::elementary;
using nelta_test::splitmix64;

class mp {
 public:
  mp() { mpfr_init2(v_, 512); }
  mp(const mp&) = delete;
  mp& operator=(const mp&) = delete;
  ~mp() { mpfr_clear(v_); }
  mpfr_ptr get() { return v_; }

 private:
  mpfr_t v_;
};

void set(mpfr_ptr out, const el::double_double& v) {
  mpfr_set_d(out, v.hi, MPFR_RNDN);
  mpfr_add_d(out, out, v.lo, MPFR_RNDN);  // exact at 512 bits for these magnitudes
}

// A double_double with hi in [2^-40, 2^40) and |lo| <= ulp(hi)/2, lo often
// a zero of either sign, far below hi, or -ulp(hi)/2 under a power of two.
el::double_double random_double_double(splitmix64& g) {
  const int e = static_cast<int>(g.next() % 80) - 40;
  const bool power_of_two = g.next() % 8 == 0;
  const double hi = std::ldexp(power_of_two ? 1.0 : 1.0 + g.unit(), e);
  const double half_ulp = std::ldexp(1.0, e - 53);
  switch (g.next() % 6) {
    case 0:
      return {hi, 0.0};
    case 1:
      return {hi, -0.0};
    case 2:
      return {hi, -half_ulp};
    case 3:  // far below: bits past the 128-bit mantissa
      return {hi, std::ldexp(g.unit() - 0.5, e - 53 - static_cast<int>(g.next() % 200))};
    default:
      return {hi, (2 * g.unit() - 1) * half_ulp};
  }
}

TEST(DoubleDouble, ApproximationOfIsTheValueWithinItsTruncation) {
  splitmix64 g(0x5eed0001);
  mp exact_value, from_mantissa, difference;
  for (long i = 0; i < nelta_test::elementary_samples(200000); ++i) {
    const el::double_double v = random_double_double(g);
    const int scale = static_cast<int>(g.next() % 40000) - 20000;
    const el::approximation<el::u128> a = el::approximation_of(v, scale, 100, false);
    ASSERT_EQ(el::high(a.mantissa) >> 63, 1u) << v.hi << " + " << v.lo;
    set(exact_value.get(), v);
    mpfr_mul_2si(exact_value.get(), exact_value.get(), scale, MPFR_RNDN);
    nelta_test::set_mantissa(from_mantissa.get(), a.mantissa);
    mpfr_mul_2si(from_mantissa.get(), from_mantissa.get(), a.exponent - 127, MPFR_RNDN);
    mpfr_sub(difference.get(), from_mantissa.get(), exact_value.get(), MPFR_RNDN);
    mpfr_mul_2si(difference.get(), difference.get(), 127 - a.exponent, MPFR_RNDN);  // in units
    ASSERT_LT(std::fabs(mpfr_get_d(difference.get(), MPFR_RNDN)), 2.0) << v.hi << " + " << v.lo;
  }
}

// |computed - exact| / |exact| against the stated bound in units of u^2.
double relative_error_in_u2(const el::double_double& computed, mpfr_ptr exact_value) {
  mp c, r;
  set(c.get(), computed);
  mpfr_sub(r.get(), c.get(), exact_value, MPFR_RNDN);
  mpfr_div(r.get(), r.get(), exact_value, MPFR_RNDN);
  mpfr_mul_2si(r.get(), r.get(), 106, MPFR_RNDN);
  return std::fabs(mpfr_get_d(r.get(), MPFR_RNDN));
}

NELTA_ELEMENTARY_FMA el::double_double times(const el::double_double& a, double b) { return el::multiply(a, b); }
NELTA_ELEMENTARY_FMA el::double_double times(const el::double_double& a, const el::double_double& b) {
  return el::multiply(a, b);
}

TEST(DoubleDouble, ProductsWithinTheirBounds) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA";
  splitmix64 g(0x5eed0002);
  mp exact_value, b_value;
  double worst_by_double = 0, worst_by_pair = 0;
  for (long i = 0; i < nelta_test::elementary_samples(100000); ++i) {
    const el::double_double a = random_double_double(g), b = random_double_double(g);
    set(exact_value.get(), a);
    mpfr_mul_d(exact_value.get(), exact_value.get(), b.hi, MPFR_RNDN);
    worst_by_double = std::fmax(worst_by_double, relative_error_in_u2(times(a, b.hi), exact_value.get()));
    set(exact_value.get(), a);
    set(b_value.get(), b);
    mpfr_mul(exact_value.get(), exact_value.get(), b_value.get(), MPFR_RNDN);
    worst_by_pair = std::fmax(worst_by_pair, relative_error_in_u2(times(a, b), exact_value.get()));
  }
  EXPECT_LE(worst_by_double, 2.0);
  EXPECT_LE(worst_by_pair, 4.0);
}

NELTA_ELEMENTARY_FMA bool rounded(const el::double_double& v, int scale, int bound_bits, bool negative,
                                  long double* out) {
  return el::round_to_long_double(v, scale, bound_bits, negative, out);
}

// v * 2^scale * (1 + d) rounded to a long double, |d| = 2^-bound_bits.
long double rounded_off_by(const el::double_double& v, int scale, int bound_bits, int sign) {
  mp value, relative;
  set(value.get(), v);
  mpfr_mul_2si(value.get(), value.get(), scale, MPFR_RNDN);
  mpfr_mul_2si(relative.get(), value.get(), -bound_bits, MPFR_RNDN);
  mpfr_mul_si(relative.get(), relative.get(), sign, MPFR_RNDN);
  mpfr_add(value.get(), value.get(), relative.get(), MPFR_RNDN);
  mpfr_t to_long_double;
  mpfr_init2(to_long_double, 64);
  mpfr_set(to_long_double, value.get(), MPFR_RNDN);
  const long double r = mpfr_get_ld(to_long_double, MPFR_RNDN);
  mpfr_clear(to_long_double);
  return r;
}

// That magnitude, the rounding of v * 2^scale a path decided, is the
// rounding of both ends of the interval the bound allows as well.
void both_ends_round_to(long double magnitude, const el::double_double& v, int scale, int bound_bits) {
  for (int sign : {-1, 1}) {
    const long double want = rounded_off_by(v, scale, bound_bits, sign);
    ASSERT_EQ(nelta_test::bits_of(magnitude), nelta_test::bits_of(want))
        << v.hi << " + " << v.lo << " times 2^" << scale << ", bound 2^-" << bound_bits << ": "
        << nelta_test::hex(magnitude) << ", not " << nelta_test::hex(want);
  }
}

// Where it decides, every value the bound allows rounds to its result: both
// ends of the interval; and it decides most of the time.  The values of
// random_double_double, some with a lo just off a half unit of the result,
// the ends of the exponent range, and either sign.
TEST(DoubleDouble, RoundToLongDoubleDecidesOnlyWhatTheBoundDecides) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA";
  splitmix64 g(0x5eed0003);
  long decided = 0, tried = 0;
  for (long i = 0; i < nelta_test::elementary_samples(100000); ++i, ++tried) {
    el::double_double v = random_double_double(g);
    if (g.next() % 4 == 0) {  // lo near half a unit of the result, hi's ulp / 2^12
      const double half_unit = std::ldexp(std::fabs(v.hi), -65);
      v.lo = (g.next() & 1 ? 1 : -1) * half_unit * (1 + std::ldexp(g.unit() - 0.5, -static_cast<int>(g.next() % 40)));
    } else if (g.next() % 4 == 0) {  // a sum left unnormalised: lo up to 2^39 ulp(hi)
      v.lo = std::ldexp(g.unit() - 0.5, std::ilogb(v.hi) - 52 + static_cast<int>(g.next() % 41));
    }
    const int scale = g.next() % 8 == 0 ? (g.next() & 1 ? 16383 : -16382) - static_cast<int>(g.next() % 80) + 40
                                        : static_cast<int>(g.next() % 1000) - 500;
    const int bound_bits = 70 + static_cast<int>(g.next() % 50);
    const bool negative = (g.next() & 1) != 0;
    long double out = 0;
    if (!rounded(v, scale, bound_bits, negative, &out)) continue;
    ++decided;
    const long double magnitude = negative ? -out : out;
    ASSERT_NO_FATAL_FAILURE(both_ends_round_to(magnitude, v, scale, bound_bits));
  }
  EXPECT_GT(decided, tried / 2);
}

NELTA_ELEMENTARY_FMA bool rounded_sum(const el::double_double& v, int bound_bits, long double* out) {
  return el::round_sum_to_long_double(v.hi, v.lo, bound_bits, out);
}

// A sum hi + lo as the logarithms leave it, unnormalised: hi of either sign,
// one time in four within 2^18 ulp of either end of its binade (the power of
// two included), and lo up to 2^18 ulp(hi), sometimes just off half a unit
// of the result, so that hi + lo often lies across the end.
el::double_double random_unnormalised_sum(splitmix64& g) {
  const int e = static_cast<int>(g.next() % 150) - 130;
  const double ulp = std::ldexp(1.0, e - 52);
  const double near_end = static_cast<double>(g.next() % (1u << 18)) * ulp;
  double hi = std::ldexp(1.0 + g.unit(), e);
  switch (g.next() % 8) {
    case 0:
      hi = std::ldexp(1.0, e) + near_end;
      break;
    case 1:
      hi = std::ldexp(1.0, e + 1) - ulp - near_end;
      break;
  }
  double lo = (2 * g.unit() - 1) * std::ldexp(ulp, static_cast<int>(g.next() % 19));
  if (g.next() % 4 == 0) {
    const double unit = std::ldexp(ulp, -11);
    lo = (std::floor(lo / unit) + 0.5 + std::ldexp(g.unit() - 0.5, -static_cast<int>(g.next() % 40))) * unit;
  }
  return (g.next() & 1) != 0 ? el::double_double{-hi, -lo} : el::double_double{hi, lo};
}

// The same for round_sum_to_long_double(), which takes the sign with hi and
// lo unnormalised, and must leave to round_nearest() every sum that reaches
// past either end of hi's binade.
TEST(DoubleDouble, RoundSumToLongDoubleDecidesOnlyWhatTheBoundDecides) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA";
  splitmix64 g(0x5eed0005);
  long decided = 0, tried = 0;
  for (long i = 0; i < nelta_test::elementary_samples(100000); ++i, ++tried) {
    const el::double_double v = random_unnormalised_sum(g);
    const int bound_bits = 70 + static_cast<int>(g.next() % 50);
    long double out = 0;
    if (!rounded_sum(v, bound_bits, &out)) continue;
    ++decided;
    ASSERT_NO_FATAL_FAILURE(both_ends_round_to(out, v, 0, bound_bits));
  }
  EXPECT_GT(decided, tried / 2);
}

NELTA_ELEMENTARY_FMA bool rounded_scaled_sum(const el::double_double& v, int scale, int bound_bits, bool negative,
                                             long double* out) {
  return el::round_scaled_sum_to_long_double(v.hi, v.lo, scale, bound_bits, negative, out);
}

// The same sums, their magnitudes in (2^-100, 4), scaled and signed: scales
// at the ends of the range split into two doubles, just past them (left to
// round_to_long_double()) and at random within it.
TEST(DoubleDouble, RoundScaledSumToLongDoubleDecidesOnlyWhatTheBoundDecides) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA";
  constexpr int edge_scales[] = {0, 1, -1, 800, -800, 1598, -1598, 1599, -1599, 1600, -1600, 16000, -16000};
  splitmix64 g(0x5eed0006);
  long decided = 0, tried = 0;
  for (long i = 0; i < nelta_test::elementary_samples(100000); ++i) {
    el::double_double v = random_unnormalised_sum(g);
    if (v.hi < 0) v = {-v.hi, -v.lo};
    if (!(v.hi > 0x1p-100 && v.hi < 4)) continue;
    ++tried;
    const int scale = g.next() % 2 == 0 ? edge_scales[g.next() % std::size(edge_scales)]
                                        : static_cast<int>(g.next() % 3400) - 1700;
    const int bound_bits = 70 + static_cast<int>(g.next() % 50);
    const bool negative = (g.next() & 1) != 0;
    long double out = 0;
    if (!rounded_scaled_sum(v, scale, bound_bits, negative, &out)) continue;
    ++decided;
    const long double magnitude = negative ? -out : out;
    ASSERT_NO_FATAL_FAILURE(both_ends_round_to(magnitude, v, scale, bound_bits));
  }
  EXPECT_GT(decided, tried / 2);
}

// The rounding direction read from two additions: to nearest only in the
// mode that rounds to nearest.
TEST(DoubleDouble, ArithmeticRoundsToNearestInThatModeOnly) {
  const struct {
    int mode;
    bool nearest;
  } modes[] = {{FE_TONEAREST, true}, {FE_UPWARD, false}, {FE_DOWNWARD, false}, {FE_TOWARDZERO, false}};
  for (const auto& m : modes) {
    std::fesetround(m.mode);
    const bool nearest = el::arithmetic_rounds_to_nearest();
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(nearest, m.nearest) << "rounding mode " << m.mode;
  }
}

}  // namespace
