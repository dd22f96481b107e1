// SPDX-License-Identifier: MIT
// The library's own x^y against MPFR: the bounds of its fast and accurate
// approximations, C99's special cases, random and exact arguments, the
// boundaries of overflow and underflow, and hard cases found with MPFR.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "checks.hpp"
#include "elementary_samples.hpp"
#include "oracle.hpp"
#include "pow.hpp"
#include "splitmix64.hpp"

namespace {

using namespace nelta::math::elementary;
using nelta_test::exact;
using nelta_test::hex;

long double cr_pow(long double x, long double y) { return nelta::math::elementary::pow(x, y); }

void set_limbs(mpfr_ptr out, const u64* limbs, int n) {
  mpfr_set_ui(out, 0, MPFR_RNDN);
  for (int i = n - 1; i >= 0; --i) {
    mpfr_mul_2si(out, out, 64, MPFR_RNDN);
    mpfr_add_ui(out, out, limbs[i], MPFR_RNDN);
  }
}

// |m - |x|^y * 2^(width - 1 - exponent)| in units of m's last bit.
double approx_error(long double x, long double y, int width, int exponent, const u64* m_limbs) {
  mpfr_t ax, ay, v, m;
  mpfr_inits2(1024, ax, ay, v, m, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_ld(ax, std::fabs(x), MPFR_RNDN);
  mpfr_set_ld(ay, y, MPFR_RNDN);
  mpfr_pow(v, ax, ay, MPFR_RNDN);
  mpfr_mul_2si(v, v, width - 1 - exponent, MPFR_RNDN);
  set_limbs(m, m_limbs, width / 64);
  mpfr_sub(v, v, m, MPFR_RNDN);
  const double e = std::fabs(mpfr_get_d(v, MPFR_RNDN));
  mpfr_clears(ax, ay, v, m, static_cast<mpfr_ptr>(nullptr));
  return e;
}

double as_double(u128 v) { return static_cast<double>(v); }
double as_double(const u256& v) { return std::ldexp(static_cast<double>(high_half(v)), 128) + static_cast<double>(low_half(v)); }

// x > 0 of any finite encoding, |y| <= 2^14 of any scale.
struct argument_pair {
  long double x, y;
};
argument_pair random_pair(nelta_test::splitmix64& g) {
  long double x;
  do x = nelta_test::random_encoding(g, 0, 0x7ffe, false);
  while (x == 0 || x == 1);
  const long double y = nelta_test::random_encoding(g, 16383 - 80, 16383 + 13, (g.next() & 1) != 0);
  return {x, y};
}

TEST(PowKernel, FastAndAccurateWithinTheirBounds) {
  nelta_test::splitmix64 g(21);
  double worst_fast = 0, worst_fma = 0, worst_accurate = 0;
  long failures = 0, finite = 0;
  const long n = nelta_test::elementary_samples(40000);
  for (long i = 0; i < n; ++i) {
    argument_pair a = random_pair(g);
    if (i % 2 == 1) a.x = nelta_test::random_encoding(g, 16383 - 64, 16383 + 64, false);  // mostly finite results
    if (a.x == 1) continue;
    const binary80 x = decode(a.x), y = decode(a.y);
    const approximation<u128> fast = pow_fast(x, y);
    if (fast.exponent >= 1 << 20 || fast.exponent <= -(1 << 20)) continue;  // beyond the range
    ++finite;
    const u64 fast_limbs[2] = {low(fast.mantissa), high(fast.mantissa)};
    const double e = approx_error(a.x, a.y, 128, fast.exponent, fast_limbs);
    worst_fast = std::max(worst_fast, e / as_double(fast.err));
    if (!(e <= as_double(fast.err)) && ++failures <= 5)
      ADD_FAILURE() << "fast pow(" << hex(a.x) << ", " << hex(a.y) << "): error " << e << " units, bound "
                    << as_double(fast.err);
    if (nelta::math::tools::cpu.fma) {
      const approximation<u128> dd = pow_fast_fma(x, y);
      const u64 dd_limbs[2] = {low(dd.mantissa), high(dd.mantissa)};
      const double d = dd.exponent < 1 << 20 && dd.exponent > -(1 << 20) ? approx_error(a.x, a.y, 128, dd.exponent, dd_limbs) : 0;
      worst_fma = std::max(worst_fma, d / as_double(dd.err));
      if (!(d <= as_double(dd.err)) && ++failures <= 5)
        ADD_FAILURE() << "double-double pow(" << hex(a.x) << ", " << hex(a.y) << "): error " << d << " units, bound "
                      << as_double(dd.err);
    }
    if (i % 8 != 0) continue;
    const approximation<u256> acc = pow_accurate(x, y);
    const double ea = approx_error(a.x, a.y, 256, acc.exponent, acc.mantissa.limb);
    worst_accurate = std::max(worst_accurate, ea / as_double(acc.err));
    if (!(ea <= as_double(acc.err)) && ++failures <= 5)
      ADD_FAILURE() << "accurate pow(" << hex(a.x) << ", " << hex(a.y) << "): error " << ea << " units, bound "
                    << as_double(acc.err);
  }
  EXPECT_GT(finite, n / 3);
  std::printf("pow approximations: largest error / bound %.3f (fast), %.3f (double-double), %.3f (accurate)\n",
              worst_fast, worst_fma, worst_accurate);
}

// C99 Annex F.9.4.4, row by row.
TEST(Powl, SpecialValues) {
  const long double inf = INFINITY, nan = NAN;
  struct row {
    long double x, y, expected;
  };
  const row rows[] = {
      // pow(x, +-0) = 1 for any x, pow(+1, y) = 1 for any y, NaNs included
      {nan, 0.0L, 1.0L},
      {nan, -0.0L, 1.0L},
      {-inf, 0.0L, 1.0L},
      {1.0L, nan, 1.0L},
      {1.0L, -inf, 1.0L},
      {1.0L, 0x1p16000L, 1.0L},
      // pow(+-0, y): odd integer y keeps the sign
      {0.0L, -3.0L, inf},
      {-0.0L, -3.0L, -inf},
      {-0.0L, -2.0L, inf},
      {-0.0L, -0.5L, inf},
      {-0.0L, -inf, inf},
      {0.0L, 3.0L, 0.0L},
      {-0.0L, 3.0L, -0.0L},
      {-0.0L, 2.0L, 0.0L},
      {-0.0L, 0.5L, 0.0L},
      {-0.0L, inf, 0.0L},
      {-0.0L, 0x1p70L, 0.0L},
      // pow(-1, +-inf) = 1; |x| < 1 and |x| > 1 against +-inf
      {-1.0L, inf, 1.0L},
      {-1.0L, -inf, 1.0L},
      {0.5L, -inf, inf},
      {-0.5L, -inf, inf},
      {2.0L, -inf, 0.0L},
      {-2.0L, -inf, 0.0L},
      {0.5L, inf, 0.0L},
      {-0x1p-16445L, inf, 0.0L},
      {2.0L, inf, inf},
      {-2.0L, inf, inf},
      // pow(-inf, y) and pow(+inf, y)
      {-inf, -3.0L, -0.0L},
      {-inf, -2.0L, 0.0L},
      {-inf, -0.5L, 0.0L},
      {-inf, 3.0L, -inf},
      {-inf, 2.0L, inf},
      {-inf, 0.5L, inf},
      {inf, -0x1p-16445L, 0.0L},
      {inf, 0x1p-16445L, inf},
      // negative x: integer y gives the sign of its parity
      {-1.0L, 0x1p64L, 1.0L},
      {-1.0L, 3.0L, -1.0L},
      {-2.0L, 3.0L, -8.0L},
      {-2.0L, -3.0L, -0.125L},
      {-3.0L, 4.0L, 81.0L},
      {-2.0L, -16445.0L, -0x1p-16445L},
      {-2.0L, 16385.0L, -inf},
      {-2.0L, -16447.0L, -0.0L},
      {-0.5L, 0x1p70L, 0.0L},
      {-2.0L, 0x1p70L, inf},
      // exact powers of two at the ends of the range, and the tie at half
      // the smallest subnormal, which rounds to even: zero
      {2.0L, -16445.0L, 0x1p-16445L},
      {2.0L, -16446.0L, 0.0L},
      {4.0L, -8222.5L, 0x1p-16445L},
      {2.0L, 16383.0L, 0x1p16383L},
      {2.0L, 16384.0L, inf},
      {0.5L, -16384.0L, inf},
      {9.0L, 0.5L, 3.0L},
      {0x1.8p1L, 2.0L, 9.0L},
      {10.0L, 19.0L, 1e19L},
  };
  for (const row& r : rows)
    EXPECT_TRUE(nelta_test::same_bits(cr_pow(r.x, r.y), r.expected)) << "pow(" << hex(r.x) << ", " << hex(r.y) << ")";
  for (const auto& args : {argument_pair{nan, 1.0L}, argument_pair{2.0L, nan}, argument_pair{-2.0L, 0.5L},
                           argument_pair{-inf, nan}, argument_pair{-0x1p-16445L, -2.5L}})
    EXPECT_TRUE(std::isnan(cr_pow(args.x, args.y))) << "pow(" << hex(args.x) << ", " << hex(args.y) << ")";
}

void check_pow(nelta_test::mismatch_counter& count, long double x, long double y) {
  exact value;
  nelta_test::evaluate(value, mpfr_pow, x, y);
  count.check(cr_pow(x, y), value, hex(x) + ", " + hex(y));
}

// |y| >= 2^32 takes ln x to a relative bound: x next to 1 at every distance
// that keeps x^y finite or near the range's edges, y of every scale up to
// where every result saturates.  The fast approximation keeps its bound and
// decides nearly every result, which is then correctly rounded.
using fast_approximation = approximation<u128> (*)(binary80, binary80);

void check_huge_exponents(const char* name, fast_approximation approximate) {
  nelta_test::splitmix64 g(22);
  nelta_test::mismatch_counter count(name);
  long finite = 0, undecided = 0, failures = 0;
  double worst = 0;
  const long n = nelta_test::elementary_samples(20000);
  for (long i = 0; i < n; ++i) {
    const int ey = 32 + static_cast<int>(g.next() % 50);
    const long double y = std::ldexp(static_cast<long double>(g.next() | (u64{1} << 63)), ey - 63) *
                          ((g.next() & 1) != 0 ? -1 : 1);
    // |ln x| about 2^(-ey + s), s from -40 to 14: |t| up to 2^14
    const int s = static_cast<int>(g.next() % 55) - 40;
    const long double d = std::ldexp(static_cast<long double>(g.next() >> 1), -ey + s - 63);
    const long double x = (g.next() & 1) != 0 ? 1 + d : 1 - d;
    if (x == 1 || !(x > 0)) continue;
    const approximation<u128> fast = approximate(decode(x), decode(y));
    if (fast.exponent >= 1 << 20 || fast.exponent <= -(1 << 20)) continue;  // beyond the range
    ++finite;
    const u64 limbs[2] = {low(fast.mantissa), high(fast.mantissa)};
    const double e = approx_error(x, y, 128, fast.exponent, limbs);
    worst = std::max(worst, e / as_double(fast.err));
    if (!(e <= as_double(fast.err)) && ++failures <= 5)
      ADD_FAILURE() << name << ": pow(" << hex(x) << ", " << hex(y) << "): error " << e << " units, bound "
                    << as_double(fast.err);
    long double r;
    if (!round_nearest<long_double_format>(fast, &r)) ++undecided;
    check_pow(count, x, y);
  }
  EXPECT_GT(finite, n / 4);
  EXPECT_LT(undecided, 2 + finite / 1000);
  std::printf("%s: %ld finite, %ld undecided, largest error / bound %.3f\n", name, finite, undecided, worst);
}

TEST(PowKernel, HugeExponentsWithinTheirBoundOnTheFastPath) {
  check_huge_exponents("powl, |y| >= 2^32, integer path", [](binary80 x, binary80 y) { return pow_fast(x, y); });
  if (nelta::math::tools::cpu.fma) check_huge_exponents("powl, |y| >= 2^32, double-double path", pow_fast_fma);
}

// x > 0 of every finite encoding, |y| <= 2^14 of every scale; then negative
// x with integer y.
TEST(Powl, RandomArguments) {
  nelta_test::splitmix64 g(3);
  nelta_test::mismatch_counter count("powl");
  const long n = nelta_test::elementary_samples(40000);
  for (long i = 0; i < n; ++i) {
    const argument_pair a = random_pair(g);
    check_pow(count, a.x, a.y);
    // x near 1 and in a few binades around it, where results stay finite
    check_pow(count, nelta_test::random_encoding(g, 16383 - 16, 16383 + 16, false), a.y);
  }
  for (long i = 0; i < n / 4; ++i) {
    const long double x = -nelta_test::random_encoding(g, 16383 - 40, 16383 + 40, false);
    check_pow(count, x, static_cast<long double>(static_cast<int>(g.next() % 801) - 400));
  }
}

// What the library passes: the gamma functions' pow(z + g - 0.5, z - 0.5)
// and its halves, for z up to about 1755.
TEST(Powl, RangesTheLibraryUses) {
  nelta_test::splitmix64 g(4);
  nelta_test::mismatch_counter count("powl");
  const long n = nelta_test::elementary_samples(20000);
  for (long i = 0; i < n; ++i) {
    check_pow(count, nelta_test::random_in(g, 0.0L, 2000.0L), nelta_test::random_in(g, -200.0L, 200.0L));
    check_pow(count, nelta_test::random_in(g, 0.5L, 2.0L), nelta_test::random_in(g, -1000.0L, 1000.0L));
  }
}

// Exact results and exact midpoints: a^N for odd a, N * bits(a) <= 65; d^n
// as (d^(2^k))^(n/2^k); powers of two across the subnormal range.  Each is
// scaled by a power of two.
TEST(Powl, ExactAndMidpointResults) {
  nelta_test::splitmix64 g(5);
  nelta_test::mismatch_counter count("powl");
  for (int i = 0; i < 20000; ++i) {
    const int bits = 2 + static_cast<int>(g.next() % 31);
    const u64 a = ((g.next() >> (64 - bits)) | (u64{1} << (bits - 1))) | 1;
    const int max_n = 65 / bits;
    const int n = 1 + static_cast<int>(g.next() % static_cast<u64>(max_n));
    const int scale = static_cast<int>(g.next() % 600) - 300;
    const long double x = std::ldexp(static_cast<long double>(a), scale);
    check_pow(count, x, static_cast<long double>(n));
    // the root form: x = d^(2^k), y = n / 2^k
    const int k = 1 + static_cast<int>(g.next() % 3);
    const int root_bits = 2 + static_cast<int>(g.next() % (64 >> k));
    const u64 d = ((g.next() >> (64 - root_bits)) | (u64{1} << (root_bits - 1))) | 1;
    if (root_bits << k > 64) continue;
    long double dk = static_cast<long double>(d);
    for (int j = 0; j < k; ++j) dk *= dk;  // exact: at most 64 bits
    const int m = 1 + 2 * static_cast<int>(g.next() % static_cast<u64>((65 / root_bits + 1) / 2));
    check_pow(count, std::ldexp(dk, scale * (1 << k)), std::ldexp(static_cast<long double>(m), -k));
  }
  for (int e = -16500; e <= 16400; e += 1) {
    check_pow(count, 2.0L, static_cast<long double>(e));
    check_pow(count, 0.25L, static_cast<long double>(e) / 2);
    check_pow(count, 0x1p-3L, static_cast<long double>(e) / 3);
  }
  // midpoints in the subnormal range: odd a^2 scaled below 2^-16382
  for (u64 a = 3; a < 4000; a += 2)
    for (int scale : {-8224, -8226, -8230, -8250}) check_pow(count, std::ldexp(static_cast<long double>(a), scale), 2.0L);
}

// y = 2 and y = 3 take their own exact path: full 64-bit significands of
// either sign over the whole range, overflow, subnormal results and
// underflow to zero included, and the squares and cubes that are midpoints.
TEST(Powl, SquaresAndCubesOfEveryScale) {
  nelta_test::splitmix64 g(8);
  nelta_test::mismatch_counter count("powl");
  for (int i = 0; i < 20000; ++i) {
    const long double x = nelta_test::random_encoding(g, 0, 0x7ffe, (g.next() & 1) != 0);
    check_pow(count, x, 2.0L);
    check_pow(count, x, 3.0L);
  }
  for (long double x : {0x1.000000008p0L, 0x1.0000000000000002p0L, 0x1.fffffffffffffffep8191L,
                        0x1.fffffffffffffffep5461L, 0x1p-8223L, 0x1.8p-8224L, 0x1p-5482L, -0x1.0000000000000002p-5000L})
    for (long double y : {2.0L, 3.0L}) check_pow(count, x, y);
  // The significands whose square (sqrt 2 below) and cube (cbrt 2 below)
  // keep 64 ones before rounding, the closest any comes to a carry into the
  // next binade; and midpoints in the normal range, odd a with a^2 or a^3 of
  // 65 bits, which round to even on either side.
  for (long double x : {0x1.6a09e667f3bcc908p0L, 0x1.428a2f98d728ae22p0L})
    for (int scale : {0, -3000, 3000})
      for (long double y : {2.0L, 3.0L}) {
        check_pow(count, std::ldexp(x, scale), y);
        check_pow(count, -std::ldexp(x, scale), y);
      }
  for (u64 a = (u64{1} << 32) + 1; a < (u64{1} << 32) + 4000; a += 2)
    check_pow(count, std::ldexp(static_cast<long double>(a), -20), 2.0L);
  for (u64 a = 2796203; a < 2796203 + 4000; a += 2) check_pow(count, -std::ldexp(static_cast<long double>(a), 7), 3.0L);
}

// Cases harder than any random search finds, which only the accurate path
// decides: sqrt(1 + d) = 1 + d/2 - d^2/8 + ..., so for x = 1 + k 2^-63 (k
// odd) x^(1/2) lies k^2 2^-67 ulp beyond the midpoint 1 + k 2^-64, and
// likewise below 1 and for the fourth and eighth roots.  None is exact.
TEST(Powl, NearMidpointRootsOfNearlyOne) {
  nelta_test::mismatch_counter count("powl");
  long undecided = 0;  // by the fast path
  for (u64 k = 1; k < 4000; k += 2) {
    const long double above = 1 + static_cast<long double>(k) * 0x1p-63L;
    const long double below = 1 - static_cast<long double>(k) * 0x1p-64L;
    for (long double y : {0.5L, 0.25L, 0.125L, -0.5L, 1.5L}) {
      for (long double x : {above, below}) {
        check_pow(count, x, y);
        long double r;
        if (!round_nearest<long_double_format>(pow_fast(decode(x), decode(y)), &r)) ++undecided;
      }
    }
  }
  EXPECT_GT(undecided, 1000);
}

// y on either side of where x^y overflows, becomes subnormal and rounds to
// zero, for x on both sides of 1.
TEST(Powl, NearOverflowAndUnderflow) {
  nelta_test::mismatch_counter count("powl");
  nelta_test::splitmix64 g(6);
  for (int i = 0; i < 200; ++i) {
    long double x = nelta_test::random_encoding(g, 16383 - 30, 16383 + 30, false);
    if (x == 1) continue;
    for (const char* threshold : {"0x1p16384", "0x1p-16382", "0x1p-16446", "0x1p-16445"}) {
      exact t, lx;
      mpfr_set_str(t.get(), threshold, 0, MPFR_RNDN);
      mpfr_log(t.get(), t.get(), MPFR_RNDN);
      mpfr_set_ld(lx.get(), x, MPFR_RNDN);
      mpfr_log(lx.get(), lx.get(), MPFR_RNDN);
      mpfr_div(t.get(), t.get(), lx.get(), MPFR_RNDN);
      long double up = mpfr_get_ld(t.get(), MPFR_RNDN), down = up;
      for (int j = 0; j < 16; ++j) {
        check_pow(count, x, up);
        check_pow(count, x, down);
        up = std::nextafter(up, INFINITY);
        down = std::nextafter(down, -INFINITY);
      }
    }
  }
}

// |y| > 2^14, outside the correctly rounded domain: within one ulp, and
// overflow and underflow where the exact value has them.  x close to 1
// keeps many results finite.
TEST(Powl, LargeExponentsWithinOneUlp) {
  nelta_test::splitmix64 g(7);
  double worst = 0;
  exact value;
  long failures = 0;
  for (long i = 0; i < nelta_test::elementary_samples(20000); ++i) {
    const long double step = (g.next() & 1) != 0 ? 0x1p-63L : -0x1p-64L;
    const long double x = 1 + static_cast<long double>(1 + g.next() % (u64{1} << (g.next() % 40))) * step;
    const long double y = nelta_test::random_encoding(g, 16383 + 14, 16383 + 80, (g.next() & 1) != 0);
    nelta_test::evaluate(value, mpfr_pow, x, y);
    const long double expected = nelta_test::round_to_long_double(value), got = cr_pow(x, y);
    const bool saturated = std::isinf(expected) || expected == 0;
    const double e = saturated ? (nelta_test::bits_of(got) == nelta_test::bits_of(expected) ? 0 : INFINITY)
                               : nelta_test::ulp_error(got, value);
    worst = std::max(worst, e);
    if (!(e <= 1.0) && ++failures <= 5)
      ADD_FAILURE() << "pow(" << hex(x) << ", " << hex(y) << ") = " << hex(got) << ", " << e << " ulp";
  }
  std::printf("powl, |y| > 2^14: largest error %.3f ulp\n", worst);
}

// Arguments whose x^y lies within 2^-20 ulp of a midpoint, found with MPFR
// (see test/data/README.md).
TEST(Powl, HardCasesFoundWithMpfr) {
  std::ifstream in(NELTA_TEST_DATA_DIR "/powl_nearest.txt");
  ASSERT_TRUE(in) << "cannot read " NELTA_TEST_DATA_DIR "/powl_nearest.txt";
  nelta_test::mismatch_counter count("powl");
  std::string line;
  long n = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string x, y;
    fields >> x >> y;
    check_pow(count, std::strtold(x.c_str(), nullptr), std::strtold(y.c_str(), nullptr));
    ++n;
  }
  EXPECT_GT(n, 10);
}

}  // namespace
