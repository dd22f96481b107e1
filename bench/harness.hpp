// SPDX-License-Identifier: MIT
// Fixed input arrays, the two measurements every function gets, and the
// pairing of two implementations.
//
// Throughput: a[i] -> f(a[i]) for the whole array, calls independent of one
// another, so the processor overlaps them as far as it can.
// Latency: the same arguments, but each one made to depend on the previous
// result.  The dependency runs through integer bits, x = a[i] ^ (bits(r) & m)
// with a mask m that is zero at run time but unknown to the compiler: the
// argument keeps its value whatever r is (NaN and infinity included), and the
// processor still has to wait for r before it can start the next call.
//
// Two implementations are always timed in turn within every iteration, one
// pass over the arguments each, in alternating order: whatever disturbs the
// machine disturbs both alike, and their ratio holds where separate runs of
// the same code differ by 10 % on a shared machine.  A benchmark named
// <table>/<mode>/<function> reports <impl>_ns, ns per call, for both.
#ifndef NELTA_BENCH_HARNESS_HPP
#define NELTA_BENCH_HARNESS_HPP

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace nelta_bench {

// Arguments per pass: large enough that the loop around the calls is noise,
// small enough to stay in the first-level cache.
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

// The roundings' mixed set, in random order: 70 % uniform in [-10^6, 10^6],
// 20 % huge (|x| >= 2^52, whole already: every binade from 2^52 to 2^1023
// alike, either sign) and 10 % special (zeros, infinities and NaNs of either
// sign), so that no test on the magnitude is predictable.
inputs make_mixed_inputs(std::uint64_t seed);

// A seed from the name alone, so that a function's arrays do not depend on
// which other functions are built.
inline std::uint64_t seed_of(const char* name) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (; *name; ++name) h = (h ^ static_cast<unsigned char>(*name)) * 0x100000001b3ull;
  return h;
}

// The arrays live as long as the benchmarks that read them.
const inputs* keep(inputs in);

// Zero at run time, unknown to the compiler: the latency mask.
inline volatile std::uint64_t unknown_zero = 0;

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

// The argument lists of the library's functions: f at argument i, with x in
// place of the first argument.
template <class R>
R call_at(R (*f)(double), const inputs&, int, double x) {
  return f(x);
}
template <class R>
R call_at(R (*f)(double, double), const inputs& in, int i, double x) {
  return f(x, in.y[i]);
}
template <class R>
R call_at(R (*f)(double, long double), const inputs& in, int i, double x) {
  return f(x, in.y_long[i]);
}

// One pass of batch calls of at(i, x).
template <bool Latency, class At>
void pass_with(const inputs& in, At at, std::uint64_t mask) {
  if (Latency) {
    std::uint64_t carried = 0;
    for (int i = 0; i < batch; ++i) {
      const double x = from_bits(bits_of(in.x[i]) ^ (carried & mask));
      carried = bits_of(at(i, x));
    }
    benchmark::DoNotOptimize(carried);
  } else {
    decltype(at(0, 0.0)) out[batch];
    for (int i = 0; i < batch; ++i) out[i] = at(i, in.x[i]);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}

// The same for the function F, called directly.
template <auto F, bool Latency>
void pass(const inputs& in, std::uint64_t mask) {
  pass_with<Latency>(
      in, [&in](int i, double x) { return call_at(F, in, i, x); }, mask);
}

// Through a pointer known only at run time: a function of a library loaded
// with dlopen.
template <bool Latency, class F>
void pass_through(const inputs& in, F f, std::uint64_t mask) {
  pass_with<Latency>(
      in, [&in, f](int i, double x) { return call_at(f, in, i, x); }, mask);
}

// One pass of batch independent calls op(i): throughput only.
template <class Op>
void pass_over(Op op) {
  decltype(op(0)) out[batch];
  for (int i = 0; i < batch; ++i) out[i] = op(i);
  benchmark::DoNotOptimize(out);
  benchmark::ClobberMemory();
}

// Times pass_a and pass_b in turn, alternating which goes first.
template <class A, class B>
void run_pair(benchmark::State& state, A pass_a, B pass_b, const char* a_name,
              const char* b_name) {
  using clock = std::chrono::steady_clock;
  const auto timed = [](auto f) {
    const auto start = clock::now();
    f();
    return std::chrono::duration<double>(clock::now() - start).count();
  };
  double a = 0, b = 0;
  bool a_first = true;
  for (auto _ : state) {
    if (a_first) {
      a += timed(pass_a);
      b += timed(pass_b);
    } else {
      b += timed(pass_b);
      a += timed(pass_a);
    }
    a_first = !a_first;
  }
  const double calls = static_cast<double>(state.iterations()) * batch;
  state.counters[std::string(a_name) + "_ns"] = a / calls * 1e9;
  state.counters[std::string(b_name) + "_ns"] = b / calls * 1e9;
}

// Registers <table>/throughput/<function> and <table>/latency/<function>,
// A against B on the function's arguments.
template <auto A, auto B>
void add_pair(const std::string& table, const std::string& function, const inputs* in,
              const char* a_name, const char* b_name) {
  benchmark::RegisterBenchmark((table + "/throughput/" + function).c_str(),
                               [=](benchmark::State& state) {
                                 run_pair(
                                     state, [=] { pass<A, false>(*in, unknown_zero); },
                                     [=] { pass<B, false>(*in, unknown_zero); }, a_name,
                                     b_name);
                               });
  benchmark::RegisterBenchmark((table + "/latency/" + function).c_str(),
                               [=](benchmark::State& state) {
                                 run_pair(
                                     state, [=] { pass<A, true>(*in, unknown_zero); },
                                     [=] { pass<B, true>(*in, unknown_zero); }, a_name,
                                     b_name);
                               });
}

// builds/throughput/<function> and builds/latency/<function>: the exported
// function of this build ("this") against the same of another build of the
// library ("other"), each through a pointer from dlsym (builds.cpp).
template <class F>
void add_builds_pair(const std::string& function, const inputs* in, void* this_build, void* other_build) {
  const F a = reinterpret_cast<F>(this_build), b = reinterpret_cast<F>(other_build);
  for (const bool latency : {false, true})
    benchmark::RegisterBenchmark(
        ("builds/" + std::string(latency ? "latency/" : "throughput/") + function).c_str(),
        [=](benchmark::State& state) {
          if (latency)
            run_pair(
                state, [=] { pass_through<true>(*in, a, unknown_zero); },
                [=] { pass_through<true>(*in, b, unknown_zero); }, "this", "other");
          else
            run_pair(
                state, [=] { pass_through<false>(*in, a, unknown_zero); },
                [=] { pass_through<false>(*in, b, unknown_zero); }, "this", "other");
        });
}

// The pairs wait until main knows the other build's file: defer_builds keeps
// one, add_builds loads the file and registers them all (false, with a message
// on stderr, when the file cannot be loaded or lacks a function).
using builds_registrar = void (*)(const std::string&, const inputs*, void*, void*);
// function names both the exported function and the benchmarks, unless a
// label is given for the benchmarks (a second argument set of one function).
void defer_builds(const char* function, const inputs* in, builds_registrar add,
                  const char* label = nullptr);
bool add_builds(const char* library);

// frame/throughput/<function> and frame/latency/<function>: the exported
// function against its kernel called directly (frame.cpp), for the
// promoted-road functions; nothing for the others.
void add_frame(const char* function, const inputs* in);

}  // namespace nelta_bench

#endif
