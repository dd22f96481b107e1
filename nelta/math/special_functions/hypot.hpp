// SPDX-License-Identifier: MIT
// sqrt(x² + y²) in double without intermediate overflow or underflow.
//
// Method: with x >= y >= 0, hypot = x·sqrt(1 + (y/x)²).  The ratio is at most
// 1, so nothing is squared outside [0, 1] and the only rounding that can
// overflow is the final product.  When y is below x·2^-52 the correction
// 1 + (y/x)² rounds to 1 and x itself is the result.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_HYPOT_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_HYPOT_HPP

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/tools/precision.hpp"

namespace nelta {
namespace math {
namespace detail {

// x 2^-52 >= y for 0 <= y <= x < 2^-970, with x 2^-52 rounded as the product
// rounds it in the caller's rounding mode, but without the product, which
// would be subnormal and raise FE_UNDERFLOW: it is x 2^1022 rounded to a
// whole number of units of 2^-1074 (cvtsd2si, or rint where there is no
// 64-bit cvtsd2si, rounds in the same mode), and y is a whole number of them.
inline bool tiny_negligible(double x, double y) {
#if defined(__x86_64__)
  const double units = static_cast<double>(_mm_cvtsd_si64(_mm_set_sd(x * 0x1p1022)));
#else
  const double units = std::rint(x * 0x1p1022);
#endif
  return units >= (y * 0x1p1022) * 0x1p52;
}

template <class T, class Policy>
T hypot_imp(T x, T y, const Policy& pol) {
  static const char* function = "nelta::math::hypot<%1%>(%1%,%1%)";
  x = std::fabs(x);
  y = std::fabs(y);
  // Tested before anything looks at NaN: an infinite side wins over a NaN.
  if (x == std::numeric_limits<T>::infinity() || y == std::numeric_limits<T>::infinity())
    return policies::raise_overflow_error<T>(function, nullptr, pol);
  // A NaN argument comes back quieted, its sign cleared, and of two NaNs
  // the first: chosen here, since which of two NaN operands an SSE product
  // returns depends on which the compiler makes its first operand, and the
  // product below, x·sqrt(1 + (y/x)²), has a NaN on both sides then.
  if ((nelta::math::isnan)(x)) return x + x;
  if ((nelta::math::isnan)(y)) return y + y;
  if (y > x) std::swap(x, y);
  // Also returns +0 for two zeros, before the division.
  if (x < T(0x1p-970) ? tiny_negligible(x, y) : x * tools::epsilon<T>() >= y) return x;
  const T rat = y / x;
  return x * std::sqrt(1 + rat * rat);
}

}  // namespace detail

template <class T1, class T2, class Policy>
std::common_type_t<T1, T2> hypot(T1 x, T2 y, const Policy& pol) {
  using result_type = std::common_type_t<T1, T2>;
  return detail::hypot_imp<result_type>(static_cast<result_type>(x),
                                        static_cast<result_type>(y), pol);
}

}  // namespace math
}  // namespace nelta

#endif
