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

using math::int_;
using math::lanczos::lanczos17m64;

// z is the argument widened to long double, as the public template does it.
#define NELTA_BENCH_DIRECT(name, call, function_name)             \
  __attribute__((noinline)) double direct_##name(double x) {      \
    const long double z = x;                                      \
    return checked_narrowing_cast<double, inner_policy>(call, function_name); \
  }

#ifdef NELTA_BENCH_FRAME_ACOSH
NELTA_BENCH_DIRECT(acosh, math::detail::acosh_imp(z, inner_policy()),
                   "nelta::math::acosh<%1%>(%1%)")
#endif
#ifdef NELTA_BENCH_FRAME_ASINH
NELTA_BENCH_DIRECT(asinh, math::detail::asinh_imp(z, inner_policy()),
                   "nelta::math::asinh<%1%>(%1%)")
#endif
#ifdef NELTA_BENCH_FRAME_ATANH
NELTA_BENCH_DIRECT(atanh, math::detail::atanh_imp(z, inner_policy()),
                   "nelta::math::atanh<%1%>(%1%)")
#endif
#ifdef NELTA_BENCH_FRAME_ERF
NELTA_BENCH_DIRECT(erf, math::detail::erf_imp(z, false, inner_policy(), int_<53>()),
                   "nelta::math::erf<%1%>(%1%, %1%)")
#endif
#ifdef NELTA_BENCH_FRAME_ERFC
NELTA_BENCH_DIRECT(erfc, math::detail::erf_imp(z, true, inner_policy(), int_<53>()),
                   "nelta::math::erfc<%1%>(%1%, %1%)")
#endif
#ifdef NELTA_BENCH_FRAME_EXPM1
NELTA_BENCH_DIRECT(expm1, math::detail::expm1_imp(z, int_<53>(), inner_policy()),
                   "nelta::math::expm1<%1%>(%1%)")
#endif
#ifdef NELTA_BENCH_FRAME_LGAMMA
NELTA_BENCH_DIRECT(lgamma, math::detail::lgamma_imp(z, inner_policy(), lanczos17m64(), nullptr),
                   "nelta::math::lgamma<%1%>(%1%)")
#endif
#ifdef NELTA_BENCH_FRAME_TGAMMA
NELTA_BENCH_DIRECT(tgamma, math::detail::gamma_imp(z, inner_policy(), lanczos17m64()),
                   "nelta::math::tgamma<%1%>(%1%)")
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
#ifdef NELTA_BENCH_FRAME_ERF
    {"erf", measure<&direct_erf>("direct")},
#endif
#ifdef NELTA_BENCH_FRAME_ERFC
    {"erfc", measure<&direct_erfc>("direct")},
#endif
#ifdef NELTA_BENCH_FRAME_EXPM1
    {"expm1", measure<&direct_expm1>("direct")},
#endif
#ifdef NELTA_BENCH_FRAME_LGAMMA
    {"lgamma", measure<&direct_lgamma>("direct")},
#endif
#ifdef NELTA_BENCH_FRAME_TGAMMA
    {"tgamma", measure<&direct_tgamma>("direct")},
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
