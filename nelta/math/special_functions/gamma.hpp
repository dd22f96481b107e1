// SPDX-License-Identifier: MIT
// The gamma function and the logarithm of its magnitude, in long double.
//
// Gamma(z) combines four methods:
//   - whole numbers 1 ... 169: the factorial table (exact through 26);
//   - z <= -20: the reflection Gamma(z) = -pi / (Gamma(-z) * z sin(pi z)),
//     which keeps the error of a long recurrence away;
//   - -20 < z <= 0: the recurrence Gamma(z) = Gamma(z + n) / (z (z+1) ...),
//     up into (0, 1);
//   - 0 < z < root_epsilon: Gamma(z) = 1/z - euler; the next term,
//     (pi^2/12 + euler^2/2) z, is a relative 0.99 z^2 < 2^-63, at most
//     about 1.4 ulp of long double just below root_epsilon and far below
//     the precision of a double result;
//   - everything else: the Lanczos approximation.
// ln|Gamma(z)| splits the line into five regions; see lgamma_imp.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_GAMMA_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_GAMMA_HPP

#include <cassert>
#include <cmath>
#include <type_traits>

#include "nelta/math/constants/constants.hpp"
#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/policies/policy.hpp"
#include "nelta/math/special_functions/detail/lgamma_small.hpp"
#include "nelta/math/special_functions/detail/unchecked_factorial.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/special_functions/lanczos.hpp"
#include "nelta/math/special_functions/sign.hpp"
#include "nelta/math/special_functions/trunc.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/exact.hpp"
#include "nelta/math/tools/extended.hpp"
#include "nelta/math/tools/precision.hpp"

namespace nelta {
namespace math {
namespace detail {

// Only results of floor reach here, so v is a whole number; v - 2 floor(v/2)
// is exact at every magnitude.
template <class T>
inline bool is_odd(T v) {
  return v - 2 * tools::floor(v / 2) != 0;
}

// z sin(pi z), an even function, accurate near whole numbers: the sine is
// taken of the distance dist <= 1/2 to the nearest even whole number (after
// folding about the nearest odd one), which is exact.
template <class T>
inline T sinpx(T z) {
  if (z < 0) z = -z;
  T fl = tools::floor(z);
  int sign = 1;
  T dist;
  if (is_odd(fl)) {
    fl += 1;
    dist = fl - z;
    sign = -sign;
  } else {
    dist = z - fl;
  }
  assert(fl >= 0);
  if (dist > 0.5) dist = 1 - dist;
  return (sign * z) * tools::sin(constants::pi<T>() * dist);
}

// 1/z overflows for 0 < z < 1/max_value = 2^-16384, a subnormal long double.
// A constant formed at compile time: a division at run time (which clang
// makes of the expression) would raise FE_UNDERFLOW on every call that
// compares with it.
template <class T>
constexpr T reciprocal_overflows_below = 1 / tools::max_value<T>();

// Below this z the overflow test of the Lanczos branch cannot fire, so ln(zgh)
// is not formed there: for 0 < z < 1536, zgh = (z + g) - 0.5 < 1547.73 and
// ln(zgh) < 7.34455, so z ln(zgh) < 11281.4, 75 below log_max_value = 11356,
// far more than the few ulps the roundings of zgh, ln(zgh) and the product
// can add.  (The test first fires near z = 1544.97.)
template <class T>
constexpr T lanczos_unsplit_below = 1536;

// The Lanczos branch below lanczos_unsplit_below, for z in
// [root_epsilon, 1536): scale * L(z) * (zgh^(z - 0.5) / e^zgh), scale being
// what the recurrence left (1 without it).  The sum comes first: its two
// chains of 16 dependent multiplications and additions (about 250 cycles)
// then run while the power, which does not need them, is computed; issued
// after the two calls they would start only once both were done.
template <class T, class Lanczos>
NELTA_MATH_FORCE_INLINE T lanczos_gamma(T scale, T z) {
  const T sum = Lanczos::lanczos_sum(z);
  const T zgh = (z + static_cast<T>(Lanczos::g())) - constants::half<T>();
  const T power = tools::pow(zgh, z - constants::half<T>());
  const T exponential = tools::exp(zgh);
  return (scale * sum) * (power / exponential);
}

template <class T, class Policy, class Lanczos>
T gamma_imp(T z, const Policy& pol, const Lanczos& l);

// Gamma(z) for z <= -20 by reflection: -pi / (Gamma(-z) * z sin(pi z)).
template <class T, class Policy, class Lanczos>
T gamma_reflection(T z, const Policy& pol, const Lanczos& l) {
  static const char* const function = "nelta::math::tgamma<%1%>(%1%)";
  T r = gamma_imp(T(-z), pol, l) * sinpx(z);
  // -pi/r would overflow.
  if (tools::fabs(r) < 1 && tools::fabs(r) * tools::max_value<T>() < constants::pi<T>())
    return -nelta::math::sign(r) *
           policies::with_exception(
               FE_OVERFLOW, policies::raise_overflow_error<T>(
                                function, "Result of tgamma is too large to represent.", pol));
  // -pi is one constant, folded when compiled: the nearest value, negated,
  // in every rounding mode (pi alone is loaded as the x87 loads it).
  constexpr T minus_pi = -constants::pi<T>();
  r = minus_pi / r;
  if (r == 0)
    return policies::with_exception(
        FE_UNDERFLOW, policies::raise_underflow_error<T>(
                          function, "Result of tgamma is too small to represent.", pol));
  if (nelta::math::fpclassify(r) == FP_SUBNORMAL)
    return policies::raise_denorm_error<T>(function, "Result of tgamma is denormalized.",
                                           r, pol);
  return r;
}

// gamma_imp's Lanczos branch from lanczos_unsplit_below on, and for +inf
// and NaN:
// zgh^(z - 0.5) alone can overflow there, and is then taken as the square of
// hp = zgh^(z/2 - 0.25), divided by e^zgh in between.
template <class T, class Policy, class Lanczos>
T lanczos_gamma_split(T result, T z, const Policy& pol, const Lanczos&) {
  static const char* const function = "nelta::math::tgamma<%1%>(%1%)";
  result = result * Lanczos::lanczos_sum(z);
  const T zgh = (z + static_cast<T>(Lanczos::g())) - constants::half<T>();
  const T lzgh = tools::log(zgh);
  if (!(z * lzgh > tools::log_max_value<T>()))
    return result * (tools::pow(zgh, z - constants::half<T>()) / tools::exp(zgh));
  // +inf comes here too: an exact infinity, no FE_OVERFLOW.
  if ((lzgh * z) / 2 > tools::log_max_value<T>())
    return nelta::math::sign(result) *
           policies::with_exception(
               (nelta::math::isinf)(z) ? 0 : FE_OVERFLOW,
               policies::raise_overflow_error<T>(
                   function, "Result of tgamma is too large to represent.", pol));
  const T hp = tools::pow(zgh, (z / 2) - T(0.25));
  result = result * (hp / tools::exp(zgh));
  if (result > tools::max_value<T>() / hp)
    return nelta::math::sign(result) *
           policies::with_exception(
               FE_OVERFLOW, policies::raise_overflow_error<T>(
                                function, "Result of tgamma is too large to represent.", pol));
  return result * hp;
}

template <class T, class Policy, class Lanczos>
T gamma_imp(T z, const Policy& pol, const Lanczos& l) {
  static const char* const function = "nelta::math::tgamma<%1%>(%1%)";
  // A NaN is returned as it is, before any comparison could raise
  // FE_INVALID on it; it would come out of the Lanczos form unchanged.
  if ((nelta::math::isnan)(z)) return z;
  T result = 1;
  if (z <= 0) {
    // Zero of either sign (a pole), a negative whole number or -inf (where
    // Gamma has no limit).
    if (tools::floor(z) == z)
      return policies::with_exception(
          z == 0 ? FE_DIVBYZERO : FE_INVALID,
          policies::raise_pole_error<T>(
              function, "Evaluation of tgamma at a negative integer %1%.", z, pol));
    if (z <= -20) return gamma_reflection(z, pol, l);
    while (z < 0) {
      result = result / z;
      z = z + 1;
    }
    // Now 0 < z < 1, and result = 1/(z0 (z0 + 1) ... (z0 + n - 1)).
  }
  // 1 <= z <= 169 here; 170 is left to Lanczos.  z >= 1 holds already, but
  // is tested too: the recurrence above, run under a reduced x87 precision
  // control, can round its way to z = 0, which would index the table at -1.
  if (tools::floor(z) == z && z < 170 && z >= 1) {
    return result * unchecked_factorial<T>(static_cast<unsigned>(itrunc(z, pol) - 1));
  }
  if (z < tools::root_epsilon<T>()) {
    if (z < reciprocal_overflows_below<T>)
      result = policies::raise_overflow_error<T>(function, nullptr, pol);
    return result * (1 / z - constants::euler<T>());
  }
  if (z < lanczos_unsplit_below<T>) return lanczos_gamma<T, Lanczos>(result, z);
  return lanczos_gamma_split(result, z, pol, l);
}

// Whether a double is a whole number, for |z| < 2^63: the conversion toward
// zero to a 64-bit integer is exact, and so is the one back.
inline bool is_whole(double z) { return static_cast<double>(static_cast<long long>(z)) == z; }

// The least double not below root_epsilon.
constexpr double root_epsilon_double = 0x1.6a09e667f3bcdp-32;
static_assert(root_epsilon_double >= tools::root_epsilon<tools::extended>() &&
                  root_epsilon_double - 0x1p-84 < tools::root_epsilon<tools::extended>(),
              "the next double down lies below root_epsilon");

// Gamma of a double argument, widened.  Most arguments take the Lanczos branch
// with nothing before it: root_epsilon <= z < 1536, a whole z only from 170
// on.  That is decided on the double, whose widening is exact, and that
// branch runs inline; every other argument goes to gamma_imp.
template <class Policy, class Lanczos>
NELTA_MATH_FORCE_INLINE tools::extended gamma_of_double(double z, const Policy& pol, const Lanczos& l) {
  // Quiet comparisons: a NaN goes on to gamma_imp without raising FE_INVALID.
  if (tools::isgreaterequal(z, root_epsilon_double) && tools::isless(z, lanczos_unsplit_below<double>) &&
      !(z < 170 && is_whole(z)))
    return lanczos_gamma<tools::extended, Lanczos>(1, z);
  return gamma_imp(static_cast<tools::extended>(z), pol, l);
}

// ln pi for the reflection: tools::log of pi<long double>(), the long double
// nearest pi.  The library's own logarithm is correctly rounded, so that is a
// constant, ln(0x1.921fb54442d1846ap+1) rounded to the 64-bit significand
// (Lgamma.LnPiIsTheLogarithmOfPi checks it against tools::log and MPFR).  The
// C library's logl, in a build with NELTA_PLATFORM_ELEMENTARY, is still asked
// each time: its last bit may depend on the CPU.
template <class T>
inline T log_pi() {
#ifdef NELTA_PLATFORM_ELEMENTARY
  return tools::log(constants::pi<T>());
#else
  return NELTA_MATH_EXTENDED(0x1.250d048e7a1bd0bep+0);
#endif
}

// ln|Gamma(z)|, and the sign of Gamma(z) through sign when it is not null
// (left unwritten by the two pole reports).
//   z <= -root_epsilon:        reflection, ln pi - ln|Gamma(-z)| - ln|z sin(pi z)|;
//   |z| < root_epsilon:        ln|1/z - euler|;
//   root_epsilon <= z < 15:    lgamma_small_imp (recurrence to [1, 3], rationals);
//   15 <= z < 100:             ln Gamma(z), which cannot overflow there;
//   z >= 100, +inf, NaN:       the logarithmic Lanczos form, free of overflow.
template <class T, class Policy, class Lanczos>
T lgamma_imp(T z, const Policy& pol, const Lanczos& l, int* sign = nullptr) {
  static const char* const function = "nelta::math::lgamma<%1%>(%1%)";
  T result = 0;
  int s = 1;
  // A NaN is returned as it is (the logarithmic Lanczos form would give it
  // unchanged), before any comparison could raise FE_INVALID on it.
  if ((nelta::math::isnan)(z)) {
    if (sign) *sign = s;
    return z;
  }
  if (z <= -tools::root_epsilon<T>()) {
    // A pole, or -inf.
    if (tools::floor(z) == z)
      return policies::with_exception(
          (nelta::math::isinf)(z) ? FE_INVALID : FE_DIVBYZERO,
          policies::raise_pole_error<T>(
              function, "Evaluation of lgamma at a negative integer %1%.", z, pol));
    T t = sinpx(z);
    z = -z;
    if (t < 0)
      t = -t;
    else
      s = -1;
    // The grouping is deliberate: ln pi - ln|Gamma(-z)| first.
    result = (log_pi<T>() - lgamma_imp(z, pol, l)) - tools::log(t);
  } else if (z < tools::root_epsilon<T>()) {
    if (z == 0)
      return policies::with_exception(
          FE_DIVBYZERO,
          policies::raise_pole_error<T>(function, "Evaluation of lgamma at %1%.", z, pol));
    // 1/z overflows below 1/max_value; there -ln|z| is the whole answer.
    if (tools::fabs(z) < reciprocal_overflows_below<T>)
      result = -tools::log(tools::fabs(z));
    else
      result = tools::log(tools::fabs(1 / z - constants::euler<T>()));
    if (z < 0) s = -1;
  } else if (z < 15) {
    result = lgamma_small_imp<T>(z, T(z - 1), T(z - 2), int_<64>(), pol, l);
  } else if (z < 100) {
    // 15 <= z < 100: Gamma(z) is far from overflow, and its Lanczos form is
    // more accurate than the logarithmic one.
    result = tools::log(gamma_imp(z, pol, l));
  } else {
    // The Lanczos term is added however large z is.
    const T zgh = (z + static_cast<T>(Lanczos::g())) - constants::half<T>();
    result = tools::log(zgh) - 1;
    result = (z - constants::half<T>()) * result;
    result = result + tools::log(Lanczos::lanczos_sum_expG_scaled(z));
  }
  if (sign) *sign = s;
  return result;
}

// ln|Gamma(z)| of a double argument, widened.  Most arguments lie in
// [15, 100) and are not whole: there ln(Gamma(z)) comes from the Lanczos
// branch with nothing before it, decided on the double, inline.  Every other
// argument goes to lgamma_imp.
template <class Policy, class Lanczos>
NELTA_MATH_FORCE_INLINE tools::extended lgamma_of(double z, const Policy& pol, const Lanczos& l,
                                                  int* sign) {
  if (tools::isgreaterequal(z, 15.0) && tools::isless(z, 100.0) && !is_whole(z)) {  // quiet, as above
    if (sign) *sign = 1;
    return tools::log(lanczos_gamma<tools::extended, Lanczos>(1, z));
  }
  return lgamma_imp(static_cast<tools::extended>(z), pol, l, sign);
}

// A long double argument, from the load-time warm-up: lgamma_imp itself.
template <class Policy, class Lanczos>
inline tools::extended lgamma_of(tools::extended z, const Policy& pol, const Lanczos& l, int* sign) {
  return lgamma_imp(z, pol, l, sign);
}

// Fills the lgamma_small_imp tables when the library is loaded: one argument
// in each of its three intervals.
template <class T, class Policy>
struct lgamma_initializer;

template <class T, class Policy>
inline T tgamma(T z, const Policy&, const true_&) {
  static_assert(std::is_same<T, double>::value &&
                    std::is_same<typename policies::evaluation<T, Policy>::type, tools::extended>::value,
                "the double argument is widened to the evaluation type");
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      gamma_of_double(z, policies::inner_policy(), lanczos::lanczos17m64()),
      "nelta::math::tgamma<%1%>(%1%)");
}

}  // namespace detail

template <class T, class Policy>
inline T tgamma(T z, Policy pol) {
  return detail::tgamma(z, pol, true_());
}

template <class T, class Policy>
inline T lgamma(T z, int* sign, const Policy&) {
  using value_type = typename policies::evaluation<T, Policy>::type;
  static_assert(std::is_same<value_type, tools::extended>::value, "evaluated in the evaluation type");
  detail::lgamma_initializer<value_type, policies::inner_policy>::force_instantiate();
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      detail::lgamma_of(z, policies::inner_policy(), lanczos::lanczos17m64(), sign),
      "nelta::math::lgamma<%1%>(%1%)");
}

template <class T, class Policy>
inline T lgamma(T z, const Policy& pol) {
  return lgamma(z, static_cast<int*>(nullptr), pol);
}

namespace detail {

// The load-time warm-up of lgamma: one argument in each interval of
// lgamma_small_imp (A, B, C).  Those tables are constant data, so it fills
// nothing and only runs each interval once before the first call.
template <class T, class Policy>
struct lgamma_initializer {
  struct init {
    init() {
      NELTA_MATH_NOTE_WARM_UP("lgamma");
      do_init(int_<64>());
    }
    static void do_init(const int_<64>&) {
      nelta::math::lgamma(static_cast<T>(2.5), Policy());
      nelta::math::lgamma(static_cast<T>(1.25), Policy());
      nelta::math::lgamma(static_cast<T>(1.75), Policy());
    }
    void force_instantiate() const {}
  };
  static const init initializer;
  static void force_instantiate() { initializer.force_instantiate(); }
};

template <class T, class Policy>
const typename lgamma_initializer<T, Policy>::init lgamma_initializer<T, Policy>::initializer;

}  // namespace detail
}  // namespace math
}  // namespace nelta

#endif
