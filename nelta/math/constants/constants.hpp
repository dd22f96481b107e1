// SPDX-License-Identifier: MIT
// Mathematical constants, each the long double nearest to its exact value.
#ifndef NELTA_MATH_CONSTANTS_CONSTANTS_HPP
#define NELTA_MATH_CONSTANTS_CONSTANTS_HPP

#include "nelta/math/policies/policy.hpp"
#include "nelta/math/tools/config.hpp"

namespace nelta {
namespace math {
namespace constants {
namespace detail {

template <class T, class Policy>
struct constant_return {
  using type = T;
};

// Tag 3 selects the stored long double form.
template <class T> struct constant_pi;
template <class T> struct constant_euler;
template <class T> struct constant_ln_two;
template <class T> struct constant_half;

template <>
struct constant_pi<long double> {
  static constexpr long double get(const int_<3>&) { return 0x1.921fb54442d1846ap+1L; }
};
template <>
struct constant_euler<long double> {
  static constexpr long double get(const int_<3>&) { return 0x1.2788cfc6fb618f4ap-1L; }
};
template <>
struct constant_ln_two<long double> {
  static constexpr long double get(const int_<3>&) { return 0x1.62e42fefa39ef358p-1L; }
};
template <>
struct constant_half<long double> {
  static constexpr long double get(const int_<3>&) { return static_cast<long double>(0.5f); }
};

}  // namespace detail

template <class T>
constexpr typename detail::constant_return<T, policies::policy<>>::type pi() {
  return detail::constant_pi<T>::get(int_<3>());
}
template <class T>
constexpr typename detail::constant_return<T, policies::policy<>>::type euler() {
  return detail::constant_euler<T>::get(int_<3>());
}
template <class T>
constexpr typename detail::constant_return<T, policies::policy<>>::type ln_two() {
  return detail::constant_ln_two<T>::get(int_<3>());
}
template <class T>
constexpr typename detail::constant_return<T, policies::policy<>>::type half() {
  return detail::constant_half<T>::get(int_<3>());
}

}  // namespace constants
}  // namespace math
}  // namespace nelta

#endif
