// SPDX-License-Identifier: MIT
// The logarithm kernel shared by ln x (log.cpp), ln(1 + x) (log1p.cpp) and
// x^y: ln x for x = m * 2^(e - 127) with m in [2^127, 2^128), in 128-bit fixed
// point for the fast path and in 256-bit fixed point for the accurate one.
//
// Method.  With t = m / 2^127 in [1, 2), two table reductions bring t to
// 1 + y with |y| < 2^-16.99:
//   stage 1: i = round((t - 1) * 256), r1 = R1 / 2^16 close to 1/t;
//            y1 = t * r1 - 1, |y1| <= 2^-9;
//   stage 2: j = round(y1 * 2^16), r2 = R2 / 2^33 close to 1/(1 + y1);
//            1 + y = (1 + y1) * r2.
// Then ln x = e' * ln 2 + L1[i] + L2[j] + ln(1 + y), with L1 = -ln r1 and
// L2 = -ln r2.  The bins of t above about sqrt 2 (i >= 107) fold a factor 2
// into L1 and take e' = e + 1, so that for x just below 1 (e = -1) both e'
// and L1 are zero and nothing cancels: |ln x| >= 0.34 whenever e' != 0.
// ln(1 + y) = y * P(y), P(y) = sum (-y)^k / (k + 1), a series in y, whose
// terms fall by 2^-17 each.
//
// The products t * R1 and (1 + y1) * R2 are exact when m has at most 64
// significant bits (the case of ln x of a long double: m * R1 * R2 has at
// most 115 bits), so y is then exact and so is every step up to the series.
// Near 1 (e' = 0, i in {0, 256}, j = 0: both entries are zero) the result is
// y * P(y) with y exact and normalised, so the error is relative there, as
// it must be for ln x when x is close to 1.  Elsewhere |ln x| >= 2^-17.01
// (|t - 1| >= 2^-9 when L1 != 0, |y1| >= 2^-17 when L2 != 0), and an absolute
// error far below that is a small relative one.
//
// Fast path (128-bit), error budget in units of 2^-126 (u):
//   P: degree 6, truncation <= |y|^7 / 8 / (1 - |y|) <= 2^-121.9.  Horner
//      on |y| in mixed widths (log1p_ratio): acc_6..acc_3 in 64 bits at
//      2^-64, each step floored and its coefficient truncated, so acc_3 is
//      within 2.0001 * 2^-64, which reaches P times |y|^3: 2^-113.99; the
//      wider steps below (products short by up to 3 units of 2^-144 before
//      their shifts) add < 2^-126.  An error of y itself (< 2^-126 when
//      m has more than 64 bits) moves P by < 2^-127.
//      So |P - ln(1 + y)/y| < 2^-113.8 relative.
//   near 1: |y| P normalised, one floored product: err < 2^-113.8 * 2^128 +
//      2^2 < 2^15 units of the 128-bit result.
//   T = L1 + L2 + y P at 2^-126: L1, L2 rounded (0.5 u each), y P floored
//      with the low product dropped (3 u) and off by P's error (< 0.1 u, as
//      |y| < 2^-17), y's own error (1 u), and for a truncated m (log1p of a
//      huge x) ln of its relative error 2^-127 (0.5 u): |T - exact| < 6 u.
//   S = e' ln 2 + T at 2^-113 (|S| < 2^14): ln 2 truncated at 2^-128 (0.26
//      of 2^-128, times |e'| <= 2^14.01), the product floored, T floored at
//      2^-113: < 2.2 units of 2^-113, so 3.
// Accurate path (256-bit), the same in units of 2^-254:
//   P: degree 14, truncation <= |y|^15 / 16 / (1 - |y|) <= 2^-258.9, Horner
//      < 2.0001 u, y's error < 0.5 u: < 2^-252.6 relative.
//   near 1: err < 2^-252.6 * 2^256 + 2^3 < 2^5 units of the 256-bit result.
//   T: < 4 u.  S at 2^-241: ln 2 rounded at 2^-256 (times 2^14.01: 2^-243),
//      product and T floored: < 2.3 units of 2^-241, so 3.
// So the accurate path is within about 2^-237 relative of ln x for every x.
// Hard cases of ln x need about 2^-(64 + 64 + a few tens) to decide; the
// accurate path leaves a margin of about 2^-90 beyond even a pessimistic
// 2^-150 for cases nobody has found.
//
// Tables: log_tables.hpp, printed by gen/log_tables.cpp (MPFR at 1024
// bits), which also checks the bounds |y1| <= 2^-9 and |y| <= 2^-16.9972
// used above.
#ifndef NELTA_MATH_ELEMENTARY_LOG_KERNEL_HPP
#define NELTA_MATH_ELEMENTARY_LOG_KERNEL_HPP

#include "double_double.hpp"
#include "fixed_point.hpp"
#include "log_tables.hpp"

namespace nelta {
namespace math {
namespace elementary {

namespace log_detail {

using i128 = __int128;

constexpr int fold_from = 107;      // first stage-1 bin that folds a factor 2
constexpr int stage2_centre = 128;  // log_stage2[j + 128] is bin j
constexpr u128 one_127 = static_cast<u128>(1) << 127;
// ln 2 truncated at 2^-128 (0.26 of its last unit below ln 2).
constexpr u128 ln2_fast = (static_cast<u128>(0xb17217f7d1cf79abu) << 64) | 0xc9e3b39803f2f6afu;

// Two's complement views: u128 and u256 hold signed values modulo 2^width.
NELTA_ELEMENTARY_HOT bool is_negative(u128 a) { return (a >> 127) != 0; }
NELTA_ELEMENTARY_HOT bool is_negative(const u256& a) { return (a.limb[3] >> 63) != 0; }
NELTA_ELEMENTARY_HOT u256 negate(const u256& a) { return u256{} - a; }
NELTA_ELEMENTARY_HOT u128 magnitude(u128 a) { return is_negative(a) ? -a : a; }
NELTA_ELEMENTARY_HOT u256 magnitude(const u256& a) { return is_negative(a) ? negate(a) : a; }
NELTA_ELEMENTARY_HOT u128 shift_right_signed(u128 a, int n) {  // floor(a / 2^n)
  return static_cast<u128>(static_cast<i128>(a) >> n);
}
NELTA_ELEMENTARY_HOT u256 complement(const u256& a) {
  return u256{{~a.limb[0], ~a.limb[1], ~a.limb[2], ~a.limb[3]}};
}
NELTA_ELEMENTARY_HOT u256 shift_right_signed(const u256& a, int n) {  // floor(a / 2^n)
  return is_negative(a) ? complement(complement(a) >> n) : a >> n;
}

// floor(a * b / 2^256) of signed a, b: the unsigned product's high half,
// corrected for each negative factor.
NELTA_ELEMENTARY_HOT u256 mul_high_signed(const u256& a, const u256& b) {
  u256 r = mul_high(a, b);
  if (is_negative(a)) r = r - b;
  if (is_negative(b)) r = r - a;
  return r;
}

// floor(a * r / 2^shift) where the caller knows the result fits (the high
// word is taken modulo 2^128 and the sum comes out right).
NELTA_ELEMENTARY_HOT u128 mul_shift(u128 a, u64 r, int shift) {
  const u128 lo = static_cast<u128>(low(a)) * r;
  const u128 hi = static_cast<u128>(high(a)) * r;
  return (hi << (64 - shift)) + (lo >> shift);
}
NELTA_ELEMENTARY_HOT u256 mul_shift(const u256& a, u64 r, int shift) {
  u64 carry;
  u256 p = mul_u64(a, r, &carry) >> shift;
  p.limb[3] |= carry << (64 - shift);
  return p;
}

// floor(a * b / 2^128) less 0, 1 or 2: the low product and the carries out
// of the middle ones dropped, one multiplication fewer.
NELTA_ELEMENTARY_HOT u128 mul_high_short(u128 a, u128 b) {
  return static_cast<u128>(high(a)) * high(b) + high(static_cast<u128>(low(a)) * high(b)) +
         high(static_cast<u128>(high(a)) * low(b));
}

NELTA_ELEMENTARY_HOT u128 entry_value(const log_table_entry& e) {
  return (static_cast<u128>(e.high) << 64) | e.low;
}
NELTA_ELEMENTARY_HOT u256 entry_value(const u64 (&e)[4]) { return u256{{e[0], e[1], e[2], e[3]}}; }

// x = 2^exponent * (1 + y) / (r1 * r2); see the method above.  The fast
// path keeps y's sign and |y| at 2^-127, the accurate one y in two's
// complement at 2^-255.
struct log_reduction_fast {
  int exponent;
  int i;
  int j;
  bool negative;
  u128 y;
};
struct log_reduction_accurate {
  int exponent;
  int i;
  int j;
  u256 y;
};

// The two stages for the fast paths: 1 + y = t r1 r2 at 2^-point, and
// the exponent and bins.
struct log_stages {
  int exponent;
  int i;
  int j;
  u128 one_plus_y;
};

// For a significand of 64 bits, m * R1 and then * R2 are exact in 128 bits:
// 1 + y at 2^-112.
NELTA_ELEMENTARY_HOT log_stages stages(u64 m, int e) {
  const int i = static_cast<int>(((m >> 54) + 1) >> 1) - 256;
  const u128 a = static_cast<u128>(m) * log_stage1[i].r;  // 1 + y1 at 2^-79, < 2^80
  const u128 y1_rounded = a - (static_cast<u128>(1) << 79) + (static_cast<u128>(1) << 62);
  const int j = static_cast<int>(static_cast<i128>(y1_rounded) >> 63);
  const u64 r2 = log_stage2[j + stage2_centre].r;
  const u128 w = static_cast<u128>(low(a)) * r2 + (static_cast<u128>(high(a) * r2) << 64);  // at 2^-112
  return {e + (i >= fold_from ? 1 : 0), i, j, w};
}

// For 128 bits (log1p), each product floored at 2^-127: 1 + y at 2^-127,
// y within 2^-126 below.
NELTA_ELEMENTARY_HOT log_stages stages(u128 m, int e) {
  const int i = static_cast<int>(((m >> 118) + 1) >> 1) - 256;
  const u128 a = mul_shift(m, log_stage1[i].r, 16);  // 1 + y1 at 2^-127
  const u128 y1 = a - one_127;
  const int j = static_cast<int>(static_cast<i128>(shift_right_signed(y1 + (static_cast<u128>(1) << 110), 111)));
  return {e + (i >= fold_from ? 1 : 0), i, j, mul_shift(a, log_stage2[j + stage2_centre].r, 33)};
}

NELTA_ELEMENTARY_HOT log_reduction_fast reduce(u64 m, int e) {
  const log_stages s = stages(m, e);
  const u128 one = static_cast<u128>(1) << 112;
  const bool negative = s.one_plus_y < one;
  return {s.exponent, s.i, s.j, negative, (negative ? one - s.one_plus_y : s.one_plus_y - one) << 15};
}

NELTA_ELEMENTARY_HOT log_reduction_fast reduce(u128 m, int e) {
  const log_stages s = stages(m, e);
  const bool negative = s.one_plus_y < one_127;
  return {s.exponent, s.i, s.j, negative, negative ? one_127 - s.one_plus_y : s.one_plus_y - one_127};
}

NELTA_ELEMENTARY_HOT log_reduction_accurate reduce(const u256& m, int e) {
  const int i = static_cast<int>(((m.limb[3] >> 54) + 1) >> 1) - 256;
  const u256 one_255 = u256{{0, 0, 0, u64{1} << 63}};
  const u256 a = mul_shift(m, log_stage1[i].r, 16);  // 1 + y1 at 2^-255
  const u256 y1 = a - one_255;
  const u256 rounded = y1 + u256{{0, 0, 0, u64{1} << 46}};  // + 2^238
  const int j = static_cast<int>(static_cast<std::int64_t>(rounded.limb[3]) >> 47);
  const u256 w = mul_shift(a, log_stage2[j + stage2_centre].r, 33);
  return {e + (i >= fold_from ? 1 : 0), i, j, w - one_255};
}

// P(y) = ln(1 + y) / y at 2^-127, from u = |y| at 2^-144 and y's sign.
// Horner on u with every partial sum positive, acc_k = 1/(k + 1) -+ u acc_{k+1}
// (- for y > 0).  Mixed widths, each as wide as its error reaches P through
// u^k: acc_6..acc_3 in 64 bits at 2^-64 (from |y| at 2^-80), acc_2 and acc_1
// at 2^-128, acc_0 at 2^-127.
NELTA_ELEMENTARY_HOT u128 log1p_ratio(u128 u, bool negative) {
  const u64 u_high = high(u);
  const auto step64 = [&](u64 c, u64 acc) {
    const u64 t = high(static_cast<u128>(u_high) * acc) >> 16;
    return negative ? c + t : c - t;
  };
  const u64 acc3 = step64(u64{1} << 62,                                               // 1/4
                          step64(0x3333333333333333u,                                 // 1/5
                                 step64(0x2aaaaaaaaaaaaaaau, 0x2492492492492492u)));  // 1/6, 1/7
  const u128 t2 = ((static_cast<u128>(high(u)) * acc3) >> 16) + ((static_cast<u128>(low(u)) * acc3) >> 80);
  const u128 third = ~static_cast<u128>(0) / 3;  // floor(2^128 / 3)
  const u128 acc2 = negative ? third + t2 : third - t2;
  const u128 t1 = mul_high_short(u, acc2) >> 16;
  const u128 acc1 = negative ? one_127 + t1 : one_127 - t1;  // 1/2 at 2^-128
  const u128 t0 = mul_high_short(u, acc1) >> 17;
  return negative ? one_127 + t0 : one_127 - t0;
}

// The same at 2^-254, y at 2^-256.
NELTA_ELEMENTARY_HOT u256 log1p_ratio(const u256& y) {
  const u256 one = u256{{0, 0, 0, u64{1} << 62}};
  u256 p = div_u64(one, 15);
  for (int k = 13; k >= 0; --k) {
    const u256 c = div_u64(one, static_cast<u64>(k + 1));
    p = (k % 2 == 0 ? c : negate(c)) + mul_high_signed(p, y);
  }
  return p;
}

// The value of a signed fixed-point sum at 2^-scale, normalised, with an
// error of err_units at that scale.
template <class M>
NELTA_ELEMENTARY_HOT approximation<M> normalise(const M& sum, int scale, u64 err_units) {
  const M mag = magnitude(sum);
  const int c = leading_zeros(mag);
  const M err = mantissa_traits<M>::from_u64(err_units);
  return {is_negative(sum), mantissa_traits<M>::width - 1 - scale - c, mag << c, err << c};
}

// e' ln 2 + L1 + L2 + y P(y) in two's complement at 2^-scale, within err
// units of that scale.
template <class M>
struct log_sum {
  M value;
  int scale;
  u64 err;
};

NELTA_ELEMENTARY_HOT log_sum<u128> table_sum(const log_reduction_fast& r, u128 p) {
  const u128 yp = mul_high_short(r.y, p);  // |y| P(y) at 2^-126
  const u128 t = entry_value(log_stage1[r.i]) + entry_value(log_stage2[r.j + stage2_centre]) +
                 (r.negative ? -yp : yp);
  if (r.exponent == 0) return {t, 126, 6};
  const u64 k = static_cast<u64>(r.exponent < 0 ? -r.exponent : r.exponent);
  const u128 k_ln2 = mul_shift(ln2_fast, k, 15);  // |e'| ln 2 at 2^-113
  return {(r.exponent < 0 ? -k_ln2 : k_ln2) + shift_right_signed(t, 13), 113, 3};
}

NELTA_ELEMENTARY_HOT log_sum<u256> table_sum(const log_reduction_accurate& r, const u256& p) {
  const u256 y_abs = magnitude(r.y);
  const u256 yp = mul_high(y_abs << 1, p);  // at 2^-254
  const u256 t = entry_value(log_stage1_accurate[r.i]) +
                 entry_value(log_stage2_accurate[r.j + stage2_centre]) +
                 (is_negative(r.y) ? negate(yp) : yp);
  if (r.exponent == 0) return {t, 254, 4};
  const u64 k = static_cast<u64>(r.exponent < 0 ? -r.exponent : r.exponent);
  const u256 k_ln2 = mul_shift(log_ln2_accurate, k, 15);  // at 2^-241
  return {(r.exponent < 0 ? negate(k_ln2) : k_ln2) + shift_right_signed(t, 13), 241, 3};
}

// Both table entries zero, and no multiple of ln 2: x within 2^-17 of 1.
template <class R>
NELTA_ELEMENTARY_HOT bool near_one(const R& r) {
  return r.exponent == 0 && (r.i == 0 || r.i == 256) && r.j == 0;
}

// |y| P(y) normalised, y != 0: |y| at 2^-(width - 1), P at 2^-p_scale.
template <class M>
NELTA_ELEMENTARY_HOT approximation<M> near_one_product(bool negative, const M& y_abs, const M& p, int p_scale,
                                                       u64 err_units) {
  constexpr int width = mantissa_traits<M>::width;
  const int s = leading_zeros(y_abs);
  const M n = mul_high(y_abs << s, p);
  const int c = leading_zeros(n);
  return {negative, width - s - p_scale - c, n << c, mantissa_traits<M>::from_u64(err_units)};
}

NELTA_ELEMENTARY_HOT u128 ratio(const log_reduction_fast& r) { return log1p_ratio(r.y << 17, r.negative); }
NELTA_ELEMENTARY_HOT u256 ratio(const log_reduction_accurate& r) { return log1p_ratio(r.y << 1); }

template <class R, class M>
NELTA_ELEMENTARY_HOT approximation<M> log_of(const R& r, bool exact, u64 near_one_err) {
  const M p = ratio(r);
  if (exact && near_one(r)) {
    if constexpr (mantissa_traits<M>::width == 128)
      return near_one_product(r.negative, r.y, p, 127, near_one_err);
    else
      return near_one_product(is_negative(r.y), magnitude(r.y), p, 254, near_one_err);
  }
  const log_sum<M> s = table_sum(r, p);
  return normalise(s.value, s.scale, s.err);
}

}  // namespace log_detail

// ln x for a finite x > 0, x != 1, in the fast path, within 2^-113.8
// relative near 1, else 6 units of 2^-126 (e' = 0) or 3 of 2^-113.
NELTA_ELEMENTARY_HOT approximation<u128> log_fast(const binary80& x) {
  return log_detail::log_of<log_detail::log_reduction_fast, u128>(log_detail::reduce(x.significand, x.exponent),
                                                                  true, 1u << 15);
}

// The same to about 2^-237 relative.
NELTA_ELEMENTARY_COLD approximation<u256> log_accurate(const binary80& x) {
  return log_detail::log_of<log_detail::log_reduction_accurate, u256>(
      log_detail::reduce(make_u256(static_cast<u128>(x.significand) << 64, 0), x.exponent), true, 32);
}

// The FMA fast path (double-double, u = 2^-53): the same reduction in
// integers, y as a double-double, and the rest in doubles with exact
// products, to a bound of 2^-84 relative, which leaves about 1 call in 2^19
// to the accurate path (it is cold: nothing is gained from a tighter bound).
// The error, relative to ln x (or ln(1 + x)):
//   y: in two's complement, split into floor(y / 2^-67) (|.| < 2^50.01,
//      as |y| < 2^-16.99) and the bits below: all of them for ln x (y at
//      2^-112, exact), those down to 2^-119 for ln(1 + x) (y at 2^-127 and
//      within 2^-126 of the reduction's exact value anyway): y within
//      2^-118.9 absolute, 2^-101.9 of |ln(1 + x)| >= 2^-17.01, and y_hi +
//      y_lo normalised exactly, |y_lo| <= u |y_hi|.
//   P = ln(1 + y) = y - y^2/2 + y^3 (1/3 - y/4 + y^2/5 - y^3/6): the
//      truncation |y|^7 / 7 / (1 - |y|) <= 2^-104.8 |y|; y_hi - y_hi^2/2
//      exactly (fast_two_sum, the square's rounding error kept by an fma);
//      -y_hi y_lo, the cross term of the square, in one product (y_lo^2 <
//      2^-106 y^2 dropped), added to the head's error (each below 2^-51 |y|:
//      2^-104 |y|); the cubic tail from y_hi in doubles (two fmas by
//      Estrin's scheme and a third, the cube, a product), within 4.5u of
//      itself (< 2^-35.5 |y|): 2^-86.3 |y|, and y_lo's share of it, y^2 y_lo
//      (< 2^-87 |y|), left out.  So P is within 2^-85.8 |y|, its tail below
//      2^-35.4 |y|, and |ln(1 + y)| >= |y| (1 - 2^-17.99).
//   H = e' ln 2 + L1 + L2, independent of y: L1, L2, ln 2 double-doubles
//      within 2^-106 relative; e' ln2_hi exact (two_product), e' ln2_lo one
//      fma (u^2 of |e' ln 2|); the high parts added by fast_two_sum (|e' ln
//      2| >= ln 2 > |L1| or e' = 0) and two_sum, exactly; the five low parts
//      (each below u of the terms) with four roundings of u^2 of the terms'
//      magnitudes.  |e' ln 2| + |L1| + |L2| <= 3.1 |ln x|: |ln x| >= 0.34
//      when e' != 0 (and |e' ln 2| + |L1| <= 1.04 for |e'| = 1, nearer
//      |ln x| beyond); when e' = 0 an entry is nonzero only where t (or t / 2
//      folded) is at least half a bin from 1, so that |ln t| is at least
//      about half of |L1| + |L2|.  H within 3.1 * 8 * 2^-106 < 2^-101 of
//      |ln x|.
//   S = H + P: fast_two_sum, exact, as |H| > 2^-16 (1 - 2^-16) >= 2^-17
//      wherever H != 0 (H = L2 for |j| = 1 and nothing else the smallest)
//      and |P| < 2^-16.99; the low parts in the order they are ready:
//      s.lo + p.lo (< 2^-50 |S|, a rounding of 2^-103 |S|), H's with P's
//      tail (< 2^-35.4 |y|: 2^-88.3 |S|), and the two (2^-88.2 |S|); |y| <=
//      1.01 |ln x| wherever H != 0 (|ln x| >= 2^-17.01 there), and H = 0 near
//      1, where S = P.  So S is within 2^-85.8 * 1.01 + 2^-88.3 + 2^-88.2 +
//      2^-101 < 2^-85.2 of |ln x|.  The low parts, P's tail the largest,
//      come to less than 2^-35.3 |S|, and S is left as that sum, for
//      round_sum_to_long_double(), or normalised exactly by a last
//      fast_two_sum for approximation_of().
// The bound taken is 2^-84, for both.
namespace log_detail {

constexpr int dd_bound_bits = 84;

// n * 2^scale, exactly, for 0 <= n < 2^52 and a normal 2^(scale + 52): n in
// the fraction of 2^(scale + 52), which then goes.  (Not a conversion
// instruction: cvtsi2sd keeps the rest of its register, and with it a
// dependence on whatever last wrote there, the previous call's result.)
NELTA_ELEMENTARY_FMA_HOT double scaled(u64 n, int scale) {
  const u64 biased = static_cast<u64>(1023 + 52 + scale) << 52;
  return double_format::from_bits(biased | n) - double_format::from_bits(biased);
}
// The same for a signed |n| < 2^51, in the fraction of 1.5 * 2^(scale + 52).
NELTA_ELEMENTARY_FMA_HOT double scaled_signed(std::int64_t n, int scale) {
  const u64 biased = (static_cast<u64>(1023 + 52 + scale) << 52) | (u64{1} << 51);
  return double_format::from_bits(biased + static_cast<u64>(n)) - double_format::from_bits(biased);
}

// y = (1 + y) - 1 at 2^-point (112 or 127), |y| < 2^-16.99, in two's
// complement, as a double-double: floor(y / 2^-67) (|.| < 2^50.01) and the
// bits below it from 2^-(point - drop) up, 52 of them at most (for point
// 127, log1p's 1 + y, the 8 bits below 2^-119 are dropped).
template <int point>
NELTA_ELEMENTARY_FMA_HOT double_double y_value(const log_stages& s) {
  constexpr int drop = point - 67 > 52 ? point - 67 - 52 : 0;
  const i128 y = static_cast<i128>(s.one_plus_y - (static_cast<u128>(1) << point));
  const double hi = scaled_signed(static_cast<std::int64_t>(y >> (point - 67)), -67);
  const double lo = scaled((low(static_cast<u128>(y)) & ((u64{1} << (point - 67)) - 1)) >> drop, drop - point);
  return fast_two_sum(hi, lo);  // |hi| >= 2^-67 > lo >= 0, or hi = 0
}

// ln(1 + y) for |y| <= 2^-16.997 as hi + lo + tail within 2^-85.8 |y|:
// hi + lo a double-double, the cubic tail below 2^-35.4 |y|, apart so that
// the caller adds it last (it is the last to be ready).
struct log1p_parts {
  double hi, lo, tail;
};
NELTA_ELEMENTARY_FMA_HOT log1p_parts ln_one_plus(const double_double& y) {
  const double square = y.hi * y.hi;
  const double square_error = __builtin_fma(y.hi, y.hi, -square);
  const double_double head = fast_two_sum(y.hi, -0.5 * square);
  // y^3 (1/3 - y/4 + y^2 (1/5 - y/6)), by Estrin's scheme
  const double even = __builtin_fma(y.hi, -0.25, log_dd_third);
  const double odd = __builtin_fma(y.hi, -log_dd_sixth, log_dd_fifth);
  const double tail = (square * y.hi) * __builtin_fma(square, odd, even);
  const double cross = __builtin_fma(-y.hi, y.lo, -0.5 * square_error);
  return {head.hi, head.lo + (y.lo + cross), tail};
}

NELTA_ELEMENTARY_FMA_HOT double_double entry_dd(const log_dd_entry& e) { return {e.hi, e.lo}; }

// e' ln 2 + L1 + L2 as a pair within 2^-101 of |ln x|.
NELTA_ELEMENTARY_FMA_HOT double_double table_sum_dd(const log_stages& r) {
  const double k = double_format::from_bits(0x4338000000000000u + static_cast<u64>(r.exponent)) - 0x1.8p52;
  const double_double k_ln2 = two_product(k, log_ln2_dd.hi);
  const double k_ln2_lo = __builtin_fma(k, log_ln2_dd.lo, k_ln2.lo);
  const double_double l1 = entry_dd(log_stage1_dd[r.i]);
  const double_double l2 = entry_dd(log_stage2_dd[r.j + stage2_centre]);
  const double_double s1 = fast_two_sum(k_ln2.hi, l1.hi);
  const double_double s2 = two_sum(s1.hi, l2.hi);
  return {s2.hi, ((k_ln2_lo + l1.lo) + l2.lo) + (s1.lo + s2.lo)};
}

// e' ln 2 + L1 + L2 + ln(1 + y), within 2^-84 relative, as hi + lo with
// |lo| < 2^-35.3 |hi|, the last sum left to the caller.
template <int point>
NELTA_ELEMENTARY_FMA_HOT double_double log_sum_dd(const log_stages& r) {
  const log1p_parts p = ln_one_plus(y_value<point>(r));
  const double_double h = table_sum_dd(r);
  const double_double s = fast_two_sum(h.hi, p.hi);
  return {s.hi, (s.lo + p.lo) + (h.lo + p.tail)};
}

// ln(1 + x) for 2^-120 <= |x| < 2^-17, x = (-1)^negative m 2^(e - 63), in
// x itself: x's top 53 bits and its 11 below as a double-double (nothing
// in it below 2^-908, so that no double underflows), within 2^-85.5
// relative, as hi + lo with |lo| < 2^-35.3 |hi| (P's tail the most of it),
// the last sum left to the caller.
NELTA_ELEMENTARY_FMA_HOT double_double log1p_series_dd(bool negative, int e, u64 m) {
  const double hi = double_format::normal(negative, e, m >> 11);
  const double lo = scaled(m & 0x7ff, e - 63);
  const log1p_parts p = ln_one_plus({hi, negative ? -lo : lo});
  return {p.hi, p.lo + p.tail};
}

// A nonzero double-double as |hi| + lo', for approximation_of() and
// round_to_long_double(), which take the sign apart.
NELTA_ELEMENTARY_FMA_HOT double_double magnitude(const double_double& v) {
  const double sign = __builtin_copysign(1.0, v.hi);
  return {v.hi * sign, v.lo * sign};
}

}  // namespace log_detail

// The double-double paths' smallest operands (which_fast_path): y^3 and
// y_hi y_lo for |y| >= 2^-119, and for ln(1 + x) the same of x >= 2^-120,
// all above 2^-400.

// ln x for a finite x > 0, x != 1, on the FMA fast path, within 2^-84
// relative.
NELTA_ELEMENTARY_FMA_HOT approximation<u128> log_dd(const binary80& x) {
  const double_double sum = log_detail::log_sum_dd<112>(log_detail::stages(x.significand, x.exponent));
  const double_double v = fast_two_sum(sum.hi, sum.lo);
  return approximation_of(log_detail::magnitude(v), 0, log_detail::dd_bound_bits, v.hi < 0);
}

namespace log_detail {

// 1 + x > 0 for e >= -17, as a significand at 2^-255 and an exponent.  In
// units of 2^(f - 254), f = max(e, 0), x's significand sits at bit
// e - f + 191 >= 174 and 1 at bit 254 - f (dropped when f > 254: x >= 2^255).
template <class M>
struct one_plus_x {
  M significand;
  int exponent;
};
NELTA_ELEMENTARY_HOT one_plus_x<u256> one_plus(bool negative, int e, u64 m, u256*) {
  const int f = e > 0 ? e : 0;
  const u256 x_units = make_u256(0, m) << (e - f + 191);
  const u256 one = f <= 254 ? u256{{1, 0, 0, 0}} << (254 - f) : u256{};
  const u256 sum = negative ? one - x_units : x_units + one;  // > 0 since x > -1
  const int c = leading_zeros(sum);
  return {sum << c, f + 1 - c};
}
// The same in 128 bits for the fast path, units of 2^(f - 126): x at bit
// e - f + 63 >= 46, 1 at bit 126 - f, exact unless f > 126 (x >= 2^127,
// where dropping the 1 is within 2^-127 relative, inside the budget).
NELTA_ELEMENTARY_HOT one_plus_x<u128> one_plus(bool negative, int e, u64 m, u128*) {
  const int f = e > 0 ? e : 0;
  const u128 x_units = static_cast<u128>(m) << (e - f + 63);
  const u128 one = f <= 126 ? static_cast<u128>(1) << (126 - f) : 0;
  // one -+ x_units without a branch on the sign, which is as likely either
  // way: x_units negated in two's complement when x < 0.
  const u128 sign = -static_cast<u128>(negative);
  const u128 sum = one + ((x_units ^ sign) - sign);
  const int c = leading_zeros(sum);
  return {sum << c, f + 1 - c};
}

// x = m * 2^(e - 63), e < -17: P(x) from |x| at 2^-144 (fast) or x at 2^-256
// (accurate), truncated; the bits of x below move P by less than 2^-145
// (2^-257), inside its budget.
NELTA_ELEMENTARY_HOT u128 series_ratio(bool negative, int e, u64 m, u128*) {
  const int shift = e + 81;
  return log1p_ratio(shift >= 0    ? static_cast<u128>(m) << shift
                     : shift > -64 ? static_cast<u128>(m >> -shift)
                                   : 0,
                     negative);
}
NELTA_ELEMENTARY_HOT u256 series_ratio(bool negative, int e, u64 m, u256*) {
  const int shift = e + 193;
  const u256 m256 = make_u256(0, m);
  const u256 x = shift >= 0 ? m256 << shift : shift > -64 ? m256 >> -shift
                                                          : u256{};
  return log1p_ratio(negative ? negate(x) : x);
}

// x P(x) normalised, for e < -17.
template <class M>
NELTA_ELEMENTARY_HOT approximation<M> log1p_series(bool negative, int e, u64 m, int p_scale, u64 err_units) {
  constexpr int width = mantissa_traits<M>::width;
  const M p = series_ratio(negative, e, m, static_cast<M*>(nullptr));
  const M significand = mantissa_traits<M>::from_u64(m) << (width - 64);
  const approximation<M> r = near_one_product(negative, significand, p, p_scale, err_units);
  return {negative, r.exponent + e, r.mantissa, r.err};
}

}  // namespace log_detail

// ln(1 + x) for a finite x > -1, x != 0, a long double or a double decoded.
// |x| < 2^-17: x P(x), the series in x itself, relative to x however small x
// is, err as near 1.  |x| >= 2^-17: 1 + x in 256 bits to the kernel, whose
// absolute error is a small relative one since |ln(1 + x)| >= 2^-17.01; the
// fast path forms 1 + x in 128 bits, within 2^-127 relative (0.5 u above).
template <class Decoded>
NELTA_ELEMENTARY_HOT approximation<u128> log1p_fast(const Decoded& x) {
  const bool negative = x.negative;
  const int e = x.exponent;
  const u64 m = x.significand;
  if (e < -17) return log_detail::log1p_series<u128>(negative, e, m, 127, 1u << 15);
  const log_detail::one_plus_x<u128> sum = log_detail::one_plus(negative, e, m, static_cast<u128*>(nullptr));
  return log_detail::log_of<log_detail::log_reduction_fast, u128>(log_detail::reduce(sum.significand, sum.exponent),
                                                                  false, 0);
}

// ln(1 + x) on the FMA fast path, as log1p_fast, for a finite x > -1,
// |x| >= 2^-120: for |x| < 2^-17, in x itself; else 1 + x in 128 bits to
// the same reduction and sum as ln x.  Within 2^-84 relative, as hi + lo
// with |lo| < 2^-35.3 |hi|, not normalised.
NELTA_ELEMENTARY_FMA_HOT double_double log1p_value_dd(bool negative, int e, u64 m) {
  if (e < -17) return log_detail::log1p_series_dd(negative, e, m);
  const log_detail::one_plus_x<u128> sum = log_detail::one_plus(negative, e, m, static_cast<u128*>(nullptr));
  return log_detail::log_sum_dd<127>(log_detail::stages(sum.significand, sum.exponent));
}

// The same as an approximation, for x != 0 of any size: below 2^-120,
// ln(1 + x) = x within 2^-121 relative.
NELTA_ELEMENTARY_FMA_HOT approximation<u128> log1p_dd(const binary80& x) {
  if (x.exponent < -120)
    return {x.negative, x.exponent, static_cast<u128>(x.significand) << 64,
            static_cast<u128>(1) << (128 - log_detail::dd_bound_bits)};
  const double_double sum = log1p_value_dd(x.negative, x.exponent, x.significand);
  const double_double v = fast_two_sum(sum.hi, sum.lo);
  return approximation_of(log_detail::magnitude(v), 0, log_detail::dd_bound_bits, v.hi < 0);
}

template <class Decoded>
NELTA_ELEMENTARY_COLD approximation<u256> log1p_accurate(const Decoded& x) {
  const bool negative = x.negative;
  const int e = x.exponent;
  const u64 m = x.significand;
  if (e < -17) return log_detail::log1p_series<u256>(negative, e, m, 254, 32);
  const log_detail::one_plus_x<u256> sum = log_detail::one_plus(negative, e, m, static_cast<u256*>(nullptr));
  return log_detail::log_of<log_detail::log_reduction_accurate, u256>(
      log_detail::reduce(sum.significand, sum.exponent), false, 0);
}

// For x^y: ln x for x = significand * 2^(exponent - 63) > 0, significand with
// its top bit set, as +-magnitude * 2^-112 with |error| <= 2^-111 (the sum's
// 3 units of 2^-113 or 6 of 2^-126, and rounding to 2^-112).  Absolute, not
// relative: near x = 1 the result has fewer significant bits.
NELTA_ELEMENTARY_HOT signed_fixed128 log_fixed_fast(u64 significand, int exponent) {
  const log_detail::log_reduction_fast r = log_detail::reduce(significand, exponent);
  const log_detail::log_sum<u128> s = log_detail::table_sum(r, log_detail::ratio(r));
  const int shift = s.scale - 112;
  const u128 mag = log_detail::magnitude(s.value);
  return {log_detail::is_negative(s.value), (mag + (static_cast<u128>(1) << (shift - 1))) >> shift};
}

// The same as +-magnitude * 2^-240 with |error| <= 2^-239.
NELTA_ELEMENTARY_COLD signed_fixed256 log_fixed_accurate(u64 significand, int exponent) {
  const log_detail::log_reduction_accurate r =
      log_detail::reduce(make_u256(static_cast<u128>(significand) << 64, 0), exponent);
  const log_detail::log_sum<u256> s = log_detail::table_sum(r, log_detail::ratio(r));
  const int shift = s.scale - 240;
  const u256 mag = log_detail::magnitude(s.value);
  return {log_detail::is_negative(s.value), (mag + (u256{{1, 0, 0, 0}} << (shift - 1))) >> shift};
}

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
