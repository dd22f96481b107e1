// SPDX-License-Identifier: MIT
// Limits of double and long double, and the roots and logarithms of them that
// the approximations compare against.  Every value is a stored constant.
#ifndef NELTA_MATH_TOOLS_PRECISION_HPP
#define NELTA_MATH_TOOLS_PRECISION_HPP

#include <limits>

#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {
namespace tools {

template <class T>
constexpr T max_value() {
  return std::numeric_limits<T>::max();
}

// The smallest positive normal value.
template <class T>
constexpr T min_value() {
  return std::numeric_limits<T>::min();
}

// 2^(1 - digits): 2^-52 for double, 2^-63 for long double.
template <class T>
constexpr T epsilon() {
  return std::numeric_limits<T>::epsilon();
}

template <class T>
constexpr int digits() {
  return std::numeric_limits<T>::digits;
}

namespace detail {

// sqrt(2^-63) = 2^-31.5 and its square root 2^-15.75, rounded to the 64-bit
// significand.
constexpr extended root_epsilon_imp(const int_<64>&) {
  return NELTA_MATH_EXTENDED(0x1.6a09e667f3bcc908p-32);
}

constexpr extended forth_root_epsilon_imp(const int_<64>&) {
  return NELTA_MATH_EXTENDED(0x1.306fe0a31b7152dep-16);
}

// ln(max long double) is about 11356.52; the bound kept is its integer part,
// so that e^x stays finite for every x below it.
constexpr extended log_max_value_imp(const int_<16384>&) {
  return static_cast<extended>(11356.0f);
}

}  // namespace detail

template <class T>
constexpr T root_epsilon() {
  return detail::root_epsilon_imp(int_<std::numeric_limits<T>::digits>());
}

template <class T>
constexpr T forth_root_epsilon() {
  return detail::forth_root_epsilon_imp(int_<std::numeric_limits<T>::digits>());
}

template <class T>
constexpr T log_max_value() {
  return detail::log_max_value_imp(int_<std::numeric_limits<T>::max_exponent>());
}

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
