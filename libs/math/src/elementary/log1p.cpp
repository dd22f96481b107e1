// SPDX-License-Identifier: MIT
// ln(1 + x) in long double and in double, each correctly rounded to nearest
// for every x, straight from the high-precision value (the double result is
// never rounded through long double first).
//
// |x| < 2^-17: ln(1 + x) = x * P(x), the kernel's series in x itself, so the
// result is relative to x however small x is.  ln(1 + x) = x - x^2/2 + ...
// lies just below x, so a tiny x rounds to x itself until x^2/2 reaches half
// an ulp of x (near 2^-64), and below x beyond; the subnormal results come
// out the same way.  P(x) is within 2^-113.8
// relative (log_kernel.hpp).
// |x| >= 2^-17: 1 + x is formed in 128 bits (256 in the accurate path),
// exactly unless x is huge (and then within 2^-127 relative, below what ln
// resolves there), and passed to the kernel, whose absolute error is a small
// relative one because |ln(1 + x)| >= 2^-17.01.  The double form first tries
// a shorter path, to the 2^-76 that rounding to 53 bits needs.
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "log.hpp"
#include "log_kernel.hpp"
#include "nelta/math/tools/elementary.hpp"

namespace nelta {
namespace math {
namespace elementary {
namespace {

struct binary80 {
  bool negative;
  int biased;
  u64 significand;
};

binary80 decode(long double x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof bytes);
  binary80 b;
  std::uint16_t sign_exponent;
  std::memcpy(&b.significand, bytes, 8);
  std::memcpy(&sign_exponent, bytes + 8, 2);
  b.negative = (sign_exponent >> 15) != 0;
  b.biased = sign_exponent & 0x7fff;
  return b;
}

// ln(1 + x) rounded to Format for x = (-1)^negative * m * 2^(e - 63) > -1,
// x != 0, m >= 2^63.
template <class Format>
typename Format::type log1p_rounded(typename Format::type x, bool negative, int e, u64 m) {
  typename Format::type r;
  if constexpr (std::is_same_v<Format, double_format>) {
    const log_approximation<u128> shorter = log1p_fast_double(x, negative, e, m);
    if (round_nearest<Format>(shorter.negative, shorter.exponent, shorter.mantissa, shorter.err, &r)) return r;
  }
  const log_approximation<u128> fast = log1p_fast(negative, e, m);
  if (round_nearest<Format>(fast.negative, fast.exponent, fast.mantissa, fast.err, &r)) return r;
  const log_approximation<u256> accurate = log1p_accurate(negative, e, m);
  if (!round_nearest<Format>(accurate.negative, accurate.exponent, accurate.mantissa, accurate.err, &r))
    round_nearest<Format>(accurate.negative, accurate.exponent, accurate.mantissa, u256{}, &r);
  return r;
}

// Special values, then the finite x > -1, x != 0 for log1p_rounded.
template <class Format>
typename Format::type log1p_of(long double x) {
  using T = typename Format::type;
  const binary80 b = decode(x);
  if (b.biased == 0x7fff) {
    if ((b.significand << 1) != 0) return static_cast<T>(x + x);  // NaN, quietened
    return b.negative ? std::numeric_limits<T>::quiet_NaN() : Format::infinity(false);
  }
  if (b.significand == 0) return static_cast<T>(x);  // +-0 keeps its sign
  if (b.negative && b.biased >= 16383) {               // x <= -1
    const bool minus_one = b.biased == 16383 && b.significand == u64{1} << 63;
    return minus_one ? Format::infinity(true) : std::numeric_limits<T>::quiet_NaN();
  }
  if (b.biased == 0) {  // subnormal: normalise
    const int shift = __builtin_clzll(b.significand);
    return log1p_rounded<Format>(x, b.negative, -16382 - shift, b.significand << shift);
  }
  return log1p_rounded<Format>(x, b.negative, b.biased - 16383, b.significand);
}

}  // namespace

long double log1p(long double x) { return log1p_of<long_double_format>(x); }

// Decoded from its own bits (a round trip through long double would cost
// a store and a reload of the x87 register), rounded straight to double.
double log1p(double x) {
  u64 bits;
  std::memcpy(&bits, &x, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const u64 fraction = bits & ((u64{1} << 52) - 1);
  if (biased == 0x7ff) {
    if (fraction != 0) return x + x;  // NaN, quietened
    return negative ? std::numeric_limits<double>::quiet_NaN() : x;
  }
  if (negative && biased >= 1023)  // x <= -1
    return biased == 1023 && fraction == 0 ? double_format::infinity(true) : std::numeric_limits<double>::quiet_NaN();
  if (biased == 0) {
    if (fraction == 0) return x;  // +-0 keeps its sign
    const int shift = __builtin_clzll(fraction);
    return log1p_rounded<double_format>(x, negative, -1022 - (shift - 11), fraction << shift);
  }
  return log1p_rounded<double_format>(x, negative, biased - 1023, (fraction | (u64{1} << 52)) << 11);
}

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
long double tools::log1p(long double x) { return elementary::log1p(x); }
double tools::log1p(double x) { return elementary::log1p(x); }
#endif

}  // namespace math
}  // namespace nelta
