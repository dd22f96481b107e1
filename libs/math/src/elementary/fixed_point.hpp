// SPDX-License-Identifier: MIT
// Integer fixed-point arithmetic and correct rounding for the elementary
// functions.
//
// Every elementary function computes an approximation of its exact result as
// an unsigned mantissa m with its leading bit set and an exponent e, standing
// for m * 2^(e - width + 1) (so the value lies in [2^e, 2^(e+1))), together
// with a bound err on |m - exact| in units of m's last bit.  The fast paths
// work with 128-bit mantissas (unsigned __int128), the rare accurate paths
// with 256-bit ones (u256).  Integer arithmetic is exact and the same on every
// x86-64 CPU, which is what makes the results reproducible.
//
// round_nearest() turns such an approximation into the long double or double
// nearest to the exact value, subnormals, overflow and underflow included,
// or says that the approximation cannot decide it: that is the case when the
// exact value may lie on either side of a rounding boundary (a midpoint
// between two neighbouring results), and the caller then tries again with a
// more accurate path.  An exact midpoint (err == 0) rounds to even.
#ifndef NELTA_MATH_ELEMENTARY_FIXED_POINT_HPP
#define NELTA_MATH_ELEMENTARY_FIXED_POINT_HPP

#include <cstdint>
#include <cstring>
#include <limits>

#include "nelta/math/tools/extended.hpp"

// The fast paths are a few dozen integer operations: inlined whole into
// each function, so that their values stay in registers.  The accurate
// paths and the rare roundings run about once in 2^40 calls: out of the way.
#define NELTA_ELEMENTARY_HOT inline __attribute__((always_inline))
#define NELTA_ELEMENTARY_COLD inline __attribute__((noinline))

namespace nelta {
namespace math {
namespace elementary {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

inline u64 high(u128 a) { return static_cast<u64>(a >> 64); }
inline u64 low(u128 a) { return static_cast<u64>(a); }

// floor(a * b / 2^128), exactly.
inline u128 mul_high(u128 a, u128 b) {
  const u128 ll = static_cast<u128>(low(a)) * low(b);
  const u128 lh = static_cast<u128>(low(a)) * high(b);
  const u128 hl = static_cast<u128>(high(a)) * low(b);
  const u128 hh = static_cast<u128>(high(a)) * high(b);
  const u128 middle = static_cast<u128>(high(ll)) + low(lh) + low(hl);  // < 3 * 2^64
  return hh + high(lh) + high(hl) + high(middle);
}

// A 256-bit unsigned integer, least significant limb first.  Only what the
// accurate paths and the rounding need: add, subtract, multiply, shift,
// compare.
struct u256 {
  u64 limb[4];
};

inline u256 make_u256(u128 high_half, u128 low_half) {
  return u256{{low(low_half), high(low_half), low(high_half), high(high_half)}};
}
inline u128 high_half(const u256& a) { return (static_cast<u128>(a.limb[3]) << 64) | a.limb[2]; }
inline u128 low_half(const u256& a) { return (static_cast<u128>(a.limb[1]) << 64) | a.limb[0]; }

inline u256 operator+(const u256& a, const u256& b) {
  u256 r;
  u128 carry = 0;
  for (int i = 0; i < 4; ++i) {
    carry += static_cast<u128>(a.limb[i]) + b.limb[i];
    r.limb[i] = low(carry);
    carry >>= 64;
  }
  return r;  // modulo 2^256
}

inline u256 operator-(const u256& a, const u256& b) {
  u256 r;
  u64 borrow = 0;
  for (int i = 0; i < 4; ++i) {
    const u128 d = static_cast<u128>(a.limb[i]) - b.limb[i] - borrow;
    r.limb[i] = low(d);
    borrow = high(d) != 0;
  }
  return r;  // modulo 2^256
}

inline bool operator<(const u256& a, const u256& b) {
  for (int i = 3; i >= 0; --i)
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
  return false;
}
inline bool operator>(const u256& a, const u256& b) { return b < a; }
inline bool operator==(const u256& a, const u256& b) { return !(a < b) && !(b < a); }

inline u256 operator>>(const u256& a, int n) {  // 0 <= n < 256
  u256 r{};
  const int words = n / 64, bits = n % 64;
  for (int i = 0; i + words < 4; ++i) {
    r.limb[i] = a.limb[i + words] >> bits;
    if (bits != 0 && i + words + 1 < 4) r.limb[i] |= a.limb[i + words + 1] << (64 - bits);
  }
  return r;
}

inline u256 operator<<(const u256& a, int n) {  // 0 <= n < 256
  u256 r{};
  const int words = n / 64, bits = n % 64;
  for (int i = 3; i - words >= 0; --i) {
    r.limb[i] = a.limb[i - words] << bits;
    if (bits != 0 && i - words - 1 >= 0) r.limb[i] |= a.limb[i - words - 1] >> (64 - bits);
  }
  return r;
}

inline u256 operator&(const u256& a, const u256& b) {
  return u256{{a.limb[0] & b.limb[0], a.limb[1] & b.limb[1], a.limb[2] & b.limb[2],
               a.limb[3] & b.limb[3]}};
}

// floor(a * b / 2^256), exactly: the full 512-bit schoolbook product.
inline u256 mul_high(const u256& a, const u256& b) {
  u64 product[8] = {};
  for (int i = 0; i < 4; ++i) {
    u128 carry = 0;
    for (int j = 0; j < 4; ++j) {
      carry += static_cast<u128>(a.limb[i]) * b.limb[j] + product[i + j];
      product[i + j] = low(carry);
      carry >>= 64;
    }
    product[i + 4] = low(carry);
  }
  return u256{{product[4], product[5], product[6], product[7]}};
}

// a * b modulo 2^256 and the limb carried out above it.
inline u256 mul_u64(const u256& a, u64 b, u64* carry_out) {
  u256 r;
  u128 carry = 0;
  for (int i = 0; i < 4; ++i) {
    carry += static_cast<u128>(a.limb[i]) * b;
    r.limb[i] = low(carry);
    carry >>= 64;
  }
  *carry_out = low(carry);
  return r;
}

// floor(a / d) for 0 < d.
inline u256 div_u64(const u256& a, u64 d) {
  u256 r;
  u128 rest = 0;
  for (int i = 3; i >= 0; --i) {
    rest = (rest << 64) | a.limb[i];
    r.limb[i] = low(rest / d);
    rest %= d;
  }
  return r;
}

// Signed fixed-point arguments and results of the exp and log kernels:
// +-magnitude * 2^-112 in the fast paths (|value| < 2^15 fits), and
// +-magnitude * 2^-240 in the accurate paths.
struct signed_fixed128 {
  bool negative;
  u128 magnitude;
};
struct signed_fixed256 {
  bool negative;
  u256 magnitude;
};

// What every approximation of a result is, and what round_nearest() takes:
// (-1)^negative * mantissa * 2^(exponent - width + 1), the mantissa (of M's
// width) with its leading bit set, within err units of its last bit of the
// exact value.  An exponent far beyond the format's range stands for a
// result that overflows or vanishes whatever the error.
template <class M>
struct approximation {
  bool negative;
  int exponent;
  M mantissa;
  M err;
};

// The number of leading zero bits (the width for zero): how far a value
// must be shifted left to set its leading bit.
inline int leading_zeros(u128 a) {
  if (high(a) != 0) return __builtin_clzll(high(a));
  return low(a) != 0 ? 64 + __builtin_clzll(low(a)) : 128;
}
inline int leading_zeros(const u256& a) {
  for (int i = 3; i >= 0; --i)
    if (a.limb[i] != 0) return 64 * (3 - i) + __builtin_clzll(a.limb[i]);
  return 256;
}
// The number of bits up to the leading one (0 for zero).
inline int bit_length(u128 a) { return 128 - leading_zeros(a); }
inline int bit_length(const u256& a) { return 256 - leading_zeros(a); }

// A long double or a double taken apart: the only code of the layer that
// reads their bytes.  A finite nonzero value is
// (-1)^negative * significand * 2^(exponent - 63), the significand's leading
// bit set; subnormals come out normalised, with their exponent below the
// format's smallest normal one.  Zeros have a zero significand, infinities
// and NaNs keep theirs as encoded.
//
// The x87 format has encodings that no arithmetic produces, and the x87
// reads them as it does from the 80387 on: an unnormal (a biased exponent
// neither 0 nor 0x7fff with the explicit integer bit clear, zero significand
// included), a pseudo-infinity and a pseudo-NaN (exponent 0x7fff, integer
// bit clear) are invalid operands, whose every arithmetic result is the
// default quiet NaN with the invalid flag raised; a pseudo-denormal (exponent
// 0, integer bit set) is read as the value it spells, 2^-16382 times its
// significand's 1.f, like the smallest normal exponent.  The functions give
// the first three the x87's own answer (see invalid_operand) and compute with
// the fourth as a number.
enum class encoding : unsigned char { finite,
                                      zero,
                                      infinity,
                                      nan,
                                      invalid };

struct binary80 {
  bool negative;
  int exponent;
  u64 significand;
  encoding kind;
};

// The rare encodings, out of the common path of decode().
inline binary80 decode_rare(bool negative, int biased, u64 significand) {
  const bool integer_bit = (significand >> 63) != 0;
  if (biased == 0x7fff) {
    if (!integer_bit) return {negative, 16384, significand, encoding::invalid};
    const encoding kind = (significand << 1) != 0 ? encoding::nan : encoding::infinity;
    return {negative, 16384, significand, kind};
  }
  if (biased != 0) return {negative, biased - 16383, significand, encoding::invalid};  // unnormal
  if (significand == 0) return {negative, -16383, 0, encoding::zero};
  // a subnormal, or a pseudo-denormal (shift 0): both at 2^(-16382 - 63)
  const int shift = __builtin_clzll(significand);
  return {negative, -16382 - shift, significand << shift, encoding::finite};
}

// The fields of the x87 format, from the evaluation type.
#ifdef NELTA_MATH_SOFT_EXTENDED
inline binary80 decode(const tools::binary80& x) {
  const u64 significand = x.significand();
  const bool negative = x.negative();
  const int biased = static_cast<int>(x.biased_exponent());
  if (static_cast<unsigned>(biased - 1) < 0x7ffe && (significand >> 63) != 0)  // normal
    return {negative, biased - 16383, significand, encoding::finite};
  return decode_rare(negative, biased, significand);
}
#else
inline binary80 decode(long double x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof bytes);
  u64 significand;
  std::uint16_t sign_exponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&sign_exponent, bytes + 8, 2);
  const bool negative = (sign_exponent >> 15) != 0;
  const int biased = sign_exponent & 0x7fff;
  if (static_cast<unsigned>(biased - 1) < 0x7ffe && (significand >> 63) != 0)  // normal
    return {negative, biased - 16383, significand, encoding::finite};
  return decode_rare(negative, biased, significand);
}
#endif

// The x87's result for an invalid operand x (one of the encodings above):
// its own addition raises the invalid flag and gives the default quiet NaN.
inline tools::extended invalid_operand(tools::extended x) { return x + x; }

// A double: the same fields, its 53-bit significand moved to the top of 64.
struct binary64 {
  bool negative;
  int exponent;
  u64 significand;
  encoding kind;
};

inline binary64 decode(double x) {
  u64 bits;
  std::memcpy(&bits, &x, sizeof bits);  // double_format::to_bits, declared below
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const u64 fraction = bits & ((u64{1} << 52) - 1);
  if (biased == 0x7ff) return {negative, 1024, fraction, fraction != 0 ? encoding::nan : encoding::infinity};
  if (biased != 0) return {negative, biased - 1023, (fraction | (u64{1} << 52)) << 11, encoding::finite};
  if (fraction == 0) return {negative, -1023, 0, encoding::zero};
  const int shift = __builtin_clzll(fraction);  // 12 or more
  return {negative, -1022 - (shift - 11), fraction << shift, encoding::finite};
}

// The two mantissa widths share one rounding routine and the kernels'
// templates; these give them 1 << n, the width, a u64 as a mantissa and a
// mantissa's low 64 bits.
template <class M>
struct mantissa_traits;
template <>
struct mantissa_traits<u128> {
  static constexpr int width = 128;
  static u128 bit(int n) { return static_cast<u128>(1) << n; }
  static u128 from_u64(u64 v) { return v; }
  static u64 low_u64(u128 v) { return low(v); }
};
template <>
struct mantissa_traits<u256> {
  static constexpr int width = 256;
  static u256 bit(int n) { return u256{{1, 0, 0, 0}} << n; }
  static u256 from_u64(u64 v) { return u256{{v, 0, 0, 0}}; }
  static u64 low_u64(const u256& v) { return v.limb[0]; }
};

// The result formats: significand bits, the exponent of the smallest normal
// and of the largest finite value, and how a rounded significand becomes one.
#ifdef NELTA_MATH_SOFT_EXTENDED
// binary80, the evaluation type in integer arithmetic: the same fields.
struct binary80_format {
  using type = tools::binary80;
  static constexpr int digits = 64;
  static constexpr int min_exponent = -16382;
  static constexpr int max_exponent = 16383;
  static type infinity(bool negative) { return make(negative, 0x7fff, 0x8000000000000000u); }
  static type zero(bool negative) { return make(negative, 0, 0); }
  // As long_double_format::make.
  static type make(bool negative, int biased_exponent, u64 significand) {
    if (biased_exponent == 0 && (significand >> 63) != 0) biased_exponent = 1;
    return type::from_fields(negative, static_cast<unsigned>(biased_exponent), significand);
  }
  static type normal(bool negative, int exponent, u64 significand) {
    return make(negative, exponent + 16383, significand);
  }
  static type subnormal(bool negative, u64 significand) { return make(negative, 0, significand); }
};
using extended_format = binary80_format;
#else
struct long_double_format {
  using type = long double;
  static constexpr int digits = 64;
  static constexpr int min_exponent = -16382;
  static constexpr int max_exponent = 16383;
  static long double infinity(bool negative) { return make(negative, 0x7fff, 0x8000000000000000u); }
  static long double zero(bool negative) { return make(negative, 0, 0); }
  // significand < 2^64; a subnormal has exponent == min_exponent - 1 and
  // significand < 2^63, and 2^63 there is the smallest normal.
  static long double make(bool negative, int biased_exponent, u64 significand) {
    if (biased_exponent == 0 && (significand >> 63) != 0) biased_exponent = 1;
    const std::uint16_t sign_exponent =
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased_exponent);
    // The encoding as one 128-bit value: GCC stores it as two 8-byte
    // stores, and the 10-byte x87 load that reads it takes from both, which
    // no store can forward to it: the load waits for them to reach the cache
    // (about 3 ns a call of ln x on AMD EPYC).  The FMA paths form their results
    // by an x87 addition instead (round_sum_to_long_double(),
    // double_double.hpp).
    const u128 bits = (static_cast<u128>(sign_exponent) << 64) | significand;
    long double r;
    std::memcpy(&r, &bits, sizeof r);
    return r;
  }
  static long double normal(bool negative, int exponent, u64 significand) {
    return make(negative, exponent + 16383, significand);
  }
  static long double subnormal(bool negative, u64 significand) { return make(negative, 0, significand); }
};
using extended_format = long_double_format;
#endif

// The evaluation type, that of extended_format, and the special values the
// functions return, as constants.
using extended = tools::extended;
constexpr extended extended_infinity = std::numeric_limits<extended>::infinity();
constexpr extended extended_nan = std::numeric_limits<extended>::quiet_NaN();

struct double_format {
  using type = double;
  static constexpr int digits = 53;
  static constexpr int min_exponent = -1022;
  static constexpr int max_exponent = 1023;
  static double from_bits(u64 bits) {
    double r;
    std::memcpy(&r, &bits, sizeof r);
    return r;
  }
  static u64 to_bits(double x) {
    u64 bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
  }
  static double infinity(bool negative) { return from_bits((negative ? 1ull << 63 : 0) | 0x7ff0000000000000u); }
  static double zero(bool negative) { return from_bits(negative ? 1ull << 63 : 0); }
  static double normal(bool negative, int exponent, u64 significand) {
    const u64 biased = static_cast<u64>(exponent + 1023);
    return from_bits((negative ? 1ull << 63 : 0) | (biased << 52) | (significand & ((1ull << 52) - 1)));
  }
  // significand <= 2^52; 2^52 carries into the exponent field as the
  // smallest normal.
  static double subnormal(bool negative, u64 significand) {
    return from_bits((negative ? 1ull << 63 : 0) | significand);
  }
};

// The rounding proper, for a result with q significant bits, 0 <= q <=
// digits; always inlined, so that the common case below, a normal result,
// gets its shifts as constants.
template <class Format, class M>
NELTA_ELEMENTARY_HOT bool round_to_bits(bool negative, int e, const M& m, const M& err,
                                        int q, typename Format::type* out) {
  using traits = mantissa_traits<M>;
  constexpr int width = traits::width;
  const int shift = width - q;  // discarded bits, width - digits <= shift <= width
  const M half = traits::bit(shift - 1);
  const M discarded = shift == width ? m : (m & (traits::bit(shift) - traits::bit(0)));
  const M kept = shift == width ? M{} : (m >> shift);
  const M distance = discarded > half ? discarded - half : half - discarded;
  if (distance < err || (distance == err && !(err == M{}))) return false;
  const bool tie = distance == M{};
  const bool kept_odd = !((kept & traits::bit(0)) == M{});
  const bool up = discarded > half || (tie && kept_odd);
  const M rounded = up ? kept + traits::bit(0) : kept;  // at most 2^q
  const u64 significand = traits::low_u64(rounded);     // rounded <= 2^64
  if (q < Format::digits) {                             // subnormal, or the smallest normal by a carry
    *out = Format::subnormal(negative, significand);
    return true;
  }
  if (rounded == traits::bit(Format::digits)) {  // carried into the next binade
    if (e + 1 > Format::max_exponent) {
      *out = Format::infinity(negative);
      return true;
    }
    *out = Format::normal(negative, e + 1, u64{1} << (Format::digits - 1));
    return true;
  }
  *out = Format::normal(negative, e, significand);
  return true;
}

// Subnormal results, underflow and overflow.
template <class Format, class M>
NELTA_ELEMENTARY_COLD bool round_beyond_normal(bool negative, int e, const M& m, const M& err,
                                               typename Format::type* out) {
  const int q = e - Format::min_exponent + Format::digits < Format::digits
                    ? e - Format::min_exponent + Format::digits
                    : Format::digits;
  if (e > Format::max_exponent) {
    *out = Format::infinity(negative);
    return true;
  }
  if (q < 0) {                      // below half the smallest subnormal even after the error
    if (m + err < m) return false;  // m + err wrapped past 2^width
    *out = Format::zero(negative);
    return true;
  }
  return round_to_bits<Format>(negative, e, m, err, q, out);
}

// Rounds (-1)^negative * m * 2^(e - width + 1), m with its leading bit set,
// to the nearest value of Format, given |m - exact| <= err (units of m's last
// bit).  Returns false, leaving *out alone, when that does not decide it.
//
// The result has q = min(digits, e - min_exponent + digits) significant bits:
// all of them for a normal result, fewer for a subnormal one.  The discarded
// part D of m decides: up if D is above half a unit of the q-th bit, down if
// below.  It is decided when D is farther than err from that half.  Carries
// that cross into a new binade (or from the largest subnormal into the
// smallest normal, or past the largest finite value into infinity) are
// handled in the encoding.
//
// The normal results are rounded inline in the caller, the others out of
// line.
template <class Format, class M>
NELTA_ELEMENTARY_HOT bool round_nearest(const approximation<M>& a,
                                        typename Format::type* out) {
  if (a.exponent >= Format::min_exponent && a.exponent <= Format::max_exponent)  // normal: all digits
    return round_to_bits<Format>(a.negative, a.exponent, a.mantissa, a.err, Format::digits, out);
  return round_beyond_normal<Format>(a.negative, a.exponent, a.mantissa, a.err, out);
}

// The last step of an accurate path: its approximation rounded to nearest,
// or, should even its bound not decide, rounded as it stands.  Every
// accurate path reaches about 2^-230 relative or better, eighty bits and more
// beyond the closest approach to a midpoint known for any binary80 function
// here (e^x's, about 2^-141), so no tested argument reaches the second rounding.
template <class Format>
typename Format::type round_accurate(approximation<u256> a) {
  typename Format::type r;
  if (round_nearest<Format>(a, &r)) return r;
  a.err = u256{};
  round_nearest<Format>(a, &r);
  return r;
}

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
