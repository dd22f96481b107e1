// SPDX-License-Identifier: MIT
// Classification of double and long double values.  Exact: no rounding, no
// policy, no errno.  Results are the C library's FP_* categories.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_FPCLASSIFY_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_FPCLASSIFY_HPP

#include <cmath>
#include <limits>

#include "nelta/math/special_functions/detail/fp_traits.hpp"
#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {
namespace detail {

template <class T>
inline int fpclassify_imp(T x, const native_tag&) {
  return tools::fpclassify(x);
}

// A NaN is the one value that compares unordered with itself.
template <class T>
inline bool isnan_impl(T x, const native_tag&) {
  return x != x;
}

template <class T>
inline bool isinf_impl(T x, const native_tag&) {
  return tools::fabs(x) == std::numeric_limits<T>::infinity();
}

// Quiet comparisons (ucomisd, fucomip): false for NaN without raising
// FE_INVALID, as an ordered comparison of a quiet NaN would.
template <class T>
inline bool isfinite_impl(T x, const native_tag&) {
  return tools::islessequal(tools::fabs(x), std::numeric_limits<T>::max());
}

// False for both zeros and for subnormals, as well as for NaN and infinities.
template <class T>
inline bool isnormal_impl(T x, const native_tag&) {
  const T magnitude = tools::fabs(x);
  return tools::isgreaterequal(magnitude, std::numeric_limits<T>::min()) &&
         tools::islessequal(magnitude, std::numeric_limits<T>::max());
}

}  // namespace detail

template <class T>
inline int fpclassify(T x) {
  return detail::fpclassify_imp<T>(x, detail::native_tag());
}

template <class T>
inline bool isnan(T x) {
  return detail::isnan_impl<T>(x, detail::native_tag());
}

template <class T>
inline bool isinf(T x) {
  return detail::isinf_impl<T>(x, detail::native_tag());
}

template <class T>
inline bool isfinite(T x) {
  return detail::isfinite_impl<T>(x, detail::native_tag());
}

template <class T>
inline bool isnormal(T x) {
  return detail::isnormal_impl<T>(x, detail::native_tag());
}

}  // namespace math
}  // namespace nelta

#endif
