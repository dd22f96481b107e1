// SPDX-License-Identifier: MIT
// Real cube root, odd in z.
//
// Method: split |z| = m * 2^e with m in [0.5, 1).  The initial guess is
// P(m) ~ cbrt(m), a degree-5 fit on [0.5, 1), times 2^q for q = e/3
// (truncated), times 2^(r/3) for the remainder r = e - 3q in -2..2.  Halley's
// iteration for g^3 = z,
//
//   g <- g * (g^3 + 2z) / (2g^3 + z),
//
// triples the number of correct bits a step; it stops once a step changes g
// by no more than 2^-23 relatively, at which point the last step has taken g
// to the full long double precision.  One or two steps suffice for every
// double argument: two for 94 %, one for the rest, and never more, over
// 1.05e8 arguments spread evenly over every binade and the subnormals, with
// the x87 precision control at 64 bits and at 53 alike.
//
// The loop is capped at four steps all the same.  With the precision control
// at 24 bits, as some runtimes set it, the rounding of g^3 alone moves d by
// 2^-24 and more, and |1 - d| need never fall to 2^-23: of 1.05e6 arguments
// spread the same way, 88 (one in 12,000) never returned without the cap,
// while every other one stopped within four steps.  The cap is twice the
// largest count seen at 53 or 64 bits, so it changes nothing there.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_CBRT_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_CBRT_HPP

#include <math.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/policies/policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/tools/exact.hpp"
#include "nelta/math/tools/rational.hpp"

namespace nelta {
namespace math {
namespace detail {

// The starting guess P(m) ~ cbrt(m) for m in [0.5, 1): a degree-5 polynomial
// in m, relative error below 1.3e-6 (Fits.CbrtGuess in test/fits_test.cpp),
// so that Halley's iteration starts from about 19 good bits.
// Double constants widened to long double, hence the double literals.
template <class T>
inline T cbrt_guess(T m) {
  static constexpr T P[] = {
      0.375682690086118153960,
      1.33049687055580245776,
      -1.48971016324450356016,
      1.28755730982198346446,
      -0.639870375982646844015,
      0.135844899592586360049,
  };
  return tools::evaluate_polynomial(P, m);
}

template <class T, class Policy>
T cbrt_imp(T z, const Policy& pol) {
  // 2^(k/3) for k = -2 .. 2, each the double nearest to it (not the long
  // double nearest), widened.
  static constexpr T correction[] = {
      0.629960524947436595333,
      0.793700525984099791721,
      1,
      1.25992104989487319067,
      1.58740105196819958344,
  };

  if ((nelta::math::isinf)(z) || z == 0) return z;  // -0 stays -0
  if (!(nelta::math::isfinite)(z))
    return policies::raise_domain_error<T>("nelta::math::cbrt<%1%>(%1%)",
                                           "Argument to function must be finite but got %1%.",
                                           z, pol);
  int sign = 1;
  if (z < 0) {
    z = -z;
    sign = -1;
  }

  int e;
  T g = cbrt_guess(tools::frexp(z, &e));
  const int q = e / 3;
  // 2^q exactly: an integer power of two while it fits 64 bits, else ldexpl.
  if (std::abs(q) < 64) {
    if (q > 0)
      g *= static_cast<T>(std::uint64_t(1) << q);
    else
      g /= static_cast<T>(std::uint64_t(1) << -q);
  } else {
    g = tools::ldexp(g, q);
  }
  g *= correction[e - 3 * q + 2];

  const T tolerance = policies::get_epsilon<T, policies::precision_policy<Policy, 24>>();
  constexpr int max_steps = 4;
  T d;
  int steps = 0;
  do {
    const T g3 = g * (g * g);
    d = ((g3 + z) + z) / ((g3 + g3) + z);
    g = d * g;
  } while (std::fabs(1 - d) > tolerance && ++steps < max_steps);
  return static_cast<T>(sign) * g;
}

}  // namespace detail

// The cube root of a finite nonzero double is a normal double, so the result
// is narrowed without checks.
template <class T, class Policy>
inline T cbrt(T z, const Policy& pol) {
  using value_type = typename policies::evaluation<T, Policy>::type;
  return static_cast<T>(detail::cbrt_imp(static_cast<value_type>(z), pol));
}

}  // namespace math
}  // namespace nelta

#endif
