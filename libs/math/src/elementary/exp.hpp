// SPDX-License-Identifier: MIT
// The library's own e^x in long double, correctly rounded to nearest for
// every argument.  Hidden; the library reaches it through
// nelta/math/tools/elementary.hpp, the tests call it here.
#ifndef NELTA_MATH_ELEMENTARY_EXP_HPP
#define NELTA_MATH_ELEMENTARY_EXP_HPP

#include "double_double.hpp"
#include "fixed_point.hpp"

namespace nelta {
namespace math {
namespace elementary {

extended exp(extended x);
// The same with the given fast path; fast_path::double_double only where
// the CPU has FMA and SSE arithmetic rounds to nearest.
extended exp_on(fast_path path, extended x);

// Its approximations of e^x, for a finite x with |x| >= 2^-66 short of the
// overflow and underflow thresholds (|x| < 11400): the integer fast one
// within 2^-112 relative, the double-double one (FMA) within 2^-97, the
// accurate one within 2^-232.
approximation<u128> exp_fast(const binary80& x);
NELTA_ELEMENTARY_FMA approximation<u128> exp_fast_fma(const binary80& x);
approximation<u256> exp_accurate(const binary80& x);

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
