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
#include "nelta/math/tr1.h"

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
  void (*add)(const std::string&, const std::string&, const inputs*, const char*, const char*);
};

const kernel kernels[] = {
#ifdef NELTA_BENCH_FRAME_ACOSH
    {"acosh", &add_pair<&nelta_acosh, &direct_acosh>},
#endif
#ifdef NELTA_BENCH_FRAME_ASINH
    {"asinh", &add_pair<&nelta_asinh, &direct_asinh>},
#endif
#ifdef NELTA_BENCH_FRAME_ATANH
    {"atanh", &add_pair<&nelta_atanh, &direct_atanh>},
#endif
#ifdef NELTA_BENCH_FRAME_ERF
    {"erf", &add_pair<&nelta_erf, &direct_erf>},
#endif
#ifdef NELTA_BENCH_FRAME_ERFC
    {"erfc", &add_pair<&nelta_erfc, &direct_erfc>},
#endif
#ifdef NELTA_BENCH_FRAME_EXPM1
    {"expm1", &add_pair<&nelta_expm1, &direct_expm1>},
#endif
#ifdef NELTA_BENCH_FRAME_LGAMMA
    {"lgamma", &add_pair<&nelta_lgamma, &direct_lgamma>},
#endif
#ifdef NELTA_BENCH_FRAME_TGAMMA
    {"tgamma", &add_pair<&nelta_tgamma, &direct_tgamma>},
#endif
    {nullptr, nullptr},
};

}  // namespace

void add_frame(const char* function, const inputs* in) {
  for (const kernel* k = kernels; k->name; ++k)
    if (std::strcmp(k->name, function) == 0) k->add("frame", function, in, "exported", "direct");
}

}  // namespace nelta_bench
