// SPDX-License-Identifier: MIT
// Results are fixed to the last bit by the order of operations, so a change
// that keeps every result within its ulp bound can still be a fault: a
// threshold moved between two forms that agree to a few ulps, two terms
// regrouped, a correction factor that an iteration mostly absorbs.  Each
// does change some results in a thousand or a million.  This test condenses
// the bits of every result, and the errno each call leaves, on fixed
// argument sets into one hash per set, and compares it with the hash
// recorded here.  A mismatch names the set; the new hash is printed, to be
// recorded only once the change behind it is known to be intended: a
// deliberate new order of operations, never a side effect.
//
// The hashes hold on every x86-64 CPU, Intel or AMD, and with any C library:
// the elementary functions under every result are the library's own,
// correctly rounded, from integer and IEEE basic arithmetic, which every
// x86-64 CPU computes alike.  They hold too where long double is not the
// x87 format (aarch64 Linux), the library evaluating there in binary80, the
// x87 format in integer arithmetic.  Built with the C library's instead
// (NELTA_PLATFORM_ELEMENTARY), the last bits follow the C library and the
// CPU, and the test is skipped.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#include "splitmix64.hpp"
#include "checks.hpp"
#include "nelta/math/tools/binary80.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;

class generator : public splitmix64 {
 public:
  using splitmix64::splitmix64;
  double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
  // |x| log-uniform on [2^lo, 2^hi], either sign.
  double log_uniform(int lo, int hi) {
    // Two statements: the order in which a call's arguments are evaluated
    // differs between compilers.  The exponent is drawn first.
    const int e = lo + int(next() % unsigned(hi - lo));
    const double x = std::ldexp(uniform(1, 2), e);
    return next() & 1 ? -x : x;
  }
  double bits() {
    const std::uint64_t b = next();
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
  }
};

class hasher {
 public:
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) h_ = (h_ ^ ((v >> (8 * i)) & 0xff)) * 0x100000001b3ull;
  }
  template <class F>
  void call(F f) {
    errno = errno_sentinel;
    const auto r = f();
    const int e = errno;
    if constexpr (std::is_floating_point_v<decltype(r)>) {
      // NaNs by class, not payload: the payload is no part of the result.
      add(std::isnan(r) ? 0x7ff8000000000000ull : bits_of(r));
    } else {
      add(static_cast<std::uint64_t>(r));
    }
    add(static_cast<std::uint64_t>(e));
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

using nelta::math::tools::binary80;

// The target's long double of the same value: exact where long double holds
// every binary80 (the x87 format itself, binary128).  A NaN is any quiet NaN:
// the hash sees no payload.
long double to_long_double(const binary80& x) {
  if (x.is_nan()) return std::numeric_limits<long double>::quiet_NaN();
  const long double magnitude =
      x.is_inf() ? std::numeric_limits<long double>::infinity()
                 : std::ldexp(static_cast<long double>(x.significand()),
                              std::max(int(x.biased_exponent()), 1) - int(binary80::bias) - 63);
  return x.negative() ? -magnitude : magnitude;
}

struct golden_set {
  const char* name;
  std::function<void(generator&, hasher&)> one_call;
  std::uint64_t expected;
};

constexpr int calls_per_set = 100000;

template <class D>
golden_set unary(const char* name, double (*f)(double), D draw, std::uint64_t expected) {
  return {name, [=](generator& g, hasher& h) { const double x = draw(g); h.call([&] { return f(x); }); },
          expected};
}

template <class D>
golden_set binary(const char* name, double (*f)(double, double), D draw, std::uint64_t expected) {
  return {name,
          [=](generator& g, hasher& h) {
            const double x = draw(g), y = draw(g);
            h.call([&] { return f(x, y); });
          },
          expected};
}

auto in(double lo, double hi) {
  return [=](generator& g) { return g.uniform(lo, hi); };
}
auto binades(int lo, int hi) {
  return [=](generator& g) { return g.log_uniform(lo, hi); };
}
auto any_bits() {
  return [](generator& g) { return g.bits(); };
}

const golden_set sets[] = {
    unary("acosh on [1, 2]", &nelta_acosh, in(1, 2), 0xf9e2f634d979ac4),
    unary("acosh on 2^0 .. 2^1023", &nelta_acosh, [](generator& g) { return std::fabs(g.log_uniform(0, 1023)); }, 0x1e95e3efa2424aba),
    unary("asinh on [-2, 2]", &nelta_asinh, in(-2, 2), 0xdd84d00e79501728),
    unary("asinh on 2^-1074 .. 2^1023", &nelta_asinh, binades(-1074, 1023), 0x5d8fa16f8f31c52c),
    unary("atanh on [-1, 1]", &nelta_atanh, in(-1, 1), 0x9cf3df5f000f0eea),
    unary("atanh on 2^-60 .. 2^0", &nelta_atanh, binades(-60, 0), 0xec5209a834609efd),
    unary("cbrt on 2^-1074 .. 2^1023", &nelta_cbrt, binades(-1074, 1023), 0xbf4df6d4085dcada),
    unary("erf on [-6, 6]", &nelta_erf, in(-6, 6), 0xf36448c12c6cac24),
    unary("erf on 2^-40 .. 2^0", &nelta_erf, binades(-40, 0), 0x2b2b2509056f1db1),
    unary("erfc on [-6, 28]", &nelta_erfc, in(-6, 28), 0x724f70d4e39ace62),
    unary("expm1 on [-1, 1]", &nelta_expm1, in(-1, 1), 0xb1b0876a8593a3c1),
    unary("expm1 on [-50, 710]", &nelta_expm1, in(-50, 710), 0xa31638d71e1a6913),
    unary("expm1 on 2^-70 .. 2^0", &nelta_expm1, binades(-70, 0), 0xbd91b57d37bb0e9),
    unary("lgamma on [-30, 0]", &nelta_lgamma, in(-30, 0), 0x223ea51ef1ea26d8),
    unary("lgamma on [0, 20]", &nelta_lgamma, in(0, 20), 0xccf0ada40ea84a5b),
    unary("lgamma on 2^-40 .. 2^1023", &nelta_lgamma, binades(-40, 1023), 0x9a8e95e4979d7482),
    unary("log1p on [-1, 1]", &nelta_log1p, in(-1, 1), 0x41106f5d758fef14),
    unary("tgamma on [-190, -20]", &nelta_tgamma, in(-190, -20), 0xd809af1133af4271),
    unary("tgamma on [-20, 0]", &nelta_tgamma, in(-20, 0), 0xa31c38bbcf1b4f70),
    unary("tgamma on [0, 172]", &nelta_tgamma, in(0, 172), 0xa4f8db5136045247),
    unary("tgamma on 2^-40 .. 2^0", &nelta_tgamma, binades(-40, 0), 0xc70dde8767aebbc3),
    binary("hypot on 2^-1074 .. 2^1023", &nelta_hypot, binades(-1074, 1023), 0x1832b8efbda1d317),
    binary("hypot on [-10, 10]", &nelta_hypot, in(-10, 10), 0xf0eb7adb49ecab4c),
    unary("round on any bits", &nelta_round, any_bits(), 0x881f665b20737379),
    unary("trunc on any bits", &nelta_trunc, any_bits(), 0x594fcb03889a74a2),
    {"lround and llround on 2^-2 .. 2^64",
     [](generator& g, hasher& h) {
       const double x = g.log_uniform(-2, 64);
       h.call([&] { return nelta_lround(x); });
       h.call([&] { return nelta_llround(x); });
     },
     // With a 32-bit long (Windows) lround saturates and reports from 2^31 on.
     sizeof(long) == 8 ? 0xe11c2e281de836a9 : 0xb34d5846f5c79000},
    binary("copysign, any bits", &nelta_copysign, any_bits(), 0xcfdde60f05233800),
    binary("fmax, any bits", &nelta_fmax, any_bits(), 0x9cf84f17184da84a),
    binary("fmin, any bits", &nelta_fmin, any_bits(), 0xbf3ef98bcc1b682),
    binary("nextafter, any bits", &nelta_nextafter, any_bits(), 0x85d0d0200d6a9d53),
    // The target is computed in the x87 format, as the hash was recorded,
    // whatever the target's long double: binary128's product would round
    // elsewhere.
    {"nexttoward, any bits toward a nearby long double",
     [](generator& g, hasher& h) {
       const double x = g.bits();
       const long double y = to_long_double(binary80(x) * (binary80(1.0) + binary80(g.uniform(-1e-15, 1e-15))));
       h.call([&] { return nelta_nexttoward(x, y); });
     },
     0x11b66987a6bfc739},
};

std::uint64_t seed_of(const char* name) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char* p = name; *p; ++p) h = (h ^ std::uint8_t(*p)) * 0x100000001b3ull;
  return h;
}

TEST(Golden, EveryResultAndErrnoOnFixedArgumentSets) {
#ifdef NELTA_PLATFORM_ELEMENTARY
  GTEST_SKIP() << "golden hashes hold for the library's own elementary functions; "
                  "the platform's last bits follow the C library and the CPU";
#endif
  for (size_t i = 0; i < std::size(sets); ++i) {
    generator g(seed_of(sets[i].name));
    hasher h;
    for (int k = 0; k < calls_per_set; ++k) sets[i].one_call(g, h);
    EXPECT_EQ(h.value(), sets[i].expected)
        << sets[i].name << ": results changed; new hash 0x" << std::hex << h.value();
  }
}

}  // namespace
