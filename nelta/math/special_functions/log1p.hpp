// SPDX-License-Identifier: MIT
// ln(1 + x).  The argument is tested against -1 in its own type; every other
// argument goes to the elementary log1p of the same precision, which is
// accurate near 0 and handles +inf and NaN.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_LOG1P_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_LOG1P_HPP

#include <cmath>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {
namespace detail {

// -inf is below -1; NaN fails every test, quietly (no FE_INVALID), and
// reaches the elementary function.  Arguments above -1 pass one test.
template <class T, class Policy>
inline T log1p_checked(T x, const Policy& pol) {
  constexpr const char* function = "log1p<%1%>(%1%)";
  if (NELTA_MATH_UNLIKELY(tools::islessequal(x, T(-1)))) {
    if (x < -1)
      return policies::with_exception(
          FE_INVALID, policies::raise_domain_error<T>(
                          function, "log1p(x) requires x > -1, but got x = %1%.", x, pol));
    // The pole at -1, reported as an overflow.
    return -policies::with_exception(FE_DIVBYZERO,
                                     policies::raise_overflow_error<T>(function, nullptr, pol));
  }
  return tools::log1p(x);
}

}  // namespace detail

template <class Policy>
inline double log1p(double x, const Policy& pol) {
  return detail::log1p_checked(x, pol);
}

template <class Policy>
inline tools::extended log1p(tools::extended x, const Policy& pol) {
  return detail::log1p_checked(x, pol);
}

}  // namespace math
}  // namespace nelta

#endif
