// SPDX-License-Identifier: MIT
// A decimal literal rounded to binary80 at compile time, to nearest with
// ties to even, as a compiler for the x87 rounds a long double literal.
//
// Where long double is not the x87 format, its literals round to another
// format; a coefficient table of binary80 values is built from the same
// decimal text instead.  The digits D and the exponent k of D * 10^k are
// exact integers; for k >= 0 the product is formed in full, for k < 0 the
// quotient D * 2^s / 10^-k is taken to 66 bits or more with its remainder,
// so that the one rounding to 64 bits sees the guard bit and every bit below.
#ifndef NELTA_MATH_TOOLS_BINARY80_DECIMAL_HPP
#define NELTA_MATH_TOOLS_BINARY80_DECIMAL_HPP

#include <cstdint>

#include "nelta/math/tools/binary80.hpp"

namespace nelta {
namespace math {
namespace tools {
namespace binary80_detail {

// An unsigned integer of up to 2048 bits, least significant limb first:
// enough for 10^600 and for the scaled digits of a literal, so for every
// literal of magnitude 10^-500 to 10^500.  Only the limbs below `used` can
// be nonzero, and limb[used - 1] is: the operations touch those alone, so
// that a literal of 20 digits costs a few limbs an operation, not 64, where
// the compiler evaluates every constant of every header that a source
// includes.
struct big_unsigned {
  static constexpr int limbs = 64;
  std::uint32_t limb[limbs] = {};
  int used = 0;

  constexpr int bit_length() const { return used == 0 ? 0 : 32 * used - __builtin_clz(limb[used - 1]); }
  constexpr bool bit(int n) const { return ((limb[n / 32] >> (n % 32)) & 1) != 0; }
  constexpr bool any_below(int n) const {  // any bit below bit n
    for (int i = 0; i < n / 32; ++i) {
      if (limb[i] != 0) return true;
    }
    return n % 32 != 0 && (limb[n / 32] & ((std::uint32_t{1} << (n % 32)) - 1)) != 0;
  }
  constexpr void set_lowest_bit() {
    limb[0] |= 1;
    if (used == 0) used = 1;
  }
  constexpr void multiply_add(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < used; ++i) {
      const std::uint64_t t = std::uint64_t(limb[i]) * factor + carry;
      limb[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) append(static_cast<std::uint32_t>(carry));
  }
  constexpr void shift_left_one() {
    if (used == 0) return;
    const std::uint32_t out = limb[used - 1] >> 31;
    for (int i = used - 1; i > 0; --i) limb[i] = (limb[i] << 1) | (limb[i - 1] >> 31);
    limb[0] <<= 1;
    if (out != 0) append(out);
  }
  constexpr bool at_least(const big_unsigned& other) const {
    if (used != other.used) return used > other.used;
    for (int i = used - 1; i >= 0; --i) {
      if (limb[i] != other.limb[i]) return limb[i] > other.limb[i];
    }
    return true;
  }
  constexpr void subtract(const big_unsigned& other) {  // other <= *this
    std::int64_t borrow = 0;
    for (int i = 0; i < used; ++i) {
      const std::int64_t t = std::int64_t(limb[i]) - other.limb[i] - borrow;
      limb[i] = static_cast<std::uint32_t>(t);
      borrow = t < 0 ? 1 : 0;
    }
    while (used > 0 && limb[used - 1] == 0) --used;
  }
  constexpr bool is_zero() const { return used == 0; }

 private:
  constexpr void append(std::uint32_t top) {
    if (used == limbs) throw "binary80 literal: out of range";
    limb[used++] = top;
  }
};

// Bits [low, low + 64) of n, and whether it has a bit below `low`.
constexpr std::uint64_t bits_from(const big_unsigned& n, int low) {
  std::uint64_t r = 0;
  for (int i = 63; i >= 0; --i) {
    r = (r << 1) | (low + i >= 0 && n.bit(low + i) ? 1 : 0);
  }
  return r;
}

// n * 2^scale, n != 0, rounded to 64 bits, to nearest with ties to even.
// `inexact_below` says that bits beyond n's last one are not zero.
constexpr binary80 round_scaled(bool negative, const big_unsigned& n, int scale,
                                bool inexact_below) {
  const int length = n.bit_length();
  const int low = length - 64;  // index of the last kept bit
  std::uint64_t q = bits_from(n, low);
  const bool guard = low > 0 && n.bit(low - 1);
  const bool rest = inexact_below || (low > 1 && n.any_below(low - 1));
  int exponent = length - 1 + scale;
  if (guard && (rest || (q & 1) != 0)) {
    ++q;
    if (q == 0) {
      q = std::uint64_t(1) << 63;
      ++exponent;
    }
  }
  const int biased = exponent + static_cast<int>(binary80::bias);
  if (biased < 1 || biased >= static_cast<int>(binary80::max_biased)) {
    throw "binary80 literal: outside the normal range";
  }
  return binary80::from_fields(negative, static_cast<unsigned>(biased), q);
}

// The value of c as a digit of the radix (10 or 16), or -1.
constexpr int digit_value(char c, int radix) {
  if (c >= '0' && c <= '9') return c - '0';
  if (radix == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (radix == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The digits of a literal, with at most one point among them: their value
// as an integer, and how many stand after the point.
struct digit_run {
  big_unsigned value;
  int fraction_digits;
};

constexpr digit_run read_digits(const char** text, int radix) {
  digit_run run{};
  bool seen_point = false, seen_digit = false;
  for (const char*& c = *text; digit_value(*c, radix) >= 0 || *c == '.'; ++c) {
    if (*c == '.') {
      if (seen_point) throw "binary80 literal: two points";
      seen_point = true;
      continue;
    }
    run.value.multiply_add(static_cast<std::uint32_t>(radix), static_cast<std::uint32_t>(digit_value(*c, radix)));
    seen_digit = true;
    if (seen_point) ++run.fraction_digits;
  }
  if (!seen_digit) throw "binary80 literal: no digits";
  return run;
}

// The signed decimal exponent after its e or p.
constexpr int read_exponent(const char** text) {
  const char*& c = *text;
  bool negative = false;
  if (*c == '-' || *c == '+') negative = *c++ == '-';
  if (!(*c >= '0' && *c <= '9')) throw "binary80 literal: no exponent digits";
  int written = 0;
  for (; *c >= '0' && *c <= '9'; ++c) written = 10 * written + (*c - '0');
  return negative ? -written : written;
}

// An L suffix may end the literal, and nothing else.
constexpr void read_end(const char* text) {
  if (*text == 'L' || *text == 'l') ++text;
  if (*text != '\0') throw "binary80 literal: trailing characters";
}

// A hexadecimal literal after its 0x: digits [. digits] p [sign] digits,
// the value digits * 2^(p - 4 * fraction digits), rounded like a decimal.
constexpr binary80 from_hexadecimal(bool negative, const char* text) {
  const digit_run digits = read_digits(&text, 16);
  if (*text != 'p' && *text != 'P') throw "binary80 literal: no binary exponent";
  ++text;
  const int exponent = read_exponent(&text) - 4 * digits.fraction_digits;
  read_end(text);
  if (digits.value.is_zero()) return binary80::from_fields(negative, 0, 0);
  return round_scaled(negative, digits.value, exponent, false);
}

}  // namespace binary80_detail

// The decimal literal `text` ([sign] digits [. digits] [e [sign] digits],
// an L suffix allowed), or a hexadecimal one ([sign] 0x digits [. digits]
// p [sign] digits), as the nearest binary80.  A malformed literal or one
// outside the normal range fails the constant evaluation.
constexpr binary80 binary80_from_decimal(const char* text) {
  using binary80_detail::big_unsigned;
  bool negative = false;
  if (*text == '-' || *text == '+') negative = *text++ == '-';
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return binary80_detail::from_hexadecimal(negative, text + 2);
  }
  const binary80_detail::digit_run run = binary80_detail::read_digits(&text, 10);
  big_unsigned digits = run.value;
  int exponent = -run.fraction_digits;
  if (*text == 'e' || *text == 'E') {
    ++text;
    exponent += binary80_detail::read_exponent(&text);
  }
  binary80_detail::read_end(text);
  if (digits.is_zero()) return binary80::from_fields(negative, 0, 0);

  if (exponent >= 0) {
    for (int i = 0; i < exponent; ++i) digits.multiply_add(10, 0);
    return binary80_detail::round_scaled(negative, digits, 0, false);
  }
  big_unsigned power;
  power.set_lowest_bit();
  for (int i = 0; i < -exponent; ++i) power.multiply_add(10, 0);
  // Scale the digits by 2^s so that the quotient has at least 66 bits.
  int s = 66 + power.bit_length() - digits.bit_length();
  if (s < 0) s = 0;
  for (int i = 0; i < s; ++i) digits.shift_left_one();
  // Long division, one quotient bit at a time, from the top.
  big_unsigned quotient, remainder;
  for (int i = digits.bit_length() - 1; i >= 0; --i) {
    remainder.shift_left_one();
    if (digits.bit(i)) remainder.set_lowest_bit();
    quotient.shift_left_one();
    if (remainder.at_least(power)) {
      remainder.subtract(power);
      quotient.set_lowest_bit();
    }
  }
  return binary80_detail::round_scaled(negative, quotient, -s, !remainder.is_zero());
}

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
