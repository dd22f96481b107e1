// SPDX-License-Identifier: MIT
// sqrt(1 + x) - 1 without cancellation for small x.
//
// Method: for |x| > 0.75 the subtraction loses at most a couple of bits and
// the direct form is used.  Otherwise sqrt(1 + x) - 1 = e^(ln(1 + x)/2) - 1,
// computed as expm1(log1p(x) / 2) in long double, where both kernels are
// accurate near zero.  No argument checks: the one caller passes a square.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_SQRT1PM1_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_SQRT1PM1_HPP

#include <cmath>

#include "nelta/math/special_functions/expm1.hpp"
#include "nelta/math/special_functions/log1p.hpp"
#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {

template <class T, class Policy>
inline T sqrt1pm1(const T& x, const Policy& pol) {
  if (tools::fabs(x) > NELTA_MATH_EXTENDED(0.75)) return tools::sqrt(1 + x) - 1;
  return nelta::math::expm1(nelta::math::log1p(x, pol) / 2, pol);
}

}  // namespace math
}  // namespace nelta

#endif
