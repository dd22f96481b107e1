// SPDX-License-Identifier: MIT
// Exact operations, inline: floor, trunc, frexp and ldexp for long double,
// trunc for double.
//
// Each is exact by definition (no rounding, or in ldexp one rounding to a
// subnormal), so any correct implementation returns the same bits as the
// C library's.  These avoid the call, and for floor the switch of the x87
// control word that the compiler's own expansion makes around frndint.
// Arguments outside the fast path (zeros and subnormals for frexp, results
// that overflow or vanish for ldexp, infinities and NaNs) go to the C
// library, so its results there, errno included, are kept as they are.
//
// All of them assume the default floating-point environment: rounding to
// nearest and x87 precision at 64 bits, which the library never changes.
#ifndef NELTA_MATH_TOOLS_EXACT_HPP
#define NELTA_MATH_TOOLS_EXACT_HPP

#include <math.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace nelta {
namespace math {
namespace tools {
namespace detail {

constexpr long double two_63 = 9223372036854775808.0L;

// The x87 format: 64-bit significand (explicit leading bit) in bytes 0-7,
// sign and 15-bit biased exponent in bytes 8-9.
inline unsigned sign_exponent(long double x) {
  std::uint16_t se;
  std::memcpy(&se, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof se);
  return se;
}

inline long double with_sign_exponent(long double x, unsigned se) {
  const std::uint16_t bits = static_cast<std::uint16_t>(se);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &bits, sizeof bits);
  return x;
}

// 2^n for -1022 <= n <= 1023, from the bits of a double.
inline long double pow2(int n) {
  const std::uint64_t bits = static_cast<std::uint64_t>(n + 1023) << 52;
  double p;
  std::memcpy(&p, &bits, sizeof p);
  return p;
}

}  // namespace detail

// From 2^63 on every long double is a whole number.  Below it, (a + 2^63) -
// 2^63 is a rounded to the nearest whole number: the sum lies in [2^63, 2^64),
// where the unit in the last place is 1, and the difference is exact.  The
// result is then moved by one where rounding went the wrong way; the sign is
// handled on |x|, so that either zero keeps its sign.

inline long double floor(long double x) {
  const long double a = std::fabs(x);
  if (!(a < detail::two_63)) return x + 0;  // whole already; a NaN comes back quiet
  const long double r = (a + detail::two_63) - detail::two_63;
  if (x > 0) return r > a ? r - 1 : r;
  if (x < 0) return -(r < a ? r + 1 : r);  // floor(x) = -ceil(|x|)
  return x;
}

// Toward zero: floor(x) for x >= 0 (-0 included), ceil(x) below.
inline long double trunc(long double x) {
  const long double a = std::fabs(x);
  if (!(a < detail::two_63)) return x + 0;
  const long double r = (a + detail::two_63) - detail::two_63;
  const long double t = r > a ? r - 1 : r;  // floor(|x|)
  if (x < 0) return -t;
  if (x > 0) return t;
  return x;
}

// A normal x keeps its significand and takes the exponent of [0.5, 1).
inline long double frexp(long double x, int* e) {
  const unsigned se = detail::sign_exponent(x);
  const int biased = static_cast<int>(se & 0x7fff);
  if (biased == 0 || biased == 0x7fff) return ::frexpl(x, e);
  *e = biased - 16382;
  return detail::with_sign_exponent(x, (se & 0x8000) | 16382);
}

// One product with an exact power of two: exact, or rounded once when the
// result is subnormal.  A result that overflows or vanishes, and an argument
// that is zero, infinite or NaN, goes to the C library, which reports it.
inline long double ldexp(long double x, int n) {
  if (n >= -1022 && n <= 1023) {
    const long double r = x * detail::pow2(n);
    const long double a = std::fabs(r);
    if (a != 0 && a <= std::numeric_limits<long double>::max()) return r;
  }
  return ::ldexpl(x, n);
}

// From 1/epsilon on (2^52 for double, 2^63 for long double) the spacing of
// the type's values is at least 1: every one of them is a whole number.
template <class T>
constexpr T whole_from = T(1) / std::numeric_limits<T>::epsilon();

// double: trunc is the conversion to a 64-bit integer and back, exact below
// 2^52 (from there on every double is whole), with x's sign put back so that
// (-1, 0] gives -0; one predictable test instead of a branch on the sign.
inline double trunc(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return x + 0;
  return std::copysign(static_cast<double>(static_cast<long long>(x)), x);
}

// Where trunc, round, lround and llround take the whole part of |x| < 2^52
// from: the conversion pair above, which every x86-64 CPU has, or SSE4.1's
// roundsd, one instruction instead of three and the sign kept by itself.
// Both give the same value for every argument, so the functions built on
// them give the same bits and errno either way; the exported functions pick
// one when the library is loaded (NELTA_MATH_SSE41_DISPATCH, c_policy.hpp).
struct whole_by_conversion {
  template <class T>
  static T trunc(T x) {
    return tools::trunc(x);
  }
};

// For a CPU with SSE4.1 only.  Immediate 0b1011: round toward zero, by the
// immediate rather than MXCSR, the inexact exception suppressed.  Written in
// assembly so that no source needs -msse4.1, which would let the compiler use
// SSE4.1 anywhere in it; the destination is the source, as a separate one
// would keep its upper half and wait for its last writer.
struct whole_by_roundsd {
  static double trunc(double x) {
    __asm__("roundsd $11, %0, %0" : "+x"(x));
    return x;
  }
};

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
