// Fixed input arrays and the two measurements every function gets.
//
// Throughput: a[i] -> f(a[i]) for the whole array, calls independent of one
// another, so the processor overlaps them as far as it can.
// Latency: the same arguments, but each one made to depend on the previous
// result.  The dependency runs through integer bits, x = a[i] ^ (bits(r) & m)
// with a mask m that is zero at run time but unknown to the compiler: the
// argument keeps its value whatever r is (NaN and infinity included), and the
// processor still has to wait for r before it can start the next call.
#ifndef NELTA_BENCH_HARNESS_HPP
#define NELTA_BENCH_HARNESS_HPP

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace nelta_bench {

// Arguments per benchmark iteration: large enough that the loop around the
// calls is noise, small enough to stay in the first-level cache.
constexpr int batch = 1024;

// One function's arguments.  y is the second argument of the two-argument
// functions; y_long is nexttoward's long double direction (y widened).
struct inputs {
  std::vector<double> x, y;
  std::vector<long double> y_long;
};

// Arguments uniform in [lo, hi], from a fixed seed: every implementation and
// every run sees the same arrays.
struct range {
  double lo, hi;
};
inputs make_inputs(range x, range y, std::uint64_t seed);

inline std::uint64_t bits_of(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}
inline std::uint64_t bits_of(long v) { return static_cast<std::uint64_t>(v); }
inline std::uint64_t bits_of(long long v) { return static_cast<std::uint64_t>(v); }

inline double from_bits(std::uint64_t b) {
  double v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// ns per call, the figure the summary reads.
inline void count_calls(benchmark::State& state) {
  state.counters["per_call"] = benchmark::Counter(
      batch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The argument lists of the library's functions.
template <auto F>
struct call;
template <class R, R (*F)(double)>
struct call<F> {
  static R at(const inputs&, int, double x) { return F(x); }
};
template <class R, R (*F)(double, double)>
struct call<F> {
  static R at(const inputs& in, int i, double x) { return F(x, in.y[i]); }
};
template <class R, R (*F)(double, long double)>
struct call<F> {
  static R at(const inputs& in, int i, double x) { return F(x, in.y_long[i]); }
};

template <auto F>
void throughput(benchmark::State& state, const inputs* in) {
  using result = decltype(call<F>::at(*in, 0, 0.0));
  result out[batch];
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) out[i] = call<F>::at(*in, i, in->x[i]);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
  count_calls(state);
}

template <auto F>
void latency(benchmark::State& state, const inputs* in) {
  std::uint64_t mask = 0;
  benchmark::DoNotOptimize(mask);
  std::uint64_t carried = 0;
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) {
      const double x = from_bits(bits_of(in->x[i]) ^ (carried & mask));
      carried = bits_of(call<F>::at(*in, i, x));
    }
    benchmark::DoNotOptimize(carried);
  }
  count_calls(state);
}

// One implementation of a function: its name in the benchmark names and its
// two measurements.
struct implementation {
  const char* name;
  void (*throughput)(benchmark::State&, const inputs*);
  void (*latency)(benchmark::State&, const inputs*);
};

template <auto F>
constexpr implementation measure(const char* name) {
  return {name, &throughput<F>, &latency<F>};
}

// frame/throughput/<function> and frame/latency/<function>: the exported
// function against its kernel called directly (frame.cpp), for the
// promoted-road functions; nothing for the others.
void add_frame(const char* function, const inputs* in);

// Registers throughput/<function>/<impl> for every implementation, then
// latency/<function>/<impl>, so that the figures to compare run back to back.
void add(const char* function, const inputs* in,
         std::initializer_list<implementation> impls);

}  // namespace nelta_bench

#endif
