// SPDX-License-Identifier: MIT
// Truncation toward zero, in the argument's own type, and to int.
//
// floor and ceil are exact, so both results are exact.  A non-finite argument
// has no integer value and is reported as a rounding error, which saturates at
// the type's largest magnitude with the argument's sign (NaN counts as
// negative).
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_TRUNC_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_TRUNC_HPP

#include <cmath>
#include <limits>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/exact.hpp"
#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {
namespace detail {

// floor(x) for x >= 0, ceil(x) below, so the sign is kept: -0.0 gives -0.0,
// and so does a negative argument above -1.  Arguments below 1/epsilon in
// magnitude, nearly all of them, pass one test (quiet, so that a NaN raises
// no flag); the rest are whole already, or not finite and reported.
template <class T, class Policy, class Whole = tools::whole_by_conversion>
inline T trunc(const T& x, const Policy& pol, const false_&, Whole = Whole()) {
  if (tools::isless(tools::fabs(x), tools::whole_from<T>))
    return Whole::trunc(x);  // x >= 0 ? floor(x) : ceil(x), without the branch
  if (!nelta::math::isfinite(x))
    return policies::raise_rounding_error<T, T>("nelta::math::trunc<%1%>(%1%)", nullptr, x, x,
                                                pol);
  return x;
}

}  // namespace detail

template <class T, class Policy, class Whole = tools::whole_by_conversion>
inline T trunc(const T& x, const Policy& pol, Whole whole = Whole()) {
  return detail::trunc(x, pol, false_(), whole);
}

// Both int limits are exact in T, so the range test is exact.  A non-finite
// argument reports twice: once in trunc, once here (with the argument itself,
// so that NaN saturates low).
template <class T, class Policy>
inline int itrunc(const T& z, const Policy& pol) {
  const T r = trunc(z, pol);
  if (r > static_cast<T>(std::numeric_limits<int>::max()) ||
      r < static_cast<T>(std::numeric_limits<int>::min()))
    return policies::raise_rounding_error<T, int>("nelta::math::itrunc<%1%>(%1%)", nullptr, z, 0,
                                                  pol);
  // r is whole and within int, so the step through double is exact; it
  // converts with SSE instead of switching the x87 control word for fistp.
  return static_cast<int>(static_cast<double>(r));
}

}  // namespace math
}  // namespace nelta

#endif
