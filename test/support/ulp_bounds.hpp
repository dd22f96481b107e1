// The accuracy each transcendental function is held to, in ulps of the exact
// value: the bounds nelta-accuracy checks its sample sets against and the
// fuzz target asserts.  Each sits a little above the largest error measured
// on a million samples (README), so that a change which costs accuracy
// shows.
#ifndef NELTA_TEST_SUPPORT_ULP_BOUNDS_HPP
#define NELTA_TEST_SUPPORT_ULP_BOUNDS_HPP

#include <cstring>

namespace nelta_test {

struct ulp_bound {
  const char* function;
  double ulps;
};

inline constexpr ulp_bound ulp_bounds[] = {
    {"acosh", 1},  {"asinh", 1}, {"atanh", 1},  {"cbrt", 1},   {"erf", 2.5},   {"erfc", 2},
    {"expm1", 1},  {"hypot", 2.5}, {"lgamma", 1}, {"log1p", 1}, {"tgamma", 1},
};

inline double bound_for(const char* function) {
  for (const ulp_bound& b : ulp_bounds)
    if (std::strcmp(b.function, function) == 0) return b.ulps;
  return 0;
}

// lgamma on the negative axis is ln π − ln|Γ(−x)| − ln|x sin πx|: where the
// result is small beside those terms (near the zeros of ln|Γ|, two in each
// interval (−n−1, −n) from n = 2 on) the absolute error stays near the
// terms' rounding, and the error in ulps of the result grows without limit.
inline constexpr double lgamma_negative_ulps = 64;   // |result| >= 1, or sampled across the axis
inline constexpr double lgamma_near_zero_ulps = 1e14;  // within 2^-20 of a zero

}  // namespace nelta_test

#endif
