// SPDX-License-Identifier: MIT
// sin x in long double (x87 binary80), from integer fixed point.
//
// Correctly rounded to nearest for every finite x, subnormals included.  Up
// to |x| <= pi/2 (and the binary80 value just above pi/2 that rounding pi/2
// gives, the largest argument the gamma functions can pass) x is used as it
// stands; beyond, it is reduced by pi/2 with a constant table of the bits of
// 2/pi (Payne-Hanek, see reduced()), and the same kernels, with a cosine
// beside the sine, take the reduced argument.  sin(-x) = -sin(x), zeros keep
// their sign, NaN and +-inf give NaN.
//
// Method, for 0 < x <= pi/2 with x = m * 2^(e - W + 1), m a W-bit mantissa
// (W = 128 for the fast path, 256 for the accurate one):
// - x < 2^-6: sin x = x * (1 - t * P(t)), t = x^2, P(t) = 1/3! - t/5! + ...
//   (7 terms at W = 128, 14 at W = 256).  The product with the mantissa
//   keeps the relative accuracy down to the smallest subnormal; for tiny x
//   t vanishes and the result rounds to x, as sin x = x - x^3/6 lies less
//   than half an ulp below x there.
// - otherwise x = k/64 + r with k = round(64 x) clamped to 100, so
//   |r| <= 0.531/64 < 2^-6.9 (the clamp is what keeps k/64 below pi/2), and
//     sin x = S - S * (1 - cos r) + C * sin r,   S = sin(k/64), C = cos(k/64),
//   with sin r = r - r * t * P(t) and 1 - cos r = t * Q(t), t = r^2,
//   Q(t) = 1/2! - t/4! + ...  (6 and 6 terms at W = 128, 12 and 12 at
//   W = 256).  r is exact: it is x minus a multiple of 2^-6.
// All quantities are nonnegative fixed-point fractions; the alternating
// series are evaluated as c_n - t * p_{n+1}, which never goes below zero
// since t * c_{n+1} < c_n.
//
// Error budget.  Each mul_high truncates by less than one unit of its last
// bit; table values and coefficients carry at most one unit (the top W bits
// of values rounded at 256 bits).  With u = 2^-(W-1), the unit of the sum:
// - t = r^2 (or x^2): < 1.001 units of 2^-W;
// - P(t): < 2.2, Q(t): < 2.51 units of 2^-W at W = 256 (coefficient 1 +
//   product 1 + the error of t times p <= 1/2; earlier errors are damped by
//   t < 2^-12).  At W = 128 the products are shorter (series_product): P and
//   Q < 2^9.1 units on the table path (2^50.3 after the two innermost
//   steps, times t^3 < 2^-41.2), P < 3.2 units on the small path;
// - 1 - cos r = t*Q: < 1 + 0.5 * 1.001 + t * 2^9.1 < 1.55 units of 2^-W, and
//   S * (1 - cos r) >> 1 adds < (1 + 1.55)/2 + 1 = 2.28 u;
// - r*t*P at scale 2^-(W+6): < 1 + (1 + 2^-0.9 * 1.001)/6 + |r|^3 * 2^(6 + 9.1)
//   < 1.28 units, and C * sin r >> 7 adds < (1 + 1.28 + 0.3)/128 + 1 = 1.03 u;
// - S >> 1: < 1.5 u;
// - the first omitted Taylor terms, |r|^15/15! < 2^-143 and |r|^14/14! <
//   2^-133 at W = 128 (2^-279 and 2^-267 at W = 256): < 0.32 u.
// Total < 5.2 u, and the table path returns err = 6 u, scaled by the shift
// that normalises the sum (sin x >= 2^-6.01, so at most 2^7): a relative
// error below 2^-117 (fast) and 2^-245 (accurate).  The small path: t < 1.001,
// P < 3.2, t*P < 1.18 units of 2^-W, the product with the mantissa < 2.18
// units of the mantissa and the omitted term x^16/17! < 2^-144 relative
// (2^-270 at W = 256) < 0.13 units: err = 5 units, 10 when the difference
// has to be shifted left by one.
//
// The fast path fails its rounding test only when sin x lies within about
// 2^-53 ulp of a rounding boundary (2^-49 for a reduced argument).  The
// accurate path's 2^-245 relative, 2^-181 ulp, is a hundred bits beyond the
// closest approach expected over all 2^79 binary80 arguments, about 2^-79
// ulp (test/data/sin_hard_cases.txt lists some within 2^-20 ulp); should it
// ever fail, its approximation is rounded as it stands, within 2^-180 ulp
// of the exact value.
//
// The double-double path (sin_fast_fma, for CPUs with FMA) takes
// 2^-64 <= |x| <= pi/2 + 2^-64 as it stands, and beyond pi/2 the integer
// path's reduced argument y (below 2^-64 it is the integer path).  x is
// hi + lo exactly (its top 53 bits and its low 11), y within 2^-105
// relative (its top 106 bits); k = round(128 hi) <= 201, a = k/128, and r =
// x - a is exact as a double_double (hi - a is a multiple of ulp(hi) below
// 2^-8, lo is below ulp(hi)), |r| <= 2^-8 (1 + 2^-44).  With S = sin a, C =
// cos a from a table of double_doubles and z = r^2 <= 2^-16 (1 + 2^-43),
//   sin x = S + A - z V + z^2 T,  A = C r,  V = S/2 + A/6,
//   T = S (1/4! - z/6! + z^2/8!) + A (1/5! - z/7! + z^2/9!),
// see shifted(); cos y the same with C for S and -S for C.  S + A and z V
// are double_doubles, T a double.  Against R = sin x: S <= 2R (x >= a/2 for
// k >= 1, and sin is concave) and |A| <= 1.58 R (R >= 2x/pi, x >= |r|), so
// V <= 1.27 R and |T| <= 0.0965 R; for R = cos y, y <= pi/4 (1 + 2^-60), C
// <= 1.42 R and |A| < 2^-7.4 R, and the same bounds hold.  In units of u =
// 2^-53:
// - the table, 2^-106 relative on S and C: < 3.62 u^2 R; A = C r by
//   multiply(), 4 u^2: < 6.32 u^2 R;
// - z's low part, V's (its head's rounding error found by an fma, S/2 -
//   v_hi being exact by Sterbenz), and the product z V: each within a few
//   u^2 of z V, which z <= 2^-16 makes < 0.01 u^2 R;
// - T: the coefficients 1/4! and 1/5! rounded (u), the Horner steps (u,
//   the inner ones damped by z/30), S and A taken at their high parts (u)
//   and the two products (u): within 5.01 u S/24 + 4.01 u |A|/120 <
//   0.471 u R, and the first omitted terms, S z^3/10! and |A| z^3/11!, add
//   < 2^-68.7 R; z.hi^2 is within 6.03 u of z^2 and its two products round
//   twice: z^2 T is within z^2 (8.04 u |T| + 0.471 u R + 2^-68.7 R) <
//   1.246 * 2^-85 R;
// - the sum: its three heads added by fast_two_sum exactly, its six low
//   parts (each below 2 u R) in five roundings < 21.8 u^2 R.
// Total < 1.2461 * 2^-85 R, and with y's 2^-104.98 (|y cot y| and |y tan y|
// are at most 1) still < 2^-84 R: bound_bits 84, for round_scaled_sum_to_long_double()
// and approximation_of().
// It leaves about 2^-20 ulp of a binary80 result, so this path hands about
// one argument in 2^19 to the accurate one.
//
// The tables are sin_tables.hpp, printed by gen/sin_tables.cpp (MPFR).
#include "sin.hpp"

#include "double_double.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "sin_tables.hpp"

namespace nelta {
namespace math {
namespace elementary {
namespace {

using namespace sin_detail;

// The terms of each series: enough that the first omitted one stays below
// 2^-(W+2) (see the budget above).
template <class M>
struct series_terms;
template <>
struct series_terms<u128> {
  static constexpr int small_sin = 7, small_cos = 7, table_sin = 6, table_cos = 6;
  static constexpr int table_innermost = 2;  // the steps with the high x high product alone
};
static_assert(series_terms<u128>::small_sin <= 14 && series_terms<u128>::small_cos <= 14,
              "coefficients");
template <>
struct series_terms<u256> {
  static constexpr int small_sin = 14, small_cos = 14, table_sin = 12, table_cos = 12;
  static constexpr int table_innermost = 0;
};
static_assert(series_terms<u256>::small_sin <= 14 && series_terms<u256>::small_cos <= 14,
              "coefficients");

// The W-bit number whose limbs, most significant first, begin at limbs (a
// window of the stream of 2/pi's bits).
template <class M>
M from_top_limbs(const u64* limbs);
template <>
u128 from_top_limbs<u128>(const u64* limbs) {
  return (static_cast<u128>(limbs[0]) << 64) | limbs[1];
}
template <>
u256 from_top_limbs<u256>(const u64* limbs) {
  return u256{{limbs[3], limbs[2], limbs[1], limbs[0]}};
}

// The top W bits of a 256-bit table entry.
template <class M>
M entry(const u256& value);
template <>
u128 entry<u128>(const u256& value) {
  return high_half(value);
}
template <>
u256 entry<u256>(const u256& value) {
  return value;
}

template <class M>
M small(u64 v) {
  return mantissa_traits<M>::from_u64(v);
}

// The products t * p of a series' steps.  At W = 256 the exact high half.
// At W = 128 without the low x low partial product, which only carries into
// the high half (short by less than 2 units instead of 1), and in the
// innermost steps, whose error the later powers of t damp, the high x high
// one alone: short by less than high(t) + high(p) + 1 units, below 2^50.3
// units for t < 2^-13.76.
u256 series_product(const u256& t, const u256& p, bool) { return mul_high(t, p); }
u128 series_product(u128 t, u128 p, bool innermost) {
  const u128 top = static_cast<u128>(high(t)) * high(p);
  if (innermost) return top;
  const u128 lh = static_cast<u128>(low(t)) * high(p), hl = static_cast<u128>(high(t)) * low(p);
  return top + high(lh) + high(hl) + ((static_cast<u128>(low(lh)) + low(hl)) >> 64);
}

// c_0 - t * (c_1 - t * (c_2 - ...)), N terms, the Innermost steps with the
// shortest product.
template <class M, int N, int Innermost>
M alternating_series(const M& t, const u256* c) {
  M p = entry<M>(c[N - 1]);
  for (int n = N - 2; n >= 0; --n) p = entry<M>(c[n]) - series_product(t, p, n > N - 2 - Innermost);
  return p;
}

// x^2 * 2^W from rho = x * 2^(W+6).
template <class M>
M square(const M& rho) {
  return mul_high(rho, rho) >> 12;
}

// The pieces the table path shares between sine and cosine, for x in
// Q1.(W-1) with 2^-6 <= x and k = round(64 x) <= 100.
template <class M>
struct table_split {
  unsigned k;
  bool below;         // r < 0
  M sin_r;            // sin |r| * 2^(W+6)
  M one_minus_cos_r;  // (1 - cos r) * 2^W
};

template <class M>
table_split<M> split(const M& x) {
  using terms = series_terms<M>;
  constexpr int width = mantissa_traits<M>::width;
  const M half = mantissa_traits<M>::bit(width - 8);  // 2^-7, for round(64 x)
  unsigned k = static_cast<unsigned>(mantissa_traits<M>::low_u64((x + half) >> (width - 7)));
  if (k > 100) k = 100;
  const M a = small<M>(k) << (width - 7);
  const bool below = x < a;
  const M rho = (below ? a - x : x - a) << 7;  // |r| * 2^(W+6), exact
  const M t = square(rho);
  const M p = alternating_series<M, terms::table_sin, terms::table_innermost>(t, sin_coefficients);
  const M q = alternating_series<M, terms::table_cos, terms::table_innermost>(t, cos_coefficients);
  const M r_t_p = mul_high(mul_high(rho, t), p);
  return {k, below, rho - r_t_p, mul_high(t, q)};
}

// The sum v (Q1.(W-1), v > 0, err 6 units) normalised.
template <class M>
approximation<M> normalised(const M& v, u64 err) {
  const int shift = leading_zeros(v);
  return {false, -shift, v << shift, small<M>(err) << shift};
}

// sin x for x = m * 2^(e - W + 1), m's leading bit set, 0 < x <= pi/2 + 2^-64.
template <class M>
approximation<M> sin_kernel(const M& m, int e) {
  using terms = series_terms<M>;
  constexpr int width = mantissa_traits<M>::width;
  if (e < -6) {  // x < 2^-6
    const int shift = -e - 7;
    const M rho = shift >= width ? M{} : m >> shift;  // x * 2^(W+6)
    const M t = square(rho);
    const M t_p = mul_high(t, alternating_series<M, terms::small_sin, 0>(t, sin_coefficients));
    const M v = m - mul_high(m, t_p);
    if (v < mantissa_traits<M>::bit(width - 1)) return {false, e - 1, v << 1, small<M>(10)};
    return {false, e, v, small<M>(5)};
  }
  const table_split<M> s = split(m >> -e);  // -6 <= e <= 0; exact for a binary80 x
  const M sin_a = entry<M>(sin_table[s.k - 1]), cos_a = entry<M>(cos_table[s.k - 1]);
  const M head = (sin_a >> 1) - (mul_high(sin_a, s.one_minus_cos_r) >> 1);
  const M cross = mul_high(cos_a, s.sin_r) >> 7;
  return normalised(s.below ? head - cross : head + cross, 6);
}

// cos x for x = m * 2^(e - W + 1), 0 < x <= pi/4 + 2^-60: for the reduced
// arguments of large |x|.  The same pieces and bounds as sin, but for the
// small path, 1 - cos x = x^2 * Q(x^2) with 7 terms at W = 128 (x^16/16! <
// 2^-140) and 14 at W = 256 (x^28/28! < 2^-266), < 2 u in all; the sum is at
// least cos(pi/4), so it shifts by at most one.
template <class M>
approximation<M> cos_kernel(const M& m, int e) {
  using terms = series_terms<M>;
  constexpr int width = mantissa_traits<M>::width;
  if (e < -6) {
    const int shift = -e - 7;
    const M rho = shift >= width ? M{} : m >> shift;
    const M t = square(rho);
    const M q = alternating_series<M, terms::small_cos, 0>(t, cos_coefficients);
    const M one_minus_cos = mul_high(t, q);
    return normalised(mantissa_traits<M>::bit(width - 1) - (one_minus_cos >> 1), 2);
  }
  const table_split<M> s = split(m >> -e);
  const M sin_a = entry<M>(sin_table[s.k - 1]), cos_a = entry<M>(cos_table[s.k - 1]);
  const M head = (cos_a >> 1) - (mul_high(cos_a, s.one_minus_cos_r) >> 1);
  const M cross = mul_high(sin_a, s.sin_r) >> 7;
  return normalised(s.below ? head + cross : head - cross, 6);
}

bool in_direct_range(const binary80& b) {
  return b.exponent < 0 || (b.exponent == 0 && b.significand <= half_pi_significand);
}

// |x| > pi/2: x * 2/pi = 4n + j + f, and sin x = +-sin(y) or +-cos(y) with
// y = f * pi/2 taken in [-pi/4, pi/4].  f comes from the 64L bits of 2/pi
// that matter for x's exponent: the earlier ones only add multiples of 4 to
// x * 2/pi, the later ones less than 2^(66 - 64L) to f.  No binary80 x > 1
// has |f| below 2^-76.19 (gen/sin_reduction_bound.cpp proves it from the
// continued fractions of 2^(e-63) * 2/pi for every exponent e), so f keeps
// 2^(142.2 - 64L) relative: 2^-113.8 with L = 4 at W = 128, 2^-305.8 with
// L = 7 at W = 256.  The top W bits of f, the product with pi/2 and the
// kernel's truncation of y to its fixed point add 2^-(W-2), 2^-(W-1) and
// 2^-(W-7): y and the result it gives (|y cot y| and |y tan y| are at most
// 1) are within 2^-113.6 (W = 128) and 2^-248.9 (W = 256) relative, below
// 2^15 and 2^8 units of the W-bit result, which reduced() adds to the
// kernel's error.
template <class M>
struct reduction {
  static constexpr int limbs = mantissa_traits<M>::width == 128 ? 4 : 7;
  static constexpr u64 err = mantissa_traits<M>::width == 128 ? u64{1} << 15 : u64{1} << 8;
};

// y for |x| > pi/2: y * 2^(exponent - W + 1), the mantissa's leading bit
// set, 0 < y <= pi/4 (1 + 2^-60); whether sin x is +-cos y, and its sign.
template <class M>
struct reduced_argument {
  M y;
  int exponent;
  bool use_cos;
  bool negative;
};

template <class M>
reduced_argument<M> reduce(const binary80& b) {
  constexpr int width = mantissa_traits<M>::width, limbs = reduction<M>::limbs;
  // The bit of 2/pi worth 2^(64 - exponent), in the padded table.
  const int first = b.exponent + 63;
  const int word = first / 64, offset = first % 64;
  u64 f[static_cast<std::size_t>(limbs)];  // least significant limb first
  u128 carry = 0;
  for (int i = limbs - 1; i >= 0; --i) {  // the window times the significand, modulo 2^(64L)
    const u64 tail = offset == 0 ? 0 : two_over_pi[word + i + 1] >> (64 - offset);
    const u64 window = (two_over_pi[word + i] << offset) | tail;
    carry += static_cast<u128>(window) * b.significand;
    f[limbs - 1 - i] = low(carry);
    carry >>= 64;
  }
  // x * 2/pi * 2^(64L - 2) modulo 2^(64L): the quadrant, then f.
  unsigned quadrant = static_cast<unsigned>(f[limbs - 1] >> 62);
  for (int i = limbs - 1; i > 0; --i) f[i] = (f[i] << 2) | (f[i - 1] >> 62);
  f[0] <<= 2;
  const bool y_negative = (f[limbs - 1] >> 63) != 0;
  if (y_negative) {  // f >= 1/2: y = -(1 - f) * pi/2
    u64 borrow = 0;
    for (int i = 0; i < limbs; ++i) {
      const u128 d = static_cast<u128>(0) - f[i] - borrow;
      f[i] = low(d);
      borrow = high(d) != 0;
    }
    ++quadrant;
  }
  const bool use_cos = (quadrant & 1) != 0;
  const bool negative =
      b.negative != (use_cos ? (quadrant & 2) != 0 : ((quadrant & 2) != 0) != y_negative);
  // The top W bits of f from its leading one; |f| >= 2^-76.19 puts that
  // within the first two limbs.
  int top = limbs - 1;
  while (f[top] == 0) --top;
  const int shift = __builtin_clzll(f[top]);
  u64 bits[static_cast<std::size_t>(width / 64)];  // most significant first
  for (int i = 0; i < width / 64; ++i) {
    const u64 here = top - i >= 0 ? f[top - i] : 0, below = top - i - 1 >= 0 ? f[top - i - 1] : 0;
    bits[i] = shift == 0 ? here : (here << shift) | (below >> (64 - shift));
  }
  M y = mul_high(from_top_limbs<M>(bits), entry<M>(half_pi));  // y * 2^(W - 1 + zeros)
  int exponent = -(64 * (limbs - 1 - top) + shift);
  if (y < mantissa_traits<M>::bit(width - 1)) {
    y = y << 1;
    --exponent;
  }
  return {y, exponent, use_cos, negative};
}

template <class M>
approximation<M> reduced(const binary80& b) {
  const reduced_argument<M> y = reduce<M>(b);
  approximation<M> a = y.use_cos ? cos_kernel(y.y, y.exponent) : sin_kernel(y.y, y.exponent);
  a.negative = y.negative;
  a.err = a.err + small<M>(reduction<M>::err);
  return a;
}

// sin x at W bits; inlined, so that the kernels are called directly.
template <class M>
NELTA_ELEMENTARY_HOT approximation<M> sin_of(const binary80& b) {
  if (!in_direct_range(b)) return reduced<M>(b);
  constexpr int width = mantissa_traits<M>::width;
  approximation<M> a = sin_kernel(small<M>(b.significand) << (width - 64), b.exponent);
  a.negative = b.negative;
  return a;
}

// f(a + r) for f = sin or cos, |r| <= 2^-8 (1 + 2^-44), from P = f(a) and
// Q = f'(a) (sin: S and C; cos: C and -S) as double_doubles:
//   f(a + r) = P cos r + Q sin r = P + A - z V + z^2 T,
//   A = Q r, z = r^2, V = P/2 + A/6,
//   T = P (1/4! - z/6! + z^2/8!) + A (1/5! - z/7! + z^2/9!).
NELTA_ELEMENTARY_FMA_HOT double_double shifted(const double_double& p, const double_double& q,
                                               const double_double& r) {
  const double_double a = multiply(q, r);
  const double_double z = two_product(r.hi, r.hi);
  const double z_lo = __builtin_fma(r.hi + r.hi, r.lo, z.lo);
  // V's head, and the head's rounding error: P/2 - v_hi is exact, the two
  // within a factor 4/3 of each other (or P zero).
  const double half_p = 0.5 * p.hi;
  const double v_hi = __builtin_fma(a.hi, one_sixth[0], half_p);
  const double v_lo = __builtin_fma(a.hi, one_sixth[0], half_p - v_hi) +
                      __builtin_fma(a.hi, one_sixth[1], __builtin_fma(a.lo, one_sixth[0], 0.5 * p.lo));
  const double_double z_v = two_product(z.hi, v_hi);
  const double z_v_lo = z_v.lo + __builtin_fma(z.hi, v_lo, z_lo * v_hi);
  const double cos_tail =
      __builtin_fma(z.hi, __builtin_fma(z.hi, cos_series_tail[2], cos_series_tail[1]), cos_series_tail[0]);
  const double sin_tail =
      __builtin_fma(z.hi, __builtin_fma(z.hi, sin_series_tail[2], sin_series_tail[1]), sin_series_tail[0]);
  const double z2_t = (z.hi * z.hi) * __builtin_fma(a.hi, sin_tail, p.hi * cos_tail);
  const double_double head = fast_two_sum(p.hi, a.hi);
  const double_double less_z_v = fast_two_sum(head.hi, -z_v.hi);
  const double_double sum = fast_two_sum(less_z_v.hi, z2_t);
  const double lo = (((sum.lo + less_z_v.lo) + head.lo) + (p.lo + a.lo)) - z_v_lo;
  return fast_two_sum(sum.hi, lo);
}

// The double-double path's direct domain, 2^-64 <= |x| <= pi/2 + 2^-64,
// and its bound (see the top of this file).
bool in_double_double_domain(const binary80& b) { return in_direct_range(b) && b.exponent >= -64; }
constexpr int double_double_bound_bits = 84;

// sin or cos of y = hi + lo, 0 <= y <= pi/2 + 2^-64 (cos: pi/4 + 2^-60), hi
// a multiple of ulp(hi) and 0 <= lo < ulp(hi) <= 2^-52: k = round(128 hi), r
// = y - k/128 exactly, and the table's values at k/128 shifted by r.
NELTA_ELEMENTARY_FMA_HOT double_double sin_or_cos(double hi, double lo, bool cosine) {
  // 128 hi rounded to an integer, k in the low bits of t: 1.5 * 2^52 +
  // 128 hi has units of 1.
  const double shifter = 0x1.8p52;
  const double t = __builtin_fma(hi, 128.0, shifter);
  const unsigned k = static_cast<unsigned>(double_format::to_bits(t));
  const double r_hi = __builtin_fma(t - shifter, -0x1p-7, hi);  // exact
  const sin_cos_entry& e = sin_cos_table[k];
  const double_double sine = {e.sin_hi, e.sin_lo}, cosine_value = {e.cos_hi, e.cos_lo};
  const double_double minus_sine = {-e.sin_hi, -e.sin_lo};
  return shifted(cosine ? cosine_value : sine, cosine ? minus_sine : cosine_value, fast_two_sum(r_hi, lo));
}

// sin |x| in the direct domain: |x| is exactly hi + lo, its top 53 bits
// (assembled from its fields) and its low 11.
NELTA_ELEMENTARY_FMA_HOT double_double direct_double_double_value(const binary80& b) {
  const u64 biased = static_cast<u64>(b.exponent + 1023);
  const double hi = double_format::from_bits((biased << 52) | ((b.significand >> 11) & ((u64{1} << 52) - 1)));
  const double lo = static_cast<double>(static_cast<std::int64_t>(b.significand & 0x7ff)) *
                    double_format::from_bits((biased - 63) << 52);
  return sin_or_cos(hi, lo, false);
}

// +-sin |x| or +-cos for |x| > pi/2, from the integer path's reduced
// argument y (within 2^-113.6 relative): its top 53 bits and the next 53,
// within 2^-105 relative of y.
NELTA_ELEMENTARY_FMA_HOT double_double reduced_double_double_value(const reduced_argument<u128>& y) {
  const u64 biased = static_cast<u64>(y.exponent + 1023);
  const double hi = double_format::from_bits((biased << 52) | ((high(y.y) >> 11) & ((u64{1} << 52) - 1)));
  const double lo = static_cast<double>(static_cast<std::int64_t>(low(y.y >> 22) & ((u64{1} << 53) - 1))) *
                    double_format::from_bits((biased - 105) << 52);
  return sin_or_cos(hi, lo, y.use_cos);
}

// sin x on the double-double path, |sin x| and its sign; false for |x|
// below 2^-64, which it leaves to the integer path.
struct signed_double_double {
  double_double magnitude;
  bool negative;
};
NELTA_ELEMENTARY_FMA_HOT bool sin_double_double_value(const binary80& b, signed_double_double* v) {
  if (in_double_double_domain(b)) {
    *v = {direct_double_double_value(b), b.negative};
    return true;
  }
  if (in_direct_range(b)) return false;
  const reduced_argument<u128> y = reduce<u128>(b);
  *v = {reduced_double_double_value(y), y.negative};
  return true;
}

// The double-double fast path's approximation (the integer one's below
// 2^-64).
NELTA_ELEMENTARY_FMA_HOT approximation<u128> sin_double_double(const binary80& b) {
  signed_double_double v;
  if (!sin_double_double_value(b, &v)) return sin_of<u128>(b);
  return approximation_of(v.magnitude, 0, double_double_bound_bits, v.negative);
}

// What round_scaled_sum_to_long_double() leaves to round_nearest() and the
// accurate path: |x| below 2^-64, results next to either end of a binade,
// every call under an x87 precision control below 64 bits, and the hard
// cases.
NELTA_ELEMENTARY_COLD NELTA_ELEMENTARY_FMA extended sin_double_double_rare(const binary80& b) {
  extended out;
  if (round_nearest<extended_format>(sin_double_double(b), &out)) return out;
  return round_accurate<extended_format>(sin_of<u256>(b));
}

// sin x for finite x != 0 on the double-double fast path, rounded from its
// two doubles where that decides.  Compiled for FMA, so called, not inlined.
__attribute__((noinline)) NELTA_ELEMENTARY_FMA extended sin_finite_double_double(const binary80& b) {
  signed_double_double v;
  extended out;
  if (sin_double_double_value(b, &v) &&
      round_scaled_sum_to_long_double(v.magnitude.hi, v.magnitude.lo, 0, double_double_bound_bits, v.negative, &out))
    return out;
  return sin_double_double_rare(b);
}

NELTA_ELEMENTARY_HOT extended sin_with(fast_path path, extended x) {
  // Classified from its bits: an x87 comparison first would make the
  // compiler store x again before the integer loads read it, and the load
  // then waits for that store.
  const binary80 b = decode(x);
  if (b.kind != encoding::finite) {
    switch (b.kind) {
      case encoding::zero:
        return x;  // +-0
      case encoding::infinity:
        return x - x;  // NaN
      case encoding::nan:
        return x + x;  // quietened
      default:
        return invalid_operand(x);
    }
  }
  if (path == fast_path::double_double) return sin_finite_double_double(b);
  extended out;
  if (round_nearest<extended_format>(sin_of<u128>(b), &out)) return out;
  return round_accurate<extended_format>(sin_of<u256>(b));
}

}  // namespace

approximation<u128> sin_fast(const binary80& x) { return sin_of<u128>(x); }
approximation<u128> sin_fast_fma(const binary80& x) { return sin_double_double(x); }
approximation<u256> sin_accurate(const binary80& x) { return sin_of<u256>(x); }

extended sin_on(fast_path path, extended x) { return sin_with(path, x); }
// The double-double path's smallest operands, for |x| or y near 2^-76, are
// z^2 T and the like, above 2^-400: none is subnormal (which_fast_path).
extended sin(extended x) { return sin_with(which_fast_path(), x); }

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
tools::extended tools::sin(extended x) { return elementary::sin(x); }
#endif

}  // namespace math
}  // namespace nelta
