// SPDX-License-Identifier: MIT
// Coefficient entries of the long double tables.
//
// Each entry is written once as a long double literal and once as the same
// decimal text.  For long double the stored value is the literal as the
// compiler rounded it (to nearest), whatever its number of digits; the text
// travels with it for binary80, which parses it.
//
// make_big_value is constexpr, so that a table of these entries declared
// constexpr is constant data: there is nothing to fill at run time, hence no
// guard for a first call to wait on.
#ifndef NELTA_MATH_TOOLS_BIG_CONSTANT_HPP
#define NELTA_MATH_TOOLS_BIG_CONSTANT_HPP

#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/extended.hpp"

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

#ifdef NELTA_MATH_SOFT_EXTENDED
// (true, true): binary80, whose value is the text rounded to it, as the x87
// compiler rounds the literal; the target's long double literal, of another
// format, is not used.
template <class T>
constexpr T make_big_value(long double /*value*/, const char* literal, const true_&,
                           const true_&) {
  return binary80_from_decimal(literal);
}
#endif

// Whether T's constants must be constructed from their text.
template <class T>
constexpr bool is_constructed_from_text = false;
#ifdef NELTA_MATH_SOFT_EXTENDED
template <>
constexpr bool is_constructed_from_text<binary80> = true;
#endif

}  // namespace tools
}  // namespace math
}  // namespace nelta

#define NELTA_MATH_BIG_CONSTANT(T, x)      \
  ::nelta::math::tools::make_big_value<T>( \
      x##L, #x, ::nelta::math::true_(),    \
      ::nelta::math::bool_<::nelta::math::tools::is_constructed_from_text<T>>())

#endif
