// SPDX-License-Identifier: MIT
// The evaluation type: the x87 extended format, in which every function
// widened from double is evaluated.
//
// Where long double is that format (x86-64, i686) it is long double, the
// hardware's.  Where it is another (binary128 on aarch64 Linux, binary64 on
// macOS arm64 and with MSVC), or where NELTA_SOFT_EXTENDED asks for it, it is
// binary80, the same format in integer arithmetic, whose every operation
// gives the x87's bits: so the library gives the same results everywhere.
//
// With it come what the evaluation takes from the C library for the type:
// fabs, sqrt, the quiet comparisons and the classification, under tools::
// for both types, so that a template written once serves double and the
// evaluation type alike; and NELTA_MATH_EXTENDED(literal), a constant of the
// type written as its decimal or hexadecimal literal: for long double the
// compiler's literal, for binary80 the same text rounded to binary80 when
// compiled, as the x87 compiler rounds the literal (not to the target's long
// double first, whose rounding would then be rounded again).
#ifndef NELTA_MATH_TOOLS_EXTENDED_HPP
#define NELTA_MATH_TOOLS_EXTENDED_HPP

#include <cfloat>
#include <cmath>
#include <type_traits>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define NELTA_MATH_LONG_DOUBLE_IS_X87 1
#endif
#if defined(NELTA_SOFT_EXTENDED) || !defined(NELTA_MATH_LONG_DOUBLE_IS_X87)
#define NELTA_MATH_SOFT_EXTENDED 1
#endif

#ifdef NELTA_MATH_SOFT_EXTENDED
#include "nelta/math/tools/binary80.hpp"
#include "nelta/math/tools/binary80_decimal.hpp"
#endif

namespace nelta {
namespace math {
namespace tools {

// For double and long double, the C library's own.
using std::copysign;
using std::fabs;
using std::fpclassify;
using std::signbit;
using std::sqrt;

// Of two values of which one may be double and the other the evaluation type.
#ifdef NELTA_MATH_SOFT_EXTENDED
#define NELTA_MATH_QUIET_COMPARISON(name, op)                                       \
  template <class T, class U>                                                       \
  inline bool name(T x, U y) {                                                      \
    if constexpr (std::is_same_v<T, binary80> || std::is_same_v<U, binary80>) {     \
      return binary80(x) op binary80(y); /* binary80's comparisons raise no flag */ \
    } else {                                                                        \
      return std::name(x, y);                                                       \
    }                                                                               \
  }
NELTA_MATH_QUIET_COMPARISON(isgreater, >)
NELTA_MATH_QUIET_COMPARISON(isgreaterequal, >=)
NELTA_MATH_QUIET_COMPARISON(isless, <)
NELTA_MATH_QUIET_COMPARISON(islessequal, <=)
#undef NELTA_MATH_QUIET_COMPARISON
#else
using std::isgreater;
using std::isgreaterequal;
using std::isless;
using std::islessequal;
#endif

#ifdef NELTA_MATH_SOFT_EXTENDED

using extended = binary80;

// The friends of binary80, declared here for calls qualified by tools::.
constexpr binary80 fabs(const binary80& x);
binary80 sqrt(const binary80& x);
constexpr binary80 floor(const binary80& x);
constexpr binary80 trunc(const binary80& x);

inline bool signbit(const binary80& x) { return x.negative(); }
inline binary80 copysign(const binary80& x, const binary80& y) {
  return binary80::from_fields(y.negative(), x.biased_exponent(), x.significand());
}
inline int fpclassify(const binary80& x) {
  if (x.biased_exponent() == binary80::max_biased) return x.is_nan() ? FP_NAN : FP_INFINITE;
  if (x.biased_exponent() != 0) return FP_NORMAL;
  return x.significand() == 0 ? FP_ZERO : FP_SUBNORMAL;
}

#else

using extended = long double;

#endif

}  // namespace tools
}  // namespace math
}  // namespace nelta

#ifdef NELTA_MATH_SOFT_EXTENDED
// The constant is a constexpr variable, so that the parse runs when compiled.
#define NELTA_MATH_EXTENDED(x)                           \
  ([] {                                                  \
    constexpr ::nelta::math::tools::binary80 value =     \
        ::nelta::math::tools::binary80_from_decimal(#x); \
    return value;                                        \
  }())
#else
#define NELTA_MATH_EXTENDED(x) x##L
#endif

#endif
