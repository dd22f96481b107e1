// SPDX-License-Identifier: MIT
// ln Gamma(z) for 0 < z < 15 at the 64-bit significand.
//
// The argument is moved into [1, 3] by recurrence (a sum of logarithms going
// down from above 3, one logarithm going up from below 1), and on each of the
// three remaining intervals ln Gamma is written as the product of its two
// zeros' factors, (z - 1)(z - 2) or (z - 2)(z + 1), and a bracket Y + R, with
// Y an exact single-precision constant and R = P/Q a small rational
// correction (|R| stays below about 11 % of Y, so its rounding matters
// little):
//   A, 2 <= z < 3:    (z - 2)(z + 1)(Y + R(z - 2));
//   B, 1 < z <= 1.5:  (z - 1)(z - 2)(Y + R(z - 1));
//   C, 1.5 < z < 2:   (z - 1)(z - 2)(Y + R(2 - z)).
// Writing the zeros as factors keeps the relative accuracy near z = 1 and 2,
// where ln Gamma vanishes.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_DETAIL_LGAMMA_SMALL_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_DETAIL_LGAMMA_SMALL_HPP

#include <cmath>

#include "nelta/math/tools/big_constant.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/precision.hpp"
#include "nelta/math/tools/rational.hpp"

namespace nelta {
namespace math {
namespace detail {

// zm1 = z - 1 and zm2 = z - 2 come from the caller, each rounded once.
template <class T, class Policy, class Lanczos>
T lgamma_small_imp(T z, T zm1, T zm2, const int_<64>&, const Policy&, const Lanczos&) {
  T result = 0;
  if (z < tools::epsilon<T>()) return -tools::log(z);
  // ln Gamma(1) = ln Gamma(2) = 0 exactly.
  if (zm1 == 0 || zm2 == 0) return result;
  if (z > 2) {
    if (z >= 3) {
      do {
        z = z - 1;
        result = result + tools::log(z);
      } while (z >= 3);
      zm2 = z - 2;
    }
    // Now 2 <= z < 3.  Interval A, variable z - 2; the result within
    // 1.3e-19 relative of ln Gamma(z) (Fits.LgammaSmall in
    // test/fits_test.cpp, as for B and C).
    static constexpr T P[7] = {
        NELTA_MATH_BIG_CONSTANT(T, -0.180355685678449379109e-1),
        NELTA_MATH_BIG_CONSTANT(T, 0.25126649619989678683e-1),
        NELTA_MATH_BIG_CONSTANT(T, 0.494103151567532234274e-1),
        NELTA_MATH_BIG_CONSTANT(T, 0.172491608709613993966e-1),
        NELTA_MATH_BIG_CONSTANT(T, -0.259453563205438108893e-3),
        NELTA_MATH_BIG_CONSTANT(T, -0.541009869215204396339e-3),
        NELTA_MATH_BIG_CONSTANT(T, -0.324588649825948492091e-4),
    };
    static constexpr T Q[8] = {
        NELTA_MATH_BIG_CONSTANT(T, 0.1e1),
        NELTA_MATH_BIG_CONSTANT(T, 0.196202987197795200688e1),
        NELTA_MATH_BIG_CONSTANT(T, 0.148019669424231326694e1),
        NELTA_MATH_BIG_CONSTANT(T, 0.541391432071720958364e0),
        NELTA_MATH_BIG_CONSTANT(T, 0.988504251128010129477e-1),
        NELTA_MATH_BIG_CONSTANT(T, 0.82130967464889339326e-2),
        NELTA_MATH_BIG_CONSTANT(T, 0.224936291922115757597e-3),
        NELTA_MATH_BIG_CONSTANT(T, -0.223352763208617092964e-6),
    };
    constexpr float Y = 0.158963680267333984375f;
    const T r = zm2 * (z + 1);
    const T R = tools::evaluate_polynomial(P, zm2) / tools::evaluate_polynomial(Q, zm2);
    return result + (r * Y + r * R);
  }
  if (z < 1) {
    // ln Gamma(z) = ln Gamma(z + 1) - ln z; zm1 and zm2 shift with z.
    result = result - tools::log(z);
    zm2 = zm1;
    zm1 = z;
    z = z + 1;
  }
  if (z <= 1.5) {
    // Interval B, variable z - 1; relative error below 1.3e-19.
    static constexpr T P[7] = {
        NELTA_MATH_BIG_CONSTANT(T, 0.490622454069039543534e-1),
        NELTA_MATH_BIG_CONSTANT(T, -0.969117530159521214579e-1),
        NELTA_MATH_BIG_CONSTANT(T, -0.414983358359495381969e0),
        NELTA_MATH_BIG_CONSTANT(T, -0.406567124211938417342e0),
        NELTA_MATH_BIG_CONSTANT(T, -0.158413586390692192217e0),
        NELTA_MATH_BIG_CONSTANT(T, -0.240149820648571559892e-1),
        NELTA_MATH_BIG_CONSTANT(T, -0.100346687696279557415e-2),
    };
    static constexpr T Q[7] = {
        NELTA_MATH_BIG_CONSTANT(T, 0.1e1),
        NELTA_MATH_BIG_CONSTANT(T, 0.302349829846463038743e1),
        NELTA_MATH_BIG_CONSTANT(T, 0.348739585360723852576e1),
        NELTA_MATH_BIG_CONSTANT(T, 0.191415588274426679201e1),
        NELTA_MATH_BIG_CONSTANT(T, 0.507137738614363510846e0),
        NELTA_MATH_BIG_CONSTANT(T, 0.577039722690451849648e-1),
        NELTA_MATH_BIG_CONSTANT(T, 0.195768102601107189171e-2),
    };
    constexpr float Y = 0.52815341949462890625f;
    const T R = tools::evaluate_polynomial(P, zm1) / tools::evaluate_polynomial(Q, zm1);
    const T p = zm1 * zm2;
    return result + (p * Y + p * R);
  }
  // Interval C, 1.5 < z < 2, variable 2 - z; relative error below 1.3e-19.
  static constexpr T P[6] = {
      NELTA_MATH_BIG_CONSTANT(T, -0.292329721830270012337e-1),
      NELTA_MATH_BIG_CONSTANT(T, 0.144216267757192309184e0),
      NELTA_MATH_BIG_CONSTANT(T, -0.142440390738631274135e0),
      NELTA_MATH_BIG_CONSTANT(T, 0.542809694055053558157e-1),
      NELTA_MATH_BIG_CONSTANT(T, -0.850535976868336437746e-2),
      NELTA_MATH_BIG_CONSTANT(T, 0.431171342679297331241e-3),
  };
  static constexpr T Q[7] = {
      NELTA_MATH_BIG_CONSTANT(T, 0.1e1),
      NELTA_MATH_BIG_CONSTANT(T, -0.150169356054485044494e1),
      NELTA_MATH_BIG_CONSTANT(T, 0.846973248876495016101e0),
      NELTA_MATH_BIG_CONSTANT(T, -0.220095151814995745555e0),
      NELTA_MATH_BIG_CONSTANT(T, 0.25582797155975869989e-1),
      NELTA_MATH_BIG_CONSTANT(T, -0.100666795539143372762e-2),
      NELTA_MATH_BIG_CONSTANT(T, -0.827193521891290553639e-6),
  };
  constexpr float Y = 0.452017307281494140625f;
  const T r = zm1 * zm2;
  const T R = tools::evaluate_polynomial(P, T(-zm2)) / tools::evaluate_polynomial(Q, T(-zm2));
  return result + (r * Y + r * R);
}

}  // namespace detail
}  // namespace math
}  // namespace nelta

#endif
