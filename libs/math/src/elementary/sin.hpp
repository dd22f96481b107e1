// SPDX-License-Identifier: MIT
// The library's own sin x in long double, correctly rounded to nearest for
// every argument, and its two approximations, which the tests check against
// MPFR.  Hidden; the library reaches it through
// nelta/math/tools/elementary.hpp.
#ifndef NELTA_MATH_ELEMENTARY_SIN_HPP
#define NELTA_MATH_ELEMENTARY_SIN_HPP

#include "fixed_point.hpp"

namespace nelta {
namespace math {
namespace elementary {

// sin x for a finite x != 0: the fast path, relative error below 2^-113
// (2^-117 for |x| <= pi/2), and the accurate one, below 2^-245.
approximation<u128> sin_fast(const binary80& x);
approximation<u256> sin_accurate(const binary80& x);

// sin x, correctly rounded to nearest.
long double sin(long double x);

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
