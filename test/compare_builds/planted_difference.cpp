// SPDX-License-Identifier: MIT
// A stand-in for a second build of the library, for the test of
// nelta-compare-builds: it exports the same 26 functions and forwards each
// to the library (NELTA_FORWARDED_LIBRARY, loaded beside it), except in two places, each visible in
// one floating-point environment only:
// - cbrt rounding downward, subnormals kept: the last bit of a finite nonzero
//   result flipped;
// - hypot to nearest with subnormals flushed (MXCSR FTZ and DAZ): a NaN
//   result with the lowest bit of its payload flipped, still a NaN.
// The comparison must find exactly these, and print the two NaNs apart.
#include <dlfcn.h>
#include <xmmintrin.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nelta/math/tr1.h"

namespace {

// The library's own definition of a symbol this file defines too.
template <class F>
F forward(const char* symbol) {
  static void* const library = dlopen(NELTA_FORWARDED_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  void* const f = library != nullptr ? dlsym(library, symbol) : nullptr;
  if (f == nullptr) {
    std::fprintf(stderr, "planted_difference: no %s in %s\n", symbol, NELTA_FORWARDED_LIBRARY);
    std::abort();
  }
  return reinterpret_cast<F>(f);
}

double with_last_bit_flipped(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  b ^= 1;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

bool subnormals_flushed() { return (_mm_getcsr() & 0x8040u) == 0x8040u; }

}  // namespace

#define NELTA_FORWARD(symbol, type, ...)             \
  static const auto library = forward<type>(symbol); \
  return library(__VA_ARGS__)

extern "C" {
double nelta_acosh(double x) { NELTA_FORWARD("nelta_acosh", double (*)(double), x); }
double nelta_asinh(double x) { NELTA_FORWARD("nelta_asinh", double (*)(double), x); }
double nelta_atanh(double x) { NELTA_FORWARD("nelta_atanh", double (*)(double), x); }
double nelta_copysign(double x, double y) { NELTA_FORWARD("nelta_copysign", double (*)(double, double), x, y); }
double nelta_erf(double x) { NELTA_FORWARD("nelta_erf", double (*)(double), x); }
double nelta_erfc(double x) { NELTA_FORWARD("nelta_erfc", double (*)(double), x); }
double nelta_expm1(double x) { NELTA_FORWARD("nelta_expm1", double (*)(double), x); }
double nelta_fmax(double x, double y) { NELTA_FORWARD("nelta_fmax", double (*)(double, double), x, y); }
double nelta_fmin(double x, double y) { NELTA_FORWARD("nelta_fmin", double (*)(double, double), x, y); }
double nelta_lgamma(double x) { NELTA_FORWARD("nelta_lgamma", double (*)(double), x); }
long long nelta_llround(double x) { NELTA_FORWARD("nelta_llround", long long (*)(double), x); }
double nelta_log1p(double x) { NELTA_FORWARD("nelta_log1p", double (*)(double), x); }
long nelta_lround(double x) { NELTA_FORWARD("nelta_lround", long (*)(double), x); }
double nelta_nextafter(double x, double y) { NELTA_FORWARD("nelta_nextafter", double (*)(double, double), x, y); }
double nelta_nexttoward(double x, long double y) { NELTA_FORWARD("nelta_nexttoward", double (*)(double, long double), x, y); }
double nelta_round(double x) { NELTA_FORWARD("nelta_round", double (*)(double), x); }
double nelta_tgamma(double x) { NELTA_FORWARD("nelta_tgamma", double (*)(double), x); }
double nelta_trunc(double x) { NELTA_FORWARD("nelta_trunc", double (*)(double), x); }

double nelta_cbrt(double x) {
  static const auto library = forward<double (*)(double)>("nelta_cbrt");
  const double r = library(x);
  const bool planted = std::fegetround() == FE_DOWNWARD && !subnormals_flushed() && std::isfinite(r) && r != 0;
  return planted ? with_last_bit_flipped(r) : r;
}

double nelta_hypot(double x, double y) {
  static const auto library = forward<double (*)(double, double)>("nelta_hypot");
  const double r = library(x, y);
  const bool planted = std::fegetround() == FE_TONEAREST && subnormals_flushed() && std::isnan(r);
  return planted ? with_last_bit_flipped(r) : r;
}
}

namespace nelta {
namespace math {
namespace tr1 {

template <>
bool signbit<double>(double x) {
  NELTA_FORWARD("_ZN5nelta4math3tr17signbitIdEEbT_", bool (*)(double), x);
}
template <>
int fpclassify<double>(double x) {
  NELTA_FORWARD("_ZN5nelta4math3tr110fpclassifyIdEEiT_", int (*)(double), x);
}
template <>
bool isfinite<double>(double x) {
  NELTA_FORWARD("_ZN5nelta4math3tr18isfiniteIdEEbT_", bool (*)(double), x);
}
template <>
bool isinf<double>(double x) {
  NELTA_FORWARD("_ZN5nelta4math3tr15isinfIdEEbT_", bool (*)(double), x);
}
template <>
bool isnan<double>(double x) {
  NELTA_FORWARD("_ZN5nelta4math3tr15isnanIdEEbT_", bool (*)(double), x);
}
template <>
bool isnormal<double>(double x) {
  NELTA_FORWARD("_ZN5nelta4math3tr18isnormalIdEEbT_", bool (*)(double), x);
}

}  // namespace tr1
}  // namespace math
}  // namespace nelta
