// SPDX-License-Identifier: MIT
// A call of every exported function on every interval and branch it has:
// each special case and error, both sides of each threshold, each interval
// of the rational fits, the recurrences and reflections of the gamma
// functions, the scaled steps of nextafter.  Shared by the tests that watch
// what a call may touch or need: the guard-counting test, the signal-handler
// test, the precision-control test and the floating-point exception test.
// Plain constant data and no allocation, so that a signal handler can run it.
#ifndef NELTA_TEST_SUPPORT_EVERY_PATH_HPP
#define NELTA_TEST_SUPPORT_EVERY_PATH_HPP

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "nelta/math/tr1.h"

namespace nelta_test {
namespace every_path {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double tiny = std::numeric_limits<double>::denorm_min();
constexpr double least_normal = std::numeric_limits<double>::min();
constexpr double largest = std::numeric_limits<double>::max();

struct unary_family {
  const char* name;
  double (*f)(double);
  double xs[48];  // the entries left unwritten are 0
};

// Arguments in the order of each family's branches; comments name the less
// obvious ones.
inline constexpr unary_family unary_families[] = {
    {"acosh", nelta_acosh,
     {nan, -inf, 0.5, 1.0, 1.0 + 0x1p-52, 1.0 + 0x1p-33, 1.25, 0x1.7ffffffffffffp+0, 1.5, 10.0,
      3.0e9, 4.0e9, 1e300, inf}},
    // 1e-6 takes the cubic series, 0.25 log1p and sqrt1pm1 (and through it
    // expm1 and log1p in long double), 0.5 on the plain logarithm; the
    // negative half evaluates the positive one.
    {"asinh", nelta_asinh,
     {nan, inf, -inf, -0.0, tiny, 1e-10, 1.8e-5, 1e-6, 0.25, 0x1.fffffffffffffp-2, 0.5, 10.0,
      3.0e9, 4.0e9, 1e300, -1e-6, -0.25, -0.5, -10.0, -4.0e9, -tiny}},
    {"atanh", nelta_atanh,
     {nan, -inf, -1.5, 1.5, -1.0, 1.0, -0.0, tiny, -tiny, 1e-10, 1e-6, 1.8e-5, 0.25, -0.25,
      0x1.fffffffffffffp-2, 0.5, -0.5, 0.9, -0.9, 0x1.fffffffffffffp-1, -0x1.fffffffffffffp-1}},
    // Both scaling routes (|e/3| below 64 and from 64 on), every remainder
    // of e/3, subnormals; the last two never converged at 24-bit precision
    // before the iteration was capped.
    {"cbrt", nelta_cbrt,
     {nan, inf, -inf, -0.0, tiny, -tiny, least_normal, 0.3, -0.3, 0.75, 8.0, -27.0, 0.125,
      0x1.8p+189, 0x1.ap+191, 0x1p-191, 1e300, -1e300, largest, -0x1.6ee31c034857p+2,
      0x1.7fd6ac9821f56p+764}},
    // Every interval of both forms, the reflections (erf(-z) and erfc(-z)
    // on either side of -0.5), and the saturation.
    {"erf", nelta_erf,
     {nan, inf, -inf, -0.0, tiny, 1e-310, 1e-12, 1e-10, 0.25, 0x1.3333333333333p-2, 0.5, 0.75,
      1.25, 1.5, 2.0, 2.5, 3.5, 4.0, 4.5, 5.0, 5.7, 5.8, 6.0, 10.0, -1e-12, -0.25, -0.75, -2.0,
      -4.0, -6.0}},
    {"erfc", nelta_erfc,
     {nan, inf, -inf, -0.0, 1e-12, 0.25, 0.3, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.5, 5.0, 10.0, 26.0,
      26.6, 27.0, 27.5, 28.0, 100.0, -0.25, -0.5, -0.75, -2.0, -5.0, -30.0}},
    // Below epsilon, the rational form on both sides of 0, its ends at
    // +-0.5, e^x - 1 above them, the overflow and the saturation at -1.
    {"expm1", nelta_expm1,
     {nan, inf, -inf, -0.0, tiny, -tiny, 1e-20, 1e-10, 0.25, -0.25, 0.5, -0.5,
      0x1.0000000000001p-1, 0.75, -0.75, 10.0, 709.0, 709.8, 710.0, 1e4, -50.0, -1e4, -12000.0}},
    // Poles, the reflection (z <= -root_epsilon), near zero, each interval
    // of the small form (A, B, C, the recurrences up and down), 15 to 100
    // by tgamma, the Lanczos form beyond, and the overflow.
    {"lgamma", nelta_lgamma,
     {nan, inf, -inf, -0.0, -1.0, -2.0, -1e20, -2.5, -0.5, -1.5, -3.5, -0.25, -1e-9, -1e-12,
      1e-12, tiny, 1e-20,
      0.5, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 7.5, 14.5, 15.0, 20.0, 99.5, 100.0, 100.5,
      1e10, 1e300, largest, -170.5, -2.4570247382208005}},
    // From 2^1022 on, 1/x is subnormal.
    {"log1p", nelta_log1p,
     {nan, inf, -inf, -2.0, -1.0, -0.0, tiny, -tiny, 1e-20, -0.5, 0.5, 1.0, 1e300, 0x1.8p1022,
      largest}},
    // Poles, the reflection from -20 down (with its underflow and subnormal
    // results, and beyond -1755 where Gamma(-z) itself overflows in long
    // double), the recurrence above -20, the factorial table, below
    // root_epsilon (and below 1/max), Lanczos, its split form near the long
    // double overflow, and the overflows.
    {"tgamma", nelta_tgamma,
     {nan, inf, -inf, -0.0, -1.0, -20.0, -1e300, -20.5, -100.5, -170.5, -171.5, -172.5, -180.5,
      -185.5, -190.5, -200.5, -1700.5, -1754.5, -1756.5, -1800.5, -100000.5, -19.5, -2.5, -0.5,
      -1e-12, tiny, 1e-300, 1e-12, 0.5, 1.0, 2.0, 4.5, 10.0, 20.0, 24.0, 100.0, 169.0, 170.0,
      170.5, 171.0, 171.6, 171.7, 172.0, 1000.5, 1700.5, 1755.5, 3000.0, 1e300}},
    {"round", nelta_round,
     {nan, inf, -inf, -0.0, 0.25, -0.25, 0.5, -0.5, 0.75, -2.5, 2.5, 0x1.fffffffffffffp-2,
      0x1p52 + 1, 0x1p53, -1e300}},
    {"trunc", nelta_trunc, {nan, inf, -inf, -0.0, -tiny, 0.7, -0.7, 1.5, -2.5, 0x1p52 + 0.5, 1e300}},
};

struct binary_family {
  const char* name;
  double (*f)(double, double);
  double xys[24][2];
};

inline constexpr binary_family binary_families[] = {
    {"copysign", nelta_copysign, {{1.0, -0.0}, {-0.0, 1.0}, {nan, -1.0}, {-inf, nan}}},
    {"fmax", nelta_fmax, {{1.0, 2.0}, {-0.0, 0.0}, {nan, 1.0}, {1.0, nan}, {nan, nan}, {-inf, inf}}},
    {"fmin", nelta_fmin, {{1.0, 2.0}, {0.0, -0.0}, {nan, 1.0}, {1.0, nan}, {nan, nan}, {-inf, inf}}},
    // Infinities before NaN, the swap, a negligible y, the ratio form.
    {"hypot", nelta_hypot,
     {{0.0, 0.0}, {-0.0, -0.0}, {3.0, 4.0}, {-3.0, 4.0}, {1.0, 1e-20}, {1e-300, 1e-300},
      {1e300, 1e300}, {inf, nan}, {nan, -inf}, {nan, 1.0}, {largest, largest}}},
    // Zeros and subnormals step by 2^-1074; normal values below 2^-968 step
    // scaled; powers of two step toward zero into the binade below; the
    // largest values step to infinity; infinities and NaN.
    {"nextafter", nelta_nextafter,
     {{0.0, 1.0}, {0.0, -1.0}, {-0.0, 1.0}, {0.0, -0.0}, {tiny, 0.0}, {-tiny, 0.0},
      {least_normal, 0.0}, {-least_normal, 0.0}, {least_normal, 1.0}, {-least_normal, -1.0},
      {1e-300, 1.0}, {-1e-300, 1.0}, {1e-300, 0.0}, {0x1p-968, 0.0}, {1.0, 2.0}, {1.0, 0.0},
      {-1.0, 0.0}, {-1.0, -2.0}, {largest, inf}, {-largest, -inf}, {inf, 0.0}, {-inf, 0.0},
      {nan, 0.0}, {1.0, nan}}},
};

struct toward_case {
  double x;
  long double y;
};

// y between x and its double neighbour: the direction is decided in long
// double.
inline constexpr toward_case toward_cases[] = {
    {0.0, 1.0L},    {0.0, -1.0L},      {1.0, 1.0L + 0x1p-60L}, {1.0, 1.0L - 0x1p-60L},
    {1.0, 1.0L},    {tiny, 0.0L},      {1e-300, 1.0L},         {largest, 0x1p1024L},
    {-inf, 0.0L},   {nan, 1.0L},       {1.0, static_cast<long double>(nan)},
};

// lround and llround, the classification templates.
inline constexpr double integer_cases[] = {nan, inf, -inf, -0.0, 0.4, -0.5, 2.5, -2.5,
                                           0x1p52 + 1, 9.2e18, 9.3e18, -9.2e18, -9.3e18, 1e300};
inline constexpr double classify_cases[] = {nan, inf, -inf, -0.0, 0.0, tiny, least_normal, 1.0,
                                            largest};

inline std::uint64_t bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// One call of the list above: the function, its arguments (y only for the
// two-argument ones; nexttoward's as the long double it is) and whether it
// returns an integer (lround, llround, the classifications) or a double.
struct call_site {
  const char* name;
  double x;
  long double y;
  bool binary;
  bool integer_result;
};

// Gives every call above, in order, to visit(site, call), where call() makes
// it and returns the result's bits (an integer result as it is).
template <class Visit>
void for_each_call(Visit&& visit) {
  for (const unary_family& family : unary_families)
    for (double x : family.xs)
      visit(call_site{family.name, x, 0, false, false}, [&] { return bits(family.f(x)); });
  for (const binary_family& family : binary_families)
    for (const auto& xy : family.xys)
      visit(call_site{family.name, xy[0], xy[1], true, false},
            [&] { return bits(family.f(xy[0], xy[1])); });
  for (const toward_case& c : toward_cases)
    visit(call_site{"nexttoward", c.x, c.y, true, false},
          [&] { return bits(nelta_nexttoward(c.x, c.y)); });
  for (double x : integer_cases) {
    visit(call_site{"lround", x, 0, false, true},
          [&] { return static_cast<std::uint64_t>(nelta_lround(x)); });
    visit(call_site{"llround", x, 0, false, true},
          [&] { return static_cast<std::uint64_t>(nelta_llround(x)); });
  }
  for (double x : classify_cases)
    visit(call_site{"classification", x, 0, false, true}, [&] {
      const unsigned classes = nelta::math::tr1::signbit(x) | nelta::math::tr1::isfinite(x) << 1 |
                               nelta::math::tr1::isinf(x) << 2 | nelta::math::tr1::isnan(x) << 3 |
                               nelta::math::tr1::isnormal(x) << 4;
      return classes | static_cast<std::uint64_t>(nelta::math::tr1::fpclassify(x)) << 8;
    });
}

// Runs every call above, giving the function's name, the index of the call
// (counting all calls in order), the result's bits and the errno it left
// (after the errno given as `sentinel`) to sink(name, index, bits, error).
template <class Sink>
void run(Sink&& sink, int sentinel) {
  int index = 0;
  for_each_call([&](const call_site& site, auto call) {
    errno = sentinel;
    const std::uint64_t result = call();
    sink(site.name, index++, result, errno);
  });
}

}  // namespace every_path
}  // namespace nelta_test

#endif  // NELTA_TEST_SUPPORT_EVERY_PATH_HPP
