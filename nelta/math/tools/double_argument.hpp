// SPDX-License-Identifier: MIT
// The double argument of a function evaluated in long double: its widening
// taken from its bits, and the double bounds that decide its interval.
//
// A double widens to long double exactly, so every test of the widened value
// against a long double constant c is a test of the double itself against the
// double next to c on the right side, and the widened value can be written
// field by field from the double's bits.  Both keep the argument out of the
// x87 unit until an operation needs it there: a long double passed to a
// function goes through memory, where an 80-bit x87 store is a microcoded
// instruction of some 17 uops on the Zen 4 measured, and the integer stores
// of the value's two fields are two.
#ifndef NELTA_MATH_TOOLS_DOUBLE_ARGUMENT_HPP
#define NELTA_MATH_TOOLS_DOUBLE_ARGUMENT_HPP

#include <cstdint>
#include <cstring>

#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {
namespace tools {

namespace detail {

// The double next to the nonzero finite d, toward +infinity or -infinity.
constexpr double double_step(double d, bool up) {
  const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, d);
  return __builtin_bit_cast(double, (d > 0) == up ? bits + 1 : bits - 1);
}

}  // namespace detail

// A long double bound c rounded up or down to the argument's type X, for c
// nonzero and within the range of the normal doubles.  For every x of type X,
//   x < c  exactly when  x < ceil_to<X>(c),  and so x >= c when x >= it;
//   x > c  exactly when  x > floor_to<X>(c), and so x <= c when x <= it;
// since no value of X lies strictly between c and its rounding.  For a
// double the bound is the least double at or above c (the greatest at or
// below), for a long double c itself.  Evaluated when compiled.
template <class X>
constexpr X ceil_to(extended c) {
  const X nearest = static_cast<X>(c);
  if (static_cast<extended>(nearest) >= c) return nearest;
  return detail::double_step(nearest, true);
}

template <class X>
constexpr X floor_to(extended c) {
  const X nearest = static_cast<X>(c);
  if (static_cast<extended>(nearest) <= c) return nearest;
  return detail::double_step(nearest, false);
}

#ifdef NELTA_MATH_SOFT_EXTENDED

// The value with the x87 format's two fields, the 64-bit significand
// (explicit leading bit) and the sign with the 15-bit biased exponent.
inline extended with_fields(std::uint64_t significand, std::uint64_t sign_exponent) {
  return binary80::from_fields((sign_exponent & 0x8000) != 0,
                               static_cast<unsigned>(sign_exponent & 0x7fff), significand);
}

// The exact widening, binary80's own conversion: the fields from x's bits.
inline extended widened(double x) { return binary80(x); }

#else

// The long double with the x87 format's two fields, the 64-bit significand
// (explicit leading bit) and the sign with the 15-bit biased exponent.  The
// second is stored as a whole 8-byte word, so that a copy of the value by
// 8-byte loads, as a call passes it, reads back what the stores wrote.
inline extended with_fields(std::uint64_t significand, std::uint64_t sign_exponent) {
  static_assert(sizeof(extended) == 16, "the x87 format in 16 bytes");
  const std::uint64_t words[2] = {significand, sign_exponent};
  extended value;
  std::memcpy(&value, words, sizeof value);
  return value;
}

// static_cast<long double>(x) for every x, written as the x87 format's fields
// from x's bits: the 64-bit significand with its explicit leading bit, and
// the sign with the exponent rebiased from 1023 to 16383 (a subnormal x is
// normalised, as every double is normal in long double; 0x7fff for an
// infinity or a NaN, whose quiet bit is set as the x87 load sets it).
inline extended widened(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const std::uint64_t sign = (bits >> 63) << 15;
  const std::uint64_t biased = (bits >> 52) & 0x7ff;
  const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
  std::uint64_t significand = (fraction << 11) | (std::uint64_t(1) << 63);
  std::uint64_t sign_exponent = sign | (biased + (16383 - 1023));
  if (NELTA_MATH_UNLIKELY(biased == 0 || biased == 0x7ff)) {
    if (biased == 0x7ff) {
      sign_exponent = sign | 0x7fff;
      if (fraction != 0) significand |= std::uint64_t(1) << 62;
    } else if (fraction == 0) {
      significand = 0;
      sign_exponent = sign;
    } else {  // fraction * 2^-1074, its leading bit moved to bit 63
      const int shift = __builtin_clzll(fraction);
      significand = fraction << shift;
      sign_exponent = sign | static_cast<std::uint64_t>(16383 - 1011 - shift);
    }
  }
  return with_fields(significand, sign_exponent);
}

#endif

// A long double argument is already in the evaluation type.
inline extended widened(extended x) { return x; }

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
