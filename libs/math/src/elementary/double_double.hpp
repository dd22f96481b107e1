// SPDX-License-Identifier: MIT
// Double-double arithmetic with exact products, for the fast paths of CPUs
// with FMA.
//
// A double_double is the unevaluated sum hi + lo of two doubles with
// |lo| <= ulp(hi) / 2: about 106 bits.  With FMA, a product's rounding error
// is itself a double, a * b - fl(a * b) = fma(a, b, -fl(a * b)) exactly, and
// so is a sum's (two_sum); the fast paths build their polynomials and table
// products from these, each bound re-derived beside it in units of
// u = 2^-53, the unit roundoff of round to nearest.
//
// Those bounds, and the exactness of the error-free steps, hold only in the
// SSE default environment (round to nearest, no flush to zero), and the
// instructions only where the CPU has them: which_fast_path() checks both,
// on every call, and sends every other call to the integer fast path.  Both
// fast paths end in round_nearest(), whose answer is the correctly rounded
// result or "undecided", so which of them runs never changes a bit.
#ifndef NELTA_MATH_ELEMENTARY_DOUBLE_DOUBLE_HPP
#define NELTA_MATH_ELEMENTARY_DOUBLE_DOUBLE_HPP

#include "fixed_point.hpp"
#include "nelta/math/tools/cpu_features.hpp"

// The code generated for FMA: a function that uses these is compiled for it
// (and must be reached only through which_fast_path()).  The helpers below
// carry it too, so that they inline only into such functions.  Only x86
// needs to say so: aarch64's base architecture has fmadd, and elsewhere
// tools::cpu.fma is false and the paths are never taken.
#if defined(NELTA_MATH_X86)
#define NELTA_ELEMENTARY_FMA __attribute__((target("fma")))
#else
#define NELTA_ELEMENTARY_FMA
#endif
#define NELTA_ELEMENTARY_FMA_HOT NELTA_ELEMENTARY_HOT NELTA_ELEMENTARY_FMA

namespace nelta {
namespace math {
namespace elementary {

enum class fast_path : unsigned char { integer,
                                       double_double };

// Whether SSE arithmetic rounds to nearest, read from the arithmetic: 1 +
// 3/4 ulp and 1 + 1/4 ulp round apart to nearest only (upward both give
// 1 + ulp, downward and toward zero both 1), the first above the second
// (one ordered comparison: no test for unordered operands).  Two
// independent additions cost less than reading MXCSR, whose stmxcsr and
// reload measured 2-3.5 ns a call on Zen 4.  The compiler must not fold
// them: 1 is hidden from it, in the register the additions take it from
// (x86's SSE, aarch64's SIMD and floating-point), or elsewhere in memory.
NELTA_ELEMENTARY_HOT bool arithmetic_rounds_to_nearest() {
  double one = 1.0;
#if defined(NELTA_MATH_X86)
  __asm__(""
          : "+x"(one));
#elif defined(__aarch64__)
  __asm__(""
          : "+w"(one));
#else
  __asm__(""
          : "+m"(one));
#endif
  return one + 0x1.8p-53 > one + 0x1p-54;
}

// The fast path a call takes: the double-double one where the CPU has FMA
// and SSE arithmetic rounds to nearest, which is all those paths need of
// the environment.  No operand or result of their arithmetic is subnormal
// (each path gives its smallest beside its code), so flushing them or
// reading them as zero changes nothing, and they raise no exception but
// inexact.
NELTA_ELEMENTARY_HOT fast_path which_fast_path() {
  return tools::cpu.fma && arithmetic_rounds_to_nearest() ? fast_path::double_double : fast_path::integer;
}

struct double_double {
  double hi;
  double lo;
};

// a + b exactly, given |a| >= |b| (or a == 0).
NELTA_ELEMENTARY_FMA_HOT double_double fast_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly, whatever their magnitudes.
NELTA_ELEMENTARY_FMA_HOT double_double two_sum(double a, double b) {
  const double s = a + b;
  const double a_part = s - b;
  const double b_part = s - a_part;
  return {s, (a - a_part) + (b - b_part)};
}

// a * b exactly (short of underflow in the error term).
NELTA_ELEMENTARY_FMA_HOT double_double two_product(double a, double b) {
  const double p = a * b;
  return {p, __builtin_fma(a, b, -p)};
}

// (a.hi + a.lo) * b, within 2u^2 |a b| relative: the product of the high
// parts exact, the cross term a.lo * b added in one fma.
NELTA_ELEMENTARY_FMA_HOT double_double multiply(const double_double& a, double b) {
  const double_double p = two_product(a.hi, b);
  return fast_two_sum(p.hi, __builtin_fma(a.lo, b, p.lo));
}

// (a.hi + a.lo) * (b.hi + b.lo), within 4u^2 |a b| relative: the low-order
// product a.lo * b.lo (below u^2 |a b|) left out.
NELTA_ELEMENTARY_FMA_HOT double_double multiply(const double_double& a, const double_double& b) {
  const double_double p = two_product(a.hi, b.hi);
  const double cross = __builtin_fma(a.hi, b.lo, a.lo * b.hi);
  return fast_two_sum(p.hi, p.lo + cross);
}

// The value of a finite binary80 significand s (leading bit set), s * 2^-63
// in [1, 2), as a double_double exactly: its top 53 bits and its low 11.
inline double_double significand_value(u64 significand) {
  return {static_cast<double>(static_cast<std::int64_t>(significand >> 11)) * 0x1p-52,
          static_cast<double>(static_cast<std::int64_t>(significand & 0x7ff)) * 0x1p-63};
}

// (v.hi + v.lo) * 2^scale as an approximation for round_nearest(), given
// 2^-900 < v.hi < 2^900, |v.lo| <= ulp(v.hi) / 2 (a zero lo of either sign
// included) and a relative error below 2^-bound_bits, bound_bits <= 120:
// the 53 bits of hi at the top of a 128-bit mantissa, lo's bits added or
// taken away below them, exactly unless lo reaches below the mantissa's last
// bit (a truncation of under two units, after the renormalising shift,
// counted in err).  A subnormal lo is read as zero: below 2^-1022, under
// 2^-100 units here.
inline approximation<u128> approximation_of(const double_double& v, int scale, int bound_bits, bool negative) {
  const u64 hi_bits = double_format::to_bits(v.hi);
  const u64 lo_bits = double_format::to_bits(v.lo);
  const int hi_exponent = static_cast<int>(hi_bits >> 52) - 1023;
  const u128 hi_mantissa = static_cast<u128>((hi_bits & ((u64{1} << 52) - 1)) | (u64{1} << 52)) << 75;
  u128 mantissa = hi_mantissa;
  const int lo_biased = static_cast<int>((lo_bits >> 52) & 0x7ff);
  if (lo_biased != 0) {
    // lo's significand, 53 bits, sits (hi_exponent - lo_exponent) binades
    // below hi's: shifted to its place among the mantissa's bits.
    const u64 lo_significand = (lo_bits & ((u64{1} << 52) - 1)) | (u64{1} << 52);
    const int place = 75 - (hi_exponent - (lo_biased - 1023));
    const u128 lo_mantissa = place >= 0    ? static_cast<u128>(lo_significand) << place
                             : place > -64 ? static_cast<u128>(lo_significand >> -place)
                                           : 0;
    mantissa = (lo_bits >> 63) != 0 ? mantissa - lo_mantissa : mantissa + lo_mantissa;
  }
  int exponent = hi_exponent + scale;
  // A negative lo below a power-of-two hi takes the leading bit away.
  if ((high(mantissa) >> 63) == 0) {
    mantissa <<= 1;
    --exponent;
  }
  const u128 err = (static_cast<u128>(1) << (128 - bound_bits)) + 2;
  return {negative, exponent, mantissa, err};
}

// (v.hi + v.lo) * 2^scale, negated if negative, rounded to the nearest long
// double straight from the two doubles where that decides it: v as for
// approximation_of() (v.hi > 0), or with a lo left unnormalised up to 2^39
// ulp(hi), within 2^-bound_bits relative of the exact value.  hi is a
// multiple of the result's last unit U = ulp(hi) 2^-11, and lo / U = n + f
// with n an integer and |f| <= 1/2, exactly (by the addition of 1.5 * 2^52;
// |n| <= 2^50).  The exact value lies within 2^(64 -
// bound_bits) U of hi + lo, so |f| < 1/2 - 2^(64 - bound_bits) decides that
// hi + n U is the nearest, given it lies above the power of two that starts
// hi's binade (below it the results are U/2 apart; the power itself is left
// out too) and its exponent is a normal one.  Returns false otherwise,
// leaving *out alone, for round_nearest() to decide.
NELTA_ELEMENTARY_FMA_HOT bool round_to_long_double(const double_double& v, int scale, int bound_bits, bool negative,
                                                   extended* out) {
  const u64 hi_bits = double_format::to_bits(v.hi);
  const int hi_exponent = static_cast<int>(hi_bits >> 52) - 1023;
  const double lo_in_units = v.lo * double_format::from_bits(static_cast<u64>(1023 + 63 - hi_exponent) << 52);
  const double shifted = lo_in_units + 0x1.8p52;
  const double fraction = lo_in_units - (shifted - 0x1.8p52);
  const u64 units = double_format::to_bits(shifted) - double_format::to_bits(0x1.8p52);  // n, modulo 2^64
  const u64 significand = (((hi_bits & ((u64{1} << 52) - 1)) | (u64{1} << 52)) << 11) + units;
  const int biased = hi_exponent + scale + 16383;
  const double margin = 0.5 - double_format::from_bits(static_cast<u64>(1023 + 64 - bound_bits) << 52);
  if (!(__builtin_fabs(fraction) < margin) || significand <= u64{1} << 63 ||
      static_cast<unsigned>(biased - 1) >= 0x7ffe)
    return false;
  *out = extended_format::make(negative, biased, significand);
  return true;
}

// hi + lo, within 2^-bound_bits relative of an exact value, rounded to the
// nearest long double where that decides it, the sign with hi: for 2^-900 <
// |hi| < 2^900, lo unnormalised up to 2^18 ulp(hi) (a sum whose last
// addition is left to this), and a result of normal magnitude.  As in
// round_to_long_double(), U = ulp(hi) 2^-11 is the result's last unit and
// lo = n U + f with n an integer and |f| <= U/2, here by adding c = 1.5 *
// 2^52 U (+-2^E 1.5 * 2^-11, E hi's exponent, the sign hi's) and taking it
// away, both exact as |lo| < 2^51 U; |f| < (1/2 - 2^(64 - bound_bits)) U
// decides that hi + n U is the nearest, given that it and the exact value
// lie in hi's binade: so hi must be at least 2^19 ulp(hi) from either end
// of it (1 hi in 2^32 is not, a power of two among them).  hi + n U then has
// at most 64 bits, and one long double addition forms it exactly where the
// x87 keeps 64 bits; the caller's precision control may ask for 53 or 24,
// and then every call returns false, for round_nearest() to decide.  (The
// 80-bit encoding built in integers and loaded from memory waits for its
// stores to reach the cache: about 3 ns a call of ln x on AMD EPYC.)
// Returns false otherwise, leaving *out alone.  Where the evaluation type
// is binary80 in integers, round_to_long_double() does it.
#ifdef NELTA_MATH_SOFT_EXTENDED
NELTA_ELEMENTARY_FMA_HOT bool round_sum_to_long_double(double hi, double lo, int bound_bits, extended* out) {
  const double sign = __builtin_copysign(1.0, hi);
  return round_to_long_double({hi * sign, lo * sign}, 0, bound_bits, hi < 0, out);
}
#else
// Whether the x87's precision control is at 64 bits (bits 8 and 9 of its
// control word set), read without changing anything: fnstcw costs less
// than x87 arithmetic that would show it.  Read on every call (volatile:
// never hoisted above a change of the control word).
NELTA_ELEMENTARY_HOT bool x87_keeps_64_bits() {
  std::uint16_t control;
  __asm__ volatile("fnstcw %0"
                   : "=m"(control));
  return (control & 0x300) == 0x300;
}

NELTA_ELEMENTARY_FMA_HOT bool round_sum_to_long_double(double hi, double lo, int bound_bits, extended* out) {
  const u64 hi_bits = double_format::to_bits(hi);
  const double binade = double_format::from_bits(hi_bits & (u64{0xfff} << 52));  // +-2^E
  const double c = binade * 0x1.8p-11;
  const double lo_rounded = (lo + c) - c;  // n U
  const double fraction = lo - lo_rounded;
  const double margin = (0.5 - double_format::from_bits(static_cast<u64>(1023 + 64 - bound_bits) << 52)) * 0x1p-63;
  constexpr u64 fraction_mask = (u64{1} << 52) - 1;
  const bool inside_binade = ((hi_bits & fraction_mask) - (u64{1} << 19)) < fraction_mask + 1 - (u64{1} << 20);
  if (!((__builtin_fabs(fraction) < __builtin_fabs(binade) * margin) & inside_binade & x87_keeps_64_bits()))
    return false;
  *out = static_cast<long double>(hi) + static_cast<long double>(lo_rounded);
  return true;
}
#endif

// (hi + lo) 2^scale, negated if negative, rounded to the nearest long double
// where that decides it, as round_to_long_double() (hi > 0, lo unnormalised
// up to 2^18 ulp(hi), within 2^-bound_bits relative of the exact value), for
// 2^-100 < hi < 4.  For |scale| < 1600 the scale is split in two, s2 =
// floor(scale / 2) and s1 = scale - s2, both within [-800, 800], and F1 =
// +-2^s1 (the sign with it) and F2 = 2^s2 are doubles.  hi F1 is exact and
// lies in (2^-900, 2^802), inside what round_sum_to_long_double() takes,
// with the same bits below its exponent as hi, so the same binade test and
// the same rounding of lo in units of the result; lo F1 is exact too unless
// it falls below 2^-1022, where its error, under 2^-1074, is below 2^-100 U
// (U = ulp(hi F1) 2^-11, at least 2^-964): far inside the room between the
// error each caller derives and the bound it passes (for e^x 2^-98.8
// against 2^-97, for x^y at least 2^-105 of the result; sin x passes no
// scale, and F1 = +-1, F2 = 1).  The sum's product with F2, in long double,
// is then exact: a power of two times a long double above 2^-902, below
// 2^804, is a normal long double.  A larger |scale| (e^x and x^y beyond
// 2^1599 or below 2^-1599) goes to round_to_long_double(), as does every
// call where the evaluation type is binary80 in integers.
NELTA_ELEMENTARY_FMA_HOT bool round_scaled_sum_to_long_double(double hi, double lo, int scale, int bound_bits,
                                                              bool negative, extended* out) {
#ifndef NELTA_MATH_SOFT_EXTENDED
  if (static_cast<unsigned>(scale + 1599) < 3199) {
    const int s2 = scale >> 1;
    const double f1 = double_format::from_bits((u64{negative} << 63) | (static_cast<u64>(scale - s2 + 1023) << 52));
    const double f2 = double_format::from_bits(static_cast<u64>(s2 + 1023) << 52);
    extended sum;
    if (!round_sum_to_long_double(hi * f1, lo * f1, bound_bits, &sum)) return false;
    *out = sum * static_cast<extended>(f2);
    return true;
  }
#endif
  return round_to_long_double({hi, lo}, scale, bound_bits, negative, out);
}

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
