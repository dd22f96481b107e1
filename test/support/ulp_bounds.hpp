// SPDX-License-Identifier: MIT
// The accuracy each transcendental function is held to, in two strengths.
// On nelta-accuracy's fixed sample sets: the largest error in ulps of the
// exact value and the smallest share of correctly rounded results, each a
// little beyond what a million samples measure (README), so that a change
// which costs accuracy shows.  Anywhere: the error the library promises for
// every argument, which the fuzz target asserts on whatever it finds.
#ifndef NELTA_TEST_SUPPORT_ULP_BOUNDS_HPP
#define NELTA_TEST_SUPPORT_ULP_BOUNDS_HPP

#include <cstring>

namespace nelta_test {

struct accuracy_bound {
  const char* function;
  double ulps;                       // on the sample sets
  double correctly_rounded_percent;  // on the sample sets
  double promised_ulps;              // for every argument
};

inline constexpr accuracy_bound accuracy_bounds[] = {
    {"acosh", 0.6, 99.5, 1},  {"asinh", 0.6, 99.5, 1}, {"atanh", 0.6, 99.5, 1},
    {"cbrt", 0.6, 99.5, 1},   {"erf", 1.1, 94, 2.5},   {"erfc", 1.6, 86, 2},
    {"expm1", 0.65, 99, 1},   {"hypot", 2.1, 81, 3},   {"lgamma", 0.6, 88, 1},
#ifdef NELTA_PLATFORM_ELEMENTARY
    {"log1p", 0.9, 96, 1},  // the C library's log1p
#else
    {"log1p", 0.5, 100, 0.5},  // the library's own, correctly rounded
#endif
    {"tgamma", 0.6, 99, 1},
    // The library's own elementary functions, correctly rounded (the double
    // log1p at 53 bits, the others at 64).
    {"expl", 0.5, 100, 0.5},  {"logl", 0.5, 100, 0.5},  {"log1pl", 0.5, 100, 0.5},
    {"powl", 0.5, 100, 0.5},  {"sinl", 0.5, 100, 0.5},  {"log1p-double", 0.5, 100, 0.5},
};

inline const accuracy_bound& bound_for(const char* function) {
  for (const accuracy_bound& b : accuracy_bounds)
    if (std::strcmp(b.function, function) == 0) return b;
  static const accuracy_bound none{"", 0, 0, 0};
  return none;
}

// erf is taken as exactly 1 from 5.8000001907 on, where 1 - erf is still
// about two ulps of the double below 1: this region's sample-set bound.
inline constexpr double erf_cutoff_ulps = 2.5;

// lgamma on the negative axis is ln π − ln|Γ(−x)| − ln|x sin πx|: where the
// result is small beside those terms (near the zeros of ln|Γ|, two in each
// interval (−n−1, −n) from n = 2 on) the absolute error stays at the
// rounding of the terms, and the error in ulps of the result grows without
// limit.  Sample sets across the negative axis reach within about 1e-6 of
// the zeros; the fuzz target, which may land anywhere, bounds the absolute
// error of results below 1 instead.
inline constexpr double lgamma_negative_ulps = 64;
inline constexpr double lgamma_near_zero_ulps = 1e14;  // within 2^-20 of a zero
inline constexpr double lgamma_small_result_absolute = 0x1p-51;

}  // namespace nelta_test

#endif
