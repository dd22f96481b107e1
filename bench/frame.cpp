// The promoted-road kernels called directly through the internal headers:
// widen, call the implementation under inner_policy, narrow with the checks.
// This is what each exported function does once its frame (the C entry, the
// forwarding template, the public template) is stripped away, so the two
// should cost the same.  Compiled with the library's own flags.
//
// The two are timed in turn within every iteration, in alternating order, so
// that whatever disturbs the machine disturbs both alike: frame/throughput/X
// and frame/latency/X report exported_ns and direct_ns per call.
//
// A kernel is measured once the build defines NELTA_BENCH_FRAME_<NAME>.
#include <chrono>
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

using clock = std::chrono::steady_clock;

// Seconds for one pass over the arguments: independent calls, or each
// argument depending on the previous result as in harness.hpp.
template <auto F, bool Latency>
double timed_pass(const inputs& in, std::uint64_t mask) {
  const auto start = clock::now();
  if (Latency) {
    std::uint64_t carried = 0;
    for (int i = 0; i < batch; ++i) {
      const double x = from_bits(bits_of(in.x[i]) ^ (carried & mask));
      carried = bits_of(call<F>::at(in, i, x));
    }
    benchmark::DoNotOptimize(carried);
  } else {
    double out[batch];
    for (int i = 0; i < batch; ++i) out[i] = call<F>::at(in, i, in.x[i]);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(clock::now() - start).count();
}

template <auto Exported, auto Direct, bool Latency>
void frame(benchmark::State& state, const inputs* in) {
  std::uint64_t mask = 0;
  benchmark::DoNotOptimize(mask);
  double exported = 0, direct = 0;
  bool exported_first = true;
  for (auto _ : state) {
    if (exported_first) {
      exported += timed_pass<Exported, Latency>(*in, mask);
      direct += timed_pass<Direct, Latency>(*in, mask);
    } else {
      direct += timed_pass<Direct, Latency>(*in, mask);
      exported += timed_pass<Exported, Latency>(*in, mask);
    }
    exported_first = !exported_first;
  }
  const double calls = static_cast<double>(state.iterations()) * batch;
  state.counters["exported_ns"] = exported / calls * 1e9;
  state.counters["direct_ns"] = direct / calls * 1e9;
}

using measurement = void (*)(benchmark::State&, const inputs*);

struct kernel {
  const char* name;
  measurement throughput, latency;
};

const kernel kernels[] = {
#ifdef NELTA_BENCH_FRAME_ACOSH
    {"acosh", &frame<&nelta_acosh, &direct_acosh, false>, &frame<&nelta_acosh, &direct_acosh, true>},
#endif
#ifdef NELTA_BENCH_FRAME_ASINH
    {"asinh", &frame<&nelta_asinh, &direct_asinh, false>, &frame<&nelta_asinh, &direct_asinh, true>},
#endif
#ifdef NELTA_BENCH_FRAME_ATANH
    {"atanh", &frame<&nelta_atanh, &direct_atanh, false>, &frame<&nelta_atanh, &direct_atanh, true>},
#endif
#ifdef NELTA_BENCH_FRAME_ERF
    {"erf", &frame<&nelta_erf, &direct_erf, false>, &frame<&nelta_erf, &direct_erf, true>},
#endif
#ifdef NELTA_BENCH_FRAME_ERFC
    {"erfc", &frame<&nelta_erfc, &direct_erfc, false>, &frame<&nelta_erfc, &direct_erfc, true>},
#endif
#ifdef NELTA_BENCH_FRAME_EXPM1
    {"expm1", &frame<&nelta_expm1, &direct_expm1, false>, &frame<&nelta_expm1, &direct_expm1, true>},
#endif
#ifdef NELTA_BENCH_FRAME_LGAMMA
    {"lgamma", &frame<&nelta_lgamma, &direct_lgamma, false>, &frame<&nelta_lgamma, &direct_lgamma, true>},
#endif
#ifdef NELTA_BENCH_FRAME_TGAMMA
    {"tgamma", &frame<&nelta_tgamma, &direct_tgamma, false>, &frame<&nelta_tgamma, &direct_tgamma, true>},
#endif
    {nullptr, nullptr, nullptr},
};

}  // namespace

void add_frame(const char* function, const inputs* in) {
  for (const kernel* k = kernels; k->name; ++k) {
    if (std::strcmp(k->name, function) != 0) continue;
    benchmark::RegisterBenchmark((std::string("frame/throughput/") + function).c_str(),
                                 k->throughput, in);
    benchmark::RegisterBenchmark((std::string("frame/latency/") + function).c_str(),
                                 k->latency, in);
  }
}

}  // namespace nelta_bench
