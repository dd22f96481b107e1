// SPDX-License-Identifier: MIT
// x^y in long double: C99 Annex F's special cases, then |x|^y = e^(y ln|x|)
// from the log and exp kernels (pow.hpp), correctly rounded to nearest
// for every x > 0 and |y| <= 2^14, and within one ulp beyond (where the
// accurate path is still within 2^-160 relative).
//
// x^y can be exactly a long double or exactly halfway between two, unlike
// e^x: then no approximation decides the rounding, and the accurate path
// fails too.  Only then the exact value is looked for in integers (see
// exact_power) and rounded, a midpoint to even.
#include "pow.hpp"
#include "fixed_point.hpp"
#include "nelta/math/tools/elementary.hpp"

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
bool exact_power(bool result_negative, const binary80& x, const binary80& y, long double* out) {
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
    *out = e > 0 ? long_double_format::infinity(result_negative) : long_double_format::zero(result_negative);
    return true;
  }
  return round_nearest<long_double_format>(
      approximation<u128>{result_negative, static_cast<int>(e), value << (128 - length), 0}, out);
}

// x^2 and x^3 for a finite x != 0, exactly in integers and rounded once.
// s^2 has 128 bits, exact in the mantissa; s^3 has 192, of which the top
// 128 are kept with the lowest set if any bit below is (a sticky bit): with
// 64 bits and more beyond the result's, that leaves every comparison with a
// midpoint as it was, and a midpoint still exact.  round_nearest(), with no
// error to allow for, then gives the correctly rounded result (a midpoint to
// even), overflow and underflow included.  Cheaper than the logarithm and
// exponential, which would also find these results exact or near a midpoint
// far more often than for other y.
long double square_or_cube(bool negative, const binary80& x, bool cube) {
  const u128 square = static_cast<u128>(x.significand) * x.significand;  // in [2^126, 2^128)
  approximation<u128> a{negative, 0, 0, 0};
  if (!cube) {  // x^2 = square * 2^(2e - 126)
    const int shift = leading_zeros(square);
    a.exponent = 2 * x.exponent + 1 - shift;
    a.mantissa = square << shift;
  } else {  // x^3 = (top * 2^64 + rest) * 2^(3e - 189), top in [2^125, 2^128)
    const u128 below = static_cast<u128>(low(square)) * x.significand;
    const u128 top = static_cast<u128>(high(square)) * x.significand + high(below);
    const int shift = leading_zeros(top);
    const u64 rest = low(below);
    const u128 kept = shift == 0 ? top : (top << shift) | (rest >> (64 - shift));
    a.exponent = 3 * x.exponent + 2 - shift;
    a.mantissa = kept | ((rest << shift) != 0 ? 1 : 0);
  }
  long double r;
  round_nearest<long_double_format>(a, &r);  // err = 0 always decides
  return r;
}

}  // namespace

long double pow(long double x, long double y) {
  const binary80 dx = decode(x), dy = decode(y);
  // An encoding the x87 takes for no number makes the result NaN, y = 0
  // and x = 1 included.
  if (dx.kind == encoding::invalid || dy.kind == encoding::invalid) return x + y;
  const bool x_zero = dx.kind == encoding::zero, y_zero = dy.kind == encoding::zero;
  const bool x_nan = dx.kind == encoding::nan, y_nan = dy.kind == encoding::nan;
  const bool x_inf = dx.kind == encoding::infinity, y_inf = dy.kind == encoding::infinity;
  // |x| against 1, for the infinite y and the sign of ln|x|.
  const bool x_abs_one = dx.exponent == 0 && dx.significand == u64{1} << 63;
  const bool x_abs_below_one = dx.exponent < 0;

  // pow(x, +-0) = 1 and pow(+1, y) = 1, even for a NaN.
  if (y_zero || (!dx.negative && x_abs_one)) return 1.0L;
  if (x_nan || y_nan) return x + y;
  const long double inf = long_double_format::infinity(false);
  if (y_inf) {
    if (x_abs_one) return 1.0L;  // pow(-1, +-inf)
    return (x_abs_below_one != dy.negative) ? 0.0L : inf;
  }
  const int kind = integer_kind(dy);  // y finite and nonzero from here on
  const bool odd = kind == 1;
  if (x_zero || x_inf) {
    // 0^y and inf^y: zero or infinity, negative for a negative x and odd y.
    const bool result_negative = dx.negative && odd;
    const bool infinite = x_zero == dy.negative;
    return infinite ? long_double_format::infinity(result_negative) : long_double_format::zero(result_negative);
  }
  if (dx.negative && kind == 0) return __builtin_nanl("");  // (-x)^(non-integer)
  const bool result_negative = dx.negative && odd;
  if (x_abs_one) return result_negative ? -1.0L : 1.0L;  // (-1)^integer
  const bool two = dy.significand == u64{1} << 63, three = dy.significand == u64{3} << 62;
  if (!dy.negative && dy.exponent == 1 && (two || three)) return square_or_cube(result_negative, dx, three);

  long double result;
  approximation<u128> fast = pow_fast(dx, dy);
  fast.negative = result_negative;
  if (round_nearest<long_double_format>(fast, &result)) return result;
  approximation<u256> accurate = pow_accurate(dx, dy);
  accurate.negative = result_negative;
  if (round_nearest<long_double_format>(accurate, &result)) return result;
  if (exact_power(result_negative, dx, dy, &result)) return result;
  // Not reached for |y| <= 2^14 unless x^y lies within 2^-216 of a midpoint
  // without being one; beyond, the accurate value is within one ulp anyway.
  accurate.err = u256{};
  round_nearest<long_double_format>(accurate, &result);
  return result;
}

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
long double tools::pow(long double x, long double y) { return elementary::pow(x, y); }
#endif

}  // namespace math
}  // namespace nelta
