// SPDX-License-Identifier: MIT
// The library's own x^y in long double, correctly rounded to nearest for
// |y| <= 2^14 and within one ulp beyond.  Hidden; the library reaches it
// through nelta/math/tools/elementary.hpp, the tests call it here.
#ifndef NELTA_MATH_ELEMENTARY_POW_HPP
#define NELTA_MATH_ELEMENTARY_POW_HPP

namespace nelta {
namespace math {
namespace elementary {

long double pow(long double x, long double y);

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
