// SPDX-License-Identifier: MIT
// Polynomial and rational evaluation with a fixed grouping of operations.
// Coefficient tables hold the lowest degree first; each N has its own fully
// unrolled kernel, selected by a null pointer to int_<N>.
#ifndef NELTA_MATH_TOOLS_RATIONAL_HPP
#define NELTA_MATH_TOOLS_RATIONAL_HPP

#include <cstddef>

#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/detail/polynomial_horner3_20.hpp"
#include "nelta/math/tools/detail/rational_horner1_20.hpp"

namespace nelta {
namespace math {
namespace tools {

// N is an array bound, so a std::size_t: an int would be converted from the
// deduced bound.
template <std::size_t N, class T, class V>
NELTA_MATH_FORCE_INLINE V evaluate_polynomial(const T (&a)[N], const V& x) {
  return detail::evaluate_polynomial_c_imp(a, x, static_cast<const int_<static_cast<int>(N)>*>(nullptr));
}

template <std::size_t N, class T, class U, class V>
NELTA_MATH_FORCE_INLINE V evaluate_rational(const T (&a)[N], const U (&b)[N], const V& x) {
  return detail::evaluate_rational_c_imp(a, b, x, static_cast<const int_<static_cast<int>(N)>*>(nullptr));
}

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
