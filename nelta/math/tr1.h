/* nelta math: C99 special functions for double, computed in x87 extended
 * precision, with errors reported through errno (EDOM, ERANGE) and a
 * substitute result.  Usable from C99 and from C++. */
#ifndef NELTA_MATH_TR1_H
#define NELTA_MATH_TR1_H

/* Version of the library these declarations belong to.  A change of the major
 * number is a change of the ABI and of the SONAME, libnelta_math_c99.so.MAJOR. */
#define NELTA_MATH_VERSION_MAJOR 1
#define NELTA_MATH_VERSION_MINOR 0
#define NELTA_MATH_VERSION_PATCH 0
#define NELTA_MATH_VERSION "1.0.0"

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

/* Classification of double values; exported for T = double only. */
template <class T> NELTA_MATH_EXPORT bool signbit(T x);
template <class T> NELTA_MATH_EXPORT int fpclassify(T x);
template <class T> NELTA_MATH_EXPORT bool isfinite(T x);
template <class T> NELTA_MATH_EXPORT bool isinf(T x);
template <class T> NELTA_MATH_EXPORT bool isnan(T x);
template <class T> NELTA_MATH_EXPORT bool isnormal(T x);

}  // namespace tr1
}  // namespace math
}  // namespace nelta
#endif

#endif /* NELTA_MATH_TR1_H */
