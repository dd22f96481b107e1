// SPDX-License-Identifier: MIT
// Unrolled second-order Horner kernels for N = 5 ... 9 coefficients.
//
// With x2 = x*x, the even coefficients are summed by Horner in x2 into E, the
// odd ones into O, which is multiplied by x only at the end; the result is
// E + O.  The grouping is deliberate: it fixes every approximation's last
// bit, and plain Horner in x rounds differently.
#ifndef NELTA_MATH_TOOLS_DETAIL_POLYNOMIAL_HORNER3_20_HPP
#define NELTA_MATH_TOOLS_DETAIL_POLYNOMIAL_HORNER3_20_HPP

#include "nelta/math/tools/config.hpp"

namespace nelta {
namespace math {
namespace tools {
namespace detail {

template <class T, class V>
NELTA_MATH_FORCE_INLINE V evaluate_polynomial_c_imp(const T* a, const V& x, const int_<5>*) {
  const V x2 = x * x;
  const V even = (a[4] * x2 + a[2]) * x2 + a[0];
  const V odd = (a[3] * x2 + a[1]) * x;
  return even + odd;
}

template <class T, class V>
NELTA_MATH_FORCE_INLINE V evaluate_polynomial_c_imp(const T* a, const V& x, const int_<6>*) {
  const V x2 = x * x;
  const V even = (a[4] * x2 + a[2]) * x2 + a[0];
  const V odd = ((a[5] * x2 + a[3]) * x2 + a[1]) * x;
  return even + odd;
}

template <class T, class V>
NELTA_MATH_FORCE_INLINE V evaluate_polynomial_c_imp(const T* a, const V& x, const int_<7>*) {
  const V x2 = x * x;
  const V even = ((a[6] * x2 + a[4]) * x2 + a[2]) * x2 + a[0];
  const V odd = ((a[5] * x2 + a[3]) * x2 + a[1]) * x;
  return even + odd;
}

template <class T, class V>
NELTA_MATH_FORCE_INLINE V evaluate_polynomial_c_imp(const T* a, const V& x, const int_<8>*) {
  const V x2 = x * x;
  const V even = ((a[6] * x2 + a[4]) * x2 + a[2]) * x2 + a[0];
  const V odd = (((a[7] * x2 + a[5]) * x2 + a[3]) * x2 + a[1]) * x;
  return even + odd;
}

template <class T, class V>
NELTA_MATH_FORCE_INLINE V evaluate_polynomial_c_imp(const T* a, const V& x, const int_<9>*) {
  const V x2 = x * x;
  const V even = (((a[8] * x2 + a[6]) * x2 + a[4]) * x2 + a[2]) * x2 + a[0];
  const V odd = (((a[7] * x2 + a[5]) * x2 + a[3]) * x2 + a[1]) * x;
  return even + odd;
}

}  // namespace detail
}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
