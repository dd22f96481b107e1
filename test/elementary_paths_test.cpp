// SPDX-License-Identifier: MIT
// Every fast path of each elementary function against the integer one, bit
// for bit, on the same arguments: random ones over each range of the
// function and its published hard cases.  Both fast paths end in the same
// correct rounding, so any difference is a fault of one of them (or of a
// bound too small to send a hard case to the accurate path).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "checks.hpp"
#include "double_double.hpp"
#include "elementary_samples.hpp"
#include "exp.hpp"
#include "flush_modes.hpp"
#include "log.hpp"
#include "pow.hpp"
#include "sin.hpp"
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

// A range of arguments and how to draw one.
struct range {
  const char* name;
  std::function<long double()> argument;
};

#define SKIP_WITHOUT_FMA() \
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA: only the integer path runs"

TEST(ElementaryPaths, ExpSameBitsOnEveryPath) {
  SKIP_WITHOUT_FMA();
  splitmix64 g(0xe1);
  const long n = nelta_test::elementary_samples(200000);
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

// The arguments of `name` in test/data/log_hard_cases.txt.
std::vector<long double> log_hard_cases(const std::string& name) {
  std::ifstream in(NELTA_TEST_DATA_DIR "/log_hard_cases.txt");
  EXPECT_TRUE(in) << "cannot open " NELTA_TEST_DATA_DIR "/log_hard_cases.txt";
  std::vector<long double> xs;
  std::string line, function, x;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream(line) >> function >> x;
    if (function == name) xs.push_back(std::strtold(x.c_str(), nullptr));
  }
  EXPECT_FALSE(xs.empty()) << "no case of " << name << " in log_hard_cases.txt";
  return xs;
}

// ln x: every exponent (subnormals included), x next to 1 at every
// distance, the library's [1, 200], the stage-1 bin edges 1 + (i + 1/2)/256
// (the fold near sqrt 2 among them) at any exponent; then the hard cases.
TEST(ElementaryPaths, LogSameBitsOnEveryPath) {
  SKIP_WITHOUT_FMA();
  splitmix64 g(0x106);
  const long n = nelta_test::elementary_samples(250000);
  const range ranges[] = {
      {"log, any exponent", [&] { return nelta_test::random_encoding(g, 0, 0x7ffe, false); }},
      {"log near 1",
       [&] { return 1.0L + std::ldexp(nelta_test::random_in(g, -0.5L, 0.5L), -static_cast<int>(g.next() % 64)); }},
      {"log on [1, 200]", [&] { return nelta_test::random_in(g, 1, 200); }},
      {"log, bin edges",
       [&] {
         const long double edge = 1.0L + (static_cast<long double>(g.next() % 256) + 0.5L) / 256;
         const long double ulps = static_cast<long double>(static_cast<int>(g.next() % 64) - 32) * 0x1p-63L;
         return std::ldexp(edge + ulps, static_cast<int>(g.next() % 64) - 32);
       }},
  };
  for (const range& r : ranges) compare_paths(r.name, el::log_on, n, [&](long) { return r.argument(); });
  const std::vector<long double> cases = log_hard_cases("log");
  compare_paths("log, hard cases", el::log_on, static_cast<long>(cases.size()),
                [&](long i) { return cases[static_cast<size_t>(i)]; });
}

// ln(1 + x): every exponent of either sign, |x| < 2^-17 (the series in x,
// down to where the result is x), 2^-19 <= |x| < 2^-15 (where the series
// meets 1 + x), x next to -1, the library's [-0.5, 1.5]; then the hard cases.
TEST(ElementaryPaths, Log1pSameBitsOnEveryPath) {
  SKIP_WITHOUT_FMA();
  splitmix64 g(0x1061);
  const long n = nelta_test::elementary_samples(200000);
  const auto sign = [&] { return (g.next() & 1) != 0; };
  const auto above_minus_one = [](long double x) { return x > -1 ? x : -x / 2; };
  const range ranges[] = {
      {"log1p, any exponent", [&] { return above_minus_one(nelta_test::random_encoding(g, 0, 0x7ffe, sign())); }},
      {"log1p, |x| < 2^-17", [&] { return nelta_test::random_encoding(g, 16383 - 140, 16383 - 18, sign()); }},
      {"log1p, |x| near 2^-17", [&] { return nelta_test::random_encoding(g, 16383 - 19, 16383 - 16, sign()); }},
      {"log1p near -1",
       [&] { return -1.0L + std::ldexp(static_cast<long double>(g.next() | 1), -64 - static_cast<int>(g.next() % 64)); }},
      {"log1p on [-0.5, 1.5]", [&] { return nelta_test::random_in(g, -0.5L, 1.5L); }},
  };
  for (const range& r : ranges) compare_paths(r.name, el::log1p_on, n, [&](long) { return r.argument(); });
  const std::vector<long double> cases = log_hard_cases("log1p");
  compare_paths("log1p, hard cases", el::log1p_on, static_cast<long>(cases.size()),
                [&](long i) { return cases[static_cast<size_t>(i)]; });
}

// The double ln(1 + x): random bit patterns, log-uniform magnitudes of
// either sign over the series (below 2^-30) and the table, the bench's
// [-0.9, 100], x next to -1, and 1 + x next to a bin edge of the table's
// reduction (m = 1 + i/128, the fold near sqrt 2) or to a power of two, at
// any exponent; then the hard cases.
std::vector<double> log1p_double_arguments(long n) {
  splitmix64 g(0x1d0b);
  std::vector<double> xs;
  for (long double x : log_hard_cases("log1p-double")) xs.push_back(static_cast<double>(x));
  while (static_cast<long>(xs.size()) < n) {
    const double sign = (g.next() & 1) != 0 ? -1 : 1;
    const double unit = 1.0 + static_cast<double>(g.next() >> 12) * 0x1p-52;
    double x;
    switch (xs.size() % 6) {
      case 0:
        x = nelta_test::from_bits(g.next());
        break;
      case 1:  // 2^-60 <= |x| < 2^-28: the series, rung 0 and the cut at 2^-30
        x = sign * std::ldexp(unit, -28 - static_cast<int>(g.next() % 32));
        break;
      case 2:  // 2^-30 <= |x| < 2^1024
        x = sign * std::ldexp(unit, static_cast<int>(g.next() % 1054) - 30);
        break;
      case 3:
        x = -0.9 + 100.9 * static_cast<double>(g.next() >> 11) * 0x1p-53;
        break;
      case 4:
        x = -1.0 + std::ldexp(static_cast<double>(g.next() >> 11), -53 - static_cast<int>(g.next() % 54));
        break;
      default: {  // 1 + x = 2^e (1 + i/128) +- a few ulps, 1 + x exact or not
        const int e = static_cast<int>(g.next() % 80) - 40;
        double t = std::ldexp(1.0 + static_cast<double>(g.next() % 129) / 128, e);
        for (int s = static_cast<int>(g.next() % 9) - 4; s != 0; s += s > 0 ? -1 : 1)
          t = std::nextafter(t, s > 0 ? DBL_MAX : 0.0);
        x = t - 1.0;
        if ((g.next() & 1) != 0) x = std::nextafter(x, sign * DBL_MAX);
      }
    }
    if (x > -1) xs.push_back(x);
  }
  return xs;
}

TEST(ElementaryPaths, Log1pDoubleSameBitsOnEveryPath) {
  SKIP_WITHOUT_FMA();
  const std::vector<double> xs = log1p_double_arguments(nelta_test::elementary_samples(1200000));
  long differences = 0;
  for (double x : xs) {
    const double integer = el::log1p_on(el::fast_path::integer, x);
    const double fma = el::log1p_on(el::fast_path::double_double, x);
    if (nelta_test::bits_of(integer) != nelta_test::bits_of(fma) && differences++ < 10)
      ADD_FAILURE() << "log1p(" << hex(x) << "): integer path " << hex(integer) << ", double-double path " << hex(fma);
  }
  EXPECT_EQ(differences, 0) << "log1p double: " << differences << " of " << xs.size() << " differ";
}

TEST(ElementaryPaths, SinSameBitsOnEveryPath) {
  SKIP_WITHOUT_FMA();
  splitmix64 g(0x5a7e);
  const long n = nelta_test::elementary_samples(150000);
  const long double half_pi = nelta_test::from_bits(0x3fff, 0xc90fdaa22168c235u);  // above pi/2
  const auto sign = [&] { return (g.next() & 1) != 0; };
  const range ranges[] = {
      // the gamma functions' arguments, pi times [0, 1/2]
      {"sin on [0, pi/2]", [&] { return nelta_test::random_in(g, 0, half_pi); }},
      // every binade below pi/2, subnormals included
      {"sin, |x| below pi/2",
       [&] {
         const long double x = nelta_test::random_encoding(g, 0, 0x3fff, sign());
         return std::fabs(x) > half_pi ? x / 2 : x;
       }},
      // beyond pi/2, reduced: up to 2^64, and up to the largest finite value
      {"sin, |x| in (pi/2, 2^64)", [&] { return nelta_test::random_encoding(g, 0x3fff, 0x3fff + 63, sign()); }},
      {"sin, |x| beyond pi/2", [&] { return nelta_test::random_encoding(g, 0x3fff, 0x7ffe, sign()); }},
      {"sin, any encoding", [&] { return nelta_test::random_finite(g); }},
  };
  for (const range& r : ranges) compare_paths(r.name, el::sin_on, n, [&](long) { return r.argument(); });
  // The neighbours of the table's points k/128 and of the midpoints between
  // them, where the reduced argument changes sides, and the arguments just
  // below pi/2.
  std::vector<long double> xs;
  for (int k = 0; k <= 403; ++k) {
    long double x = k / 256.0L;
    for (int i = 0; i < 100; ++i) x = std::nextafter(x, 0.0L);
    for (int i = 0; i < 200 && x <= half_pi; ++i, x = std::nextafter(x, 2.0L)) xs.push_back(x);
  }
  long double below = half_pi;
  for (int i = 0; i < 20000; ++i, below = std::nextafter(below, 0.0L)) xs.push_back(below);
  // Next to multiples of pi/2, where the reduction cancels most of x, and
  // the two binary80 arguments nearest to one.
  mpfr_t m;
  mpfr_init2(m, 20000);
  for (int k = 2; k < 10000; ++k) {
    mpfr_const_pi(m, MPFR_RNDN);
    mpfr_mul_ui(m, m, static_cast<unsigned long>(k), MPFR_RNDN);
    mpfr_div_2ui(m, m, 1, MPFR_RNDN);
    if (k % 3 == 0) mpfr_mul_2ui(m, m, static_cast<unsigned long>(k % 16000), MPFR_RNDN);
    long double x = mpfr_get_ld(m, MPFR_RNDN);
    for (int i = 0; i < 2; ++i) x = std::nextafter(x, 0.0L);
    for (int i = 0; i < 5; ++i, x = std::nextafter(x, HUGE_VALL)) xs.push_back(x);
  }
  mpfr_clear(m);
  xs.push_back(nelta_test::from_bits(16383 + 10594, 0xf28ab66522546ee1u));
  xs.push_back(nelta_test::from_bits(16383 + 10595, 0xf28ab66522546ee1u));
  for (std::size_t i = 0, cuts = xs.size(); i < cuts; ++i) xs.push_back(-xs[i]);
  for (long double x : hard_cases(NELTA_TEST_DATA_DIR "/sin_hard_cases.txt")) xs.push_back(x);
  compare_paths("sin, cuts and hard cases", el::sin_on, static_cast<long>(xs.size()),
                [&](long i) { return xs[static_cast<size_t>(i)]; });
}

// x^y: x anywhere with y of any scale, tgamma's arguments, x next to 1 with
// |y| up to 2^90, negative x with integer y, results near overflow,
// underflow and the subnormals; then the hard cases of powl_nearest.txt.
TEST(ElementaryPaths, PowSameBitsOnEveryPath) {
  SKIP_WITHOUT_FMA();
  splitmix64 g(22);
  std::vector<long double> xs, ys;
  const long n = nelta_test::elementary_samples(1000000);
  for (long i = 0; i < n; ++i) {
    const bool sign = (g.next() & 1) != 0;
    long double x, y;
    switch (i % 5) {
      case 0:
        x = nelta_test::random_encoding(g, 0, 0x7ffe, false);
        y = nelta_test::random_encoding(g, 16383 - 100, 16383 + 16, sign);
        break;
      case 1:
        x = nelta_test::random_in(g, 6, 190);
        y = nelta_test::random_in(g, 0, 172);
        break;
      case 2:
        x = 1 + std::ldexp(nelta_test::random_in(g, -1, 1), -20 - static_cast<int>(g.next() % 44));
        y = nelta_test::random_encoding(g, 16383, 16383 + 90, sign);
        break;
      case 3:
        x = -nelta_test::random_in(g, 0.5L, 3);
        y = static_cast<long double>(static_cast<int>(g.next() % 4000) - 2000);
        break;
      default:  // |t| from 11090 to 11410: x^y from 2^16000 to 2^-16460
        x = nelta_test::random_in(g, 1.5L, 2);
        y = (sign ? -1 : 1) * nelta_test::random_in(g, 16000, 16460) * 0.6931471805599453L / std::log(x);
    }
    xs.push_back(x);
    ys.push_back(y);
  }
  std::ifstream in(NELTA_TEST_DATA_DIR "/powl_nearest.txt");
  EXPECT_TRUE(in) << "cannot open " NELTA_TEST_DATA_DIR "/powl_nearest.txt";
  std::string line, x, y;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream(line) >> x >> y;
    xs.push_back(std::strtold(x.c_str(), nullptr));
    ys.push_back(std::strtold(y.c_str(), nullptr));
  }
  long differences = 0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const long double integer = el::pow_on(el::fast_path::integer, xs[i], ys[i]);
    const long double fma = el::pow_on(el::fast_path::double_double, xs[i], ys[i]);
    if (!(nelta_test::bits_of(integer) == nelta_test::bits_of(fma)) && differences++ < 10)
      ADD_FAILURE() << "pow(" << hex(xs[i]) << ", " << hex(ys[i]) << "): integer path " << hex(integer)
                    << ", double-double path " << hex(fma);
  }
  EXPECT_EQ(differences, 0) << "pow: " << differences << " of " << xs.size() << " differ";
}

// The rounding directions in which an FMA path must hand its calls to the
// integer path.
const struct {
  int mode;
  const char* name;
} directed_modes[] = {{FE_UPWARD, "upward"}, {FE_DOWNWARD, "downward"}, {FE_TOWARDZERO, "toward zero"}};

// An FMA path that asks for rounding to nearest alone: with subnormals
// flushed or read as zero, or traps enabled, it gives the same bits as in
// the default environment, and in the directed modes the function takes the
// integer path (which rounds to nearest whatever the mode).
void expect_fma_path_in_every_environment(const char* name, function_on f_on, long double (*f)(long double),
                                          const std::vector<long double>& xs) {
  std::vector<long double> expected;
  for (long double x : xs) expected.push_back(f_on(el::fast_path::integer, x));
  const auto expect_same = [&](const char* environment, bool dispatched) {
    long differences = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
      const long double got = dispatched ? f(xs[i]) : f_on(el::fast_path::double_double, xs[i]);
      if (!(nelta_test::bits_of(got) == nelta_test::bits_of(expected[i])) && differences++ < 10)
        ADD_FAILURE() << environment << ": " << name << "(" << hex(xs[i]) << ") = " << hex(got) << ", not "
                      << hex(expected[i]);
    }
    EXPECT_EQ(differences, 0) << environment << ": " << differences << " of " << xs.size() << " differ";
  };
  for (const nelta_test::flush_mode& mode : nelta_test::flush_modes) {
    const nelta_test::flushing flushed(mode);
    expect_same(mode.name, false);
    expect_same(mode.name, true);
  }
  // With the invalid, division-by-zero, overflow and underflow traps enabled
  // no trap (which would end the test).
  const int traps = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;
  std::feclearexcept(FE_ALL_EXCEPT);  // a flag left raised would trap at once on the x87
  feenableexcept(traps);
  expect_same("traps enabled", true);
  fedisableexcept(traps);
  for (const auto& direction : directed_modes) {
    std::fesetround(direction.mode);
    expect_same(direction.name, true);
    std::fesetround(FE_TONEAREST);
  }
}

// e^x over every exponent its approximation sees, and the subnormal results.
TEST(ElementaryPaths, ExpFmaPathInEveryEnvironment) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA: only the integer path runs";
  splitmix64 g(0xe2);
  std::vector<long double> xs;
  for (long i = 0; i < nelta_test::elementary_samples(50000); ++i)
    xs.push_back(nelta_test::random_encoding(g, 16383 - 70, 16383 + 13, g.next() & 1));
  for (long i = 0; i < 1000; ++i) xs.push_back(nelta_test::random_in(g, -11400, -11355));  // subnormal results
  expect_fma_path_in_every_environment("exp", el::exp_on, el::exp, xs);
}

// sin x below pi/2, down to 2^-64 where the FMA path ends, and beyond pi/2
// next to multiples of pi/2 and up to the largest finite value.
TEST(ElementaryPaths, SinFmaPathInEveryEnvironment) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA: only the integer path runs";
  splitmix64 g(0xe4);
  std::vector<long double> xs;
  for (long i = 0; i < nelta_test::elementary_samples(20000); ++i) {
    xs.push_back(nelta_test::random_encoding(g, 16383 - 66, 16383, g.next() & 1));
    xs.push_back(nelta_test::random_encoding(g, 16383, 0x7ffe, g.next() & 1));
  }
  xs.push_back(nelta_test::from_bits(16383 + 10594, 0xf28ab66522546ee1u));
  xs.push_back(nelta_test::from_bits(16383 + 10595, 0xf28ab66522546ee1u));
  expect_fma_path_in_every_environment("sin", el::sin_on, el::sin, xs);
}

// ln x and ln(1 + x): every exponent, next to 1 (ln x) and 0 (ln(1 + x)),
// down to where ln(1 + x) is x, and next to -1.
TEST(ElementaryPaths, LogFmaPathInEveryEnvironment) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA: only the integer path runs";
  splitmix64 g(0xe5);
  std::vector<long double> xs, ys;
  for (long i = 0; i < nelta_test::elementary_samples(20000); ++i) {
    xs.push_back(nelta_test::random_encoding(g, 0, 0x7ffe, false));
    xs.push_back(1.0L + std::ldexp(nelta_test::random_in(g, -0.5L, 0.5L), -static_cast<int>(g.next() % 64)));
    const long double y = nelta_test::random_encoding(g, 16383 - 140, 0x7ffe, g.next() & 1);
    ys.push_back(y > -1 ? y : -1.0L + std::ldexp(static_cast<long double>(g.next() | 1), -64 - static_cast<int>(g.next() % 64)));
  }
  expect_fma_path_in_every_environment("log", el::log_on, el::log, xs);
  expect_fma_path_in_every_environment("log1p", el::log1p_on, el::log1p, ys);
}

// x^y's FMA path, likewise: the same bits with subnormals flushed or read
// as zero, and the integer path in the directed modes; x anywhere with y of
// any scale, and results down to the subnormals.
TEST(ElementaryPaths, PowFmaPathInEveryEnvironment) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA: only the integer path runs";
  splitmix64 g(0xe3);
  std::vector<long double> xs, ys, expected;
  for (long i = 0; i < nelta_test::elementary_samples(50000); ++i) {
    xs.push_back(nelta_test::random_encoding(g, 16383 - 64, 16383 + 64, false));
    ys.push_back(i % 2 == 0 ? nelta_test::random_encoding(g, 16383 - 90, 16383 + 12, g.next() & 1)
                            : -nelta_test::random_in(g, 16350, 16445) * 0.6931471805599453L / std::log(xs.back()));
  }
  for (size_t i = 0; i < xs.size(); ++i) expected.push_back(el::pow_on(el::fast_path::integer, xs[i], ys[i]));
  const auto expect_same = [&](const char* environment, bool dispatched) {
    long differences = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
      const long double got = dispatched ? el::pow(xs[i], ys[i]) : el::pow_on(el::fast_path::double_double, xs[i], ys[i]);
      if (!(nelta_test::bits_of(got) == nelta_test::bits_of(expected[i])) && differences++ < 10)
        ADD_FAILURE() << environment << ": pow(" << hex(xs[i]) << ", " << hex(ys[i]) << ") = " << hex(got) << ", not "
                      << hex(expected[i]);
    }
    EXPECT_EQ(differences, 0) << environment << ": " << differences << " of " << xs.size() << " differ";
  };
  for (const nelta_test::flush_mode& mode : nelta_test::flush_modes) {
    const nelta_test::flushing flushed(mode);
    expect_same(mode.name, false);
    expect_same(mode.name, true);
  }
  for (const auto& direction : directed_modes) {
    std::fesetround(direction.mode);
    expect_same(direction.name, true);
    std::fesetround(FE_TONEAREST);
  }
}

// The double ln(1 + x)'s FMA path asks for rounding to nearest alone: in
// the directed modes it must hand every call to the integer paths, and with
// subnormals flushed or read as zero (no operand or result of its arithmetic
// being subnormal) give the same bits as in the default environment.
TEST(ElementaryPaths, Log1pDoubleFmaPathInEveryEnvironment) {
  if (!nelta::math::tools::cpu.fma) GTEST_SKIP() << "this CPU has no FMA: only the integer path runs";
  const std::vector<double> xs = log1p_double_arguments(nelta_test::elementary_samples(100000));
  std::vector<double> expected;
  for (double x : xs) expected.push_back(el::log1p_on(el::fast_path::integer, x));
  const auto expect_same = [&](const char* environment) {
    long differences = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
      const double fma = el::log1p_on(el::fast_path::double_double, xs[i]);
      if (nelta_test::bits_of(fma) != nelta_test::bits_of(expected[i]) && differences++ < 10)
        ADD_FAILURE() << environment << ": log1p(" << hex(xs[i]) << ") = " << hex(fma) << ", not "
                      << hex(expected[i]);
    }
    EXPECT_EQ(differences, 0) << environment << ": " << differences << " of " << xs.size() << " differ";
  };
  for (const nelta_test::flush_mode& mode : nelta_test::flush_modes) {
    const nelta_test::flushing flushed(mode);
    expect_same(mode.name);
  }
  for (const auto& direction : directed_modes) {
    std::fesetround(direction.mode);
    expect_same(direction.name);
    std::fesetround(FE_TONEAREST);
  }
}

}  // namespace
