// SPDX-License-Identifier: MIT
// Every fast path of each elementary function against the integer one, bit
// for bit, on the same arguments: random ones over each range of the
// function and its published hard cases.  Both fast paths end in the same
// correct rounding, so any difference is a fault of one of them (or of a
// bound too small to send a hard case to the accurate path).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "checks.hpp"
#include "double_double.hpp"
#include "elementary_samples.hpp"
#include "exp.hpp"
#include "splitmix64.hpp"

namespace {

namespace el = nelta::math::elementary;
using nelta_test::hex;
using nelta_test::splitmix64;

using function_on = long double (*)(el::fast_path, long double);

// The hard cases of a file of hexadecimal long doubles, one a line, with
// their negatives.
std::vector<long double> hard_cases(const char* file) {
  std::vector<long double> cases;
  FILE* f = std::fopen(file, "r");
  if (f == nullptr) {
    ADD_FAILURE() << "cannot read " << file;
    return cases;
  }
  char line[256];
  while (std::fgets(line, sizeof line, f))
    if (line[0] == '0' || line[0] == '-') {
      const long double x = std::strtold(line, nullptr);
      cases.push_back(x);
      cases.push_back(-x);
    }
  std::fclose(f);
  return cases;
}

// Calls f on both paths for n arguments and counts the differences.
void compare_paths(const char* name, function_on f, long n, const std::function<long double(long)>& argument) {
  long differences = 0;
  for (long i = 0; i < n; ++i) {
    const long double x = argument(i);
    const long double integer = f(el::fast_path::integer, x);
    const long double fma = f(el::fast_path::double_double, x);
    if (!(nelta_test::bits_of(integer) == nelta_test::bits_of(fma)) && differences++ < 10)
      ADD_FAILURE() << name << "(" << hex(x) << "): integer path " << hex(integer) << ", double-double path "
                    << hex(fma);
  }
  EXPECT_EQ(differences, 0) << name << ": " << differences << " of " << n << " differ";
}

#define SKIP_WITHOUT_FMA()                                                                             \
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA: only the integer path runs"; \
  if (!nelta::math::tools::fp_environment_is_default())                                                \
  GTEST_SKIP() << "the SSE environment is not the default one"

TEST(ElementaryPaths, ExpSameBitsOnEveryPath) {
  SKIP_WITHOUT_FMA();
  splitmix64 g(0xe1);
  const long n = nelta_test::elementary_samples(200000);
  struct range {
    const char* name;
    std::function<long double()> argument;
  };
  const range ranges[] = {
      // every exponent the approximation sees, both signs
      {"exp, |x| in [2^-70, 2^14)", [&] { return nelta_test::random_encoding(g, 16383 - 70, 16383 + 13, g.next() & 1); }},
      // the library's range and the subnormal results
      {"exp on [-800, 710]", [&] { return nelta_test::random_in(g, -800, 710); }},
      {"exp, subnormal results", [&] { return nelta_test::random_in(g, -11400, -11355); }},
      {"exp near 0", [&] { return nelta_test::random_in(g, -0x1p-12L, 0x1p-12L); }},
      // any encoding: the special values and the ends of the range
      {"exp, any encoding", [&] { return nelta_test::random_finite(g); }},
  };
  for (const range& r : ranges) compare_paths(r.name, el::exp_on, n, [&](long) { return r.argument(); });
  const std::vector<long double> cases = hard_cases(NELTA_TEST_DATA_DIR "/expl_nearest.wc");
  compare_paths("exp, hard cases", el::exp_on, static_cast<long>(cases.size()),
                [&](long i) { return cases[static_cast<size_t>(i)]; });
}

}  // namespace
