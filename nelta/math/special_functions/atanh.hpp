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
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/policies/policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/special_functions/log1p.hpp"
#include "nelta/math/tools/double_argument.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/extended.hpp"
#include "nelta/math/tools/precision.hpp"

namespace nelta {
namespace math {
namespace detail {

// For 2^-11 <= a < 0.5, 1 + a and 1 - a are long doubles: a's last bit is
// 2^-63 or above, the last bit of the long doubles in [1, 2) (2^-64 in
// [0.5, 1)).  So ln(1 + a) = log1p(a) and ln(1 - a) = log1p(-a) exactly,
// and the correctly rounded ln of the sum and of the difference is the
// correctly rounded log1p that (log1p(x) - log1p(-x))/2 subtracts: the same
// bits, from the elementary log, which costs less than log1p.  Both are
// written from a's bits: a = m 2^(e - 52) with e in -11 .. -2, so
//   1 + a = (2^63 + m 2^(e + 11)) 2^-63,  1 - a = (2^64 - m 2^(e + 12)) 2^-64.
// The C library's logl and log1pl (NELTA_PLATFORM_ELEMENTARY) are not
// correctly rounded, so there log1p stays.
#ifdef NELTA_PLATFORM_ELEMENTARY
template <class X>
constexpr bool atanh_logs_of_exact_sums = false;
#else
template <class X>
constexpr bool atanh_logs_of_exact_sums = std::is_same_v<X, double>;
#endif

// The fields of 1 + x and of 1 - x, for x = +-a with 2^-11 <= a < 0.5,
// chosen by x's sign among 1 + a and 1 - a by masks, not by a branch that
// arguments of random sign would mispredict.  Kept as integers up to the
// calls, which take them straight from their stores.
struct atanh_sum_fields {
  std::uint64_t plus_significand, plus_exponent, minus_significand, minus_exponent;
};

inline atanh_sum_fields one_plus_and_minus(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
  const std::uint64_t scaled = m << (e + 11);
  const std::uint64_t sum = (std::uint64_t(1) << 63) + scaled, difference = 0 - (scaled << 1);
  // All ones for a negative x: the sum and the difference swap places.
  const std::uint64_t swap = 0 - (bits >> 63);
  const std::uint64_t swapped = (sum ^ difference) & swap;
  return {sum ^ swapped, 16383 - (swap & 1), difference ^ swapped, 16382 + (swap & 1)};
}

// x is the argument as the caller has it, the double itself from the
// exported function: every bound below is rounded to x's type on the side
// that keeps each test's outcome (tools/double_argument.hpp), so x is
// decided without the x87 unit, and it reaches ln(1 + x) written from its
// bits.  The value, the evaluation type's, is the same whatever x's type.
template <class X, class Policy>
inline tools::extended atanh_imp(const X x, const Policy& pol) {
  using T = tools::extended;
  static const char* const function = "nelta::math::atanh<%1%>(%1%)";
  // NaN first: the comparisons below would raise FE_INVALID on it.
  if ((nelta::math::isnan)(x))
    return policies::raise_domain_error<T>(
        function, "atanh requires -1 <= x <= 1, but got x = %1%.", x, pol);
  if (x < -1)
    return policies::with_exception(
        FE_INVALID, policies::raise_domain_error<T>(
                        function, "atanh requires x >= -1, but got x = %1%.", x, pol));
  if (x > 1)
    return policies::with_exception(
        FE_INVALID, policies::raise_domain_error<T>(
                        function, "atanh requires x <= 1, but got x = %1%.", x, pol));
  // Within epsilon of -1 and of 1: for a double, -1 and 1 themselves.
  constexpr X above_minus_one = tools::ceil_to<X>(tools::epsilon<T>() + (-1));
  constexpr X below_one = tools::floor_to<X>(1 - tools::epsilon<T>());
  // Poles, reported as overflows.
  if (x < above_minus_one)
    return -policies::with_exception(FE_DIVBYZERO,
                                     policies::raise_overflow_error<T>(function, nullptr, pol));
  if (x > below_one)
    return policies::with_exception(FE_DIVBYZERO,
                                    policies::raise_overflow_error<T>(function, nullptr, pol));
  constexpr X fre = tools::ceil_to<X>(tools::forth_root_epsilon<T>());
  constexpr X re = tools::ceil_to<X>(tools::root_epsilon<T>());
  const X a = tools::fabs(x);
  if (a >= fre) {
    if (a < X(0.5)) {
      if (atanh_logs_of_exact_sums<X> && a >= X(0x1p-11)) {
        // log1p(x) and log1p(-x) as ln of 1 + x and 1 - x, which are exact:
        // the same correctly rounded values, from the cheaper log.
        const atanh_sum_fields sums = one_plus_and_minus(x);
        const T up = tools::log(tools::with_fields(sums.plus_significand, sums.plus_exponent));
        return (up - tools::log(tools::with_fields(sums.minus_significand, sums.minus_exponent))) / 2;
      }
      // -0.5 < x, -x < 0.5: log1p's test for arguments at or below -1
      // cannot fire, and the elementary ln(1 + x) takes them straight from
      // memory, so its test is left out (it would load them into the x87
      // unit for nothing).  log1p(x) first, then log1p(-x).
      const T up = tools::log1p(tools::widened(x));
      return (up - tools::log1p(tools::widened(-x))) / 2;
    }
    const T z = x;
    return tools::log((z + 1) / (1 - z)) / 2;
  }
  if (a < re) return x;
  const T z = x;
  return (z * (z * z)) / 3 + z;
}

}  // namespace detail

template <class T, class Policy>
inline T atanh(T x, const Policy&) {
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      detail::atanh_imp(x, policies::inner_policy()),
      "nelta::math::atanh<%1%>(%1%)");
}

}  // namespace math
}  // namespace nelta

#endif
