// SPDX-License-Identifier: MIT
// The library's own logarithms, correctly rounded to nearest for every
// argument: ln x and ln(1 + x) in long double, ln(1 + x) in double.  Hidden;
// the library reaches them through nelta/math/tools/elementary.hpp, the tests
// call them here.
#ifndef NELTA_MATH_ELEMENTARY_LOG_HPP
#define NELTA_MATH_ELEMENTARY_LOG_HPP

#include "double_double.hpp"
#include "fixed_point.hpp"

namespace nelta {
namespace math {
namespace elementary {

extended log(extended x);
extended log1p(extended x);
double log1p(double x);

// The long double functions with the fast path given (the tests run both on
// the same arguments), and the FMA fast paths' approximations, for a finite
// x > 0, x != 1 (ln) and a finite x > -1, x != 0 (ln(1 + x)), within 2^-84
// relative; only for a CPU with FMA, with SSE arithmetic rounding to
// nearest.
extended log_on(fast_path path, extended x);
extended log1p_on(fast_path path, extended x);
approximation<u128> log_fast_fma(const binary80& x);
approximation<u128> log1p_fast_fma(const binary80& x);

// The rungs of the double ln(1 + x) (log1p.cpp), for the tests: the integer
// rungs alone (what log1p gives wherever rung 1's test fails), rung 1's
// estimate, ln(1 + x) = hi + lo within |err|, for 2^-54 <= |x| < 2^1000,
// x > -1, rounding to nearest, and rung 2's approximation for a finite
// x > -1, x != 0.
double log1p_integer_paths(double x);
struct log1p_double_estimate {
  double hi, lo, err;
};
log1p_double_estimate log1p_double_fast(double x);
approximation<u128> log1p_double_integer_fast(double x);
// Rung 1 by FMA, the same estimate for the same x, on a CPU with FMA and
// rounding to nearest; and the whole double ln(1 + x) with either fast path
// (double_double only on a CPU with FMA).
log1p_double_estimate log1p_double_fast_fma(double x);
double log1p_on(fast_path path, double x);

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
