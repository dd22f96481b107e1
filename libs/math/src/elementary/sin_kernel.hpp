// SPDX-License-Identifier: MIT
// The sine of libs/math/src/elementary/sin.cpp, and its two approximations,
// which the tests check against MPFR.
#ifndef NELTA_MATH_ELEMENTARY_SIN_KERNEL_HPP
#define NELTA_MATH_ELEMENTARY_SIN_KERNEL_HPP

#include "fixed_point.hpp"

namespace nelta {
namespace math {
namespace elementary {

// sin x ~ m * 2^(e - W + 1), m with its leading bit set, |m - exact| <= err
// units of m's last bit (W = 128 or 256, the width of M).
template <class M>
struct sin_approximation {
  M m;
  int e;
  M err;
};

// |sin x| for finite binary80 x != 0: the fast path, relative error below
// 2^-113 (2^-117 for |x| <= pi/2), and the accurate one, below 2^-245.
sin_approximation<u128> sin_fast(long double x);
sin_approximation<u256> sin_accurate(long double x);

// sin x, correctly rounded to nearest.
long double sin(long double x);

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
