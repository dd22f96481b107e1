// SPDX-License-Identifier: MIT
// Coefficient entries of the long double tables.
//
// Each entry is written once as a long double literal and once as the same
// decimal text.  For long double the stored value is the literal as the
// compiler rounded it (to nearest), whatever its number of digits; the text
// travels with it for a wider type that would have to parse it.
//
// make_big_value is constexpr, so that a table of these entries declared
// constexpr is constant data: there is nothing to fill at run time, hence no
// guard for a first call to wait on.
#ifndef NELTA_MATH_TOOLS_BIG_CONSTANT_HPP
#define NELTA_MATH_TOOLS_BIG_CONSTANT_HPP

#include "nelta/math/tools/config.hpp"

namespace nelta {
namespace math {
namespace tools {

// (true, false): the literal fits the type's significand and the type is not
// one that must be constructed from text.
template <class T>
constexpr T make_big_value(T value, const char* /*literal*/, const true_&,
                           const false_&) {
  return value;
}

}  // namespace tools
}  // namespace math
}  // namespace nelta

#define NELTA_MATH_BIG_CONSTANT(T, x)                                       \
  ::nelta::math::tools::make_big_value<T>(x##L, #x, ::nelta::math::true_(), \
                                          ::nelta::math::false_())

#endif
