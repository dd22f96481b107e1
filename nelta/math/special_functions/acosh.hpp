// SPDX-License-Identifier: MIT
// Inverse hyperbolic cosine, acosh(x) = ln(x + sqrt(x^2 - 1)) for x >= 1.
//
// Method, with y = x - 1 and re = sqrt(epsilon) = 2^-31.5:
//   y < re          sqrt(2y)*(1 - y/12 + 3y^2/160); the next term is of
//                   order y^3, far below an ulp;
//   x > 1/re        ln 2 + ln x, since sqrt(x^2 - 1) = x to working precision;
//   x < 1.5         log1p(y + sqrt(y^2 + 2y)), which keeps the small result
//                   accurate where x + sqrt(x^2 - 1) is close to 1;
//   otherwise       ln(x + sqrt(x^2 - 1)).
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_ACOSH_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_ACOSH_HPP

#include <cmath>

#include "nelta/math/constants/constants.hpp"
#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/policies/policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/special_functions/log1p.hpp"
#include "nelta/math/tools/double_argument.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/extended.hpp"
#include "nelta/math/tools/precision.hpp"

namespace nelta {
namespace math {
namespace detail {

// x is the argument as the caller has it, the double itself from the
// exported function: it is decided against bounds rounded to its type
// (tools/double_argument.hpp), and the intervals are tested in the order
// that puts the common one, 1.5 <= x <= 1/re, first; they are disjoint, so
// the order changes no outcome.
template <class X, class Policy>
inline tools::extended acosh_imp(const X x, const Policy& pol) {
  using T = tools::extended;
  // NaN first: the comparison with 1 would raise FE_INVALID on it.
  if ((nelta::math::isnan)(x) || x < 1) {
    const T nan = policies::raise_domain_error<T>(
        "nelta::math::acosh<%1%>(%1%)", "acosh requires x >= 1, but got x = %1%.", x, pol);
    return (nelta::math::isnan)(x) ? nan : policies::with_exception(FE_INVALID, nan);
  }
  constexpr X large = tools::floor_to<X>(1 / tools::root_epsilon<T>());
  constexpr X re = tools::ceil_to<X>(tools::root_epsilon<T>());
  const T z = x;
  if (x >= X(1.5)) {
    if (x > large) return constants::ln_two<T>() + tools::log(tools::widened(x));
    return tools::log(tools::sqrt((z * z) + (-1)) + z);
  }
  // x >= 1 here, so x + (-1) is not negative in any rounding mode; at x = 1
  // it is an exact zero, which takes the sign - when rounding downward.  The
  // fabs keeps acosh(1) = +0 in every mode and changes nothing else.  Below
  // 1.5, x - 1 is exact in x's own type too, and decides the interval.
  const T y = tools::fabs(z + (-1));
  if (x - 1 < re)
    return tools::sqrt(y + y) * ((y / (-12) + 1) + (y * (3 * y)) / 160);
  return nelta::math::log1p(tools::sqrt((y * y) + (y + y)) + y, pol);
}

}  // namespace detail

template <class T, class Policy>
inline T acosh(T x, const Policy&) {
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      detail::acosh_imp(x, policies::inner_policy()),
      "nelta::math::acosh<%1%>(%1%)");
}

}  // namespace math
}  // namespace nelta

#endif
