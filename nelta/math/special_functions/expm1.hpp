// SPDX-License-Identifier: MIT
// e^x - 1 without the cancellation of the plain formula near zero.
//
// Method: for |x| > 0.5 there is nothing to cancel and e^x + (-1) is used
// directly, up to the overflow bound ln(max long double) ~ 11356 (below
// -11356, e^x is far below one ulp of 1 and the result is exactly -1).  Below
// the long double epsilon, e^x - 1 = x to every bit.  In between,
//
//   expm1(x) ~ x*Y + x*P(x)/Q(x),   2^-63 <= |x| <= 0.5,
//
// with the exact single-precision Y = 539035/524288 carrying most of the
// slope and the rational part the small remainder; n[0] = 1 - Y and d[0] = 1,
// so the form tends to x as x -> 0.  Two fits: degree 5 for double results
// (evaluated in long double, so its error is far below a double ulp), degree
// 6 for long double results.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_EXPM1_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_EXPM1_HPP

#include <cmath>
#include <cstddef>
#include <limits>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/policies/policy.hpp"
#include "nelta/math/tools/big_constant.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/double_argument.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/extended.hpp"
#include "nelta/math/tools/precision.hpp"
#include "nelta/math/tools/rational.hpp"

namespace nelta {
namespace math {

template <class T, class Policy>
T expm1(T x, const Policy& pol);

namespace detail {

// The load-time warm-up of one precision: the extended fit is evaluated at
// 0.5, the largest argument of the rational form, the double fit not at all.
// Both fits are constant data, so nothing is filled either way.
template <class T, class Policy, class Tag>
struct expm1_initializer {
  struct init {
    init() {
      NELTA_MATH_NOTE_WARM_UP(Tag::value == 64 ? "expm1 64" : "expm1 53");
      do_init(Tag());
    }
    template <int N>
    static void do_init(const int_<N>&) {}
    static void do_init(const int_<64>&) { nelta::math::expm1(T(0.5), Policy()); }
    void force_instantiate() const {}
  };
  static const init initializer;
  static void force_instantiate() { initializer.force_instantiate(); }
};

template <class T, class Policy, class Tag>
const typename expm1_initializer<T, Policy, Tag>::init
    expm1_initializer<T, Policy, Tag>::initializer;

// The arguments outside the rational form: |x| > 0.5 and |x| < epsilon.
// Returns false, leaving *result alone, for every other argument (NaN
// included, which the rational form passes through; the comparisons are
// quiet, so it raises no flag).  X is the argument's
// own type: the bounds 0.5, 11356 and 2^-63 are doubles, so a double argument
// is tested as it is and widened from its bits for the exponential, without
// going through the x87 unit on its way to the call.
template <class T, class X, class Policy>
inline bool expm1_outside_rational(X x, T* result, const Policy& pol) {
  const X a = tools::fabs(x);
  if (tools::isgreater(a, X(0.5))) {
    if (a < X(tools::log_max_value<T>()))
      *result = tools::exp(tools::widened(x)) + (-1);
    else if (x > 0)
      *result = policies::with_exception(
          (nelta::math::isinf)(x) ? 0 : FE_OVERFLOW,  // +inf is exact
          policies::raise_overflow_error<T>("nelta::math::expm1<%1%>(%1%)", nullptr, pol));
    else
      *result = -1;
    return true;
  }
  if (tools::isless(a, X(tools::epsilon<T>()))) {
    *result = x;  // keeps the sign of a zero
    return true;
  }
  return false;
}

// x*Y + x*P(x)/Q(x), the operations in this order: t1, t2, q, then the sum.
template <std::size_t N, class T>
inline T expm1_rational(T x, float Y, const T (&n)[N], const T (&d)[N]) {
  const T t1 = x * Y;
  const T t2 = tools::evaluate_polynomial(n, x) * x;
  const T q = tools::evaluate_polynomial(d, x);
  return t2 / q + t1;
}

// Double results, evaluated in long double from the argument as it comes
// (the double itself from the exported function).  Each coefficient is a
// double constant widened to long double, hence the double literals.
template <class X, class Policy>
tools::extended expm1_imp(X x, const int_<53>&, const Policy& pol) {
  using T = tools::extended;
  T result;
  if (expm1_outside_rational(x, &result, pol)) return result;

  // P and Q of degree 5 in x on [-0.5, 0.5]; x*Y + x*P/Q within 1.3e-17
  // relative of expm1(x) (Fits.Expm1 in test/fits_test.cpp).
  static const float Y = 0.10281276702880859375e1f;
  static constexpr T n[] = {
      -0.0281276702880859375,
      0.512781862990645320721,
      -0.0631002906935019813872,
      0.0116384579757292955932,
      -0.000521433906875209984312,
      0.0000214913997769656868085,
  };
  static constexpr T d[] = {
      1.0,
      -0.454423095113547559354,
      0.0908503895709117104129,
      -0.0100889636298155012384,
      0.000630034074786922659341,
      -0.0000179765700036544029362,
  };
  return expm1_rational(static_cast<T>(x), Y, n, d);
}

// Long double results.  Each coefficient is the long double nearest to its
// literal.
template <class T, class Policy>
T expm1_imp(T x, const int_<64>&, const Policy& pol) {
  T result;
  if (expm1_outside_rational(x, &result, pol)) return result;

  // P and Q of degree 6 in x on [-0.5, 0.5]; relative error below 1.3e-19,
  // the rounding of the evaluation (Fits.Expm1).
  static const float Y = 0.10281276702880859375e1f;
  static constexpr T n[] = {
      NELTA_MATH_BIG_CONSTANT(T, -0.281276702880859375e-1),
      NELTA_MATH_BIG_CONSTANT(T, 0.512980290285154286358e0),
      NELTA_MATH_BIG_CONSTANT(T, -0.667758794592881019644e-1),
      NELTA_MATH_BIG_CONSTANT(T, 0.131432469658444745835e-1),
      NELTA_MATH_BIG_CONSTANT(T, -0.72303795326880286965e-3),
      NELTA_MATH_BIG_CONSTANT(T, 0.447441185192951335042e-4),
      NELTA_MATH_BIG_CONSTANT(T, -0.714539134024984593011e-6),
  };
  static constexpr T d[] = {
      NELTA_MATH_BIG_CONSTANT(T, 1.0),
      NELTA_MATH_BIG_CONSTANT(T, -0.461477618025562520389e0),
      NELTA_MATH_BIG_CONSTANT(T, 0.961237488025708540713e-1),
      NELTA_MATH_BIG_CONSTANT(T, -0.116483957658204450739e-1),
      NELTA_MATH_BIG_CONSTANT(T, 0.873308008461557544458e-3),
      NELTA_MATH_BIG_CONSTANT(T, -0.387922804997682392562e-4),
      NELTA_MATH_BIG_CONSTANT(T, 0.807473180049193557294e-6),
  };
  return expm1_rational(x, Y, n, d);
}

}  // namespace detail

// Evaluates in the policy's evaluation type (long double for double under the
// C policy) with the fit of the caller's precision, then narrows with the
// overflow, underflow and subnormal checks.
template <class T, class Policy>
T expm1(T x, const Policy&) {
  using value_type = typename policies::evaluation<T, Policy>::type;
  using precision = int_<std::numeric_limits<T>::digits>;
  detail::expm1_initializer<value_type, policies::inner_policy, precision>::force_instantiate();
  // The argument as it is: the fit for double results decides on the double.
  const value_type result = detail::expm1_imp(x, precision(), policies::inner_policy());
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      result, "nelta::math::expm1<%1%>(%1%)");
}

}  // namespace math
}  // namespace nelta

#endif
