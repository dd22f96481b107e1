// SPDX-License-Identifier: MIT
// binary80 against the x87: every operation on the same operands, in each
// rounding mode, compared bit for bit (NaN payloads and signs of zero
// included).  The operands come in classes that reach the hard parts of
// each operation: exact ties, cancellation, subnormal and vanishing results,
// overflow, NaN payloads.  Only where long double is the x87 format.
#include "nelta/math/tools/binary80.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "splitmix64.hpp"

#if LDBL_MANT_DIG == 64

namespace {

using nelta::math::tools::binary80;

// The samples of each class in each rounding mode (10^6 pairs in all for
// each operation); NELTA_BINARY80_SAMPLES sets it for a long run.
std::uint64_t samples() {
  const char* text = std::getenv("NELTA_BINARY80_SAMPLES");
  return text ? std::strtoull(text, nullptr, 10) : 32000;
}

binary80 soft(long double x) {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&sign_exponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof sign_exponent);
  return binary80::from_fields((sign_exponent >> 15) != 0, sign_exponent & 0x7FFFu, significand);
}

long double hard(binary80 x) {
  long double r = 0;
  const std::uint64_t significand = x.significand();
  const std::uint16_t sign_exponent =
      static_cast<std::uint16_t>((x.negative() ? 0x8000u : 0u) | x.biased_exponent());
  std::memcpy(&r, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&r) + 8, &sign_exponent, sizeof sign_exponent);
  return r;
}

bool same(binary80 a, binary80 b) {
  return a.significand() == b.significand() && a.biased_exponent() == b.biased_exponent() &&
         a.negative() == b.negative();
}

std::string describe(binary80 x) {
  char text[64];
  std::snprintf(text, sizeof text, "%c%04x:%016llx", x.negative() ? '-' : '+', x.biased_exponent(),
                static_cast<unsigned long long>(x.significand()));
  return text;
}

// Operand pairs drawn from one class.
enum class operands {
  near,        // exponents within 70 of each other: every alignment of an addition
  any,         // exponents over the whole range, subnormals included
  short_ties,  // significands of 33 bits: products and sums that tie exactly
  cancelling,  // opposite signs, nearly equal magnitudes
  half_unit,   // b exactly half a unit of a, or just beside it
  tiny,        // results at and below the normal range
  huge,        // results at the top of the range
  carrying,    // a's significand (nearly) all ones: results that round into a new leading bit
  special,     // NaNs (quiet and signalling, random payloads), infinities, zeros
};

class draw : public nelta_test::splitmix64 {
 public:
  using splitmix64::splitmix64;

  binary80 value(unsigned biased, std::uint64_t significand) {
    return binary80::from_fields((next() & 1) != 0, biased, significand);
  }
  std::uint64_t normal_significand() { return next() | 0x8000000000000000u; }
  unsigned around(int centre, int spread) {
    const int e = centre + static_cast<int>(next() % unsigned(2 * spread + 1)) - spread;
    return static_cast<unsigned>(e < 1 ? 1 : (e > 0x7FFE ? 0x7FFE : e));
  }
  binary80 special() {
    switch (next() % 6) {
      case 0:  // quiet NaN
        return value(0x7FFF, 0xC000000000000000u | (next() >> 2));
      case 1:  // signalling NaN
        return value(0x7FFF, 0x8000000000000000u | ((next() >> 2) | 1));
      case 2:
        return value(0x7FFF, 0x8000000000000000u);
      case 3:
        return value(0, 0);
      case 4:  // subnormal
        return value(0, next() >> (1 + next() % 63));
      default:
        return value(around(16383, 40), normal_significand());
    }
  }
  void pair(operands kind, binary80& a, binary80& b) {
    switch (kind) {
      case operands::near: {
        const unsigned e = around(16383, 1000);
        a = value(e, normal_significand());
        b = value(around(static_cast<int>(e), 70), normal_significand());
        return;
      }
      case operands::any:
        a = any_value();
        b = any_value();
        return;
      case operands::short_ties: {
        const unsigned e = around(16383, 200);
        a = value(e, normal_significand() & ~0x7FFFFFFFull);
        b = value(around(static_cast<int>(e), 66), normal_significand() & ~0x7FFFFFFFull);
        return;
      }
      case operands::cancelling: {
        const unsigned e = around(16383, 1000);
        const std::uint64_t m = normal_significand();
        a = binary80::from_fields(false, e, m);
        const std::uint64_t flipped = m ^ (next() >> (next() % 64));
        b = binary80::from_fields(true, e - (next() % 3 == 0 ? 1 : 0),
                                  flipped | 0x8000000000000000u);
        if (next() & 1) a = -a, b = -b;
        return;
      }
      case operands::half_unit: {
        const unsigned e = around(16383, 1000);
        a = value(e, normal_significand());
        const std::uint64_t beside = next() % 3;  // exactly half, or just above or below
        b = value(e - 64, beside == 0 ? 0x8000000000000000u
                                      : (beside == 1 ? 0x8000000000000001u : ~0ull));
        return;
      }
      case operands::tiny:
        a = value(around(8191 - static_cast<int>(next() % 2) * 32, 60), normal_significand());
        b = value(around(8191, 60), normal_significand());
        if (next() & 1) b = next() & 2 ? value(0, next() >> 1) : value(around(1, 70), normal_significand());
        return;
      case operands::huge:
        a = value(around(24575, 40), normal_significand());
        b = value(around(24575, 40), normal_significand());
        if (next() & 1) a = value(around(0x7FFE, 3), normal_significand());
        return;
      case operands::carrying: {
        // Near the top too, where the carry reaches the largest finite
        // exponent or overflows.
        const unsigned e = next() & 1 ? around(16383, 1000) : around(0x7FFD, 1);
        a = value(e, ~0ull - next() % 4);
        // For a sum, half a unit of a or beside it; for a product, a factor
        // a few units above a power of two.
        b = next() & 1 ? value(e - 64 - static_cast<unsigned>(next() % 2), 0x8000000000000000u | (next() % 4))
                       : value(around(16383, 40), 0x8000000000000000u | (1 + next() % 3));
        return;
      }
      case operands::special:
        a = special();
        b = next() % 4 == 0 ? -a : special();  // two NaNs of one payload, too
        return;
    }
  }

 private:
  binary80 any_value() {
    const unsigned biased = static_cast<unsigned>(next() % 0x7FFF);
    return value(biased, biased == 0 ? next() >> 1 : normal_significand());
  }
};

const operands every_class[] = {operands::near, operands::any, operands::short_ties,
                                operands::cancelling, operands::half_unit, operands::tiny,
                                operands::huge, operands::carrying, operands::special};
const int every_mode[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

// The hardware operations, kept from being folded or moved across the mode
// switch.
long double hardware_binary(char op, long double a, long double b) {
  volatile long double x = a, y = b;
  switch (op) {
    case '+':
      return x + y;
    case '-':
      return x - y;
    case '*':
      return x * y;
    default:
      return x / y;
  }
}

binary80 software_binary(char op, binary80 a, binary80 b) {
  switch (op) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    default:
      return a / b;
  }
}

// Runs check(a, b) on the pairs of every class in every mode and reports the
// first few differences.
template <class Check>
void for_every_pair(std::uint64_t seed, Check check) {
  draw random(seed);
  int failures = 0;
  for (const int mode : every_mode) {
    for (const operands kind : every_class) {
      std::fesetround(mode);
      for (std::uint64_t i = 0; i < samples(); ++i) {
        binary80 a, b;
        random.pair(kind, a, b);
        const std::string difference = check(a, b);
        if (!difference.empty() && ++failures <= 10) {
          ADD_FAILURE() << "mode " << mode << ", class " << static_cast<int>(kind) << ": "
                        << difference;
        }
      }
      std::fesetround(FE_TONEAREST);
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(Binary80, ArithmeticMatchesTheX87) {
  for (const char op : {'+', '-', '*', '/'}) {
    for_every_pair(0xB80u + static_cast<unsigned>(op), [op](binary80 a, binary80 b) {
      const binary80 expected = soft(hardware_binary(op, hard(a), hard(b)));
      const binary80 got = software_binary(op, a, b);
      if (same(got, expected)) return std::string();
      return describe(a) + " " + op + " " + describe(b) + " = " + describe(expected) +
             ", binary80 gives " + describe(got);
    });
  }
}

TEST(Binary80, ComparisonsMatchTheX87) {
  for_every_pair(0xC0A9u, [](binary80 a, binary80 b) {
    const volatile long double x = hard(a), y = hard(b);
    const bool expected[] = {x == y, x != y, x<y, x <= y, x> y, x >= y};
    const bool got[] = {a == b, a != b, a<b, a <= b, a> b, a >= b};
    for (int i = 0; i < 6; ++i) {
      if (got[i] != expected[i]) {
        return describe(a) + " vs " + describe(b) + ": comparison " + std::to_string(i);
      }
    }
    return std::string();
  });
}

TEST(Binary80, UnaryOperationsMatchTheX87) {
  for_every_pair(0x5A27u, [](binary80 a, binary80 b) {
    const long double x = hard(a);
    volatile long double vx = x;
    int e_hard = 0, e_soft = 0;
    const int scale = static_cast<int>(b.significand() % 40000) - 20000;
    const struct {
      const char* name;
      long double expected;
      binary80 got;
    } cases[] = {
        {"sqrt", std::sqrt(vx), sqrt(a)},
        {"floor", std::floor(vx), floor(a)},
        {"trunc", std::trunc(vx), trunc(a)},
        {"frexp", std::frexp(vx, &e_hard), frexp(a, &e_soft)},
        {"ldexp", std::ldexp(vx, scale), ldexp(a, scale)},
        {"-", -vx, -a},
        {"fabs", std::fabs(vx), fabs(a)},
    };
    for (const auto& c : cases) {
      if (!same(c.got, soft(c.expected))) {
        return std::string(c.name) + "(" + describe(a) + ") = " + describe(soft(c.expected)) +
               ", binary80 gives " + describe(c.got);
      }
    }
    if (e_hard != e_soft && !a.is_nan() && !a.is_inf()) return "frexp exponent of " + describe(a);
    return std::string();
  });
}

TEST(Binary80, ConversionsMatchTheX87) {
  for_every_pair(0xD0B1u, [](binary80 a, binary80 b) {
    // To double, as the x87 stores it.
    const volatile long double x = hard(a);
    const double narrowed = static_cast<double>(x);
    const double got = static_cast<double>(a);
    if (std::memcmp(&narrowed, &got, sizeof got) != 0) {
      return "double(" + describe(a) + ") differs";
    }
    // From a double and from integers, exactly.
    std::uint64_t bits = b.significand();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    const volatile double vd = d;
    if (!same(binary80(d), soft(static_cast<long double>(vd)))) {
      return "binary80(double " + std::to_string(d) + ") differs";
    }
    const long long n = static_cast<long long>(bits) >> (bits % 64);
    const volatile long long vn = n;
    if (!same(binary80(n), soft(static_cast<long double>(vn)))) {
      return "binary80(" + std::to_string(n) + ") differs";
    }
    const unsigned long long u = bits >> (bits % 64);
    const volatile unsigned long long vu = u;
    if (!same(binary80(u), soft(static_cast<long double>(vu)))) {
      return "binary80(" + std::to_string(u) + "u) differs";
    }
    return std::string();
  });
}

}  // namespace

#endif
