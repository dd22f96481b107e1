// SPDX-License-Identifier: MIT
// Rounding to the nearest integer, halfway cases away from zero, as a value
// of the argument's type and as long and long long.
//
// The distance from x to the integer above (or below) it, c - x or x - f, is
// exact for every finite x, so a fraction of exactly one half is recognised
// exactly and goes away from zero.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_ROUND_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_ROUND_HPP

#include <cmath>
#include <limits>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/exact.hpp"

namespace nelta {
namespace math {
namespace detail {

// The nearest whole number to x, halves away from zero, for |x| < 1/epsilon:
// on |x|, c - |x| > 0.5 with c = ceil(|x|) picks c - 1 exactly when the
// fraction |x| - trunc(|x|) is below one half, so the rounded magnitude is
// trunc(|x|) plus one for a fraction of one half or more; the fraction is
// exact.  The sign goes back on at the end (x <= -0.5 is the mirror case,
// floor and f + 1 there): no branch on the sign of x.  Below one half in
// magnitude this gives a zero with x's sign.
template <class Whole, class T>
inline T round_whole(T x) {
  const T a = std::fabs(x);
  const T t = Whole::trunc(a);
  const T rounded = t + (a - t >= 0.5 ? T(1) : T(0));  // a select, not a jump
  return std::copysign(rounded, x);
}

// The range tests compare quietly: a NaN fails them without raising
// FE_INVALID and is reported below.
template <class T, class Policy, class Whole = tools::whole_by_conversion>
inline T round(const T& x, const Policy& pol, const false_&, Whole = Whole()) {
  const T a = std::fabs(x);
  if (std::isless(a, tools::whole_from<T>)) {
    // The sign of a result of zero is not kept: -0.3 and -0.0 give +0.
    if (NELTA_MATH_UNLIKELY(a < 0.5)) return T(0);
    return round_whole<Whole>(x);
  }
  // Whole already, or not finite.
  if (!nelta::math::isfinite(x))
    return policies::raise_rounding_error<T, T>("nelta::math::round<%1%>(%1%)", nullptr, x, x,
                                                pol);
  return x;
}

// The rounded value r fits the signed integer type I when -2^n <= r < 2^n,
// n the number of its value bits (63, or 31 for a 32-bit long); both bounds
// are exact in T.  An out-of-range report is given the argument, not r, so
// its saturation follows the argument's sign and NaN (already reported once
// by round) saturates low.
template <class I, class T, class Policy, class Whole>
inline I round_to_integer(const T& x, const Policy& pol, const char* function, Whole whole) {
  constexpr T two_n = T(I(1) << (std::numeric_limits<I>::digits - 1)) * 2;
  // Below 1/epsilon the rounded value is at most 2^52 in magnitude and fits
  // a 64-bit I; round's test for |x| < 0.5 is left out, as a zero of either
  // sign converts to the same integer 0.
  if (tools::whole_from<T> <= two_n && std::isless(std::fabs(x), tools::whole_from<T>))
    return static_cast<I>(round_whole<Whole>(x));
  const T r = nelta::math::detail::round(x, pol, false_(), whole);
  if (r >= two_n || r < -two_n)
    return policies::raise_rounding_error<T, I>(function, nullptr, x, I(0), pol);
  return static_cast<I>(r);
}

}  // namespace detail

// Whole: where the whole part of |x| < 2^52 comes from (tools/exact.hpp).
template <class T, class Policy, class Whole = tools::whole_by_conversion>
inline T round(const T& x, const Policy& pol, Whole whole = Whole()) {
  return detail::round(x, pol, false_(), whole);
}

template <class T, class Policy, class Whole = tools::whole_by_conversion>
inline long lround(const T& x, const Policy& pol, Whole whole = Whole()) {
  return detail::round_to_integer<long>(x, pol, "nelta::math::lround<%1%>(%1%)", whole);
}

template <class T, class Policy, class Whole = tools::whole_by_conversion>
inline long long llround(const T& x, const Policy& pol, Whole whole = Whole()) {
  return detail::round_to_integer<long long>(x, pol, "nelta::math::llround<%1%>(%1%)", whole);
}

}  // namespace math
}  // namespace nelta

#endif
