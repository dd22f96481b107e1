// SPDX-License-Identifier: MIT
// The double adjacent to x: float_next (upward), float_prior (downward) and
// nextafter, which chooses between them.
//
// Method: a step is one unit in the last place of x on the side it moves
// toward, 2^(e - 53) with x = f·2^e, |f| in [0.5, 1).  Moving toward zero
// from a power of two the step is half as large (f = ±0.5 leaves the binade).
// Below 2^-968 the step would be subnormal or zero, so such normal arguments
// are scaled by 2^106 first, stepped there and scaled back, both scalings
// exact.  Zeros and subnormals step by the smallest value the current mode
// can represent: 2^-1074, or 2^-1022 when the caller has subnormals flushed.
//
// frexp and ldexp are done here on the bit pattern rather than by the C
// library: glibc's ldexp stores ERANGE whenever its result underflows to
// zero, which the step from a subnormal (or from ±2^-1022 toward zero) always
// does, and a step reports nothing.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_NEXT_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_NEXT_HPP

#include <cmath>
#include <limits>
#include <type_traits>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/special_functions/detail/fp_traits.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/cpu_features.hpp"
#include "nelta/math/tools/precision.hpp"

namespace nelta {
namespace math {
namespace detail {

using double_bits = fp_traits_non_native<double, double_precision>;

constexpr int double_exponent_shift = 52;
constexpr unsigned long long double_exponent_mask = 0x7ff0000000000000ull;

inline int biased_exponent(double x) {
  double_bits::bits b;
  double_bits::get_bits(x, b);
  return static_cast<int>((b & double_exponent_mask) >> double_exponent_shift);
}

inline double with_biased_exponent(double x, int biased) {
  double_bits::bits b;
  double_bits::get_bits(x, b);
  b = (b & ~double_exponent_mask) |
      (static_cast<double_bits::bits>(biased) << double_exponent_shift);
  double_bits::set_bits(x, b);
  return x;
}

// frexp for finite nonzero x, errno untouched.  A subnormal is first made
// normal by the exact product with 2^54, as the C library does, so that the
// result is the library's in every floating-point mode.
inline double quiet_frexp(double x, int* e) {
  int biased = biased_exponent(x);
  int bias = 1022;
  if (biased == 0) {
    x *= 0x1p54;
    biased = biased_exponent(x);
    bias += 54;
  }
  *e = biased - bias;
  return with_biased_exponent(x, 1022);
}

// ldexp for normal x and results no larger than the largest double, errno
// untouched.  A subnormal result comes from one product with 2^-54, rounded
// (or flushed) exactly as the C library's; below half the smallest subnormal
// the result is a zero of x's sign.
inline double quiet_ldexp(double x, int n) {
  const int biased = biased_exponent(x) + n;
  if (biased > 0) return with_biased_exponent(x, biased);
  if (biased <= -54) return std::copysign(0.0, x);
  return with_biased_exponent(x, biased + 54) * 0x1p-54;
}

// 2^-1074, the bit pattern 1.  A compile-time constant, so that it depends
// on no floating-point mode and needs nothing filled at run time.
template <class T>
constexpr T calc_smallest_value() {
  return std::numeric_limits<T>::denorm_min();
}

template <class T>
T get_smallest_value() {
  static constexpr T m = calc_smallest_value<T>();
  // With subnormals flushed a subnormal step would vanish, so the smallest
  // usable step is the smallest normal value.
  if (tools::subnormals_flushed()) return tools::min_value<T>();
  return m;
}

// 2^-968: below it the step 2^(e - 53) of a normal value is not normal.
// The product of two powers of two is exact, and folded at compile time.
template <class T>
constexpr T calc_min_shifted() {
  return tools::min_value<T>() * static_cast<T>(1ull << (tools::digits<T>() + 1));
}
static_assert(calc_min_shifted<double>() == 0x1p-968, "the shift threshold is 2^-968");

template <class T>
T get_min_shift_value();

// The load-time warm-up of get_min_shift_value.  Its constant is
// compile-time data, so the warm-up has nothing left to fill; it only calls
// the function once at load.
template <class T>
struct min_shift_initializer {
  struct init {
    init() {
      NELTA_MATH_NOTE_WARM_UP("min_shift");
      do_init();
    }
    static void do_init() { get_min_shift_value<T>(); }
    void force_instantiate() const {}
  };
  static const init initializer;
  static void force_instantiate() { initializer.force_instantiate(); }
};

template <class T>
const typename min_shift_initializer<T>::init min_shift_initializer<T>::initializer;

template <class T>
T get_min_shift_value() {
  static constexpr T val = calc_min_shifted<T>();
  min_shift_initializer<T>::force_instantiate();
  return val;
}

// Binary representation: the only kind of type stepped here.
template <class T>
using binary_tag = bool_<std::numeric_limits<T>::radix == 2>;

}  // namespace detail

// A double is already in its one canonical form.
template <class T>
inline T normalize_value(const T& x) {
  return x;
}

template <class T, class Policy>
T float_next(const T& val, const Policy& pol);

template <class T, class Policy>
T float_prior(const T& val, const Policy& pol);

namespace detail {

template <class T, class Policy>
inline T float_next_imp(const T& val, const true_&, const Policy& pol) {
  static const char* function = "float_next<%1%>(%1%)";
  const int fpclass = (nelta::math::fpclassify)(val);
  if (fpclass == FP_NAN || fpclass == FP_INFINITE) {
    if (std::isless(val, T(0))) return -tools::max_value<T>();  // quiet: NaN raises nothing
    return policies::raise_domain_error<T>(
        function, "Argument must be finite, but got %1%", val, pol);
  }
  if (val >= tools::max_value<T>())
    return policies::with_exception(FE_OVERFLOW,
                                    policies::raise_overflow_error<T>(function, nullptr, pol));
  if (fpclass == FP_ZERO) return get_smallest_value<T>();
  // The upward neighbour of -2^-1022 is subnormal: scaled, the step would be
  // half the smallest subnormal and round away.
  if (fpclass != FP_SUBNORMAL && std::fabs(val) < get_min_shift_value<T>() &&
      val != -tools::min_value<T>()) {
    constexpr int shift = 2 * tools::digits<T>();
    return quiet_ldexp(float_next(quiet_ldexp(val, shift), pol), -shift);
  }
  int expon;
  const T remain = quiet_frexp(val, &expon);
  if (remain == -0.5) --expon;  // -2^k: the next value up lies in the binade below
  T diff = quiet_ldexp(T(1), expon - tools::digits<T>());
  if (diff == 0) diff = get_smallest_value<T>();
  return val + diff;
}

template <class T, class Policy>
inline T float_prior_imp(const T& val, const true_&, const Policy& pol) {
  static const char* function = "float_prior<%1%>(%1%)";
  const int fpclass = (nelta::math::fpclassify)(val);
  if (fpclass == FP_NAN || fpclass == FP_INFINITE) {
    if (std::isgreater(val, T(0))) return tools::max_value<T>();
    return policies::raise_domain_error<T>(
        function, "Argument must be finite, but got %1%", val, pol);
  }
  if (val <= -tools::max_value<T>())
    return -policies::with_exception(FE_OVERFLOW,
                                     policies::raise_overflow_error<T>(function, nullptr, pol));
  if (fpclass == FP_ZERO) return -get_smallest_value<T>();
  // The downward neighbour of 2^-1022 is subnormal (see float_next_imp).
  if (fpclass != FP_SUBNORMAL && std::fabs(val) < get_min_shift_value<T>() &&
      val != tools::min_value<T>()) {
    constexpr int shift = 2 * tools::digits<T>();
    return quiet_ldexp(float_prior(quiet_ldexp(val, shift), pol), -shift);
  }
  int expon;
  const T remain = quiet_frexp(val, &expon);
  if (remain == 0.5) --expon;  // 2^k: the next value down lies in the binade below
  T diff = quiet_ldexp(T(1), expon - tools::digits<T>());
  if (diff == 0) diff = get_smallest_value<T>();
  return val - diff;
}

// The three-way decision, made in the type C of y: x below y steps up, x
// equal to y is returned (so +0 toward -0 stays +0), and everything else,
// NaN included, steps down; the comparison is quiet, so a NaN raises no
// flag.
template <class C, class T, class Policy>
T step_toward(const T& x, const C& y, const Policy& pol) {
  const C from = x;
  if (std::isless(from, y)) return float_next(x, pol);
  if (from == y) return x;
  return float_prior(x, pol);
}

}  // namespace detail

template <class T, class Policy>
T float_next(const T& val, const Policy& pol) {
  const T x = normalize_value(val);
  return detail::float_next_imp(x, detail::binary_tag<T>(), pol);
}

template <class T, class Policy>
T float_prior(const T& val, const Policy& pol) {
  const T x = normalize_value(val);
  return detail::float_prior_imp(x, detail::binary_tag<T>(), pol);
}

template <class T, class U, class Policy>
std::common_type_t<T, U> nextafter(const T& x, const U& y, const Policy& pol) {
  using result_type = std::common_type_t<T, U>;
  return detail::step_toward<result_type, result_type>(x, y, pol);
}

}  // namespace math
}  // namespace nelta

#endif
