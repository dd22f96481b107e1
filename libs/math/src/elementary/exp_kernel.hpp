// SPDX-License-Identifier: MIT
// e^t for a signed fixed-point t, the kernel of exp and pow.
//
// Both versions return e^t as an approximation (fixed_point.hpp) with the
// kernel's bound for an exact t, which the callers grow by t's own error.
// The fast one works in 128-bit fixed point (relative error below 2^-113),
// the accurate one in 256-bit fixed point (below 2^-232).
//
// Fast method.  With k' = floor(t * 2^17 / ln2),
//   e^t = 2^(k' >> 17) * 2^(i/256) * 2^(j/2^17) * e^r,
//   i = bits 9..16 of k', j = bits 0..8, r = t - k' * ln2/2^17 in [0, 2^-17.52),
// the two powers of two from tables and e^r - 1 from its Taylor polynomial of
// degree 5.  All arithmetic is unsigned (or two's complement) integer
// arithmetic, exact apart from the truncations the bound counts.
//
// Accurate method.  With k = floor(t / ln2) and r = t - k * ln2 in [0, ln2),
//   e^t = 2^k * (e^(r/2^16))^(2^16),
// e^(r/2^16) from 13 Taylor terms, then squared 16 times.  No table: the
// path is rare, and the squarings cost less than a reader's trust in another
// table.
#ifndef NELTA_MATH_ELEMENTARY_EXP_KERNEL_HPP
#define NELTA_MATH_ELEMENTARY_EXP_KERNEL_HPP

#include <cstdint>

#include "exp_tables.hpp"
#include "fixed_point.hpp"

namespace nelta {
namespace math {
namespace elementary {

// Bound on |m - exact| of exp_fixed_fast, units of m's last bit.
//
// For exact t, with L = ln2/2^17 and r < L + 2^-127 < 2^-17.52 (all errors
// absolute unless said relative; m is at most 2^128, so a relative error d
// is d * 2^128 units):
//   r:            the low part's floor, < 2^-128 (+ 2^-161 from ln2);
//   r^2:          two floors 2^-128, plus 2r times r's error, < 2^-144;
//   q = 1/6 + r/24 + r^2/120 in 64 bits: the constants 2^-65 each, two
//                 floors 2^-64, r cut to 64 bits 2^-64/24: < 1.6 * 2^-64,
//                 and it is multiplied by r^3 < 2^-52.5, so < 2^-115.8;
//   a = 1/2 + r q: one floor and q's r error, < 2^-127 (the q error is above);
//   r^2 * a:      floor 2^-128, and r^2 times a's error;
//   truncation:   r^6/720 * e^r < 2^-114.66;
//   so p = e^r - 1 is within 2^-114.66 + 2^-115.8 + 6 * 2^-128 < 2^-114.11.
//   2^(i/256) * 2^(j/2^17): two table roundings 2^-128 relative each and a
//                 floor of 2^-126 relative;
//   P * (1 + p):  P p without its low words' product, and three floors,
//                 < 3 units of 2^-126, 2^-124.4 relative.
// Relative error < 2^-114.11 + 2^-125.4 + 2^-124.4 < 2^-114.05, that is
// under 2^13.95 units; the bound doubles it, and the tests check it against
// MPFR (about 12270 units is the largest seen over 10^7 arguments).
constexpr u128 exp_fast_err = static_cast<u128>(1) << 15;

// e^t for t = +-magnitude * 2^-112 with |t| < 2^14.
NELTA_ELEMENTARY_HOT approximation<u128> exp_fixed_fast(signed_fixed128 t) {
  using namespace exp_detail;
  const u128 x = t.negative ? 0 - t.magnitude : t.magnitude;  // two's complement
  // k' from the top 64 bits, x / 2^64 (units of 2^-48, rounded down): its
  // error stays below 2^-30, so k' is off by at most one, put right below.
  const std::int64_t top = static_cast<std::int64_t>(high(x));
  std::int64_t k = static_cast<std::int64_t>((static_cast<__int128>(top) * inverse_ln2) >> 93);
  // r = t - k' L in units of 2^-128, modulo 2^128: the exact r is below 2^111,
  // so the wrapped parts cancel.  floor(k' * low / 2^64) makes r at most one
  // unit too large, never too small.
  const u128 step = value(ln2_step);
  u128 r;
  for (;;) {
    const u128 low_part =
        static_cast<u128>((static_cast<__int128>(k) * static_cast<__int128>(ln2_step_low)) >> 64);
    r = (x << 16) - static_cast<u128>(static_cast<__int128>(k)) * step - low_part;
    if (static_cast<__int128>(r) < 0)
      --k;
    else if (r >= step + 2)
      ++k;
    else
      break;
  }
  // now 0 <= r < L + 2^-127
  const std::int64_t index = k & 0x1ffff;
  const int e = static_cast<int>(k >> 17);  // floor

  // p = e^r - 1 = r + r^2 (1/2 + r q), q = 1/6 + r (1/24 + r/120): q only
  // needs 64 bits, since r^3 q is below 2^-52.
  const u64 r64 = high(r);  // r in units of 2^-64
  const u64 inner = inverse_4_factorial + high(static_cast<u128>(r64) * inverse_5_factorial);
  const u64 q = inverse_3_factorial + high(static_cast<u128>(r64) * inner);
  const u128 rq = (static_cast<u128>(high(r)) * q) + (static_cast<u128>(low(r)) * q >> 64);
  const u128 a = (static_cast<u128>(1) << 127) + rq;
  // r^2 from three products: r < 2^111, so its high word is below 2^47 and
  // twice the cross product fits in 128 bits.
  const u128 cross = static_cast<u128>(high(r)) * low(r);
  const u128 square = static_cast<u128>(high(r)) * high(r) +
                      (((cross << 1) + high(static_cast<u128>(low(r)) * low(r))) >> 64);
  const u128 p = r + mul_high(square, a);

  // 2^(index/2^17) in units of 2^-126, below 2, then times 1 + p.
  const u128 power = mul_high(value(exp2_coarse[index >> 9]), value(exp2_fine[index & 511]));
  // power * p without the product of the low words, below 2^64 in units of
  // 2^-128 and so under one unit of 2^-126.
  const u128 power_p = static_cast<u128>(high(power)) * high(p) +
                       ((static_cast<u128>(high(power)) * low(p) >> 64) +
                        (static_cast<u128>(low(power)) * high(p) >> 64));
  const u128 result = power + power_p;  // in [2^126, 2^128)
  if (result >> 127) return {false, e + 1, result, exp_fast_err};
  return {false, e, result << 1, exp_fast_err};
}

// Bound on |m - exact| of exp_fixed_accurate, units of m's last bit.
//
// For exact t, in units of 2^-254 (v near 1, so absolute is relative):
//   r = t - k ln2:  the low part's floor, one unit (+ 2^-60 from ln2);
//   s = r/2^16:     cut to 2^-256 for the products and to 2^-254 for the
//                   first term, one unit;
//   terms 2..13:    s^n/n! by term * s then / n, two floors each, < 2 units
//                   (the inherited error shrinks by s < 2^-16.5 per term);
//   truncation:     s^14/14! < 2^-267;
// so e^s is within 25 units < 2^-249.35.  A squaring doubles the relative
// error and adds its floor, 2^-252 (v^2 < 4 in units of 2^-252), so sixteen
// of them give 2^16 * (2^-249.35 + 2^-252) < 2^-233.1 relative: under 2^22.9
// units of m.  The bound doubles it.  That is far more than e^x needs (the
// published binary80 worst cases need about 2^-141) and leaves a wide margin
// for pow's arguments, whose worst cases nobody has listed.
constexpr u256 exp_accurate_err = {{u64{1} << 24, 0, 0, 0}};

// e^t for t = +-magnitude * 2^-240 with |t| < 2^14.
NELTA_ELEMENTARY_COLD approximation<u256> exp_fixed_accurate(const signed_fixed256& t) {
  using namespace exp_detail;
  const u256 zero{};
  const u256 x = t.negative ? zero - t.magnitude : t.magnitude;
  const std::int64_t top = static_cast<std::int64_t>(x.limb[3]);  // units of 2^-48
  std::int64_t k = static_cast<std::int64_t>((static_cast<__int128>(top) * inverse_ln2) >> 110);
  // r = t - k ln2 in units of 2^-254 modulo 2^256 (the exact r is below
  // 2^254); the low part rounded so that r is at most one unit too large.
  const u256 ln2_plus_2 = ln2_accurate + u256{{2, 0, 0, 0}};
  u256 r;
  for (;;) {
    const u64 magnitude = static_cast<u64>(k < 0 ? -k : k);
    u64 carry;
    u256 multiple = mul_u64(ln2_accurate, magnitude, &carry);
    u64 low_part = high(static_cast<u128>(magnitude) * ln2_accurate_low);
    if (k < 0) {
      low_part += 1;  // ceiling, as -k ln2 is added
      r = (x << 14) + multiple + u256{{low_part, 0, 0, 0}};
    } else {
      r = (x << 14) - multiple - u256{{low_part, 0, 0, 0}};
    }
    if (r.limb[3] >> 63)
      --k;
    else if (!(r < ln2_plus_2))
      ++k;
    else
      break;
  }
  // now 0 <= r < ln2 + 2^-253
  const u256 s = r >> 14;                         // r/2^16 in units of 2^-256
  u256 term = r >> 16;                            // r/2^16 in units of 2^-254
  u256 v = u256{{0, 0, 0, u64{1} << 62}} + term;  // 1 + s
  for (u64 n = 2; n <= 13; ++n) {
    term = div_u64(mul_high(term, s), n);
    v = v + term;
  }
  for (int i = 0; i < 16; ++i) v = mul_high(v, v) << 2;  // v < 2 + 2^-230
  const int e = static_cast<int>(k);
  if (v.limb[3] >> 63) return {false, e + 1, v, exp_accurate_err};
  return {false, e, v << 1, exp_accurate_err};
}

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
