// SPDX-License-Identifier: MIT
// Sign primitives: signbit, changesign, copysign and the three-way sign.
// All are exact and act on zeros, infinities and NaNs alike.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_SIGN_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_SIGN_HPP

#include <cmath>

#include "nelta/math/special_functions/detail/fp_traits.hpp"
#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {
namespace detail {

template <class T>
inline int signbit_impl(T x, const native_tag&) {
  return tools::signbit(x) ? 1 : 0;
}

// Flips the sign bit of the whole pattern, so a NaN keeps its payload.
template <class T>
inline T changesign_impl(T x, const ieee_copy_all_bits_tag&) {
  using traits = fp_traits_non_native<T, double_precision>;
  typename traits::bits bits;
  traits::get_bits(x, bits);
  bits ^= traits::sign;
  traits::set_bits(x, bits);
  return x;
}

}  // namespace detail

// 1 for a set sign bit (-0 and negative NaNs included), else 0.
template <class T>
inline int signbit(T x) {
  return detail::signbit_impl<T>(x, detail::native_tag());
}

template <class T>
inline T changesign(const T& x) {
  return detail::changesign_impl<T>(x, detail::ieee_copy_all_bits_tag());
}

// x with the sign bit of y; only y's sign bit is read.  That is x itself when
// the signs agree and changesign(x) when they differ, with every other bit
// (a NaN's payload included) kept: exactly the sign-bit copy of the
// hardware, two logical operations and no branch on unpredictable signs.
template <class T, class U>
inline T copysign(const T& x, const U& y) {
  return tools::copysign(x, static_cast<T>(y));
}

// 0 for either zero, else -1 or +1 by the sign bit (NaNs included).
template <class T>
inline int sign(const T& z) {
  return z == 0 ? 0 : (signbit(z) ? -1 : 1);
}

}  // namespace math
}  // namespace nelta

#endif
