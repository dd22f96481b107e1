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
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/precision.hpp"

namespace nelta {
namespace math {
namespace detail {

template <class T, class Policy>
inline T acosh_imp(const T x, const Policy& pol) {
  // NaN first: the comparison with 1 would raise FE_INVALID on it.
  if ((nelta::math::isnan)(x) || x < 1)
    return policies::raise_domain_error<T>("nelta::math::acosh<%1%>(%1%)",
                                           "acosh requires x >= 1, but got x = %1%.", x, pol);
  // x >= 1 here, so x + (-1) is not negative in any rounding mode; at x = 1
  // it is an exact zero, which takes the sign - when rounding downward.  The
  // fabs keeps acosh(1) = +0 in every mode and changes nothing else.
  const T y = std::fabs(x + (-1));
  if (y < tools::root_epsilon<T>())
    return std::sqrt(y + y) * ((y / (-12) + 1) + (y * (3 * y)) / 160);
  if (x > 1 / tools::root_epsilon<T>()) return constants::ln_two<T>() + tools::log(x);
  if (x < 1.5L) return nelta::math::log1p(std::sqrt((y * y) + (y + y)) + y, pol);
  return tools::log(std::sqrt((x * x) + (-1)) + x);
}

}  // namespace detail

template <class T, class Policy>
inline T acosh(T x, const Policy&) {
  using value_type = typename policies::evaluation<T, Policy>::type;
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      detail::acosh_imp(static_cast<value_type>(x), policies::inner_policy()),
      "nelta::math::acosh<%1%>(%1%)");
}

}  // namespace math
}  // namespace nelta

#endif
