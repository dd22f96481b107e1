// SPDX-License-Identifier: MIT
// Every exported function against glibc's function of the same name, on the
// same arrays.  This file is compiled without the compiler's builtins for
// the twenty names, so that glibc's functions are called, not expanded inline.
#include <math.h>

#include <cstdint>

#include "harness.hpp"
#include "nelta/math/tr1.h"

namespace nelta_bench {
namespace {

// nelta against glibc, then the frame for the promoted-road functions, and
// this build against another when one is given.
#define NELTA_BENCH(name, x_range, y_range)                                 \
  do {                                                                      \
    const inputs* in = keep(make_inputs(x_range, y_range, seed_of(#name))); \
    add_pair<&nelta_##name, static_cast<decltype(&nelta_##name)>(&::name)>( \
        "glibc", #name, in, "nelta", "glibc");                              \
    add_frame(#name, in);                                                   \
    defer_builds(#name, in, &add_builds_pair<decltype(&nelta_##name)>);     \
  } while (false)

// The same for the roundings on the mixed set, as NAME_mixed.
#define NELTA_BENCH_MIXED(name)                                                         \
  do {                                                                                  \
    const inputs* in = keep(make_mixed_inputs(seed_of(#name "_mixed")));                \
    add_pair<&nelta_##name, static_cast<decltype(&nelta_##name)>(&::name)>(             \
        "glibc", #name "_mixed", in, "nelta", "glibc");                                 \
    defer_builds(#name, in, &add_builds_pair<decltype(&nelta_##name)>, #name "_mixed"); \
  } while (false)

const range none{0, 0};

const int registered = [] {
  NELTA_BENCH(acosh, (range{1, 100}), none);
  NELTA_BENCH(asinh, (range{-100, 100}), none);
  NELTA_BENCH(atanh, (range{-0.99, 0.99}), none);
  NELTA_BENCH(cbrt, (range{-1000, 1000}), none);
  NELTA_BENCH(copysign, (range{-1000, 1000}), (range{-1, 1}));
  NELTA_BENCH(erf, (range{-6, 6}), none);
  NELTA_BENCH(erfc, (range{-5, 25}), none);
  NELTA_BENCH(expm1, (range{-10, 10}), none);
  NELTA_BENCH(fmax, (range{-1000, 1000}), (range{-1000, 1000}));
  NELTA_BENCH(fmin, (range{-1000, 1000}), (range{-1000, 1000}));
  NELTA_BENCH(hypot, (range{-1000, 1000}), (range{-1000, 1000}));
  NELTA_BENCH(lgamma, (range{-20, 100}), none);
  NELTA_BENCH(llround, (range{-1e6, 1e6}), none);
  NELTA_BENCH(log1p, (range{-0.9, 100}), none);
  NELTA_BENCH(lround, (range{-1e6, 1e6}), none);
  NELTA_BENCH(nextafter, (range{-1000, 1000}), (range{-1000, 1000}));
  NELTA_BENCH(nexttoward, (range{-1000, 1000}), (range{-1000, 1000}));
  NELTA_BENCH(round, (range{-1e6, 1e6}), none);
  NELTA_BENCH(tgamma, (range{-20, 170}), none);
  NELTA_BENCH(trunc, (range{-1e6, 1e6}), none);
  NELTA_BENCH_MIXED(llround);
  NELTA_BENCH_MIXED(lround);
  NELTA_BENCH_MIXED(round);
  NELTA_BENCH_MIXED(trunc);
  return 0;
}();

}  // namespace
}  // namespace nelta_bench
