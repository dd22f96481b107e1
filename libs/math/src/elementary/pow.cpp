// SPDX-License-Identifier: MIT
// x^y in long double: C99 Annex F's special cases, then |x|^y = e^(y ln|x|)
// from the log and exp kernels (pow.hpp), correctly rounded to nearest
// for every x > 0 and |y| <= 2^14, and within one ulp beyond (where the
// accurate path is still within 2^-160 relative).
//
// Two fast paths give the same bits: the integer one (pow.hpp) and, on a
// CPU with FMA where SSE arithmetic rounds to nearest, a double-double one
// (below); pow() chooses once a call (which_fast_path).
//
// x^y can be exactly a long double or exactly halfway between two, unlike
// e^x: then no approximation decides the rounding, and the accurate path
// fails too.  Only then the exact value is looked for in integers (see
// exact_power) and rounded, a midpoint to even.
#include "pow.hpp"

#include <cstdint>

#include "double_double.hpp"
#include "fixed_point.hpp"
#include "log_kernel.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "pow_tables.hpp"

namespace nelta {
namespace math {
namespace elementary {
namespace {

// 0 for a non-integer, 1 for an odd integer, 2 for an even one (y finite
// and nonzero: a subnormal y is no integer).
int integer_kind(const binary80& y) {
  if (y.exponent < 0) return 0;
  if (y.exponent >= 64) return 2;
  const int fraction_bits = 63 - y.exponent;
  if (fraction_bits > 0 && (y.significand << (64 - fraction_bits)) != 0) return 0;
  return ((y.significand >> fraction_bits) & 1) != 0 ? 1 : 2;
}

// floor(sqrt(a)), by Newton's iteration from above in integers.
u64 integer_sqrt(u64 a) {
  if (a < 2) return a;
  u64 s = u64{1} << ((65 - __builtin_clzll(a)) / 2);  // >= sqrt(a)
  for (;;) {
    const u64 next = (s + a / s) / 2;
    if (next >= s) return s;
    s = next;
  }
}

// x^y when it is a long double or a midpoint between two, for x = a * 2^alpha
// (a odd) and y = n * 2^beta (n odd), y's sign apart:
//   a = 1:  2^(alpha y), when alpha y is an integer;
//   a > 1:  only for y > 0.  y = n * 2^beta with beta >= 0 is an integer N,
//           and a^N needs at most 65 bits, so N <= 41; y = n / 2^k needs
//           a = d^(2^k) (so 2^k <= 40) and 2^k dividing alpha, and then
//           x^y = d^n * 2^(alpha n / 2^k), d^n within 65 bits.
// Any other x^y is neither (it is irrational, or needs more bits).  Rounds
// the exact value into *out; false when x^y is no such case.
bool exact_power(bool result_negative, const binary80& x, const binary80& y, extended* out) {
  const u64 sx = x.significand, sy = y.significand;
  const int ex = x.exponent, ey = y.exponent;
  const bool y_negative = y.negative;
  const int zx = __builtin_ctzll(sx), zy = __builtin_ctzll(sy);
  const u64 a = sx >> zx, n = sy >> zy;
  const long alpha = static_cast<long>(ex) - 63 + zx;
  const long beta = static_cast<long>(ey) - 63 + zy;
  u128 value;  // the exact |x^y| is value * 2^scale
  long scale;
  if (a == 1) {
    if (beta < -62 || n > (u64{1} << 40)) return false;
    // alpha * n * 2^beta, |alpha| < 2^15: exact in 64 bits or out of range.
    const long an = alpha * static_cast<long>(n);
    if (beta >= 0) {
      if (beta > 20) return false;
      scale = an * (long{1} << beta);
    } else {
      if ((an & ((long{1} << -beta) - 1)) != 0) return false;
      scale = an >> -beta;  // exact: the bits shifted out are zero
    }
    if (y_negative) scale = -scale;
    value = 1;
  } else {
    if (y_negative) return false;
    u64 d = a;
    u64 power;
    long exponent;
    if (beta >= 0) {
      if (beta > 6 || (n << beta) > 41) return false;
      power = n << beta;
      exponent = alpha * static_cast<long>(power);
    } else {
      const long k = -beta;
      if (k > 5 || (alpha & ((long{1} << k) - 1)) != 0) return false;
      for (long i = 0; i < k; ++i) {
        const u64 root = integer_sqrt(d);
        if (root * root != d) return false;
        d = root;
      }
      if (n > 41) return false;
      power = n;
      exponent = (alpha >> k) * static_cast<long>(n);
    }
    value = 1;
    for (u64 i = 0; i < power; ++i) {
      value *= d;
      if ((value >> 65) != 0) return false;  // more than 65 bits
    }
    scale = exponent;
  }
  // value * 2^scale as m * 2^(e - 127), m with its top bit set.
  const int length = bit_length(value);
  const long e = scale + length - 1;
  if (e > 20000 || e < -20000) {  // far outside the range: the sign of y decided it
    *out = e > 0 ? extended_format::infinity(result_negative) : extended_format::zero(result_negative);
    return true;
  }
  return round_nearest<extended_format>(
      approximation<u128>{result_negative, static_cast<int>(e), value << (128 - length), 0}, out);
}

// y = 2 or 3: a significand of 1.0 or 1.1 in binary, at exponent 1.
bool two_or_three(const binary80& y) {
  return y.kind == encoding::finite && y.exponent == 1 && !y.negative &&
         (y.significand & ~(u64{1} << 62)) == u64{1} << 63;
}

// x^2 or x^3 outside the normal range: m * 2^(exponent - 127), exactly or
// with the lowest bit of m set for the bits beyond, rounded.
NELTA_ELEMENTARY_COLD extended power_beyond_normal(bool negative, int exponent, u128 m) {
  extended r;
  round_nearest<extended_format>(approximation<u128>{negative, exponent, m, 0}, &r);  // err = 0 always decides
  return r;
}

// x^2 and x^3 for a finite x != 0, exactly in integers and rounded once.
// s^2 has 128 bits, s^3 has 192: the top 64 of either, shifted to set the
// leading bit, are the significand before rounding, the next 64 the part D
// discarded, and for s^3 the last 64 (less the shift) only tell whether
// anything lies beyond D (sticky).  To nearest, a tie to even: up when D +
// b > 2^63, b = 1 when sticky or the kept significand odd (sticky puts the
// value past the midpoint, an exact midpoint goes to the even side).  That
// never carries out of 64 bits: a kept significand of all ones comes only
// from s = 13043817825332782212 (s^2 just below 2^127) and s =
// 11620720580245083921 (s^3 just below 2^190), and both round down.
// Results outside the normal range go to round_nearest() as the top 128
// bits, the lowest set if any bit below is: with 64 bits and more beyond the
// result's, that leaves every comparison with a midpoint as it was, and a
// midpoint still exact.  Cheaper than the logarithm and exponential, which
// would also find these results exact or near a midpoint far more often
// than for other y.
NELTA_ELEMENTARY_HOT extended square_or_cube(bool negative, const binary80& x, bool cube) {
  const u64 s = x.significand;
  const u128 square = static_cast<u128>(s) * s;  // in [2^126, 2^128)
  u64 kept, discarded;
  bool sticky;
  int exponent;  // of the result before rounding
  if (!cube) {
    // x^2 = square * 2^(2e - 126), square doubled when below 2^127: chosen
    // by a mask, as a branch would follow x's significand, at random
    const u64 full = high(square) >> 63;
    const u64 doubling = full - 1;  // all ones to double
    kept = high(square) ^ ((high(square) ^ ((high(square) << 1) | (low(square) >> 63))) & doubling);
    discarded = low(square) << (doubling & 1);
    sticky = false;
    exponent = 2 * x.exponent + static_cast<int>(full);
  } else {
    // x^3 = (product * 2^64 + rest) * 2^(3e - 189), product in [2^125,
    // 2^128), shifted left by 0, 1 or 2 to set its leading bit
    const u128 below = static_cast<u128>(low(square)) * s;
    const u128 product = static_cast<u128>(high(square)) * s + high(below);
    const int shift = __builtin_clzll(high(product));
    const u64 rest = low(below);
    kept = (high(product) << shift) | (low(product) >> 1 >> (63 - shift));
    discarded = (low(product) << shift) | (rest >> 1 >> (63 - shift));
    sticky = (rest << shift) != 0;
    exponent = 3 * x.exponent + 2 - shift;
  }
  const int biased = exponent + 16383;
  if (static_cast<unsigned>(biased - 1) >= 0x7ffe)  // subnormal, underflow or overflow
    return power_beyond_normal(negative, exponent, (static_cast<u128>(kept) << 64) | discarded | (sticky ? 1 : 0));
  const u64 b = (sticky ? 1 : 0) | (kept & 1);
  return extended_format::make(negative, biased, kept + (discarded > (u64{1} << 63) - b ? 1 : 0));
}

// The double-double fast path, for CPUs with FMA: |x|^y = e^t, t = y ln x,
// every value a double-double hi + lo, products exact by FMA; u = 2^-53.
//
// ln x: the logarithm kernel's reduction, exact in integers (log_kernel.hpp:
// x = 2^E (1 + y) / (r1 r2), |y| <= 2^-16.997), then
//   ln x = ((E ln2 + L1[i]) + L2[j]) + ln(1 + y),
// the entries as double-doubles (pow_tables.hpp), each sum of a smaller
// term into a larger one (or into zero) by fast_two_sum, the tables' part
// while the series is evaluated.  Relative errors:
//   y:           exact (at most 95 bits, split at bit 58 of y * 2^127);
//   ln(1 + y) = y - y^2/2 + y^3/3 + y^4 q (series()): the series cut after
//                y^7 below 2^-121.9; q, the rest, in doubles at y.hi within
//                2^-55.8 (its last rounding, at 1/4, and |y| times the inner
//                ones), and y^4 as y.hi^2 squared within 8u: |y^4 q| <=
//                2^-53 |y|, so under 2^-102.9 |y| in all; y^2 and y^3/3 as
//                exact products with low words within 3u^2 of theirs, and
//                the sums' low words, under 2^-106 |y|: below 2^-102.4
//                relative to ln(1 + y);
//   the sums:    the entries within 2^-106 of theirs, each sum's low word
//                within 3u^2 (|a| + |b|), and |a| + |b| <= 3.1 |a + b| (the
//                bins keep each partial sum near its larger term: |ln(1 + y1)|
//                >= (|j| - 1/2) 2^-16 when L2 != 0, |ln t| likewise when
//                L1 != 0, |ln x| >= 0.346 when E != 0); E ln2 by multiply()
//                within 2u^2 and ln2's own 2^-106: under 2^-100.8,
//   so |L - ln x| <= 2^-100 |ln x|.
// t = y L, y = hi + lo its top 53 and low 11 bits (exact, lo < 2u hi, times
// 2^ey): y.lo L.lo dropped, three roundings of low words: under 27u^2, so
// |t - y ln x| <= 2^-99.4 |t|.
//
// e^t = 2^(k / 2^12) e^r, k = round(t 2^12 / ln2), r = t - k C, C = ln2 /
// 2^12 = C.hi + C.lo within 2^-106 C: |k| < 2^26.1, |r| <= 2^-13.53.
//   r.hi = t.hi - k C.hi is exact in the fma (a multiple of ulp(C.hi) / 2
//   below 2^-13 in magnitude), r.lo = t.lo - k C.lo within u |r.lo| <= 2^-105
//   |t|, k's product with C's error 2^-106 |t|: r within 2^-104.4 |t|, so
//   with t's error an error of e^t below |t| 2^-99.3 (1 + 2^-90).  |r.lo| <=
//   2^-52 |t| < 2^-38.5.
//   E = e^r.hi - 1 = r + r^2/2 + r^3/6 + r^4 q (series()): cut after r^6
//   below 2^-107; |r^4 q| <= 2^-58.7 within 8u, 2^-108.7; the rest below
//   2^-112: within 2^-106.6 absolute.  e^r.lo - 1 = r.lo + r.lo^2/2 within
//   2^-118; its product with 1 + E in doubles within 2u |r.lo E| < |t|
//   2^-117, E.lo r.lo dropped, |t| 2^-118.5;
//   2^(k / 2^12) = 2^(k >> 12) 2^(i / 64) 2^(j / 2^12): the entries within
//   2^-106 each and their product within 4u^2; times e^r: the three high
//   terms summed exactly, the low words (below 2^-51 + |t| 2^-65) by five
//   roundings, 2^-103.4 + |t| 2^-116: under 2^-102 + |t| 2^-115 relative.
// So v 2^scale is within 2^-102 + |t| 2^-99.3 of |x|^y, relative; with
// |t| < 2^(e + 1), e = t.hi's exponent, that is below 2^-(97 - max(e, -4)),
// 2^-101 for |t| < 2^-3 and 2^-84 at worst (|t| < 11500 < 2^13.5): the bound
// approximation_of() is given.
//
// Off this range: y with |y| >= 2^80 saturates, and |y| < 2^-90 gives
// |t| < 2^-76 (e^t rounds to 1); both go to the integer fast path, as does
// no other argument.  In it no intermediate value comes near the subnormals
// (|t| >= 2^-154 and the low words stay above 2^-700), so no flag is raised
// that the result does not raise.

// x + c2 x^2 + c3 x^3 + x^4 tail, the form both series take, x = hi + lo
// with |lo| <= 2u |hi|: c2 = +-1/2, c3 a double-double, tail the rest of
// the series evaluated in doubles at x.hi.  The terms fall by 2^-13.5 or
// more each, so that each is needed to fewer bits than the one before:
// x^2 and c3 x^3 as double-doubles (exact products, their low words
// within 3u^2), x^4 tail in doubles; the high words summed first, largest
// first, the low words beside them.
NELTA_ELEMENTARY_FMA_HOT double_double series(const double_double& x, double c2, const double_double& c3,
                                              double tail) {
  const double_double square_high = two_product(x.hi, x.hi);
  const double square_lo = __builtin_fma(2 * x.hi, x.lo, square_high.lo);
  const double_double cube_high = two_product(x.hi, square_high.hi);
  const double cube_lo = __builtin_fma(x.hi, square_lo, __builtin_fma(x.lo, square_high.hi, cube_high.lo));
  const double_double third = two_product(cube_high.hi, c3.hi);
  const double third_lo = __builtin_fma(cube_high.hi, c3.lo, __builtin_fma(cube_lo, c3.hi, third.lo));
  const double fourth = square_high.hi * square_high.hi * tail;
  const double_double first = fast_two_sum(x.hi, c2 * square_high.hi);
  const double_double sum = fast_two_sum(first.hi, third.hi);
  const double low = (x.lo + c2 * square_lo) + (first.lo + sum.lo) + (third_lo + fourth);
  return {sum.hi, low};
}

// a + b, |b| <= |a| or a = 0: exact high word, low words added.
NELTA_ELEMENTARY_FMA_HOT double_double add_smaller(const double_double& a, const double_double& b) {
  const double_double sum = fast_two_sum(a.hi, b.hi);
  return {sum.hi, sum.lo + (a.lo + b.lo)};
}

// ln x for a finite x > 0, x != 1.
NELTA_ELEMENTARY_FMA_HOT double_double ln_fma(const binary80& x) {
  using namespace pow_detail;
  const log_detail::log_reduction_fast r = log_detail::reduce(x.significand, x.exponent);
  // |y| * 2^127 < 2^110.01, its low 15 bits zero: the part above bit 58
  // below 2^53, the rest of 43 bits, both exact in a double.
  const double top = static_cast<double>(static_cast<std::int64_t>(r.y >> 58)) * 0x1p-69;
  const double rest = static_cast<double>(static_cast<std::int64_t>(low(r.y) & ((u64{1} << 58) - 1))) * 0x1p-127;
  const double_double y_abs = fast_two_sum(top, rest);
  const double_double y = r.negative ? double_double{-y_abs.hi, -y_abs.lo} : y_abs;
  const double tail =
      __builtin_fma(y.hi, __builtin_fma(y.hi, __builtin_fma(y.hi, log_tail[3], log_tail[2]), log_tail[1]), log_tail[0]);
  // The tables' sum does not wait for the series: E ln2 + L1 + L2, each
  // term smaller than the one before or zero, then ln(1 + y), smaller still.
  const double_double tables = add_smaller(add_smaller(multiply(ln2, static_cast<double>(r.exponent)), ln_stage1[r.i]),
                                           ln_stage2[r.j + log_detail::stage2_centre]);
  return add_smaller(tables, series(y, -0.5, log_third, tail));
}

// |x|^y = (value.hi + value.lo) * 2^scale within 2^-bound_bits, value.hi
// in [0.9999, 2.0002], value.lo not renormalised (below 2^-50); or, for a
// saturated one, the sign of t.
struct pow_double_double {
  double_double value;
  int scale;
  int bound_bits;
  bool saturated, t_negative;
};

// For -90 <= ey < 80 (see above).
NELTA_ELEMENTARY_FMA_HOT pow_double_double unrounded_fma(const binary80& x, const binary80& y) {
  using namespace pow_detail;
  const double_double ln = ln_fma(x);
  // y as hi + lo, exactly, signed
  const double scale = double_format::from_bits(static_cast<u64>(y.exponent + 1023) << 52);
  const double_double y_value = significand_value(y.significand);
  const double y_hi = (y.negative ? -y_value.hi : y_value.hi) * scale;
  const double y_lo = (y.negative ? -y_value.lo : y_value.lo) * scale;
  const double_double product = two_product(y_hi, ln.hi);
  const double_double t = {product.hi, product.lo + __builtin_fma(y_hi, ln.lo, y_lo * ln.hi)};
  if (!(__builtin_fabs(t.hi) < 11500)) return {{1, 0}, 0, 0, true, t.hi < 0};

  // k = round(t 2^12 / ln2) from the low bits of t 2^12 / ln2 + 1.5 * 2^52
  constexpr double shifter = 0x1.8p52;
  const double shifted = __builtin_fma(t.hi, exp_inverse_step, shifter);
  const std::int64_t k =
      static_cast<std::int64_t>(double_format::to_bits(shifted) - double_format::to_bits(shifter));
  const double k_value = shifted - shifter;
  const double r_hi = __builtin_fma(-k_value, exp_step.hi, t.hi);
  const double r_lo = __builtin_fma(-k_value, exp_step.lo, t.lo);
  // e^r = e^(r.hi) e^(r.lo): the series at r.hi, which need not wait for
  // r.lo (the end of t.lo's chain), and e^(r.lo) = 1 + r.lo + r.lo^2 / 2.
  const double tail = __builtin_fma(r_hi, __builtin_fma(r_hi, exp_tail[2], exp_tail[1]), exp_tail[0]);
  const double_double expm1 = series({r_hi, 0}, 0.5, exp_sixth, tail);
  const double_double power = multiply(exp2_coarse[(k >> 6) & 63], exp2_fine[k & 63]);
  // power e^r = power.hi + power.hi E.hi + power.hi r.lo + power.hi (E.lo +
  // r.lo E + r.lo^2 (1 + E) / 2) + power.lo (1 + E + r.lo), E = e^(r.hi) - 1:
  // the first three summed exactly, the rest in low words.
  const double_double scaled = two_product(power.hi, expm1.hi);
  const double_double moved = two_product(power.hi, r_lo);
  const double_double high = fast_two_sum(power.hi, scaled.hi);
  const double_double higher = fast_two_sum(high.hi, moved.hi);
  const double second = r_lo * __builtin_fma(0.5 * r_lo, 1 + expm1.hi, expm1.hi);
  const double rest = __builtin_fma(power.hi, expm1.lo + second, __builtin_fma(power.lo, expm1.hi + r_lo, power.lo));
  const double low = (high.lo + higher.lo) + ((scaled.lo + moved.lo) + rest);
  const int t_exponent = static_cast<int>((double_format::to_bits(t.hi) >> 52) & 0x7ff) - 1023;
  return {{higher.hi, low}, static_cast<int>(k >> 12), 97 - (t_exponent > -4 ? t_exponent : -4), false, false};
}

NELTA_ELEMENTARY_FMA_HOT approximation<u128> fast_fma(const binary80& x, const binary80& y) {
  if (y.exponent >= 80 || y.exponent < -90) return pow_fast(x, y);
  const pow_double_double v = unrounded_fma(x, y);
  if (v.saturated) return pow_saturated(v.t_negative);
  return approximation_of(fast_two_sum(v.value.hi, v.value.lo), v.scale, v.bound_bits, false);
}

// The arguments of the approximations, decoded, and the result's sign.
struct pow_arguments {
  binary80 x, y;
  bool negative;
};

// C99 Annex F's special cases, and x^2 and x^3, for x and y decoded: true
// with *out set, else false with *a set for the approximations.
NELTA_ELEMENTARY_COLD bool special_case_of(extended x, extended y, const binary80& dx, const binary80& dy,
                                           pow_arguments* a, extended* out) {
  const auto result = [out](extended r) {
    *out = r;
    return true;
  };
  // An encoding the x87 takes for no number makes the result NaN, y = 0
  // and x = 1 included.
  if (dx.kind == encoding::invalid || dy.kind == encoding::invalid) return result(x + y);
  const bool x_zero = dx.kind == encoding::zero, y_zero = dy.kind == encoding::zero;
  const bool x_nan = dx.kind == encoding::nan, y_nan = dy.kind == encoding::nan;
  const bool x_inf = dx.kind == encoding::infinity, y_inf = dy.kind == encoding::infinity;
  // |x| against 1, for the infinite y and the sign of ln|x|.
  const bool x_abs_one = dx.exponent == 0 && dx.significand == u64{1} << 63;
  const bool x_abs_below_one = dx.exponent < 0;

  // pow(x, +-0) = 1 and pow(+1, y) = 1, even for a NaN.
  if (y_zero || (!dx.negative && x_abs_one)) return result(extended(1));
  if (x_nan || y_nan) return result(x + y);
  const extended inf = extended_format::infinity(false);
  if (y_inf) {
    if (x_abs_one) return result(extended(1));  // pow(-1, +-inf)
    return result((x_abs_below_one != dy.negative) ? extended(0) : inf);
  }
  const int kind = integer_kind(dy);  // y finite and nonzero from here on
  const bool odd = kind == 1;
  if (x_zero || x_inf) {
    // 0^y and inf^y: zero or infinity, negative for a negative x and odd y.
    const bool result_negative = dx.negative && odd;
    const bool infinite = x_zero == dy.negative;
    return result(infinite ? extended_format::infinity(result_negative)
                           : extended_format::zero(result_negative));
  }
  if (dx.negative && kind == 0) return result(extended_nan);  // (-x)^(non-integer)
  const bool result_negative = dx.negative && odd;
  if (x_abs_one) return result(result_negative ? -extended(1) : extended(1));  // (-1)^integer
  if (two_or_three(dy)) return result(square_or_cube(result_negative, dx, (dy.significand >> 62) == 3));
  *a = {dx, dy, result_negative};
  return false;
}

// The same, the common case first: for x > 0, x != 1 and a finite y != 0,
// x^2 and x^3 or the approximations.
NELTA_ELEMENTARY_HOT bool special_case(extended x, extended y, pow_arguments* a, extended* out) {
  const binary80 dx = decode(x), dy = decode(y);
  const bool x_one = dx.exponent == 0 && dx.significand == u64{1} << 63;
  if (dx.kind == encoding::finite && dy.kind == encoding::finite && !dx.negative && !x_one) {
    if (two_or_three(dy)) {
      *out = square_or_cube(false, dx, (dy.significand >> 62) == 3);
      return true;
    }
    *a = {dx, dy, false};
    return false;
  }
  return special_case_of(x, y, dx, dy, a, out);
}

// The rest, from either fast path's approximation on.
NELTA_ELEMENTARY_HOT extended from_fast(const pow_arguments& a, const approximation<u128>& fast) {
  extended result;
  if (round_nearest<extended_format>(approximation<u128>{a.negative, fast.exponent, fast.mantissa, fast.err}, &result))
    return result;
  approximation<u256> accurate = pow_accurate(a.x, a.y);
  accurate.negative = a.negative;
  if (round_nearest<extended_format>(accurate, &result)) return result;
  if (exact_power(a.negative, a.x, a.y, &result)) return result;
  // Not reached for |y| <= 2^14 unless x^y lies within 2^-216 of a midpoint
  // without being one; beyond, the accurate value is within one ulp anyway.
  accurate.err = u256{};
  round_nearest<extended_format>(accurate, &result);
  return result;
}

}  // namespace

// Out of line, as the code compiled for FMA cannot be inlined into code
// compiled without it; its arguments and result in registers and in the
// caller's frame, where the loads find them.
NELTA_ELEMENTARY_FMA approximation<u128> pow_fast_fma(binary80 x, binary80 y) { return fast_fma(x, y); }

namespace {

// The double-double path's result rounded straight from its two doubles
// (round_scaled_sum_to_long_double, double_double.hpp) where that decides, with
// *decided true; else *decided false, for from_fast(), which takes
// pow_fast_fma's approximation.  The result is returned, not stored: the
// x87 register takes it to pow's caller with no store and reload between.
NELTA_ELEMENTARY_FMA extended rounded_fma(binary80 x, binary80 y, bool negative, bool* decided) {
  extended result = 0;
  *decided = false;
  if (y.exponent >= 80 || y.exponent < -90) return result;
  const pow_double_double v = unrounded_fma(x, y);
  *decided = !v.saturated &&
             round_scaled_sum_to_long_double(v.value.hi, v.value.lo, v.scale, v.bound_bits, negative, &result);
  return result;
}

}  // namespace

namespace {

// The whole function, inlined into pow and pow_on, so that x and y are
// decoded where the caller left them and the fast path is chosen once.
// The fast path is asked for only after the special cases, x^2 and x^3
// included, which need neither.
template <class ChoosePath>
NELTA_ELEMENTARY_HOT extended pow_with(ChoosePath choose_path, extended x, extended y) {
  pow_arguments a;
  extended special;
  if (special_case(x, y, &a, &special)) return special;
  if (choose_path() == fast_path::integer) return from_fast(a, pow_fast(a.x, a.y));
  bool decided;
  const extended result = rounded_fma(a.x, a.y, a.negative, &decided);
  if (decided) return result;
  return from_fast(a, pow_fast_fma(a.x, a.y));
}

}  // namespace

extended pow_on(fast_path path, extended x, extended y) {
  return pow_with([path] { return path; }, x, y);
}
// The double-double path's smallest operands, for |t| near 2^-154, are r^4
// q and the low words of r^3 / 6, above 2^-700: none is subnormal
// (which_fast_path); nor can it overflow (|y ln x| < 2^94 before the test
// against 11500).
extended pow(extended x, extended y) {
  return pow_with([] { return which_fast_path(); }, x, y);
}

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
tools::extended tools::pow(extended x, extended y) { return elementary::pow(x, y); }
#endif

}  // namespace math
}  // namespace nelta
