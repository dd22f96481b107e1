/* SPDX-License-Identifier: MIT */
/* nelta math: C99 special functions for double, computed in x87 extended
 * precision, with errors reported through errno (EDOM, ERANGE) and a
 * substitute result.  Usable from C99 and from C++. */
#ifndef NELTA_MATH_TR1_H
#define NELTA_MATH_TR1_H

/* Version of the library these declarations belong to.  A change of the major
 * number is a change of the ABI and of the SONAME, libnelta_math_c99.so.MAJOR. */
#define NELTA_MATH_VERSION_MAJOR 1
#define NELTA_MATH_VERSION_MINOR 1
#define NELTA_MATH_VERSION_PATCH 0
#define NELTA_MATH_VERSION "1.1.0"

#if defined(__GNUC__)
#define NELTA_MATH_EXPORT __attribute__((visibility("default")))
#else
#define NELTA_MATH_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

NELTA_MATH_EXPORT double nelta_acosh(double x);
NELTA_MATH_EXPORT double nelta_asinh(double x);
NELTA_MATH_EXPORT double nelta_atanh(double x);
NELTA_MATH_EXPORT double nelta_cbrt(double x);
NELTA_MATH_EXPORT double nelta_copysign(double x, double y);
NELTA_MATH_EXPORT double nelta_erf(double x);
NELTA_MATH_EXPORT double nelta_erfc(double x);
NELTA_MATH_EXPORT double nelta_expm1(double x);
NELTA_MATH_EXPORT double nelta_fmax(double x, double y);
NELTA_MATH_EXPORT double nelta_fmin(double x, double y);
NELTA_MATH_EXPORT double nelta_hypot(double x, double y);
NELTA_MATH_EXPORT double nelta_lgamma(double x);
NELTA_MATH_EXPORT long long nelta_llround(double x);
NELTA_MATH_EXPORT double nelta_log1p(double x);
NELTA_MATH_EXPORT long nelta_lround(double x);
NELTA_MATH_EXPORT double nelta_nextafter(double x, double y);
NELTA_MATH_EXPORT double nelta_nexttoward(double x, long double y);
NELTA_MATH_EXPORT double nelta_round(double x);
NELTA_MATH_EXPORT double nelta_tgamma(double x);
NELTA_MATH_EXPORT double nelta_trunc(double x);

#ifdef __cplusplus
}

namespace nelta {
namespace math {
namespace tr1 {

/* Classification of double values.  The library provides them for double
 * only: a call with any other argument type (float, long double, an integer)
 * is rejected when it is compiled, instead of failing when it is linked.  The
 * exported functions are the explicit specialisations for double. */
template <class T> bool signbit(T) {
  static_assert(sizeof(T) == 0, "nelta::math::tr1::signbit takes a double");
  return false;
}
template <class T> int fpclassify(T) {
  static_assert(sizeof(T) == 0, "nelta::math::tr1::fpclassify takes a double");
  return 0;
}
template <class T> bool isfinite(T) {
  static_assert(sizeof(T) == 0, "nelta::math::tr1::isfinite takes a double");
  return false;
}
template <class T> bool isinf(T) {
  static_assert(sizeof(T) == 0, "nelta::math::tr1::isinf takes a double");
  return false;
}
template <class T> bool isnan(T) {
  static_assert(sizeof(T) == 0, "nelta::math::tr1::isnan takes a double");
  return false;
}
template <class T> bool isnormal(T) {
  static_assert(sizeof(T) == 0, "nelta::math::tr1::isnormal takes a double");
  return false;
}

template <> NELTA_MATH_EXPORT bool signbit<double>(double x);
template <> NELTA_MATH_EXPORT int fpclassify<double>(double x);
template <> NELTA_MATH_EXPORT bool isfinite<double>(double x);
template <> NELTA_MATH_EXPORT bool isinf<double>(double x);
template <> NELTA_MATH_EXPORT bool isnan<double>(double x);
template <> NELTA_MATH_EXPORT bool isnormal<double>(double x);

}  // namespace tr1
}  // namespace math
}  // namespace nelta
#endif

#endif /* NELTA_MATH_TR1_H */
