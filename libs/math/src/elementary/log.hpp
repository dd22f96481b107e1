// SPDX-License-Identifier: MIT
// The library's own logarithms, correctly rounded to nearest for every
// argument: ln x and ln(1 + x) in long double, ln(1 + x) in double.  Hidden;
// the library reaches them through nelta/math/tools/elementary.hpp, the tests
// call them here.
#ifndef NELTA_MATH_ELEMENTARY_LOG_HPP
#define NELTA_MATH_ELEMENTARY_LOG_HPP

namespace nelta {
namespace math {
namespace elementary {

long double log(long double x);
long double log1p(long double x);
double log1p(double x);

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
