// SPDX-License-Identifier: MIT
// Inverse hyperbolic sine, asinh(x) = ln(x + sqrt(x^2 + 1)), odd in x.
//
// Method, with re = sqrt(epsilon) = 2^-31.5 and fre = epsilon^(1/4) = 2^-15.75:
//   x > 1/re        ln x + ln 2 + 1/(4x^2): ln 2x and 1/(4x^2), the first
//                   two terms of the expansion in 1/x;
//   fre <= x < 0.5  log1p(x + sqrt1pm1(x^2)), free of the cancellation in
//                   sqrt(x^2 + 1) - 1 that the plain form suffers for small x;
//   0.5 <= x        ln(x + sqrt(x^2 + 1));
//   x <= -fre       -asinh(-x), so that the two halves agree exactly;
//   |x| < re        x, since x^3/6 is below half an ulp of x;
//   otherwise       x - x^3/6; the next term, 3x^5/40, is below an ulp for
//                   |x| < fre.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_ASINH_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_ASINH_HPP

#include <cmath>
#include <limits>

#include "nelta/math/constants/constants.hpp"
#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/policies/policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/special_functions/log1p.hpp"
#include "nelta/math/special_functions/sqrt1pm1.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/double_argument.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/extended.hpp"
#include "nelta/math/tools/precision.hpp"

namespace nelta {
namespace math {

namespace detail {

// asinh(x) for x >= fre, +infinity included.
template <class X, class Policy>
inline tools::extended asinh_positive(const X x, const Policy& pol) {
  using T = tools::extended;
  constexpr X large = tools::floor_to<X>(1 / tools::root_epsilon<T>());
  const T z = x;
  if (x > large) return (tools::log(tools::widened(x)) + constants::ln_two<T>()) + 1 / (z * (4 * z));
  if (x < X(0.5)) return nelta::math::log1p(nelta::math::sqrt1pm1(z * z, pol) + z, pol);
  return tools::log(tools::sqrt((z * z) + 1) + z);
}

// x is the argument as the caller has it, the double itself from the
// exported function, decided against bounds rounded to its type
// (tools/double_argument.hpp).
template <class X, class Policy>
inline tools::extended asinh_imp(const X x, const Policy& pol) {
  using T = tools::extended;
  if ((nelta::math::isnan)(x))
    return policies::raise_domain_error<T>("nelta::math::asinh<%1%>(%1%)",
                                           "asinh requires a finite argument, but got x = %1%.",
                                           x, pol);
  constexpr X fre = tools::ceil_to<X>(tools::forth_root_epsilon<T>());
  constexpr X re = tools::ceil_to<X>(tools::root_epsilon<T>());
  const X a = tools::fabs(x);
  if (a >= fre) {
    const T positive = asinh_positive(a, pol);
    if (x > 0) return positive;
    // x <= -fre: -asinh(-x), the positive half's value narrowed to long
    // double.  Of the narrowing's tests only the overflow one can hold, and
    // only for asinh(+inf) (the value is finite for every finite x and at
    // least fre), so it is made on x.
    if (NELTA_MATH_UNLIKELY(x == -std::numeric_limits<X>::infinity()))
      policies::raise_overflow_error<T>("nelta::math::asinh<%1%>(%1%)", nullptr, pol);
    return -positive;
  }
  const T z = x;
  if (a < re) return z;
  return (z * (z * z)) / (-6) + z;
}

}  // namespace detail

template <class T, class Policy>
T asinh(T x, const Policy&) {
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      detail::asinh_imp(x, policies::inner_policy()),
      "nelta::math::asinh<%1%>(%1%)");
}

}  // namespace math
}  // namespace nelta

#endif
