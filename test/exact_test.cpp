// SPDX-License-Identifier: MIT
// The inline exact operations against the C library's: the same bits (and
// for frexp the same exponent, for ldexp the same errno) for every class of
// argument and for large sets of random bit patterns.
//
// The C library's functions are called through pointers, so that the
// compiler cannot replace them by its own expansions.
#include <math.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "checks.hpp"
#include "nelta/math/tools/exact.hpp"
#include "x87_precision.hpp"

namespace {

using nelta_test::bits_of;
using nelta_test::extended_bits;
using nelta_test::from_bits;
using nelta_test::with_sentinel;
namespace tools = nelta::math::tools;

long double (*volatile platform_floor)(long double) = &::floorl;
long double (*volatile platform_frexp)(long double, int*) = &::frexpl;
long double (*volatile platform_ldexp)(long double, int) = &::ldexpl;
long double (*volatile platform_truncl)(long double) = &::truncl;
double (*volatile platform_trunc)(double) = &::trunc;

std::string show(long double x) {
  const extended_bits b = bits_of(x);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%La (%04x:%016llx)", x, b.sign_exponent,
                static_cast<unsigned long long>(b.significand));
  return buf;
}

long double with_exponent(unsigned se, std::uint64_t significand) {
  return from_bits(static_cast<std::uint16_t>(se), significand);
}

// Every class of argument, both signs: zeros, the smallest and largest
// subnormals, the normal/subnormal boundary, values around 1/2, 1, whole
// numbers and halves, 2^63 and 2^64 (where every value is whole), the largest
// finite value, infinities, quiet and signaling NaNs with payloads.
std::vector<long double> classes() {
  constexpr std::uint64_t top = 0x8000000000000000ull;
  const long double lmin = std::numeric_limits<long double>::min();
  const long double lmax = std::numeric_limits<long double>::max();
  std::vector<long double> v = {
      0.0L,
      with_exponent(0, 1),                       // smallest subnormal
      with_exponent(0, top - 1),                 // largest subnormal
      lmin,
      nextafterl(lmin, 1),
      0.25L, 0.5L, nextafterl(0.5L, 0), nextafterl(0.5L, 1), 0.75L,
      1.0L, nextafterl(1.0L, 0), nextafterl(1.0L, 2), 1.5L, 2.0L, 2.5L, 3.0L,
      123456789.5L, 4503599627370495.5L, 4503599627370496.0L,
      9223372036854775807.0L / 2,
      nextafterl(9223372036854775808.0L, 0),     // 2^63 - 1/2
      9223372036854775808.0L,                    // 2^63
      18446744073709551615.0L,                   // 2^64 - 1
      18446744073709551616.0L,                   // 2^64
      0x1p1000L, 0x1p16000L,
      lmax,
      std::numeric_limits<long double>::infinity(),
      std::numeric_limits<long double>::quiet_NaN(),
      with_exponent(0x7fff, 0xc000000000012345ull),  // quiet NaN with payload
      with_exponent(0x7fff, 0x8000000000012345ull),  // signaling NaN with payload
      with_exponent(0x7fff, top | 1),
  };
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i) v.push_back(-v[i]);
  return v;
}

// Valid encodings only: the explicit leading bit set exactly when the
// exponent field is nonzero (other patterns do not arise from arithmetic).
std::vector<long double> random_patterns(std::size_t count, std::uint32_t seed) {
  std::mt19937_64 gen(seed);
  std::vector<long double> v;
  v.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t r = gen();
    unsigned se = static_cast<unsigned>(r & 0xffff);
    // Half of them with exponents below 2^64, where floor has work to do.
    if (i % 2) se = (se & 0x8000) | (0x3fff - 8 + static_cast<unsigned>((r >> 16) % 80));
    std::uint64_t m = gen();
    m = (se & 0x7fff) ? (m | 0x8000000000000000ull) : (m & 0x7fffffffffffffffull);
    v.push_back(with_exponent(se, m));
  }
  return v;
}

std::vector<long double> all_arguments() {
  std::vector<long double> v = classes();
  const std::vector<long double> r = random_patterns(1 << 20, 2026);
  v.insert(v.end(), r.begin(), r.end());
  return v;
}

TEST(exact, floor_matches_the_c_library) {
  int failures = 0;
  for (const long double x : all_arguments()) {
    if (!(bits_of(tools::floor(x)) == bits_of(platform_floor(x))) && failures++ < 10)
      ADD_FAILURE() << "floor(" << show(x) << ") = " << show(tools::floor(x)) << ", C library "
                    << show(platform_floor(x));
  }
  EXPECT_EQ(failures, 0);
}

// On the fields, so the same under a reduced x87 precision control, where a
// sum with 2^63 would round to 53 or 24 bits.
TEST(exact, floor_and_trunc_are_exact_at_every_precision_control) {
  const std::vector<long double> arguments = all_arguments();
  for (const int bits : {24, 53}) {
    std::vector<long double> floors, truncs;
    {
      const nelta_test::x87_precision reduced(bits);
      for (const long double x : arguments) {
        floors.push_back(tools::floor(x));
        truncs.push_back(tools::trunc(x));
      }
    }
    int failures = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const long double x = arguments[i];
      if (bits_of(floors[i]) == bits_of(platform_floor(x)) && bits_of(truncs[i]) == bits_of(platform_truncl(x)))
        continue;
      if (failures++ < 10)
        ADD_FAILURE() << "at " << bits << " bits, floor(" << show(x) << ") = " << show(floors[i])
                      << " and trunc = " << show(truncs[i]) << ", C library " << show(platform_floor(x))
                      << " and " << show(platform_truncl(x));
    }
    EXPECT_EQ(failures, 0);
  }
}

TEST(exact, trunc_matches_the_c_library) {
  int failures = 0;
  for (const long double x : all_arguments()) {
    if (!(bits_of(tools::trunc(x)) == bits_of(platform_truncl(x))) && failures++ < 10)
      ADD_FAILURE() << "trunc(" << show(x) << ") = " << show(tools::trunc(x)) << ", C library "
                    << show(platform_truncl(x));
  }
  // double: the same classes narrowed, and random patterns of all 64 bits.
  std::vector<double> doubles;
  for (const long double x : classes()) doubles.push_back(static_cast<double>(x));
  for (const double x : {0x1p52, 0x1p52 - 0.5, 0x1p63, 0x1p64, 4.9e-324, 2.2250738585072014e-308,
                         0.5, 0.49999999999999994, 0.9999999999999999, 1.0000000000000002})
    for (const double s : {1.0, -1.0}) doubles.push_back(s * x);
  doubles.push_back(from_bits(0x7ff4000000000123ull));  // signaling NaN with payload
  std::mt19937_64 gen(52);
  for (int i = 0; i < (1 << 20); ++i) {
    const std::uint64_t r = gen();
    // Half of them below 2^53 in magnitude, where there is a fraction to drop.
    doubles.push_back(from_bits(i % 2 ? r : (r & 0x800fffffffffffffull) | ((0x3f0ull + r % 100) << 52)));
  }
  for (const double x : doubles) {
    if (bits_of(tools::trunc(x)) != bits_of(platform_trunc(x)) && failures++ < 10)
      ADD_FAILURE() << "trunc(" << nelta_test::hex(x) << ") = " << nelta_test::hex(tools::trunc(x))
                    << ", C library " << nelta_test::hex(platform_trunc(x));
  }
  EXPECT_EQ(failures, 0);
}

TEST(exact, frexp_matches_the_c_library) {
  int failures = 0;
  for (const long double x : all_arguments()) {
    int e = 0, platform_e = 0;
    const long double m = tools::frexp(x, &e);
    const long double platform_m = platform_frexp(x, &platform_e);
    const bool finite = std::isfinite(x);  // the exponent is unspecified otherwise
    if ((!(bits_of(m) == bits_of(platform_m)) || (finite && e != platform_e)) &&
        failures++ < 10)
      ADD_FAILURE() << "frexp(" << show(x) << ") = " << show(m) << " * 2^" << e
                    << ", C library " << show(platform_m) << " * 2^" << platform_e;
  }
  EXPECT_EQ(failures, 0);
}

// Exponents on both sides of the fast path's limits (+-1022, 1023) and far
// beyond them, around the overflow threshold and across the subnormal range.
TEST(exact, ldexp_matches_the_c_library_with_its_errno) {
  std::vector<int> exponents = {0,     1,     -1,    26,     -26,    63,     -64,
                                1022,  1023,  1024,  -1022,  -1023,  -16382, -16383,
                                -16445, -16446, 16383, 16384, -20000, 20000};
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> wide(-33000, 33000), narrow(-70, 70);
  std::vector<long double> xs = classes();
  const std::vector<long double> r = random_patterns(1 << 18, 99);
  xs.insert(xs.end(), r.begin(), r.end());
  int failures = 0;
  for (const long double x : xs) {
    std::vector<int> ns = exponents;
    ns.push_back(wide(gen));
    ns.push_back(narrow(gen));
    // Into the subnormal range from x's own exponent.
    const int biased = static_cast<int>(bits_of(x).sign_exponent & 0x7fff);
    ns.push_back(-biased + narrow(gen) % 64);
    for (const int n : ns) {
      const auto mine = with_sentinel([&] { return tools::ldexp(x, n); });
      const auto theirs = with_sentinel([&] { return platform_ldexp(x, n); });
      if ((!(bits_of(mine.value) == bits_of(theirs.value)) || mine.error != theirs.error) &&
          failures++ < 10)
        ADD_FAILURE() << "ldexp(" << show(x) << ", " << n << ") = " << show(mine.value)
                      << " errno " << mine.error << ", C library " << show(theirs.value)
                      << " errno " << theirs.error;
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
