// SPDX-License-Identifier: MIT
// The library's own e^x in long double, correctly rounded to nearest for
// every argument.  Hidden; the library reaches it through
// nelta/math/tools/elementary.hpp, the tests call it here.
#ifndef NELTA_MATH_ELEMENTARY_EXP_HPP
#define NELTA_MATH_ELEMENTARY_EXP_HPP

namespace nelta {
namespace math {
namespace elementary {

long double exp(long double x);

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
