// SPDX-License-Identifier: MIT
// The elementary functions every approximation is built on: e^x, ln x,
// ln(1 + x), x^y and sin x in the evaluation type (tools::extended), and
// ln(1 + x) in double.  Every
// call of the library into an exponential, logarithm, power or sine goes
// through here, and nowhere else.
//
// By default they are the library's own (libs/math/src/elementary/),
// correctly rounded to nearest, so that no result of the library depends on
// the CPU or on the C library.  Built with NELTA_PLATFORM_ELEMENTARY they are
// the C library's expl, logl, log1pl, powl, sinl and log1p instead: their
// last bits, and so the library's, then follow the C library and the CPU
// (glibc's are built on the x87 f2xm1 and fyl2x, whose last bits differ
// between Intel and AMD).
//
// The library's own never read or write errno; the callers' checks do all
// the reporting.
#ifndef NELTA_MATH_TOOLS_ELEMENTARY_HPP
#define NELTA_MATH_TOOLS_ELEMENTARY_HPP

#include <math.h>

#include <cstdint>

#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {
namespace tools {

#ifdef NELTA_PLATFORM_ELEMENTARY

// The C library's functions are of long double, which binary80 is not.
#ifdef NELTA_MATH_SOFT_EXTENDED
#error "NELTA_PLATFORM_ELEMENTARY needs long double as the evaluation type: the x87 format in hardware"
#endif

inline long double exp(long double x) { return ::expl(x); }
inline long double log(long double x) { return ::logl(x); }
inline long double log1p(long double x) { return ::log1pl(x); }
inline double log1p(double x) { return ::log1p(x); }
inline long double pow(long double x, long double y) { return ::powl(x, y); }
inline long double sin(long double x) { return ::sinl(x); }

#else

// The library's own, in libs/math/src/elementary/.
extended exp(extended x);
extended log(extended x);
extended log1p(extended x);
double log1p(double x);
extended pow(extended x, extended y);
extended sin(extended x);

// e^x for x = (-1)^negative * significand * 2^(exponent - 63), finite and
// nonzero, significand with its leading bit set: exp's result, for a caller
// that forms x in integers, without storing x only to have it decoded.
extended exp_of_fields(bool negative, int exponent, std::uint64_t significand);

#endif

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
