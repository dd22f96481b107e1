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

#include <cmath>
#include <cstdint>
#include <cstring>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/policies/policy.hpp"
#include "nelta/math/tools/extended.hpp"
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

// The cube root of the double x in long double.  The split of |x| and the
// scaling come from x's bits: m is the double |x| / 2^e, exactly the
// significand frexpl gives of the widened |x|, and the two exact scalings
// of the guess, by 2^q and by the rounded 2^(r/3), are one product with
// 2^q 2^(r/3), a double formed by adding q to the correction's exponent:
// g 2^q is exact, so (g 2^q) c and g (c 2^q) are the same product rounded
// once, in every rounding mode.  |x| stays a double, which each step adds in
// from memory as the x87 widens it.
template <class Policy>
tools::extended cbrt_imp(double x, const Policy& pol) {
  using T = tools::extended;
  // 2^(k/3) for k = -2 .. 2, each the double nearest to it (not the long
  // double nearest).
  static constexpr double correction[] = {
      0.629960524947436595333,
      0.793700525984099791721,
      1,
      1.25992104989487319067,
      1.58740105196819958344,
  };
  constexpr std::uint64_t fraction_mask = (std::uint64_t(1) << 52) - 1;

  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t fraction = bits & fraction_mask;
  if (biased == 0x7ff) {
    if (fraction == 0) return x;  // an infinity
    return policies::raise_domain_error<T>("nelta::math::cbrt<%1%>(%1%)",
                                           "Argument to function must be finite but got %1%.",
                                           static_cast<T>(x), pol);
  }
  // -0 stays -0.  A double comparison, as it has always been compiled: with
  // the SSE unit reading subnormals as zero (MXCSR DAZ), a subnormal x is
  // taken for a zero and comes back as it is.
  if (x == 0) return x;
  const bool negative = (bits >> 63) != 0;
  const double z = tools::fabs(x);

  // |x| = m 2^e with m in [0.5, 1): the double with |x|'s fraction and the
  // exponent of [0.5, 1), a subnormal's normalised first.
  int e = biased - 1022;
  if (biased == 0) {
    const int shift = __builtin_clzll(fraction) - 11;
    fraction = (fraction << shift) & fraction_mask;
    e = -1021 - shift;
  }
  double m;
  const std::uint64_t m_bits = fraction | (std::uint64_t(1022) << 52);
  std::memcpy(&m, &m_bits, sizeof m);

  const int q = e / 3;  // truncated, so that e - 3q is in -2 .. 2
  double scale;
  std::uint64_t scale_bits;
  std::memcpy(&scale_bits, &correction[e - 3 * q + 2], sizeof scale_bits);
  scale_bits += static_cast<std::uint64_t>(static_cast<std::int64_t>(q)) << 52;
  std::memcpy(&scale, &scale_bits, sizeof scale);
  T g = cbrt_guess(static_cast<T>(m)) * scale;

  const T tolerance = policies::get_epsilon<T, policies::precision_policy<Policy, 24>>();
  constexpr int max_steps = 4;
  T d;
  int steps = 0;
  do {
    const T g3 = g * (g * g);
    d = ((g3 + z) + z) / ((g3 + g3) + z);
    g = d * g;
  } while (tools::fabs(1 - d) > tolerance && ++steps < max_steps);
  return negative ? -g : g;  // the product with -1 or 1, exact
}

}  // namespace detail

// The cube root of a finite nonzero double is a normal double, so the result
// is narrowed without checks.
template <class Policy>
inline double cbrt(double z, const Policy& pol) {
  return static_cast<double>(detail::cbrt_imp(z, pol));
}

}  // namespace math
}  // namespace nelta

#endif
