// SPDX-License-Identifier: MIT
// The exact long double operations: the platform's (the C library's frexpl
// and ldexpl, the compiler's own floor) against the inline versions
// of nelta/math/tools/exact.hpp, on the same arguments.
#include <math.h>

#include <cmath>
#include <vector>

#include "harness.hpp"
#include "nelta/math/tools/exact.hpp"

namespace nelta_bench {
namespace {

namespace tools = nelta::math::tools;

// Signed arguments of moderate size with fractional parts, as the gamma and
// error functions see them.
const std::vector<long double>& arguments() {
  static const std::vector<long double> args = [] {
    const inputs in = make_inputs({-40, 40}, {0, 0}, 0x5eed);
    return std::vector<long double>(in.x.begin(), in.x.end());
  }();
  return args;
}

template <class Platform, class Inline>
void add_exact(const char* name, Platform platform, Inline inline_op) {
  const std::vector<long double>& args = arguments();
  benchmark::RegisterBenchmark(
      (std::string("exact/throughput/") + name).c_str(), [=, &args](benchmark::State& state) {
        run_pair(state, [=, &args] { pass_over([&](int i) { return platform(args[i]); }); },
                 [=, &args] { pass_over([&](int i) { return inline_op(args[i]); }); }, "platform",
                 "inline");
      });
}

const int registered = [] {
  add_exact("floorl", [](long double x) { return std::floor(x); },
            [](long double x) { return tools::floor(x); });
  add_exact("frexpl", [](long double x) { int e; return ::frexpl(x, &e) + e; },
            [](long double x) { int e; return tools::frexp(x, &e) + e; });
  add_exact("ldexpl", [](long double x) { return ::ldexpl(x, 26); },
            [](long double x) { return tools::ldexp(x, 26); });
  // The head of z after 26 significant bits, as the error functions take it.
  add_exact("head26",
            [](long double z) {
              int e;
              const long double m = ::frexpl(z, &e);
              return ::ldexpl(::floorl(::ldexpl(m, 26)), e - 26);
            },
            [](long double z) {
              int e;
              const long double m = tools::frexp(z, &e);
              return tools::ldexp(tools::floor(tools::ldexp(m, 26)), e - 26);
            });
  return 0;
}();

}  // namespace
}  // namespace nelta_bench
