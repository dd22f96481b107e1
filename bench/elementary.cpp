// SPDX-License-Identifier: MIT
// The library's own elementary functions (nelta/math/tools/elementary.hpp)
// against glibc's functions of the same name, throughput, on arguments from
// the ranges the library gives them.  A function the seam still forwards to
// the C library is timed against itself.  This file is compiled without the
// compiler's builtins for glibc's six names.
#include <math.h>

#include <deque>
#include <string>
#include <vector>

#include "exp.hpp"
#include "harness.hpp"
#include "log.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "pow.hpp"
#include "sin.hpp"
#include "splitmix64.hpp"

namespace nelta_bench {
namespace {

namespace tools = nelta::math::tools;
namespace elementary = nelta::math::elementary;
constexpr elementary::fast_path integer = elementary::fast_path::integer;

// Uniform on [lo, hi] with all 64 significand bits random, as the library's
// long double arguments are; seeded by the name, like the other tables.
const std::vector<long double>& arguments(const char* name, long double lo, long double hi) {
  static std::deque<std::vector<long double>> all;
  nelta_test::splitmix64 random(seed_of(name));
  std::vector<long double> v;
  for (int i = 0; i < batch; ++i)
    v.push_back(lo + (hi - lo) * (static_cast<long double>(random.next()) * 0x1p-64L));
  all.push_back(std::move(v));
  return all.back();
}

// elementary/throughput/<name>, or with the mode "integer" the function on
// its integer fast path, as a CPU without FMA runs it.
template <class Own, class Glibc>
void add_elementary(const char* name, Own own, Glibc glibc, const char* mode = "throughput") {
  benchmark::RegisterBenchmark((std::string("elementary/") + mode + "/" + name).c_str(),
                               [=](benchmark::State& state) {
                                 run_pair(
                                     state, [=] { pass_over(own); }, [=] { pass_over(glibc); },
                                     "nelta", "glibc");
                               });
}

// elementary/latency/<name> for a double function: each argument of in made
// to depend on the previous result (harness.hpp).
template <class Own, class Glibc>
void add_latency(const char* name, const inputs* in, Own own, Glibc glibc) {
  benchmark::RegisterBenchmark((std::string("elementary/latency/") + name).c_str(), [=](benchmark::State& state) {
    run_pair(
        state, [=] { pass_with<true>(
                         *in, [=](int, double x) { return own(x); }, unknown_zero); },
        [=] { pass_with<true>(
                  *in, [=](int, double x) { return glibc(x); }, unknown_zero); }, "nelta", "glibc");
  });
}

const int registered = [] {
  // exp(-z^2) in erf and erfc (z up to 28), e^x in expm1 up to its overflow,
  // e^zgh in the gamma functions.
  const std::vector<long double>* x = &arguments("expl", -800, 710);
  add_elementary(
      "expl", [x](int i) { return tools::exp((*x)[i]); }, [x](int i) { return ::expl((*x)[i]); });
  add_elementary(
      "expl", [x](int i) { return elementary::exp_on(integer, (*x)[i]); },
      [x](int i) { return ::expl((*x)[i]); }, "integer");
  // ln zgh in the gamma functions, ln(x + sqrt(x^2 +- 1)) in acosh and asinh.
  x = &arguments("logl", 1, 200);
  add_elementary(
      "logl", [x](int i) { return tools::log((*x)[i]); }, [x](int i) { return ::logl((*x)[i]); });
  add_elementary(
      "logl", [x](int i) { return elementary::log_on(integer, (*x)[i]); },
      [x](int i) { return ::logl((*x)[i]); }, "integer");
  // acosh below 1.5 and atanh below 0.5.
  x = &arguments("log1pl", -0.5L, 1.5L);
  add_elementary(
      "log1pl", [x](int i) { return tools::log1p((*x)[i]); },
      [x](int i) { return ::log1pl((*x)[i]); });
  add_elementary(
      "log1pl", [x](int i) { return elementary::log1p_on(integer, (*x)[i]); },
      [x](int i) { return ::log1pl((*x)[i]); }, "integer");
  // zgh^(z - 0.5) in tgamma: zgh = z + g - 0.5 with g about 6.
  x = &arguments("powl x", 6, 190);
  const std::vector<long double>* y = &arguments("powl y", 0, 172);
  add_elementary(
      "powl", [x, y](int i) { return tools::pow((*x)[i], (*y)[i]); },
      [x, y](int i) { return ::powl((*x)[i], (*y)[i]); });
  add_elementary(
      "powl", [x, y](int i) { return elementary::pow_on(integer, (*x)[i], (*y)[i]); },
      [x, y](int i) { return ::powl((*x)[i], (*y)[i]); }, "integer");
  // y = 2 or 3 at random (the exact squares and cubes), and |y| in [2^44,
  // 2^46) with x within 2^-40 of 1, so that x^y stays in range.
  const std::vector<long double>* coin = &arguments("powl y 2 3", 0, 1);
  add_elementary(
      "powl_y_2_3", [x, coin](int i) { return tools::pow((*x)[i], (*coin)[i] < 0.5L ? 2.0L : 3.0L); },
      [x, coin](int i) { return ::powl((*x)[i], (*coin)[i] < 0.5L ? 2.0L : 3.0L); });
  const std::vector<long double>* near_one = &arguments("powl huge y x", 1 - 0x1p-40L, 1 + 0x1p-40L);
  const std::vector<long double>* huge = &arguments("powl huge y", 0x1p44L, 0x1p46L);
  add_elementary(
      "powl_y_huge", [near_one, huge](int i) { return tools::pow((*near_one)[i], (*huge)[i]); },
      [near_one, huge](int i) { return ::powl((*near_one)[i], (*huge)[i]); });
  // sin(pi * dist) in the reflection of the gamma functions.
  x = &arguments("sinl", 0, 1.5707963267948966192L);
  add_elementary(
      "sinl", [x](int i) { return tools::sin((*x)[i]); }, [x](int i) { return ::sinl((*x)[i]); });
  add_elementary(
      "sinl", [x](int i) { return elementary::sin_on(integer, (*x)[i]); },
      [x](int i) { return ::sinl((*x)[i]); }, "integer");
  // nelta_log1p's arguments, the same array as in its comparison with glibc.
  const inputs* d = keep(make_inputs({-0.9, 100}, {0, 0}, seed_of("log1p")));
  add_elementary(
      "log1p", [d](int i) { return tools::log1p(d->x[i]); }, [d](int i) { return ::log1p(d->x[i]); });
  add_elementary(
      "log1p", [d](int i) { return elementary::log1p_on(integer, d->x[i]); },
      [d](int i) { return ::log1p(d->x[i]); }, "integer");
  add_latency(
      "log1p", d, [](double v) { return tools::log1p(v); }, [](double v) { return ::log1p(v); });
  // |x| < 2^-30, the series without a table.
  const inputs* tiny = keep(make_inputs({-0x1p-30, 0x1p-30}, {0, 0}, seed_of("log1p tiny")));
  add_elementary(
      "log1p_tiny", [tiny](int i) { return tools::log1p(tiny->x[i]); },
      [tiny](int i) { return ::log1p(tiny->x[i]); });
  add_elementary(
      "log1p_tiny", [tiny](int i) { return elementary::log1p_on(integer, tiny->x[i]); },
      [tiny](int i) { return ::log1p(tiny->x[i]); }, "integer");
  add_latency(
      "log1p_tiny", tiny, [](double v) { return tools::log1p(v); }, [](double v) { return ::log1p(v); });
  return 0;
}();

}  // namespace
}  // namespace nelta_bench
