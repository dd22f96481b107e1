// SPDX-License-Identifier: MIT
// Inverse hyperbolic tangent, atanh(x) = ln((1 + x)/(1 - x))/2 on (-1, 1).
//
// Method, with re = sqrt(epsilon) = 2^-31.5 and fre = epsilon^(1/4) = 2^-15.75:
//   |x| within epsilon of 1   the pole: overflow, with the sign of x;
//   fre <= |x| < 0.5          (log1p(x) - log1p(-x))/2, accurate for small x
//                             where (1 + x)/(1 - x) is close to 1;
//   0.5 <= |x|                ln((1 + x)/(1 - x))/2;
//   |x| < re                  x, since x^3/3 is below half an ulp of x;
//   otherwise                 x + x^3/3; the next term, x^5/5, is below an
//                             ulp for |x| < fre.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_ATANH_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_ATANH_HPP

#include <cmath>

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
inline T atanh_imp(const T x, const Policy& pol) {
  static const char* const function = "nelta::math::atanh<%1%>(%1%)";
  // NaN first: the comparisons below would raise FE_INVALID on it.
  if ((nelta::math::isnan)(x))
    return policies::raise_domain_error<T>(
        function, "atanh requires -1 <= x <= 1, but got x = %1%.", x, pol);
  if (x < -1)
    return policies::raise_domain_error<T>(function, "atanh requires x >= -1, but got x = %1%.",
                                           x, pol);
  if (x > 1)
    return policies::raise_domain_error<T>(function, "atanh requires x <= 1, but got x = %1%.",
                                           x, pol);
  if (x < tools::epsilon<T>() + (-1))
    return -policies::raise_overflow_error<T>(function, nullptr, pol);
  if (x > 1 - tools::epsilon<T>()) return policies::raise_overflow_error<T>(function, nullptr, pol);
  if (std::fabs(x) >= tools::forth_root_epsilon<T>()) {
    if (std::fabs(x) < 0.5L) {
      const T up = nelta::math::log1p(x, pol);  // log1p(x) first, then log1p(-x)
      return (up - nelta::math::log1p(-x, pol)) / 2;
    }
    return tools::log((x + 1) / (1 - x)) / 2;
  }
  if (std::fabs(x) < tools::root_epsilon<T>()) return x;
  return (x * (x * x)) / 3 + x;
}

}  // namespace detail

template <class T, class Policy>
inline T atanh(T x, const Policy&) {
  using value_type = typename policies::evaluation<T, Policy>::type;
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      detail::atanh_imp(static_cast<value_type>(x), policies::inner_policy()),
      "nelta::math::atanh<%1%>(%1%)");
}

}  // namespace math
}  // namespace nelta

#endif
