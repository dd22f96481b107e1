// SPDX-License-Identifier: MIT
// e^x in long double, correctly rounded to nearest for every argument.
//
// x is turned into the kernel's fixed-point argument, exactly when that can
// be (always for the accurate path, for |x| >= 2^-49 in the fast one), and
// the kernel's approximation rounded by round_nearest(), which also gives the
// subnormal results, the overflow to +inf and the underflow to +0.  The
// accurate path runs only when the fast one cannot decide the rounding: about
// once in 2^48 calls.  Where the CPU has FMA and SSE arithmetic rounds to
// nearest, a double-double fast path takes the integer one's place, its
// result rounded straight from its two doubles; it leaves about one call in
// 2^32 (and the subnormal results, the overflows and the results next to a
// power of two) to round_nearest() and the accurate path.
#include "exp.hpp"

#include <cstdint>

#include "double_double.hpp"
#include "exp_kernel.hpp"
#include "exp_tables.hpp"
#include "fixed_point.hpp"
#include "nelta/math/tools/elementary.hpp"

namespace nelta {
namespace math {
namespace elementary {

namespace {

// Fast path: |x| in units of 2^-112.  Below 2^-49 the shift drops bits of x,
// under one unit: a relative error of 2^-112 in e^x, 2^16 units of m.
NELTA_ELEMENTARY_HOT approximation<u128> fast(const binary80& x) {
  const int shift = x.exponent + 49;
  const u128 magnitude =
      shift >= 0 ? static_cast<u128>(x.significand) << shift : static_cast<u128>(x.significand >> -shift);
  approximation<u128> a = exp_fixed_fast({x.negative, magnitude});
  if (shift < 0) a.err += static_cast<u128>(1) << 16;
  return a;
}

// Double-double fast path, for 2^-66 <= |x| < 11400.
//
//   e^x = 2^(k >> 14) * 2^(i/128) * 2^(j/2^14) * e^r,
//   k = round(x * 2^14/ln2), i = bits 7..13 of k, j = bits 0..6,
//   r = x - k L with L = ln2/2^14, |r| < 2^-15.52,
// the two powers of two from tables of double_doubles and e^r - 1 from its
// Taylor polynomial of degree 5.  Errors in units of u = 2^-53 where that
// reads better, otherwise as powers of two; absolute unless said relative.
//
// Reduction.  x = xh + xl exactly (xh its top 53 bits, xl its low 11, so
// xh is a multiple of 2^(e-52) and xl one of 2^(e-63) below 2^(e-52), for
// x's exponent e <= 13).  k = round(xh 2^14/ln2) with the constant's
// rounding, |xh 2^14/ln2 - k| <= 1/2 + 2^-23.9, so |xh - k L| < 2^-15.52 and
// |k| < 2^28.01.  L = C1 + C2 + C3 + C4 (exp_tables.hpp), C1..C3 with 24
// bits each: k C1, k C2, k C3 are exact, and so are the three differences
// below (each one fma), so that all of r is exact but for C4.
//   a = xh - k C1: for |k| >= 1, xh is within (|k| +- 1/2)(1 +- 2^-51.9) L
//       and C1 <= L (1 - 2^-50) (checked by the generator), so k C1 / 2 <=
//       xh <= 2 k C1 and the difference is exact (Sterbenz); for k = 0 it is
//       xh.
//   b = a - k C2 = xh - k (C1 + C2), below 2^-15.52 + |k| 2^-62 < 2^-15.5:
//       a multiple of 2^-62 for e >= -10 (2^46.5 units), and for e < -10, k
//       is 0 (b = xh) or |x| >= L/2 > 2^-16 and b is a multiple of 2^(e-52)
//       >= 2^-68 (2^52.5 units): exact.
//   c = xl - k C3: both multiples of 2^-86 once k != 0 (e >= -16), |c| <
//       2^-39 + 2^-33.99 < 2^(53-86): exact; for k = 0 it is xl.
//   (rh, rl) = two_sum(b, c), exactly; rl -= k C4: the product and the
//       difference each rounded by 2^-111, C4's own error times |k| below
//       2^-114.  r = rh + rl within 2^-109.9, |rh| < 2^-15.52, |rl| < 2^-57.9
//       (not renormalised: the polynomial takes rl where it matters).
//
// Polynomial, p = e^r - 1 = ph + pl + tail:
//   ph = fl(rh + rh^2/2) in one fma from h = rh/2 (the halved sum of b and
//       c, exact), and e1 = rh + rh^2/2 - ph within 2^-122 (rh - ph is exact,
//       Sterbenz, and the fma rounds only the rest, below 2^-69);
//   pl = e1 + rl (1 + ph), for rl (1 + rh + rh^2/2), rounded by 2^-111
//       twice (ph's own error times rl is below 2^-126);
//   tail = (sh rh) S, sh = fl(rh^2), S = 1/3! + rh/4! + rh^2/5! (two fmas):
//       the coefficients' roundings and the fmas', 2^-56 each, make S within
//       2^-54.4 of its value (near 1/6: 2^-51.8 relative), sh rh within 2u
//       of rh^3; so 2^-50.9 of r^3/6 < 2^-49.15, 2^-100.05, and the last
//       product's rounding, 2^-103;
//   left out: r^6/6! e^r (2^-102.6), rh^3 rl/6 and rl^2/2 (below 2^-107).
// So |p - (ph + pl + tail)| < 2^-99.7; |p| < 2^-15.5, |pl| < 2^-57.
//
// Result, relative: T = 2^(i/128) 2^(j/2^14) = Th + Tl, Th = fl(T1h T2h),
// Tl = its error plus the cross terms T1h T2l + T1l T2h: multiply()'s value
// before its renormalisation (double_double.hpp), within 4u^2, and the
// tables 2^-106 each: 2^-103.4; |Tl| < 2^-50.9.  T (1 + p) = (Th + Th ph) +
// (Tl + Tl ph) + T tail + T pl: hi = fl(Th + Th ph) in one fma and its
// error in another, within 2^-105 (Th - hi is exact, Sterbenz, and the fma
// rounds only the rest, below 2^-52); Tl + Tl ph in one fma and its sum
// with hi's error, 2^-104 each; T tail and T pl then added in one fma each,
// in that order (pl is the last term ready), T there as fl(Th + Tl)
// (2^-102 for both), each rounded by 2^-102.  In all, under 2^-98.8
// relative (1 + p above 1 - 2^-15.5 changes nothing visible); the bound
// says 2^-97.
constexpr int exp_fast_fma_bound_bits = 97;

// e^x = (value.hi + value.lo) * 2^scale as computed above, value.hi in
// [0.99998, 2.0001], value.lo not renormalised (below 2^-48).
struct exp_double_double {
  double_double value;
  int scale;
};

NELTA_ELEMENTARY_FMA_HOT exp_double_double fast_fma_unrounded(const binary80& x) {
  using namespace exp_detail;
  // xh and xl from x's fields, without a conversion for xh
  const u64 sign = u64{x.negative} << 63;
  const u64 fraction = (x.significand >> 11) & ((u64{1} << 52) - 1);
  const double xh = double_format::from_bits(sign | (static_cast<u64>(x.exponent + 1023) << 52) | fraction);
  const double low_unit = double_format::from_bits(sign | (static_cast<u64>(x.exponent + 1023 - 63) << 52));
  const double xl = static_cast<double>(static_cast<std::int64_t>(x.significand & 0x7ff)) * low_unit;
  // k rounded to nearest by the addition of 1.5 * 2^52, and read from the
  // sum's low bits (sooner than a conversion of kd)
  const double shifted = __builtin_fma(xh, inverse_ln2_step, 0x1.8p52);
  const double kd = shifted - 0x1.8p52;
  const auto k = static_cast<std::int64_t>(double_format::to_bits(shifted) - double_format::to_bits(0x1.8p52));
  const double b =
      __builtin_fma(-kd, ln2_step_parts[1], __builtin_fma(-kd, ln2_step_parts[0], xh));
  const double c = __builtin_fma(-kd, ln2_step_parts[2], xl);
  double_double r = two_sum(b, c);
  r.lo = __builtin_fma(-kd, ln2_step_parts[3], r.lo);
  const double half = __builtin_fma(0.5, b, 0.5 * c);  // rh / 2, exactly

  const double head = __builtin_fma(half, r.hi, r.hi);
  const double p_low = __builtin_fma(half, r.hi, r.hi - head) + __builtin_fma(r.lo, head, r.lo);
  const double square = r.hi * r.hi;
  const double series =
      __builtin_fma(square, inverse_factorials[2], __builtin_fma(r.hi, inverse_factorials[1], inverse_factorials[0]));
  const double tail = (square * r.hi) * series;

  const double_double& coarse = exp2_128ths[(k >> 7) & 127];
  const double_double& fine = exp2_16384ths[k & 127];
  const double_double power = two_product(coarse.hi, fine.hi);
  const double power_lo = power.lo + __builtin_fma(coarse.hi, fine.lo, coarse.lo * fine.hi);
  const double hi = __builtin_fma(power.hi, head, power.hi);
  const double hi_error = __builtin_fma(power.hi, head, power.hi - hi);
  const double power_sum = power.hi + power_lo;
  const double low = __builtin_fma(
      power_sum, p_low, __builtin_fma(power_sum, tail, hi_error + __builtin_fma(power_lo, head, power_lo)));
  return {{hi, low}, static_cast<int>(k >> 14)};
}

NELTA_ELEMENTARY_FMA_HOT approximation<u128> fast_fma(const binary80& x) {
  const exp_double_double y = fast_fma_unrounded(x);
  return approximation_of(fast_two_sum(y.value.hi, y.value.lo), y.scale, exp_fast_fma_bound_bits, false);
}

// Accurate path: x in units of 2^-240 is exact (shift >= 111).
NELTA_ELEMENTARY_COLD approximation<u256> accurate(const binary80& x) {
  return exp_fixed_accurate({x.negative, u256{{x.significand, 0, 0, 0}} << (x.exponent + 177)});
}

NELTA_ELEMENTARY_COLD extended exp_accurate_rounded(const binary80& x) {
  // e^x is never a midpoint for x != 0 (Lindemann), and the published worst
  // cases are decided far sooner than the bound allows.
  return round_accurate<extended_format>(accurate(x));
}

// What round_to_long_double leaves: the subnormal results, overflow, a result
// next to a power of two, and the hard cases.
NELTA_ELEMENTARY_COLD NELTA_ELEMENTARY_FMA extended exp_from_double_double_rare(
    bool negative, int exponent, u64 significand) {
  const binary80 x{negative, exponent, significand, encoding::finite};
  extended result;
  if (round_nearest<extended_format>(fast_fma(x), &result)) return result;
  return exp_accurate_rounded(x);
}

// Either fast path rounded, and the accurate one where that cannot decide,
// each in a function of its own that takes x's fields in registers (a
// binary80 passed whole goes through the stack, and its reload waits for
// the stores), so that exp itself saves no registers.  The double-double
// one is compiled for FMA.
NELTA_ELEMENTARY_COLD extended exp_from_integer_path(bool negative, int exponent, u64 significand) {
  const binary80 x{negative, exponent, significand, encoding::finite};
  extended result;
  if (round_nearest<extended_format>(fast(x), &result)) return result;
  return exp_accurate_rounded(x);
}
NELTA_ELEMENTARY_COLD NELTA_ELEMENTARY_FMA extended exp_from_double_double_path(
    bool negative, int exponent, u64 significand) {
  const exp_double_double y = fast_fma_unrounded({negative, exponent, significand, encoding::finite});
  extended result;
  if (round_to_long_double(y.value, y.scale, exp_fast_fma_bound_bits, false, &result)) return result;
  return exp_from_double_double_rare(negative, exponent, significand);
}

}  // namespace

approximation<u128> exp_fast(const binary80& x) { return fast(x); }
NELTA_ELEMENTARY_FMA approximation<u128> exp_fast_fma(const binary80& x) { return fast_fma(x); }
approximation<u256> exp_accurate(const binary80& x) { return accurate(x); }

// The double-double path's smallest operands, for |x| near 2^-66, are
// rh^2 rl and the like, above 2^-270: none is subnormal (which_fast_path).

// e^x for a finite x, from the range tests on.
NELTA_ELEMENTARY_HOT extended exp_finite(const binary80& b, fast_path path) {
  // |x| < 2^-66: e^x is within 2^-65.9 of 1, closer than the midpoints
  // 1 - 2^-65 and 1 + 2^-64 on either side.  Subnormal x land here.
  if (b.exponent < -66) return extended(1);
  // Beyond ln(LDBL_MAX) = 11356.52 the result overflows, below
  // ln(2^-16446) = -11399.50 (half the smallest subnormal) it rounds to 0.
  if (b.exponent >= 13) {
    if (!b.negative && (b.exponent > 13 || b.significand >= 0xb174000000000000u))  // 11357
      return extended_infinity;
    if (b.negative && (b.exponent > 13 || b.significand >= 0xb220000000000000u))  // 11400
      return extended(0);
  }
  if (path == fast_path::double_double)
    return exp_from_double_double_path(b.negative, b.exponent, b.significand);
  return exp_from_integer_path(b.negative, b.exponent, b.significand);
}

// e^x whole: inlined into exp and exp_on, so that x is decoded where the
// caller left it.
NELTA_ELEMENTARY_HOT extended exp_with(fast_path path, extended x) {
  const binary80 b = decode(x);
  if (b.kind != encoding::finite) {
    switch (b.kind) {
      case encoding::zero:
        return extended(1);
      case encoding::infinity:
        return b.negative ? extended(0) : x;
      case encoding::nan:
        return x + x;  // quietened
      default:
        return invalid_operand(x);
    }
  }
  return exp_finite(b, path);
}

extended exp_on(fast_path path, extended x) { return exp_with(path, x); }
extended exp(extended x) { return exp_with(which_fast_path(), x); }

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
tools::extended tools::exp(extended x) { return elementary::exp(x); }
tools::extended tools::exp_of_fields(bool negative, int exponent, std::uint64_t significand) {
  return elementary::exp_finite({negative, exponent, significand, elementary::encoding::finite},
                                elementary::which_fast_path());
}
#endif

}  // namespace math
}  // namespace nelta
