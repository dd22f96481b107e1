// SPDX-License-Identifier: MIT
// The promoted-road kernels called directly through the internal headers:
// widen, call the implementation under inner_policy, narrow with the checks.
// This is what each exported function does once its frame (the C entry, the
// forwarding template, the public template) is stripped away, so the two
// should cost the same.  Compiled with the library's own flags.
#include <cstring>

#include "c_policy.hpp"
#include "harness.hpp"
#include "nelta/math/tr1.h"

namespace nelta_bench {
namespace {

namespace math = nelta::math;
using math::policies::checked_narrowing_cast;
using math::policies::inner_policy;

using math::int_;
using math::lanczos::lanczos17m64;

// The promoted-road functions measured through their kernels, one line each:
// the name, the kernel call as the public template makes it, on x itself or
// on z, x widened to the evaluation type, and the name the narrowing reports with.
// This is the one list: bench/frame_code.sh reads it from the symbols of
// nelta-bench.
#define NELTA_BENCH_FRAME_KERNELS(X)                                                               \
  X(acosh, math::detail::acosh_imp(x, inner_policy()), "nelta::math::acosh<%1%>(%1%)")             \
  X(asinh, math::detail::asinh_imp(x, inner_policy()), "nelta::math::asinh<%1%>(%1%)")             \
  X(atanh, math::detail::atanh_imp(x, inner_policy()), "nelta::math::atanh<%1%>(%1%)")             \
  X(erf, math::detail::erf_evaluate<math::tools::extended>(x, false, int_<53>()),                  \
    "nelta::math::erf<%1%>(%1%, %1%)")                                                             \
  X(erfc, math::detail::erf_evaluate<math::tools::extended>(x, true, int_<53>()),                  \
    "nelta::math::erfc<%1%>(%1%, %1%)")                                                            \
  X(expm1, math::detail::expm1_imp(x, int_<53>(), inner_policy()), "nelta::math::expm1<%1%>(%1%)") \
  X(lgamma, math::detail::lgamma_of(x, inner_policy(), lanczos17m64(), nullptr),                   \
    "nelta::math::lgamma<%1%>(%1%)")                                                               \
  X(tgamma, math::detail::gamma_of_double(x, inner_policy(), lanczos17m64()),                      \
    "nelta::math::tgamma<%1%>(%1%)")

#define NELTA_BENCH_DIRECT(name, call, function_name)                         \
  __attribute__((noinline)) double direct_##name(double x) {                  \
    [[maybe_unused]] const math::tools::extended z = x;                       \
    return checked_narrowing_cast<double, inner_policy>(call, function_name); \
  }
NELTA_BENCH_FRAME_KERNELS(NELTA_BENCH_DIRECT)
#undef NELTA_BENCH_DIRECT

struct kernel {
  const char* name;
  void (*add)(const std::string&, const std::string&, const inputs*, const char*, const char*);
};

#define NELTA_BENCH_KERNEL(name, call, function_name) {#name, &add_pair<&nelta_##name, &direct_##name>},
const kernel kernels[] = {NELTA_BENCH_FRAME_KERNELS(NELTA_BENCH_KERNEL){nullptr, nullptr}};
#undef NELTA_BENCH_KERNEL

}  // namespace

void add_frame(const char* function, const inputs* in) {
  for (const kernel* k = kernels; k->name; ++k)
    if (std::strcmp(k->name, function) == 0) k->add("frame", function, in, "exported", "direct");
}

}  // namespace nelta_bench
