// SPDX-License-Identifier: MIT
// The library's own x^y in long double, correctly rounded to nearest for
// |y| <= 2^14 and within one ulp beyond, and its two approximations, which
// the tests check against MPFR.  Hidden; the library reaches it through
// nelta/math/tools/elementary.hpp.
//
// |x|^y = e^(y ln|x|) for finite x != 0, |x| != 1 and finite y != 0: the
// logarithm kernel, the product y ln|x| in fixed point and the exp kernel,
// with the error bound of the whole, in the form round_nearest() takes.
//
// x and y decoded (fixed_point.hpp), x = sx * 2^(ex - 63) and |y| = sy *
// 2^(ey - 63); x's sign is the caller's (it gives the result's), and the
// approximations are of |x|^y.
//
// Error of t = y ln x.  ln x comes within 2^-111 (fast) or 2^-239 (accurate)
// absolute, so y ln x within |y| times that, |y| < 2^(ey + 1); the product is
// exact and its shift to the fixed point drops less than one unit.  So t is
// off by at most 2^(ey + 2) + 1 units of 2^-112 (2^-240).  An error d in t
// is a relative error below d (1 + 2^-10) in e^t for d < 2^-10, that is
// d * 2^16 (1 + 2^-10) units of the exp kernel's 128-bit (256-bit)
// mantissa, added to the kernel's own bound.  For |y| <= 2^14 the fast path
// is so within 2^-96 relative and the accurate one within 2^-216.
//
// For |y| >= 2^32 that absolute bound would grow past what rounding needs
// (from 2^46 on the fast path could decide nothing), so there the fast path
// takes ln x to a relative bound instead, log_fast's: ln x = M * 2^(E - 127)
// within err units of M's last bit.  t = sy M 2^(ey - 63 + E - 127) is
// exact before its shift to 2^-112, and off from y ln x by at most
// 2^(ey + 1) err 2^(E - 127), err 2^(ey + E - 14) units of 2^-112, plus the
// shift's one.  A finite result has |t| < 11500 < 2^13.49 and |t| >=
// 2^(ey + E), so ey + E <= 13 and t's error is at most ceil(err / 2^(14 - ey
// - E)) + 1 <= (err >> (14 - ey - E)) + 2 units: a few units, where the
// absolute bound gave 2^(ey + 2).
//
// Beyond |t| = 11500 the result is far past overflow (ln LDBL_MAX =
// 11356.5) or rounds to zero (ln 2^-16446 = -11399.5), whatever t's error:
// that needs |y| < 2^80, and so for ey >= 80 it is always the case (a long
// double x != 1 has |ln x| > 2^-65).  The fast path then returns an
// approximation at exponent +-2^20, which round_nearest() takes to +-inf or
// +-0.
#ifndef NELTA_MATH_ELEMENTARY_POW_HPP
#define NELTA_MATH_ELEMENTARY_POW_HPP

#include "double_double.hpp"
#include "exp_kernel.hpp"
#include "fixed_point.hpp"
#include "log_kernel.hpp"

namespace nelta {
namespace math {
namespace elementary {

extended pow(extended x, extended y);
// The whole function with the given fast path (pow() chooses it): the same
// result on either.
extended pow_on(fast_path path, extended x, extended y);
// The double-double fast path's approximation of |x|^y (pow.cpp), for a CPU
// with FMA where SSE arithmetic rounds to nearest, for the same arguments as
// pow_fast.
approximation<u128> pow_fast_fma(binary80 x, binary80 y);

namespace pow_detail {

// 11500 in units of 2^-112.
constexpr u128 saturation_112 = static_cast<u128>(11500) << 112;

// The kernel's bound grown by t's error of t_err units of 2^-112 (2^-240):
// t_err * 2^16 * (1 + 2^-10), rounded up.
template <class M>
M grown_by(const M& kernel_err, const M& t_err) {
  return kernel_err + (t_err << 16) + (t_err << 6) + mantissa_traits<M>::bit(0);
}

// The same for t's error d = 2^(ey + 2) + 1 units (at most 2 for tiny y),
// ey < 80.
template <class M>
M grown_bound(const M& kernel_err, int ey) {
  using traits = mantissa_traits<M>;
  return grown_by(kernel_err, (ey + 2 >= 0 ? traits::bit(ey + 2) : traits::bit(0)) + traits::bit(0));
}

// t = floor(m * s / 2^n) at 2^-112, from the 192-bit product of a 128-bit
// and a 64-bit factor in two 64 x 64-bit multiplications:
// false when |t| >= 11500, where the result saturates (see above).  A
// negative n makes t larger than m * s / 2^64 >= 2^126 for the normalised m
// of log_fast, so it saturates too.
NELTA_ELEMENTARY_HOT bool t_at_112(u128 m, u64 s, int n, u128* t) {
  if (n < 0) return false;
  const u128 low_product = static_cast<u128>(low(m)) * s;
  // the product's top 128 bits: below (2^64 - 1)^2 + 2^64 < 2^128
  const u128 upper = static_cast<u128>(high(m)) * s + high(low_product);
  u128 shifted;
  if (n >= 64) {
    shifted = n - 64 >= 128 ? 0 : upper >> (n - 64);
  } else {
    if ((upper >> (64 + n)) != 0) return false;  // 2^128 or more
    shifted = (upper << (64 - n)) | (low(low_product) >> n);
  }
  if (shifted >= saturation_112) return false;
  *t = shifted;
  return true;
}

}  // namespace pow_detail

// |x|^y beyond the range: 2^(+-2^20), exactly.
inline approximation<u128> pow_saturated(bool negative) {
  return {false, negative ? -(1 << 20) : 1 << 20, mantissa_traits<u128>::bit(127), 0};
}

// |y| >= 2^32: ln x to log_fast's relative bound (see above).
NELTA_ELEMENTARY_COLD approximation<u128> pow_fast_huge_y(const binary80& x, const binary80& y) {
  using namespace pow_detail;
  const approximation<u128> ln = log_fast(x);
  const bool negative = ln.negative != y.negative;
  if (y.exponent >= 80) return pow_saturated(negative);
  // t at 2^-112: sy * M * 2^(ey + E - 78)
  u128 t;
  if (!t_at_112(ln.mantissa, y.significand, 78 - y.exponent - ln.exponent, &t)) return pow_saturated(negative);
  const int k = 14 - y.exponent - ln.exponent;  // >= 1 here, as ey + E <= 13
  const u128 t_err = (k >= 128 ? 0 : ln.err >> k) + 2;
  approximation<u128> a = exp_fixed_fast({negative, t});
  a.err = grown_by<u128>(a.err, t_err);
  return a;
}

NELTA_ELEMENTARY_HOT approximation<u128> pow_fast(const binary80& x, const binary80& y) {
  using namespace pow_detail;
  if (y.exponent >= 32) return pow_fast_huge_y(x, y);
  const u64 sx = x.significand, sy = y.significand;
  const int ex = x.exponent, ey = y.exponent;
  const bool y_negative = y.negative;
  const signed_fixed128 ln = log_fixed_fast(sx, ex);
  const bool negative = ln.negative != y_negative;
  // y ln x at 2^-112: sy * magnitude * 2^(ey - 63), ey < 32.
  u128 t;
  if (!t_at_112(ln.magnitude, sy, 63 - ey, &t)) return pow_saturated(negative);
  approximation<u128> a = exp_fixed_fast({negative, t});
  a.err = grown_bound<u128>(a.err, ey);
  return a;
}

// Only for arguments whose fast result is finite (|t| < 11500 + 2^-60).
NELTA_ELEMENTARY_COLD approximation<u256> pow_accurate(const binary80& x, const binary80& y) {
  using namespace pow_detail;
  const u64 sx = x.significand, sy = y.significand;
  const int ex = x.exponent, ey = y.exponent;
  const bool y_negative = y.negative;
  const signed_fixed256 ln = log_fixed_accurate(sx, ex);
  const bool negative = ln.negative != y_negative;
  // sy * magnitude * 2^(ey - 63) at 2^-240: 320 bits before the shift, fewer
  // than 254 after it.
  u64 carry;
  const u256 product = mul_u64(ln.magnitude, sy, &carry);
  const int n = 63 - ey;  // right shift; a left one drops only zeros
  u256 t;
  if (n <= 0)
    t = product << -n;
  else if (n < 256)
    t = (product >> n) + (u256{{carry, 0, 0, 0}} << (256 - n));
  else if (n < 320)
    t = u256{{carry >> (n - 256), 0, 0, 0}};
  else
    t = u256{};
  approximation<u256> a = exp_fixed_accurate({negative, t});
  a.err = grown_bound<u256>(a.err, ey);
  return a;
}

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
