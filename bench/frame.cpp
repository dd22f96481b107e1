// The promoted-road kernels called directly through the internal headers:
// widen, call the implementation under inner_policy, narrow with the checks.
// This is what each exported function does once its frame (the C entry, the
// forwarding template, the public template) is stripped away, so the two
// should cost the same.  Compiled with the library's own flags.
//
// A kernel is measured once the build defines NELTA_BENCH_FRAME_<NAME>.
#include <cstring>

#include "c_policy.hpp"
#include "harness.hpp"

namespace nelta_bench {
namespace {

namespace math = nelta::math;
using math::policies::checked_narrowing_cast;
using math::policies::inner_policy;

#ifdef NELTA_BENCH_FRAME_ACOSH
__attribute__((noinline)) double direct_acosh(double x) {
  return checked_narrowing_cast<double, inner_policy>(
      math::detail::acosh_imp<long double, inner_policy>(x, inner_policy()),
      "nelta::math::acosh<%1%>(%1%)");
}
#endif

#ifdef NELTA_BENCH_FRAME_ASINH
__attribute__((noinline)) double direct_asinh(double x) {
  return checked_narrowing_cast<double, inner_policy>(
      math::detail::asinh_imp<long double, inner_policy>(x, inner_policy()),
      "nelta::math::asinh<%1%>(%1%)");
}
#endif

#ifdef NELTA_BENCH_FRAME_ATANH
__attribute__((noinline)) double direct_atanh(double x) {
  return checked_narrowing_cast<double, inner_policy>(
      math::detail::atanh_imp<long double, inner_policy>(x, inner_policy()),
      "nelta::math::atanh<%1%>(%1%)");
}
#endif

struct kernel {
  const char* name;
  implementation impl;
};

const kernel kernels[] = {
#ifdef NELTA_BENCH_FRAME_ACOSH
    {"acosh", measure<&direct_acosh>("direct")},
#endif
#ifdef NELTA_BENCH_FRAME_ASINH
    {"asinh", measure<&direct_asinh>("direct")},
#endif
#ifdef NELTA_BENCH_FRAME_ATANH
    {"atanh", measure<&direct_atanh>("direct")},
#endif
    {nullptr, {}},
};

}  // namespace

const implementation* direct_kernel(const char* function) {
  for (const kernel* k = kernels; k->name; ++k)
    if (std::strcmp(k->name, function) == 0) return &k->impl;
  return nullptr;
}

}  // namespace nelta_bench
