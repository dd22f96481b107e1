// SPDX-License-Identifier: MIT
// Unrolled first-order Horner kernel for a ratio of two polynomials of 17
// coefficients each.
//
// For x <= 1 (zero and every negative x included) both polynomials are
// evaluated by plain Horner in x.  Above 1 both are evaluated in z = 1/x with
// the coefficients taken in ascending order, which is the same ratio scaled
// by x^-16 top and bottom and keeps the partial sums bounded for large x.
// Denominator coefficients are unsigned 64-bit integers; each converts to
// long double exactly, values of 2^63 and above included.
#ifndef NELTA_MATH_TOOLS_DETAIL_RATIONAL_HORNER1_20_HPP
#define NELTA_MATH_TOOLS_DETAIL_RATIONAL_HORNER1_20_HPP

#include "nelta/math/tools/config.hpp"

namespace nelta {
namespace math {
namespace tools {
namespace detail {

template <class T, class U, class V>
NELTA_MATH_FORCE_INLINE V evaluate_rational_c_imp(const T* a, const U* b, const V& x,
                                                  const int_<17>*) {
  // The two chains are independent; written step by step side by side, so
  // that the processor receives them interleaved and runs them together.
  if (x <= 1) {
    V num = a[16];
    V denom = static_cast<V>(b[16]);
    num = num * x + a[15];
    denom = denom * x + static_cast<V>(b[15]);
    num = num * x + a[14];
    denom = denom * x + static_cast<V>(b[14]);
    num = num * x + a[13];
    denom = denom * x + static_cast<V>(b[13]);
    num = num * x + a[12];
    denom = denom * x + static_cast<V>(b[12]);
    num = num * x + a[11];
    denom = denom * x + static_cast<V>(b[11]);
    num = num * x + a[10];
    denom = denom * x + static_cast<V>(b[10]);
    num = num * x + a[9];
    denom = denom * x + static_cast<V>(b[9]);
    num = num * x + a[8];
    denom = denom * x + static_cast<V>(b[8]);
    num = num * x + a[7];
    denom = denom * x + static_cast<V>(b[7]);
    num = num * x + a[6];
    denom = denom * x + static_cast<V>(b[6]);
    num = num * x + a[5];
    denom = denom * x + static_cast<V>(b[5]);
    num = num * x + a[4];
    denom = denom * x + static_cast<V>(b[4]);
    num = num * x + a[3];
    denom = denom * x + static_cast<V>(b[3]);
    num = num * x + a[2];
    denom = denom * x + static_cast<V>(b[2]);
    num = num * x + a[1];
    denom = denom * x + static_cast<V>(b[1]);
    num = num * x + a[0];
    denom = denom * x + static_cast<V>(b[0]);
    return num / denom;
  }
  // x > 1 or NaN: both polynomials scaled by x^-16, in z = 1/x.
  const V z = 1 / x;
  V num = a[0];
  V denom = static_cast<V>(b[0]);
  num = num * z + a[1];
  denom = denom * z + static_cast<V>(b[1]);
  num = num * z + a[2];
  denom = denom * z + static_cast<V>(b[2]);
  num = num * z + a[3];
  denom = denom * z + static_cast<V>(b[3]);
  num = num * z + a[4];
  denom = denom * z + static_cast<V>(b[4]);
  num = num * z + a[5];
  denom = denom * z + static_cast<V>(b[5]);
  num = num * z + a[6];
  denom = denom * z + static_cast<V>(b[6]);
  num = num * z + a[7];
  denom = denom * z + static_cast<V>(b[7]);
  num = num * z + a[8];
  denom = denom * z + static_cast<V>(b[8]);
  num = num * z + a[9];
  denom = denom * z + static_cast<V>(b[9]);
  num = num * z + a[10];
  denom = denom * z + static_cast<V>(b[10]);
  num = num * z + a[11];
  denom = denom * z + static_cast<V>(b[11]);
  num = num * z + a[12];
  denom = denom * z + static_cast<V>(b[12]);
  num = num * z + a[13];
  denom = denom * z + static_cast<V>(b[13]);
  num = num * z + a[14];
  denom = denom * z + static_cast<V>(b[14]);
  num = num * z + a[15];
  denom = denom * z + static_cast<V>(b[15]);
  num = num * z + a[16];
  denom = denom * z + static_cast<V>(b[16]);
  return num / denom;
}

}  // namespace detail
}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
