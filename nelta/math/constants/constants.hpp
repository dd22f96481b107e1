// SPDX-License-Identifier: MIT
// Mathematical constants, each the long double nearest to its exact value.
#ifndef NELTA_MATH_CONSTANTS_CONSTANTS_HPP
#define NELTA_MATH_CONSTANTS_CONSTANTS_HPP

#include <cfenv>

#include "nelta/math/policies/policy.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/extended.hpp"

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

#ifdef NELTA_MATH_SOFT_EXTENDED
// The x87 loads pi and ln 2 with fldpi and fldln2, which compilers emit for
// these two constants, and which round the x87's inner constant in the
// caller's rounding mode.  Both nearest values lie above the exact ones, so
// rounding down or toward zero the x87 gives the value one unit below; in a
// constant expression the compiler's nearest.  binary80 gives the same.
constexpr tools::extended loaded_as_the_x87_loads(tools::extended nearest) {
  if (__builtin_is_constant_evaluated()) return nearest;
  const int mode = std::fegetround();
  if (mode != FE_DOWNWARD && mode != FE_TOWARDZERO) return nearest;
  return tools::binary80::from_fields(false, nearest.biased_exponent(), nearest.significand() - 1);
}
#else
constexpr tools::extended loaded_as_the_x87_loads(tools::extended nearest) { return nearest; }
#endif

template <>
struct constant_pi<tools::extended> {
  static constexpr tools::extended get(const int_<3>&) {
    return loaded_as_the_x87_loads(NELTA_MATH_EXTENDED(0x1.921fb54442d1846ap+1));
  }
};
template <>
struct constant_euler<tools::extended> {
  static constexpr tools::extended get(const int_<3>&) { return NELTA_MATH_EXTENDED(0x1.2788cfc6fb618f4ap-1); }
};
template <>
struct constant_ln_two<tools::extended> {
  static constexpr tools::extended get(const int_<3>&) {
    return loaded_as_the_x87_loads(NELTA_MATH_EXTENDED(0x1.62e42fefa39ef358p-1));
  }
};
template <>
struct constant_half<tools::extended> {
  static constexpr tools::extended get(const int_<3>&) { return static_cast<tools::extended>(0.5f); }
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
