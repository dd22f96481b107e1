// SPDX-License-Identifier: MIT
// The library's own sin x in long double, correctly rounded to nearest for
// every argument, and its two approximations, which the tests check against
// MPFR.  Hidden; the library reaches it through
// nelta/math/tools/elementary.hpp.
#ifndef NELTA_MATH_ELEMENTARY_SIN_HPP
#define NELTA_MATH_ELEMENTARY_SIN_HPP

#include "double_double.hpp"
#include "fixed_point.hpp"

namespace nelta {
namespace math {
namespace elementary {

// sin x for a finite x != 0: the integer fast path, relative error below
// 2^-113 (2^-117 for |x| <= pi/2), the double-double one for CPUs with FMA,
// below 2^-84, and the accurate one, below 2^-245.
approximation<u128> sin_fast(const binary80& x);
NELTA_ELEMENTARY_FMA approximation<u128> sin_fast_fma(const binary80& x);
approximation<u256> sin_accurate(const binary80& x);

// sin x, correctly rounded to nearest, with the given fast path (the
// double-double one only where the CPU has FMA and SSE arithmetic rounds to
// nearest), and with the one sin.cpp chooses by those two tests.
extended sin_on(fast_path path, extended x);
extended sin(extended x);

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
