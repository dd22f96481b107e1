// SPDX-License-Identifier: MIT
// The policy of the C interface, and the forwarding templates through which
// each exported function reaches its public template.
#ifndef NELTA_MATH_SRC_TR1_C_POLICY_HPP
#define NELTA_MATH_SRC_TR1_C_POLICY_HPP

#include "nelta/math/policies/policy.hpp"
#include "nelta/math/special_functions/acosh.hpp"
#include "nelta/math/special_functions/asinh.hpp"
#include "nelta/math/special_functions/atanh.hpp"
#include "nelta/math/special_functions/cbrt.hpp"
#include "nelta/math/special_functions/erf.hpp"
#include "nelta/math/special_functions/expm1.hpp"
#include "nelta/math/special_functions/gamma.hpp"
#include "nelta/math/special_functions/hypot.hpp"
#include "nelta/math/special_functions/lanczos.hpp"
#include "nelta/math/special_functions/log1p.hpp"
#include "nelta/math/special_functions/next.hpp"
#include "nelta/math/special_functions/round.hpp"
#include "nelta/math/special_functions/trunc.hpp"
#include "nelta/math/tools/cpu_features.hpp"

namespace c_policies {

// Never called: its body alone instantiates the Lanczos initializer, before
// any other initializer a source refers to, so that the Lanczos warm-up is
// the first load-time routine of every source and so of the library.  That
// holds only while every source includes this header first, which the build
// checks (CMakeLists.txt, where the sources are listed).
inline void lanczos_tables_first() {
  nelta::math::lanczos::lanczos_initializer<nelta::math::lanczos::lanczos17m64,
                                            nelta::math::tools::extended>::force_instantiate();
}

namespace policies = nelta::math::policies;

// Every category reports through errno; double arguments are widened to long
// double on the promoted road (promote_double keeps its default).
using c_policy = policies::policy<
    policies::domain_error<policies::report_errno>,
    policies::pole_error<policies::report_errno>,
    policies::overflow_error<policies::report_errno>,
    policies::evaluation_error<policies::report_errno>,
    policies::rounding_error<policies::report_errno>>;

template <class T>
inline T log1p(T x) {
  return nelta::math::log1p(x, c_policy());
}

// Widened to long double, evaluated under the inner policy and narrowed with
// checks.
template <class T>
inline T acosh(T x) {
  return nelta::math::acosh(x, c_policy());
}

template <class T>
inline T asinh(T x) {
  return nelta::math::asinh(x, c_policy());
}

template <class T>
inline T atanh(T x) {
  return nelta::math::atanh(x, c_policy());
}

template <class T>
inline T erf(T x) {
  return nelta::math::erf(x, c_policy());
}

template <class T>
inline T erfc(T x) {
  return nelta::math::erfc(x, c_policy());
}

template <class T>
inline T expm1(T x) {
  return nelta::math::expm1(x, c_policy());
}

// Widened to long double like the above, but run under this policy itself
// and narrowed without checks.
template <class T>
inline T cbrt(T x) {
  return nelta::math::cbrt(x, c_policy());
}

template <class T>
inline T tgamma(T x) {
  return nelta::math::tgamma(x, c_policy());
}

template <class T>
inline T lgamma(T x) {
  return nelta::math::lgamma(x, c_policy());
}

// Evaluated in double.  Whole: where the whole part of x comes from, the
// conversion pair by default, roundsd in the SSE4.1 variants below.
template <class T, class Whole = nelta::math::tools::whole_by_conversion>
inline T round(const T& x, Whole whole = Whole()) {
  return nelta::math::round(x, c_policy(), whole);
}

template <class T, class Whole = nelta::math::tools::whole_by_conversion>
inline T trunc(const T& x, Whole whole = Whole()) {
  return nelta::math::trunc(x, c_policy(), whole);
}

template <class T, class Whole = nelta::math::tools::whole_by_conversion>
inline long lround(const T& x, Whole whole = Whole()) {
  return nelta::math::lround(x, c_policy(), whole);
}

template <class T, class Whole = nelta::math::tools::whole_by_conversion>
inline long long llround(const T& x, Whole whole = Whole()) {
  return nelta::math::llround(x, c_policy(), whole);
}

// Defines the exported function NAME, returning RESULT from a double: it runs
// c_policies::FORWARD<double> with roundsd where the CPU has SSE4.1 and with
// the conversion pair elsewhere, by one test of the flag the library reads
// when it is loaded (tools/cpu_features.hpp), which works with every loader
// and in a static program.  The two give the same bits and errno for every
// argument (test/exhaustive_test.cpp runs both), so a call made before the
// flag is set is answered alike.  Each variant starts a cache line: lround's
// path of about a hundred bytes then spans two 64-byte lines, not three,
// which measured a tenth of its time.  The test and its two jumps lie within
// 32 bytes: where the second jump crossed a 64-byte line, round's throughput
// measured 13% below the ifunc's.  A target without roundsd (not x86) has
// the conversion pair only, and NAME is it.
// clang-format off
#if defined(NELTA_MATH_X86)
#define NELTA_MATH_SSE41_DISPATCH(name, result, forward)                            \
  namespace {                                                                      \
  __attribute__((aligned(64), noinline)) result name##_by_conversion(double x) {   \
    return c_policies::forward<double>(x);                                         \
  }                                                                                \
  __attribute__((aligned(64), noinline)) result name##_by_roundsd(double x) {      \
    return c_policies::forward<double>(x, nelta::math::tools::whole_by_roundsd()); \
  }                                                                                \
  }                                                                                \
  extern "C" __attribute__((aligned(32))) result name(double x) {                  \
    if (NELTA_MATH_LIKELY(nelta::math::tools::cpu.sse41)) return name##_by_roundsd(x); \
    return name##_by_conversion(x);                                                \
  }
#else
#define NELTA_MATH_SSE41_DISPATCH(name, result, forward) \
  extern "C" result name(double x) { return c_policies::forward<double>(x); }
#endif
// clang-format on

template <class T, class U>
inline T hypot(T x, U y) {
  return nelta::math::hypot(x, y, c_policy());
}

template <class T>
inline T nextafter(const T& x, const T& y) {
  return nelta::math::nextafter(x, y, c_policy());
}

}  // namespace c_policies

#endif
