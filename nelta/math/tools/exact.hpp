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
// floor and trunc are exact under any rounding mode and x87 precision
// control; the others assume the default floating-point environment:
// rounding to nearest and x87 precision at 64 bits, which the library never
// changes.
#ifndef NELTA_MATH_TOOLS_EXACT_HPP
#define NELTA_MATH_TOOLS_EXACT_HPP

#include <math.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {
namespace tools {
// The x87 format's, where long double is that format; binary80 has its own,
// on the fields (binary80.hpp).
#ifdef NELTA_MATH_LONG_DOUBLE_IS_X87

namespace detail {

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

namespace detail {

constexpr long double two_63 = 9223372036854775808.0L;

inline std::uint64_t significand(long double x) {
  std::uint64_t m;
  std::memcpy(&m, &x, sizeof m);
  return m;
}

inline long double from_fields(unsigned se, std::uint64_t m) {
  long double x = 0;
  std::memcpy(&x, &m, sizeof m);
  return with_sign_exponent(x, se);
}

// The whole part of x toward zero, or toward -infinity, from its fields,
// for 1 <= |x| < 2^63 and below 1: the fraction bits of the significand are
// cleared, and a negative x with a fraction rounded toward -infinity gains
// one unit of its whole part in integer arithmetic, a carry out of the top
// bit moving into the exponent.  No floating-point operation rounds.
__attribute__((noinline, cold)) inline long double to_whole(long double x, bool toward_minus_infinity) {
  constexpr unsigned bias = 16383;
  const unsigned se = sign_exponent(x);
  const unsigned biased = se & 0x7fff;
  const bool negative = (se & 0x8000) != 0;
  const std::uint64_t m = significand(x);
  if (biased < bias) {
    if (toward_minus_infinity && negative && m != 0)
      return from_fields(0x8000 | bias, std::uint64_t(1) << 63);
    return from_fields(se & 0x8000, 0);
  }
  const std::uint64_t fraction = ~std::uint64_t(0) >> (biased - bias + 1);
  std::uint64_t whole = m & ~fraction;
  unsigned whole_se = se;
  if (toward_minus_infinity && negative && (m & fraction) != 0) {
    whole += fraction + 1;
    if (whole == 0) {  // the next binade
      whole = std::uint64_t(1) << 63;
      ++whole_se;
    }
  }
  return from_fields(whole_se, whole);
}

// f is floor(a) for a >= 0 when f <= a and a - f < 1, f whole: tested in
// any precision control, as a - f < 1 can hold only when it holds exactly.
inline bool is_floor_of(long double f, long double a) { return f <= a && a - f < 1; }

}  // namespace detail

// From 2^63 on every long double is a whole number.  Below it, (a + 2^63) -
// 2^63 is a rounded to a whole number, and is then moved by one where
// rounding went the wrong way; the sign is handled on |x|, so that either
// zero keeps its sign.  That is exact at the x87's default 64-bit precision,
// where the sum lies in [2^63, 2^64) and the unit in its last place is 1.
// Under a reduced precision control (53 or 24 bits, as some runtimes set)
// the sum rounds to a coarser unit; the result is then recognised as wrong by
// a test that is exact at any precision, and taken from the fields instead.

inline long double floor(long double x) {
  const long double a = std::fabs(x);
  if (!(a < detail::two_63)) return x != x ? x + 0 : x;  // whole already; a NaN comes back quiet
  const long double r = (a + detail::two_63) - detail::two_63;
  if (x > 0) {
    const long double f = r > a ? r - 1 : r;
    if (NELTA_MATH_LIKELY(detail::is_floor_of(f, a))) return f;
  } else if (x < 0) {
    const long double c = r < a ? r + 1 : r;  // floor(x) = -ceil(|x|)
    if (NELTA_MATH_LIKELY(c >= a && c - a < 1)) return -c;
  } else {
    return x;
  }
  return detail::to_whole(x, true);
}

// Toward zero: floor(x) for x >= 0 (-0 included), ceil(x) below.
inline long double trunc(long double x) {
  const long double a = std::fabs(x);
  if (!(a < detail::two_63)) return x != x ? x + 0 : x;
  const long double r = (a + detail::two_63) - detail::two_63;
  const long double t = r > a ? r - 1 : r;  // floor(|x|)
  if (NELTA_MATH_UNLIKELY(!detail::is_floor_of(t, a))) return detail::to_whole(x, false);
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

#else

// Another long double is no evaluation type: not converted to double here.
long double floor(long double x) = delete;
long double trunc(long double x) = delete;
long double frexp(long double x, int* e) = delete;
long double ldexp(long double x, int n) = delete;

#endif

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

#if defined(NELTA_MATH_X86)
// For a CPU with SSE4.1 only.  Immediate 0b1011: round toward zero, by the
// immediate rather than MXCSR, the inexact exception suppressed.  Written in
// assembly so that no source needs -msse4.1, which would let the compiler use
// SSE4.1 anywhere in it; the destination is the source, as a separate one
// would keep its upper half and wait for its last writer.
struct whole_by_roundsd {
  static double trunc(double x) {
    __asm__("roundsd $11, %0, %0"
            : "+x"(x));
    return x;
  }
};
#endif

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
