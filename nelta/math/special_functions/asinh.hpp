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

#include "nelta/math/constants/constants.hpp"
#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/policies/policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/special_functions/log1p.hpp"
#include "nelta/math/special_functions/sqrt1pm1.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/precision.hpp"

namespace nelta {
namespace math {

template <class T, class Policy>
T asinh(T x, const Policy& pol);

namespace detail {

template <class T, class Policy>
inline T asinh_imp(const T x, const Policy& pol) {
  if ((nelta::math::isnan)(x))
    return policies::raise_domain_error<T>("nelta::math::asinh<%1%>(%1%)",
                                           "asinh requires a finite argument, but got x = %1%.",
                                           x, pol);
  if (x >= tools::forth_root_epsilon<T>()) {
    if (x > 1 / tools::root_epsilon<T>())
      return (tools::log(x) + constants::ln_two<T>()) + 1 / (x * (4 * x));
    if (x < 0.5L) return nelta::math::log1p(nelta::math::sqrt1pm1(x * x, pol) + x, pol);
    return tools::log(std::sqrt((x * x) + 1) + x);
  }
  if (x <= -tools::forth_root_epsilon<T>()) return -nelta::math::asinh(-x, pol);
  if (std::fabs(x) < tools::root_epsilon<T>()) return x;
  return (x * (x * x)) / (-6) + x;
}

}  // namespace detail

// For long double, which asinh_imp itself uses to evaluate x <= -fre as
// -asinh(-x), the narrowing only reports an infinite or subnormal result.
template <class T, class Policy>
T asinh(T x, const Policy&) {
  using value_type = typename policies::evaluation<T, Policy>::type;
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      detail::asinh_imp(static_cast<value_type>(x), policies::inner_policy()),
      "nelta::math::asinh<%1%>(%1%)");
}

}  // namespace math
}  // namespace nelta

#endif
